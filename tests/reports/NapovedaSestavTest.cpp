// F1 in the windows of the reports: the search view from its name field, every parameter dialog from
// its first field, and the breakdown and the asset details, which show the main help page.
#include <gtest/gtest.h>

#include "DialogDriver.h"
#include "NapovedaOken.h"
#include "OknoSestavy.h"
#include "core/Resource.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/QVMessageBox.h"
#include "reports/DlgPodrobnostiMajetku.h"
#include "reports/DlgRozpisKusu.h"
#include "reports/DlgVolbaCeny.h"
#include "reports/DlgVolbaMistnosti.h"
#include "reports/DlgVolbaObdobiPorizeni.h"
#include "reports/DlgVolbaObdobiVyrazeni.h"
#include "reports/DlgVolbaSkupiny.h"
#include "reports/DlgVolbaSkupinyACeny.h"
#include "reports/DlgVolbaZamestnance.h"
#include "reports/DotazySestav.h"
#include "reports/VyhledavaniView.h"

namespace {

using driver::Shown;

// The toolkit's help request in the field that has the focus when the parameter dialog opens.
template <class D>
void F1VPrvnimPoli(int nPrvni) {
    // The dialog exists for the length of this function. The focus check comes first and is fatal,
    // so when another field has the focus the function returns before any help is asked for, and
    // the page that opens is known to belong to the field the user starts in.
    Shown<D> dlg;
    ASSERT_EQ(driver::FocusId(), nPrvni);
    PozadejNapovedu(dlg->FindWindow(nPrvni));
}

// F1 in a dialog filled by its caller, shown modelessly.
void F1VDialogu(wxDialog* dlg) {
    // The dialog fills itself as it is shown, and a failed fill leaves it hidden. That is a
    // non-fatal check, so the code still goes on to destroy the dialog.
    dlg->Show();
    EXPECT_TRUE(dlg->IsShown()) << "its fill failed";
    driver::PressKey(dlg, WXK_F1);
    // Destroy on a top-level window only queues the deletion, which is why the dialogs passed here
    // come from new. Pumping the events carries it out before the next window of the table is
    // tried.
    dlg->Destroy();
    PumpEvents();
}

class NapovedaSestav : public OknoSestavy {
protected:
    void SetUp() override { OtevriOkno(true); }
    void TearDown() override { ZavriOkno(); }

    // Covers the whole table of windows, so an error box raised by any of the fills shows up in
    // the check at the end of the test.
    ScriptedMessageBoxes m_boxy;
};

TEST_F(NapovedaSestav, EveryWindowShowsItsOwnPage) {
    // Each entry holds a label for failures, the action that opens the window and asks for help,
    // and the page expected. The lambdas that need the frame or the register capture the fixture;
    // the parameter dialogs need neither.
    const NapovedaOkna okna[] = {
        {"search view",
         [this] {
             Prikaz(ID_ZOBRAZIT_VYHLEDAVANI);
             auto* view = dynamic_cast<CVyhledavaniView*>(m_frame->GetActiveView());
             ASSERT_NE(view, nullptr);
             PumpEvents();
             view->m_pNazev->SetFocus();
             driver::PressKey(view->m_pNazev, WXK_F1);
         },
         HELP_VYHLEDAVANI},
        {"room", [] { F1VPrvnimPoli<CDlgVolbaMistnosti>(1123); }, HELP_SESTAVY},
        {"group", [] { F1VPrvnimPoli<CDlgVolbaSkupiny>(1123); }, HELP_SESTAVY},
        {"employee", [] { F1VPrvnimPoli<CDlgVolbaZamestnance>(1123); }, HELP_SESTAVY},
        {"period of acquisition", [] { F1VPrvnimPoli<CDlgVolbaObdobiPorizeni>(1122); }, HELP_SESTAVY},
        {"period of discard", [] { F1VPrvnimPoli<CDlgVolbaObdobiVyrazeni>(1122); }, HELP_SESTAVY},
        {"group and prices", [] { F1VPrvnimPoli<CDlgVolbaSkupinyACeny>(1176); }, HELP_SESTAVY},
        {"prices", [] { F1VPrvnimPoli<CDlgVolbaCeny>(1132); }, HELP_SESTAVY},
        {"breakdown of a summary row",
         [this] {
             // The piece has to agree with the name, price, group and date given to the dialog
             // below. Without a matching piece the breakdown reports an error and closes itself,
             // and there would be no window to press F1 in.
             Vec("A-1", 10);
             auto* dlg = new CDlgRozpisKusu(nullptr);
             dlg->m_strNazev = L"Stůl";
             dlg->m_strSkupina = L"Nábytek";
             dlg->m_nDatum = 20240105;
             dlg->m_dCena = 10;
             // Built in two steps: the query for the details of the all-valid summary, then the
             // values of one row filled into it. They repeat the fields set above, since the
             // dialog shows the fields but lists what the query finds.
             dlg->m_strDotaz =
                 DoplnDotazPodrobnosti(DotazPodrobnostiSouctu(RadekSestavy::VsePlatne, ParametrySestavy{}),
                                       L"Stůl", 10, idSkupina, 20240105);
             F1VDialogu(dlg);
         },
         HELP_HLAVNI},
        {"asset details",
         [this] {
             auto* dlg = new CDlgPodrobnostiMajetku(nullptr);
             dlg->SetIdVeci(Vec("A-2"));
             F1VDialogu(dlg);
         },
         HELP_HLAVNI},
    };
    OverNapovedu(okna);
    EXPECT_TRUE(m_boxy.Calls().empty());
}

}  // namespace
