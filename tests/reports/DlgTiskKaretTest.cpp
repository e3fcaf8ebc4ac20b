// The inventory-card dialog as a user meets it: opened by the views' commands over the main frame, the
// pickers answered by script, and "Tisk" read back from the job its print request makes.
#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>
#include <wx/toplevel.h>

#include <vector>

#include "DialogDriver.h"
#include "DvaSeznamyTest.h"
#include "ExpectDialog.h"
#include "GuiTestApp.h"
#include "HlavniOkno.h"
#include "TestRegister.h"
#include "core/Chyba.h"
#include "core/MainFrame.h"
#include "core/Registr.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "core/TiskoveUlohy.h"
#include "core/View.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/help/Help.h"
#include "platform/print/Tisk.h"
#include "reports/DlgTiskKaret.h"
#include "reports/DlgVolbaMistnosti.h"
#include "reports/DlgVolbaObdobiPorizeni.h"
#include "reports/DlgVolbaSkupiny.h"
#include "reports/DlgVolbaZamestnance.h"
#include "reports/TiskKaret.h"
#include "reports/VolbaParametru.h"

namespace {

using namespace dva_seznamy;
using D = CDlgTiskKaret;

class TiskKaretDialog : public DvaSeznamyTest<D> {
protected:
    void SetUp() override {
        CStavarn2App& app = wxGetApp();
        app.m_pDB = &m_reg.Db();
        // Print settings belong to the application and outlive a test. Resetting them here and in
        // TearDown keeps one test's orientation from reaching the next.
        app.GetPrintData() = wxPrintData();
        // The hook stands in for the system's print dialog. It notes the inventory numbers in card
        // order, and its false refuses the print, so nothing is sent to a printer.
        m_predchoziTisk = SetTiskovyDialogHook([this](wxPrintData&, const CPrintInfo&) {
            // The job lives while its print dialog is up: what it copied is read here.
            if (auto* job = dynamic_cast<CTiskKaret*>(Registr().ZivaUloha(TISK_KARTY)))
                for (const CTiskKaret::Karta& k : job->Karty()) m_vytisteno.push_back(k.polozka.strInvc);
            return false;
        });
        OtevriRam();
    }
    void TearDown() override {
        // A preview still open is closed first, and the events are pumped so that its windows are
        // gone before the frame. The application's database pointer is cleared last, once nothing
        // that might read it is open.
        if (wxWindow* preview = OtevrenyNahled()) preview->Close(true);
        PumpEvents();
        ZavriRam();
        CStavarn2App& app = wxGetApp();
        app.m_nDruhTisku = 0;
        app.m_pParametryTisku = nullptr;
        app.m_pDB = nullptr;
        app.GetPrintData() = wxPrintData();
    }

    D* Otevri(int nPrikaz = ID_TISK_KARTY) { return OtevriPrikazem(nPrikaz); }

    // Numbers from every print request are appended here, so a test that wants to see a single
    // request has to clear it first.
    std::vector<wxString> m_vytisteno;
};

}  // namespace

