// The entry history as the program's own start-up leaves it: its re-reads go to the register the
// program opened.
#include <gtest/gtest.h>
#include <wx/toplevel.h>

#include "GuiTestApp.h"
#include "TestRegister.h"
#include "core/MainFrame.h"
#include "core/Nastaveni.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "core/Stavarn2Doc.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/QVMessageBox.h"
#include "records/PageNovy.h"
#include "records/ViewZadavani.h"

namespace {

// Runs the program's real InitInstance, so the application object is full of state that TearDown
// must put back for the next test. Destroying a top-level window only queues its deletion, so
// events are pumped first and the register pointer, document, settings and history are cleared
// once the windows are gone.
class HistorieProgramu : public ::testing::Test {
protected:
    void TearDown() override {
        for (wxWindow* w : wxTopLevelWindows) w->Destroy();
        PumpEvents();
        CStavarn2App& app = wxGetApp();
        app.m_pDB = nullptr;
        app.m_pDoc.reset();
        app.m_nastaveni.Reset();
        app.m_historie = CHistorieZaznamu();
    }

    TestRegister m_reg;
    ScriptedMessageBoxes m_boxy;
};

}  // namespace

TEST_F(HistorieProgramu, ShiftSpaceAfterStartUpBringsBackTheRowsAsTheRegisterHoldsThemNow) {
    const int32_t idSkupina = m_reg.AddSkupina(wxString::FromUTF8("Nábytek"), "Stoly");
    // The program opens this register itself during start-up, so the test's own connection is
    // given up first.
    m_reg.Db().Close();
    CurrentDir cwd(m_reg.Dir().Path());
    CNastaveni nastaveni;
    nastaveni.m_strJmeno = "Jan";
    ASSERT_TRUE(nastaveni.Save("stset.dat"));
    ASSERT_TRUE(wxGetApp().InitInstance());

    CStavarn2App& app = wxGetApp();
    // The history holds the old name together with the row's key. The form must end with "Židle",
    // which it can only get by reading the row again.
    app.m_historie.Nastav(7, wxString::FromUTF8("Nábytek"), idSkupina);
    app.m_historie.Nastav(8, "Stoly", -1);
    app.m_pDB->Execute("UPDATE SKUPINA SET NAZEV='Židle', POPIS='Kancelářské'");
    auto* view = dynamic_cast<CViewZadavani*>(GetMainFrame()->GetActiveView());
    ASSERT_NE(view, nullptr);
    wxCommandEvent prikaz(wxEVT_MENU, ID_HISTORIE_ZAZNAMU);
    GetMainFrame()->ProcessWindowEvent(prikaz);
    EXPECT_EQ(view->m_pPageNovy->m_formular.m_pSkupina->GetValue(), wxString::FromUTF8("Židle"));
    EXPECT_EQ(view->m_pPageNovy->m_formular.m_pPopisSkupiny->GetValue(), wxString::FromUTF8("Kancelářské"));
    EXPECT_TRUE(m_boxy.Calls().empty());
}
