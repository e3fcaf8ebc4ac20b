// F1 in every window of the labels shows its help page: the type and style dialogs and their managers
// from any field, the calibration from its field, and the marks dialog from its list, whichever command
// opened it.
#include <gtest/gtest.h>
#include <wx/toplevel.h>

#include "DialogDriver.h"
#include "GuiTestApp.h"
#include "HlavniOkno.h"
#include "NapovedaOken.h"
#include "OknoStitku.h"
#include "TestRegister.h"
#include "core/MainFrame.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "labels/DlgKalibrace.h"
#include "labels/DlgRozmeryStitku.h"
#include "labels/DlgSpravceStitku.h"
#include "labels/DlgSpravceStylu.h"
#include "labels/DlgStylStitku.h"
#include "labels/DlgTiskZnacek.h"
#include "labels/Kalibrace.h"
#include "platform/controls/QVMessageBox.h"

namespace {

using driver::Shown;

// The main frame on a register and label database of its own: the marks dialog holds its label
// database alone, so it cannot share the one the other dialogs are given.
class HlavniOknoZnacek {
public:
    HlavniOknoZnacek() {
        CStavarn2App& app = wxGetApp();
        app.m_pDB = &m_reg.Db();
        app.m_strAdresar = wxString::FromUTF8(m_reg.Dir().Path().string());
        RegisterProgramViews();
        OtevriHlavniOkno(m_frame, m_view);
    }
    ~HlavniOknoZnacek() {
        if (CDlgTiskZnacek* dlg = Znacky()) dlg->Destroy();
        PumpEvents();
        if (m_frame) m_frame->Destroy();
        PumpEvents();
        CStavarn2App& app = wxGetApp();
        app.m_pDB = nullptr;
        app.m_strAdresar.clear();
    }
    HlavniOknoZnacek(const HlavniOknoZnacek&) = delete;
    HlavniOknoZnacek& operator=(const HlavniOknoZnacek&) = delete;

    void Prikaz(int nId) {
        driver::Command(m_frame, nId);
        PumpEvents();
    }
    // The open marks dialog, or null.
    static CDlgTiskZnacek* Znacky() { return driver::OpenWindow<CDlgTiskZnacek>(); }

private:
    TestRegister m_reg;
    CMainFrame* m_frame = nullptr;
    CView* m_view = nullptr;
};

// The marks dialog opened by the command, F1 in its list of assets, and Storno.
void F1VeZnackach(int nPrikaz) {
    HlavniOknoZnacek okno;
    okno.Prikaz(nPrikaz);
    CDlgTiskZnacek* dlg = HlavniOknoZnacek::Znacky();
    ASSERT_NE(dlg, nullptr);
    driver::PressKey(dlg->m_pData, WXK_F1);
    driver::Click(dlg, IDCANCEL);
}

class NapovedaStitku : public ::testing::Test, public OknoStitku {};

TEST_F(NapovedaStitku, EveryWindowShowsItsOwnPage) {
    ScriptedMessageBoxes boxes;
    const NapovedaOkna okna[] = {
        {"label type",
         [this] {
             Shown<NaDatabazi<CDlgRozmeryStitku>> dlg(&db);
             PozadejNapovedu(dlg->FindWindow(typy::IDC_B));
         },
         HELP_TYPY_STITKU},
        {"label style",
         [this] {
             Shown<NaDatabazi<CDlgStylStitku>> dlg(&db);
             PozadejNapovedu(dlg->FindWindow(styly::IDC_NAZEV));
         },
         HELP_STYLY_STITKU},
        {"manager of label types",
         [this] {
             Shown<NaDatabazi<CDlgSpravceStitku>> dlg(&db);
             PozadejNapovedu(dlg->FindWindow(CDlgSpravce::IDC_PRIDAT));
         },
         HELP_TYPY_STITKU},
        {"manager of label styles",
         [this] {
             Shown<NaDatabazi<CDlgSpravceStylu>> dlg(&db);
             PozadejNapovedu(dlg->FindWindow(CDlgSpravce::IDC_PRIDAT));
         },
         HELP_STYLY_STITKU},
        {"printer calibration",
         [this] {
             CDlgKalibrace dlg(nullptr);
             dlg.m_pDb = &db;
             driver::RunModal(dlg, [&] {
                 driver::Click(&dlg, CDlgKalibrace::IDC_TISK);
                 StiskniF1(&dlg, IDC_KALIBRACE_X);
                 driver::PressKey(&dlg, WXK_ESCAPE);
             });
         },
         HELP_ZNACKY},
        {"inventory marks to print", [] { F1VeZnackach(ID_TISK_ZNACKY); }, HELP_ZNACKY},
        {"inventory marks to preview", [] { F1VeZnackach(ID_NAHLED_ZNACKY); }, HELP_ZNACKY},
    };
    OverNapovedu(okna);
    EXPECT_TRUE(boxes.Calls().empty());
}

}  // namespace