TEST_F(TiskKaretDialog, BothCommandsOpenItOverADisabledFrameUntilStornoOrEsc) {
    // Each command is paired with a different way out, so two cases cover printing with Storno and
    // preview with Esc.
    struct Pripad {
        int nPrikaz;
        int bNahled;
        int nZavrit;
    } pripady[] = {{ID_TISK_KARTY, 0, IDCANCEL}, {ID_NAHLED_KARTY, 1, WXK_ESCAPE}};
    for (const Pripad& p : pripady) {
        ASSERT_TRUE(Povolen(p.nPrikaz));
        D* dlg = Otevri(p.nPrikaz);
        ASSERT_NE(dlg, nullptr);
        EXPECT_TRUE(dlg->IsShown());
        EXPECT_EQ(dlg->GetId(), 223);
        EXPECT_EQ(dlg->m_bNahled, p.bNahled);
        EXPECT_FALSE(RamPovolen());
        EXPECT_EQ(Popis(dlg), W("Žádná zatím nezvolena"));
        EXPECT_EQ(driver::Control<wxStaticText>(dlg, D::IDC_POPIS)->GetForegroundColour(),
                  wxColour(0, 0, 192));
        // With both lists empty there is nothing to select, add, remove or invert, so these
        // buttons start disabled.
        for (int nId : {D::IDC_ODEBRAT, D::IDC_PRIDAT, D::IDC_TISK_VSE, D::IDC_TISK_INVERTOVAT,
                        D::IDC_DATA_VSE, D::IDC_DATA_INVERTOVAT})
            EXPECT_FALSE(driver::Enabled(dlg, nId)) << nId;
        EXPECT_EQ(dlg->m_pData->GetColumnCount(), 5);
        wxListItem sloupec;
        // GetColumn fills in only what the mask asks for. Without the text flag the heading would
        // come back empty.
        sloupec.SetMask(wxLIST_MASK_TEXT);
        dlg->m_pData->GetColumn(4, sloupec);
        EXPECT_EQ(sloupec.GetText(), W("Odpovídá"));

        std::vector<int> napoveda;
        // SetHook returns the hook it replaces. The new one refers to a local vector, so the old
        // one must be put back before this round of the loop ends.
        CHelp::Hook predchozi = CHelp::Get().SetHook([&](int n) { napoveda.push_back(n); });
        driver::PressKey(dlg->m_pData, WXK_F1);
        CHelp::Get().SetHook(std::move(predchozi));
        EXPECT_EQ(napoveda, std::vector<int>{HELP_KARTY});

        if (p.nZavrit == IDCANCEL)
            driver::Click(dlg, IDCANCEL);
        else
            driver::PressKey(dlg->m_pData, WXK_ESCAPE);
        // The frame is enabled again and the dialog is gone only after the pending events have
        // run.
        PumpEvents();
        EXPECT_EQ(Dialog(), nullptr);
        EXPECT_TRUE(RamPovolen());
    }
    EXPECT_TRUE(m_boxy.Calls().empty());
}

