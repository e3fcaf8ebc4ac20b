// The browse page and its find dialog as the user works them: the real entry view in the main frame over
// a register of its own, the commands sent the way the menu and the toolbar send them.
#include <gtest/gtest.h>
#include <wx/testing.h>

#include "DialogDriver.h"
#include "ExpectDialog.h"
#include "GuiTestApp.h"
#include "HlavniOkno.h"
#include "codelists/DlgZmenaMistnosti.h"
#include "codelists/DlgZmenaSkupiny.h"
#include "core/Chyba.h"
#include "core/MainFrame.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "core/Zpravy.h"
#include "data/SetVeci.h"
#include "logic/NovyMajetekRegistr.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/controls/ShadeButton.h"
#include "records/DlgHledaniMajetku.h"
#include "records/PageProhlizeni.h"
#include "records/Sheet.h"
#include "records/ViewZadavani.h"

namespace {

using F = CFormularMajetku;

constexpr int kProhlizeni = 3;
const int kDozadu[] = {ID_NAV_ZACATEK, ID_NAV_PREDCHOZI, ID_NAV_STRANKA_VZAD};
const int kDopredu[] = {ID_NAV_KONEC, ID_NAV_DALSI, ID_NAV_STRANKA_VPRED};

// The register is a base class, so it is built before SetUp and destroyed after TearDown. The
// frame and its view, which work on that database, are therefore gone before it is.
class PageProhlizeniTest : public ::testing::Test, public NovyMajetekRegistr {
protected:
    void SetUp() override {
        wxGetApp().m_pDB = &Db();
        RegisterProgramViews();
        OtevriHlavniOkno(m_frame, m_view);
        // A fatal assertion in OtevriHlavniOkno leaves only that function, so SetUp has to ask for
        // it; going on could read m_pPageProhlizeni through an m_view that is still null.
        if (HasFatalFailure()) return;
        m_page = m_view->m_pPageProhlizeni;
    }
    void TearDown() override {
        m_frame->Destroy();
        // Destroy on a top-level window only queues the deletion. The pump carries it out while
        // m_pDB still points to the register, so closing code that uses the database finds it.
        PumpEvents();
        wxGetApp().m_pDB = nullptr;
    }
    // Numbers and prices run together: the third asset is M-03 at price 3. The two digits keep the
    // text order equal to the number order, on which the expected first and last rows rest.
    void Majetky(int n) {
        for (int i = 1; i <= n; ++i)
            reg.AddVec(wxString::Format("M-%02d", i), wxString::Format("Vec %d", i), i, idSkupina, idMisto,
                       idLide);
    }
    // Asks for a command's state as the toolkit does, with an update event that handlers fill in.
    // The enabled flag starts as false, so a command that no handler answers reads as disabled.
    bool Povoleno(int id) {
        wxUpdateUIEvent event(id);
        event.SetEventObject(m_frame);
        m_frame->GetEventHandler()->ProcessEvent(event);
        return event.GetEnabled();
    }
    void Prikaz(int id) { driver::Command(m_frame, id); }
    void JdiNa() {
        wxCommandEvent e(wxEVT_BUTTON, CPageProhlizeni::IDC_JDI_NA);
        e.SetEventObject(m_page->m_pJdiNa);
        m_page->m_pJdiNa->GetEventHandler()->ProcessEvent(e);
    }
    wxString Text(int id) { return m_page->m_formular.Pole(id)->GetValue(); }
    void Zobraz() { ASSERT_TRUE(m_view->m_pSheet->SetActivePage(kProhlizeni)); }
    // Asking is more than a look: a state test works with the page's recordset and may meet a
    // database error that empties the page. The order of these calls and the other expectations in
    // a test therefore matters.
    void OcekavejPrikazy(bool bDozadu, bool bDopredu) {
        for (int id : kDozadu) EXPECT_EQ(Povoleno(id), bDozadu) << id;
        for (int id : kDopredu) EXPECT_EQ(Povoleno(id), bDopredu) << id;
    }
    // Empty fields and keys; after an error the recordset is gone as well.
    void OcekavejPrazdnou(bool bSada = false) {
        for (int id : {F::IDC_INVC, F::IDC_NAZEV, F::IDC_CENA, F::IDC_SKUPINA, F::IDC_MISTNOST,
                       F::IDC_JMENO_ODPOVEDNEHO})
            EXPECT_EQ(Text(id), "") << id;
        EXPECT_EQ(m_page->m_nIdVeci, -1);
        // bSada tells an empty register from a failure: with no rows the recordset is open and
        // m_pSet is set, after an error it is null.
        EXPECT_EQ(static_cast<bool>(m_page->m_pSet), bSada);
    }

