// F1 in every window of the code lists shows its family's page: the new, change and remove dialogs and
// the moves of each family, the three list windows from their lists, and the asset picker and the
// employee details, which show the main page.
#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/toplevel.h>

#include "ExpectDialog.h"
#include "HlavniOkno.h"
#include "NapovedaOken.h"
#include "RegistrCiselniku.h"
#include "codelists/DlgNovaMistnost.h"
#include "codelists/DlgNovaSkupina.h"
#include "codelists/DlgNovyZamestnanec.h"
#include "codelists/DlgOdstraneniMistnosti.h"
#include "codelists/DlgOdstraneniSkupiny.h"
#include "codelists/DlgOdstraneniZamestnance.h"
#include "codelists/DlgPodrobnostiZamestnance.h"
#include "codelists/DlgPresun.h"
#include "codelists/DlgSeznamZamestnancu.h"
#include "codelists/DlgVyberMajetku.h"
#include "codelists/DlgZmenaMistnosti.h"
#include "codelists/DlgZmenaSkupiny.h"
#include "codelists/DlgZmenaZamestnance.h"
#include "core/MainFrame.h"
#include "core/Resource.h"

namespace {

// F1 in the dialog itself, shown modelessly.
template <class D>
void F1VDialogu() {
    // The dialog lives only as long as this function. Otevreny shows it without a modal loop, so
    // the key can be sent from here, and destroys it on the way out.
    Otevreny dlg(new D(nullptr));
    driver::PressKey(dlg.get(), WXK_F1);
}

// The main frame with the entry view on the register, as the program starts.
class NapovedaCiselniku : public RegistrCiselniku {
protected:
    void SetUp() override {
        RegisterProgramViews();
        OtevriHlavniOkno(m_frame, m_view);
    }
    // Modeless windows go before the frame. A step that stops at an ASSERT can leave its window
    // open, as the employee details do when the opened window is of another type. Destroy on a
    // top-level window only queues the deletion, so the list can be walked meanwhile. All this
    // runs before the base destructor sets the application's register pointer to null.
    void TearDown() override {
        for (wxWindow* w : wxTopLevelWindows)
            if (dynamic_cast<CModelessDialog*>(w)) w->Destroy();
        PumpEvents();
        m_frame->Destroy();
        PumpEvents();
    }

    void Prikaz(int nId) {
        driver::Command(m_frame, nId);
        PumpEvents();
    }
    static CModelessDialog* Okno() { return driver::OpenWindow<CModelessDialog>(); }
    // The list window the command opens, F1 in its list, and the window closed.
    void F1VSeznamu(int nPrikaz) {
        Prikaz(nPrikaz);
        CModelessDialog* dlg = Okno();
        // A failed ASSERT leaves only this helper, not the whole test, so the null window is never
        // used below.
        ASSERT_NE(dlg, nullptr);
        // The control id is the same in all three list windows, which lets one helper serve them.
        driver::PressKey(driver::Control<wxListCtrl>(dlg, 1034), WXK_F1);
        dlg->Destroy();
        PumpEvents();
    }

    CMainFrame* m_frame = nullptr;
    CView* m_view = nullptr;
};

TEST_F(NapovedaCiselniku, EveryWindowShowsItsFamilysPage) {
    // The employee is needed by the details step below, which chooses row 0 of the employee list.
    m_reg.AddSkupina(U("Nábytek"));
    m_reg.AddMisto("Sklad");
    m_reg.AddLide("K01", "Jan", U("Novák"));
    m_reg.AddVec("1001", "Zidle");
    // Each row pairs the page expected with a callable that opens a window, presses F1 in it and
    // closes it again. The steps that go through a command of the frame capture this; the others
    // build their dialog without a parent.
    const NapovedaOkna okna[] = {
        {"new group", F1VDialogu<CDlgNovaSkupina>, HELP_SKUPINY},
        {"group change", F1VDialogu<CDlgZmenaSkupiny>, HELP_SKUPINY},
        {"group removal", F1VDialogu<CDlgOdstraneniSkupiny>, HELP_SKUPINY},
        {"move between groups", F1VDialogu<CDlgPresunSkupiny>, HELP_SKUPINY},
        {"new room", F1VDialogu<CDlgNovaMistnost>, HELP_MISTNOSTI},
        {"room change", F1VDialogu<CDlgZmenaMistnosti>, HELP_MISTNOSTI},
        {"room removal", F1VDialogu<CDlgOdstraneniMistnosti>, HELP_MISTNOSTI},
        {"move between rooms", F1VDialogu<CDlgPresunMistnosti>, HELP_MISTNOSTI},
        {"new employee", F1VDialogu<CDlgNovyZamestnanec>, HELP_ZAMESTNANCI},
        {"employee change", F1VDialogu<CDlgZmenaZamestnance>, HELP_ZAMESTNANCI},
        {"employee removal", F1VDialogu<CDlgOdstraneniZamestnance>, HELP_ZAMESTNANCI},
        {"move between employees", F1VDialogu<CDlgPresunOdpovednosti>, HELP_ZAMESTNANCI},
        {"list of groups", [this] { F1VSeznamu(ID_SEZNAM_SKUPIN); }, HELP_SEZNAMY},
        {"list of rooms", [this] { F1VSeznamu(ID_SEZNAM_MISTNOSTI); }, HELP_SEZNAMY},
        {"list of employees", [this] { F1VSeznamu(ID_SEZNAM_ZAMESTNANCU); }, HELP_SEZNAMY},
        {"employee details",
         [this] {
             Prikaz(ID_SEZNAM_ZAMESTNANCU);
             auto* dlg = dynamic_cast<CDlgSeznamZamestnancu*>(Okno());
             ASSERT_NE(dlg, nullptr);
             dlg->m_pSeznam->SetFocus();
             dlg->m_pSeznam->Vyber(0);
             // Enter opens the details modally. The hook answers in place of the modal loop, so F1
             // has to be pressed inside the lambda, and the returned IDCANCEL is what the opener
             // gets from ShowModal.
             wxTEST_DIALOG(driver::PressKey(dlg->m_pSeznam, WXK_RETURN),
                           ExpectDialog<CDlgPodrobnostiZamestnance>([](CDlgPodrobnostiZamestnance* p) {
                               driver::PressKey(p, WXK_F1);
                               return IDCANCEL;
                           }));
             dlg->Destroy();
             PumpEvents();
         },
         HELP_HLAVNI},
        {"asset picker",
         [] {
             // F1VDialogu would show the dialog at once; here the query has to be set between the
             // construction and the showing.
             auto* vyber = new CDlgVyberMajetku(nullptr);
             vyber->m_strSql = "SELECT * FROM VECI WHERE VECI.VYRAZENO ORDER BY VECI.INVC DESC";
             Otevreny dlg(vyber);
             driver::PressKey(dlg.get(), WXK_F1);
         },
         HELP_HLAVNI},
    };
    OverNapovedu(okna);
    // Opening the windows and asking for help must not bring up a single message box.
    EXPECT_TRUE(m_boxy.Calls().empty());
}

}  // namespace