TEST_F(TiskKaretDialog, LoadsReplaceOnlyTheDataListAndEachAssetIsAddedOnce) {
    D* dlg = Otevri();
    ASSERT_NE(dlg, nullptr);
    // The helper picks the group and also puts the loaded assets into the print list, as the two
    // lists checked below show. The description repeats the name as it was picked, with its small
    // letter.
    PridejSkupinu(dlg, "nábytek");
    EXPECT_EQ(Popis(dlg), W("Majetek ve skupině: nábytek"));
    EXPECT_EQ(Sloupec(dlg->m_pData), (std::vector<wxString>{"N-1", "N-2", "N-3"})) << "no discarded asset";
    EXPECT_EQ(Sloupec(dlg->m_pData, 3), (std::vector<wxString>{W("Kancelář"), W("Dílna"), W("Kancelář")}));
    EXPECT_EQ(Sloupec(dlg->m_pTisk), (std::vector<wxString>{"N-1", "N-2", "N-3"}));

    // The employee hidden after the load still shows by name.
    m_reg.Db().Execute(wxString::Format("UPDATE LIDE SET UKAZOVAT = 0 WHERE ID_LIDE_LIDE = %d", m_nNovak));
    // The same group is loaded and added a second time. The data list is replaced, so it has three
    // rows and not six, and the print list passes over assets it already holds.
    PridejSkupinu(dlg, "Nábytek");
    EXPECT_EQ(Sloupec(dlg->m_pData), (std::vector<wxString>{"N-1", "N-2", "N-3"})) << "one row each";
    EXPECT_EQ(Sloupec(dlg->m_pTisk), (std::vector<wxString>{"N-1", "N-2", "N-3"})) << "each asset once";
    EXPECT_EQ(Sloupec(dlg->m_pTisk, 4), (std::vector<wxString>(3, W("Novák Jan"))));

    // Another room's load: a hidden group's name among them; the print list stays.
    wxTEST_DIALOG(driver::Click(dlg, D::IDC_V_MISTNOSTI), Zvoleno<CDlgVolbaMistnosti>(W("Dílna")));
    // N-2 belongs to the first group and S-1 to the hidden one. The print list still holds the
    // three assets from the earlier loads.
    EXPECT_EQ(Popis(dlg), W("Majetek v místnosti: Dílna"));
    EXPECT_EQ(Sloupec(dlg->m_pData), (std::vector<wxString>{"N-2", "S-1"}));
    EXPECT_EQ(Sloupec(dlg->m_pData, 2), (std::vector<wxString>{W("Nábytek"), "Stroje"}));
    EXPECT_EQ(driver::FocusId(), D::IDC_DATA_SEZNAM);
    EXPECT_FALSE(driver::Enabled(dlg, D::IDC_PRIDAT)) << "nothing selected after a load";

    // Storno in a picker changes nothing.
    wxTEST_DIALOG(driver::Click(dlg, D::IDC_ZA_OBDOBI), ExpectDialog<CDlgVolbaObdobiPorizeni>(IDCANCEL));
    // A cancelled picker must leave the description and the rows of the previous load as they
    // were.
    EXPECT_EQ(Popis(dlg), W("Majetek v místnosti: Dílna"));
    EXPECT_EQ(Sloupec(dlg->m_pData), (std::vector<wxString>{"N-2", "S-1"}));

    // Invert and add: the one new asset.
    dlg->m_pData->Vyber(0);
    // Row 0, N-2, was selected, so inverting leaves row 1, S-1. That is the one asset the print
    // list does not have yet.
    driver::Click(dlg, D::IDC_DATA_INVERTOVAT);
    EXPECT_EQ(dlg->m_pData->Vybrane(), std::vector<long>{1});
    driver::Click(dlg, D::IDC_PRIDAT);
    EXPECT_EQ(Sloupec(dlg->m_pTisk), (std::vector<wxString>{"N-1", "N-2", "N-3", "S-1"}));

    // Removing lets an asset be added again, at the end.
    dlg->m_pTisk->Vyber(1);
    // The buttons follow the selection through events, so these must run before the state of the
    // remove button is checked.
    PumpEvents();
    EXPECT_TRUE(driver::Enabled(dlg, D::IDC_ODEBRAT));
    driver::Click(dlg, D::IDC_ODEBRAT);
    EXPECT_EQ(Sloupec(dlg->m_pTisk), (std::vector<wxString>{"N-1", "N-3", "S-1"}));
    // Both N-2 and S-1 are selected now, but S-1 is still in the print list. Only N-2, removed a
    // moment ago, is added, and it goes to the end and not to its former place.
    driver::Click(dlg, D::IDC_DATA_VSE);
    driver::Click(dlg, D::IDC_PRIDAT);
    EXPECT_EQ(Sloupec(dlg->m_pTisk), (std::vector<wxString>{"N-1", "N-3", "S-1", "N-2"}));

    // A period with no assets: an empty list, its description, the dialog open.
    wxTEST_DIALOG(driver::Click(dlg, D::IDC_ZA_OBDOBI), Obdobi("1.1.2000", "31.12.2000"));
    EXPECT_EQ(Popis(dlg), W("Majetek od:  1. 1.2000 do 31.12.2000"));
    EXPECT_EQ(dlg->m_pData->GetItemCount(), 0);
    EXPECT_FALSE(driver::Enabled(dlg, D::IDC_DATA_VSE));
    EXPECT_EQ(Dialog(), dlg);
    // The picker offers live employees only.
    m_reg.Db().Execute(wxString::Format("UPDATE LIDE SET UKAZOVAT = 1 WHERE ID_LIDE_LIDE = %d", m_nNovak));
    // The employee was hidden earlier in the test and had to be made visible again, or the picker
    // would not have offered k01.
    wxTEST_DIALOG(driver::Click(dlg, D::IDC_ZAMESTNANCE), Zvoleno<CDlgVolbaZamestnance>("k01"));
    EXPECT_EQ(Popis(dlg), W("Majetek zaměstnance: k01"));
    EXPECT_EQ(Sloupec(dlg->m_pData), (std::vector<wxString>{"N-1", "N-2", "N-3", "S-1"}));
    EXPECT_TRUE(m_boxy.Calls().empty());
}

TEST_F(TiskKaretDialog, AFailedLoadShowsItsErrorAndClosesTheDialog) {
    struct Pripad {
        const char* szPopis;
        const char* szOprava;
        uint32_t nChyba;
    } pripady[] = {
        {"a room row missing", "UPDATE VECI SET ID_MISTO_VECI = 999 WHERE INVC = 'N-2'", 116},
        {"the assets' table dropped", "DROP TABLE VECI", 117},
    };
    // The changes add up on one register: N-2 still points at a missing room when the table is
    // dropped. The failed read of the assets is reported as 117, apart from the 116 of a missing
    // room.
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.szPopis);
        m_boxy.Clear();
        // The first case ends with the dialog closed, so each case opens its own. The tables are
        // changed after opening, which leaves the load as the step that fails.
        D* dlg = Otevri();
        ASSERT_NE(dlg, nullptr);
        m_reg.Db().Execute(p.szOprava);
        wxTEST_DIALOG(driver::Click(dlg, D::IDC_VE_SKUPINE), Zvoleno<CDlgVolbaSkupiny>(W("Nábytek")));
        PumpEvents();
        EXPECT_EQ(Zpravy(), Chyby({p.nChyba}));
        EXPECT_EQ(Dialog(), nullptr);
        EXPECT_TRUE(RamPovolen());
    }
}