    CMainFrame* m_frame = nullptr;
    CViewZadavani* m_view = nullptr;
    CPageProhlizeni* m_page = nullptr;
};

TEST_F(PageProhlizeniTest, EmptyRegisterShowsNothingAndEveryMoveIsOff) {
    ScriptedMessageBoxes boxy;
    Zobraz();
    OcekavejPrazdnou(true);
    OcekavejPrikazy(false, false);
    for (int id : kDopredu) Prikaz(id);
    EXPECT_TRUE(boxy.Calls().empty());
    for (int id : {F::IDC_INVC, F::IDC_NAZEV, F::IDC_JMENO_ODPOVEDNEHO})
        EXPECT_FALSE(m_page->m_formular.Pole(id)->IsEditable()) << id;
}

TEST_F(PageProhlizeniTest, BrowsingWithTheNavigationCommands) {
    ScriptedMessageBoxes boxy;
    Majetky(50);
    Zobraz();
    EXPECT_EQ(Text(F::IDC_INVC), "M-50");
    EXPECT_EQ(Text(F::IDC_SKUPINA), W("Nábytek"));
    EXPECT_EQ(Text(F::IDC_JMENO_ODPOVEDNEHO), W("Jan Novák"));
    OcekavejPrikazy(true, false);

    Prikaz(ID_NAV_ZACATEK);
    EXPECT_EQ(Text(F::IDC_INVC), "M-01");
    OcekavejPrikazy(false, true);
    // Nine steps from M-01 reach M-10, and a page back from there stops at the first row. Later 29
    // steps reach M-30, and a page forward covers the 20 rows to M-50.
    for (int i = 0; i < 9; ++i) Prikaz(ID_NAV_DALSI);
    EXPECT_EQ(Text(F::IDC_INVC), "M-10");
    Prikaz(ID_NAV_STRANKA_VZAD);
    EXPECT_EQ(Text(F::IDC_INVC), "M-01");
    for (int i = 0; i < 29; ++i) Prikaz(ID_NAV_DALSI);
    Prikaz(ID_NAV_STRANKA_VPRED);
    EXPECT_EQ(Text(F::IDC_INVC), "M-50");
    Prikaz(ID_NAV_PREDCHOZI);
    EXPECT_EQ(Text(F::IDC_INVC), "M-49");
    OcekavejPrikazy(true, true);
    EXPECT_EQ(m_page->m_pSet->m_INVC, "M-49") << "the state tests move back";
    EXPECT_TRUE(boxy.Calls().empty());

    // Leaving the page drops its rows; the next showing reads the register afresh.
    m_view->m_pSheet->SetActivePage(0);
    EXPECT_FALSE(m_page->m_pSet);
    // M-99 sorts behind M-50, and the page opens on its last row, so it shows up only if the rows
    // were read again.
    reg.AddVec("M-99", "nová", 1, idSkupina, idMisto, idLide);
    Zobraz();
    EXPECT_EQ(Text(F::IDC_INVC), "M-99");
}

TEST_F(PageProhlizeniTest, UnreadableAssetsKeepTheSheetOnThePageItWasOn) {
    Majetky(2);
    m_view->m_pSheet->SetActivePage(2);
    Db().Execute("DROP TABLE VECI");
    ScriptedMessageBoxes boxy;
    EXPECT_FALSE(m_view->m_pSheet->SetActivePage(kProhlizeni));
    ASSERT_EQ(boxy.Calls().size(), 1u);
    EXPECT_EQ(boxy.Calls()[0].text, CChyba::Text(38));
    EXPECT_EQ(m_view->m_pSheet->GetActiveIndex(), 2);
    OcekavejPrikazy(false, false);

    // The same through the tab, as a click changes it.
    boxy.Clear();
    // SetSelection sends the page-changing events a click would send, so the refusal must work
    // there too and not only in SetActivePage.
    m_view->m_pSheet->SetSelection(kProhlizeni);
    PumpEvents();
    EXPECT_EQ(m_view->m_pSheet->GetActiveIndex(), 2);
    EXPECT_TRUE(boxy.Shown(CChyba::Text(38)));
}

TEST_F(PageProhlizeniTest, MissingPartOfTheNextAssetEmptiesThePage) {
    const int32_t idDruhy = reg.AddLide("PD", "Petr", W("Dvořák"));
    reg.AddVec("A-1", "x", 1, idSkupina, idMisto, idLide);
    reg.AddVec("A-2", "y", 1, idSkupina, idMisto, idDruhy);
    Zobraz();
    Prikaz(ID_NAV_ZACATEK);
    ASSERT_EQ(Text(F::IDC_INVC), "A-1");
    // Removed behind the page's back: A-2 stays in VECI with the key of an employee that no longer
    // exists, while A-1 can still be shown.
    Db().Execute(wxString::Format("DELETE FROM LIDE WHERE ID_LIDE_LIDE=%d", idDruhy));
    ScriptedMessageBoxes boxy;
    Prikaz(ID_NAV_DALSI);
    ASSERT_EQ(boxy.Calls().size(), 1u);
    EXPECT_EQ(boxy.Calls()[0].text, CChyba::Text(39));
    OcekavejPrazdnou();
    OcekavejPrikazy(false, false);
}

TEST_F(PageProhlizeniTest, DatabaseErrorInACommandStateTestShowsOneBoxAfterTheUpdate) {
    Majetky(3);
    Zobraz();
    Db().Execute("DROP TABLE VECI");
    ScriptedMessageBoxes boxy;
    EXPECT_FALSE(Povoleno(ID_NAV_ZACATEK));
    EXPECT_TRUE(boxy.Calls().empty()) << "not inside the update";
    OcekavejPrazdnou();
    OcekavejPrikazy(false, false);
    // The error waits in the event queue, as a modal box inside the update would run another event
    // loop there. Seven state queries were made by now, yet one box comes: once the recordset is
    // gone, the later ones have nothing to read.
    PumpEvents();
    ASSERT_EQ(boxy.Calls().size(), 1u);
    EXPECT_EQ(boxy.Calls()[0].text, CChyba::Text(41));
}

TEST_F(PageProhlizeniTest, GoToTheTypedNumber) {
    Majetky(5);
    const int32_t idVyrazeny = reg.AddVec("M-00", W("Vrácená"), 1, idSkupina, idMisto, idLide);
    Db().Execute(wxString::Format("UPDATE VECI SET VYRAZENO=1 WHERE ID_VECI_VECI=%d", idVyrazeny));
    Zobraz();
    ScriptedMessageBoxes boxy;
    auto napsat = [](const char* invc) {
        // The typed number goes through the dialog's own search, and IDOK is returned only when it
        // succeeds, so a failed search shows as a cancelled dialog.
        return ExpectDialog<CDlgHledaniMajetku>([invc](CDlgHledaniMajetku* dlg) {
            dlg->m_pInvc->SetValue(invc);
            return dlg->NajdiMajetek() ? IDOK : IDCANCEL;
        });
    };
    wxTEST_DIALOG(JdiNa(), napsat("M-02"));
    EXPECT_EQ(Text(F::IDC_INVC), "M-02");
    Prikaz(ID_NAV_DALSI);
    EXPECT_EQ(Text(F::IDC_INVC), "M-03") << "the recordset moved with the jump";

    wxTEST_DIALOG(JdiNa(), ExpectDialog<CDlgHledaniMajetku>(IDCANCEL));
    EXPECT_EQ(Text(F::IDC_INVC), "M-03");
    EXPECT_TRUE(boxy.Calls().empty());

    // An undone discard while the page is shown: the dialog finds it, and so does the page.
    Db().Execute(wxString::Format("UPDATE VECI SET VYRAZENO=0 WHERE ID_VECI_VECI=%d", idVyrazeny));
    // M-00 was discarded when the page read its rows, so the jump works only if the page reads
    // them again. It was added last but sorts first, hence back is off and forward on.
    wxTEST_DIALOG(JdiNa(), napsat("M-00"));
    EXPECT_TRUE(boxy.Calls().empty()) << (boxy.Calls().empty() ? wxString() : boxy.Calls()[0].text);
    EXPECT_EQ(Text(F::IDC_NAZEV), W("Vrácená"));
    OcekavejPrikazy(false, true);
}

TEST_F(PageProhlizeniTest, FindDialogKeepsItsTextAndFocusOnEveryRefusal) {
    reg.AddVec("A-1", "x", 1, idSkupina, idMisto, idLide);
    const int32_t idVyrazeny = reg.AddVec("B-1", "y", 1, idSkupina, idMisto, idLide);
    Db().Execute(wxString::Format("UPDATE VECI SET VYRAZENO=1 WHERE ID_VECI_VECI=%d", idVyrazeny));
    auto* dlg = new CDlgHledaniMajetku(nullptr);
    EXPECT_EQ(dlg->GetTitle(), W("Zadejte číslo hledaného majetku"));
    EXPECT_EQ(dlg->m_nId, -1);
    dlg->Show();
    PumpEvents();
    dlg->m_pInvc->SetFocus();
    for (int i = 0; i < 37; ++i) dlg->m_pInvc->WriteText("x");
    EXPECT_EQ(dlg->m_pInvc->GetValue().length(), 32u);
    struct Pripad {
        const char* invc;
        uint32_t nChyba;
    };
    // The text is searched as typed: the leading space makes " A-1" unknown although A-1 exists.
    // B-1 exists but is discarded and gives the same 73, no text gives 72, and the apostrophe is
    // refused with 120.
    for (const Pripad& p : {Pripad{" A-1", 73}, Pripad{"B-1", 73}, Pripad{"", 72}, Pripad{"x'y", 120}}) {
        ScriptedMessageBoxes boxy;
        dlg->m_pInvc->SetValue(p.invc);
        wxCommandEvent ok(wxEVT_BUTTON, IDOK);
        ok.SetEventObject(dlg->FindWindow(IDOK));
        dlg->GetEventHandler()->ProcessEvent(ok);
        ASSERT_EQ(boxy.Calls().size(), 1u) << p.invc;
        EXPECT_EQ(boxy.Calls()[0].text, CChyba::Text(p.nChyba)) << p.invc;
        EXPECT_TRUE(dlg->IsShown()) << p.invc;
        EXPECT_EQ(dlg->m_nId, -1) << p.invc;
        EXPECT_EQ(wxWindow::FindFocus(), dlg->m_pInvc) << p.invc;
        EXPECT_EQ(dlg->m_pInvc->GetValue(), p.invc);
    }

    // Enter in the edit is OK.
    ScriptedMessageBoxes boxy;
    dlg->m_pInvc->SetValue("A-1");
    dlg->m_pInvc->SetFocus();
    EditEnterEvent enter(QVEVT_EDIT_ENTER, dlg->m_pInvc);
    enter.SetEventObject(dlg->m_pInvc);
    dlg->m_pInvc->GetEventHandler()->ProcessEvent(enter);
    EXPECT_TRUE(boxy.Calls().empty());
    EXPECT_NE(dlg->m_nId, -1);
    EXPECT_EQ(dlg->GetReturnCode(), IDOK);
    dlg->Destroy();
    PumpEvents();
}

TEST_F(PageProhlizeniTest, RenamedGroupAndMovedRoomReachTheShownAsset) {
    const int32_t idVec = reg.AddVec("A-1", "x", 1, idSkupina, idMisto, idLide);
    const int32_t idSklad = reg.AddMisto("Sklad", idLide);
    Zobraz();
    // The hook only fills the fields and returns IDOK. The page shows an asset of this very group,
    // so the matching m_nId has to bring both texts to it.
    wxTEST_DIALOG(Prikaz(ID_ZMENA_SKUPINY), ExpectDialog<CDlgZmenaSkupiny>([this](CDlgZmenaSkupiny* dlg) {
                      dlg->m_nId = idSkupina;
                      dlg->m_strNazev = "Stoly";
                      dlg->m_strPopis = "jen stoly";
                      return IDOK;
                  }));
    EXPECT_EQ(Text(F::IDC_SKUPINA), "Stoly");
    EXPECT_EQ(Text(F::IDC_POPIS_SKUPINY), "jen stoly");
    wxTEST_DIALOG(Prikaz(ID_ZMENA_MISTNOSTI),
                  ExpectDialog<CDlgZmenaMistnosti>([this](CDlgZmenaMistnosti* dlg) {
                      // A key that differs from the shown asset's room, so the page must leave its
                      // text alone.
                      dlg->m_nId = idMisto + 1000;
                      dlg->m_strNazev = "jiná";
                      return IDOK;
                  }));
    EXPECT_EQ(Text(F::IDC_MISTNOST), W("Kancelář 12")) << "another room's change";

    // The row is changed in the register directly, so the page can learn the new room only by
    // reading it again when the event arrives.
    Db().Execute(wxString::Format("UPDATE VECI SET ID_MISTO_VECI=%d WHERE ID_VECI_VECI=%d", idSklad, idVec));
    MajetekPresunutEvent presun(PRESUN_MISTNOSTI, 0);
    presun.SetEventObject(m_view);
    m_view->GetEventHandler()->ProcessEvent(presun);
    EXPECT_EQ(Text(F::IDC_MISTNOST), "Sklad");
    EXPECT_EQ(m_page->m_nIdMisto, idSklad);
}

}  // namespace