TEST_F(TiskKaretDialog, TiskWantsAssetsAndPrintsTheCardsInThePrintListsOrder) {
    D* dlg = Otevri();
    ASSERT_NE(dlg, nullptr);
    wxTEST_DIALOG(driver::Click(dlg, D::IDC_VE_SKUPINE), Zvoleno<CDlgVolbaSkupiny>(W("Nábytek")));
    // The print list is still empty here. The request is refused with 118 before the kind of print
    // is set in the application.
    driver::Click(dlg, D::IDC_TISK);
    EXPECT_EQ(Zpravy(), Chyby({118})) << "assets only in the data list";
    EXPECT_EQ(wxGetApp().m_nDruhTisku, 0);

    driver::Click(dlg, D::IDC_DATA_VSE);
    driver::Click(dlg, D::IDC_PRIDAT);
    // A click on "Název" sorts the print list, and the cards follow it.
    wxListEvent klik(wxEVT_LIST_COL_CLICK, D::IDC_TISK_SEZNAM);
    // Column 1 is the name. The event is sent to the list itself, as a click on its heading would
    // be.
    klik.m_col = 1;
    klik.SetEventObject(dlg->m_pTisk);
    dlg->m_pTisk->GetEventHandler()->ProcessEvent(klik);
    EXPECT_EQ(Sloupec(dlg->m_pTisk, 1), (std::vector<wxString>{W("Skříň"), W("Stůl"), W("Židle")}));
    driver::Click(dlg, D::IDC_TISK);
    EXPECT_EQ(wxGetApp().m_nDruhTisku, TISK_KARTY);
    // By name the order is Skříň (N-3), Stůl (N-1), Židle (N-2). The cards come out in that order
    // and not by inventory number.
    EXPECT_EQ(m_vytisteno, (std::vector<wxString>{"N-3", "N-1", "N-2"}));
    EXPECT_EQ(Registr().ZivaUloha(TISK_KARTY), nullptr) << "the refused print dialog deleted the job";
    EXPECT_EQ(wxGetApp().GetPrintData().GetOrientation(), wxPORTRAIT);
    EXPECT_EQ(Dialog(), dlg) << "the dialog stays";

    // Enter closes nothing and prints nothing.
    m_vytisteno.clear();
    // Enter is tried from both lists and from the dialog itself, since the key may be handled in a
    // different place for each.
    for (wxWindow* w : std::initializer_list<wxWindow*>{dlg->m_pData, dlg->m_pTisk, dlg}) {
        w->SetFocus();
        driver::PressKey(w, WXK_RETURN);
        PumpEvents();
        ASSERT_EQ(Dialog(), dlg);
    }
    EXPECT_TRUE(m_vytisteno.empty());
    // The messages were not cleared, so the single 118 from the first attempt shows that Enter did
    // not cause another.
    EXPECT_EQ(Zpravy(), Chyby({118}));
}

TEST_F(TiskKaretDialog, ThePreviewCommandPreviewsAndOutlivesTheDialog) {
    D* dlg = Otevri(ID_NAHLED_KARTY);
    ASSERT_NE(dlg, nullptr);
    PridejSkupinu(dlg, "Nábytek");
    driver::Click(dlg, D::IDC_TISK);
    PumpEvents();
    ASSERT_NE(OtevrenyNahled(), nullptr);
    // With a preview the job stays registered as long as the preview is open, unlike the refused
    // print, which deletes it at once.
    auto* job = dynamic_cast<CTiskKaret*>(Registr().ZivaUloha(TISK_KARTY));
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->Karty().size(), 3u);
    EXPECT_EQ(wxGetApp().GetPrintData().GetOrientation(), wxLANDSCAPE);
    dlg->Destroy();
    PumpEvents();
    // The dialog and its lists are gone by now, so the job must hold its own copies of the texts
    // it prints.
    EXPECT_EQ(job->Karty()[0].strZamestnanec, W("Novák Jan"));
    // Closing the preview deletes the job, so the job pointer must not be used after this. The
    // orientation also returns from landscape to portrait.
    OtevrenyNahled()->Close(true);
    PumpEvents();
    EXPECT_EQ(Registr().ZivaUloha(TISK_KARTY), nullptr);
    EXPECT_EQ(wxGetApp().GetPrintData().GetOrientation(), wxPORTRAIT);
}
