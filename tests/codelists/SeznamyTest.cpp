// The code-list windows as a user meets them: opened by the views' commands over the main frame, what
// they list and in which order, sorting, "Tisk" and "Náhled" read back from the print they start, how
// they close, and the employee details they open.
#include <wx/checkbox.h>
#include <wx/modalhook.h>
#include <wx/prntbase.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <functional>
#include <vector>

#include "DialogDriver.h"
#include "HlavniOkno.h"
#include "RegistrCiselniku.h"
#include "TiskDoPdf.h"
#include "codelists/DlgPodrobnostiZamestnance.h"
#include "codelists/DlgSeznamMistnosti.h"
#include "codelists/DlgSeznamSkupin.h"
#include "codelists/DlgSeznamZamestnancu.h"
#include "core/MainFrame.h"
#include "core/Registr.h"
#include "core/Resource.h"
#include "core/TiskoveUlohy.h"
#include "platform/print/Tisk.h"
#include "reports/TiskCiselniku.h"

namespace {

// Every modal dialog that would show goes to `pri` instead (it may read the dialog) and ends with
// IDCANCEL, for the hook's lifetime.
class ModalniDialogy : public wxModalDialogHook {
public:
    // Register() puts the object on wx's global hook chain, so from here on ShowModal asks Enter()
    // first. An empty `pri` is allowed: the dialogs are then only counted.
    explicit ModalniDialogy(std::function<void(wxDialog*)> pri) : m_pri(std::move(pri)) { Register(); }
    ~ModalniDialogy() override { Unregister(); }
    int Pocet() const { return m_nPocet; }

protected:
    // Any return value other than wxID_NONE makes ShowModal return that value at once, without
    // showing the dialog. The count rises before `m_pri` runs, so a check that fails inside the
    // callback does not change it.
    int Enter(wxDialog* dlg) override {
        ++m_nPocet;
        if (m_pri) m_pri(dlg);
        return IDCANCEL;
    }
    // Exit() is pure virtual in wx, hence the empty body. wx does not call it for a dialog that
    // Enter() turned away.
    void Exit(wxDialog*) override {}

private:
    std::function<void(wxDialog*)> m_pri;
    int m_nPocet = 0;
};

class Seznamy : public RegistrCiselniku {
protected:
    void SetUp() override {
        // The replacement for the print dialog notes what the job holds and returns false, which
        // counts as the user refusing to print. The hook it replaces is kept for TearDown.
        m_predchoziTisk = SetTiskovyDialogHook([this](wxPrintData&, const CPrintInfo&) {
            // The job exists while its print dialog is up: what it is going to print.
            auto* job = dynamic_cast<CTiskCiselniku*>(Registr().ZivaUloha(TISK_SKUPINY));
            // -1 says that no live code-list job was found. The job of the rooms window is found
            // under the key TISK_SKUPINY too, so it is Druh() that tells which list is being
            // printed.
            m_nDruh = job ? job->Druh() : -1;
            // Emptied even when there is no job, so that the rows of an earlier print cannot pass
            // for those of this one.
            m_tisknuto.clear();
            if (job)
                for (const auto& radek : job->Radky()) m_tisknuto.push_back(radek.front());
            ++m_nTiskovychDialogu;
            return false;
        });
        RegisterProgramViews();
        // Sets m_frame and m_view, which Prikaz() and RamPovolen() then use without a null check.
        OtevriHlavniOkno(m_frame, m_view);
    }
    void TearDown() override {
        // A preview left open by a failed test is closed first, while the frame is still there.
        // PumpEvents() then lets the pending deletions run before the next step.
        if (wxWindow* nahled = OtevrenyNahled()) nahled->Close(true);
        PumpEvents();
        // Destroy() on a top-level wx window only queues it for deletion, so the list walked here
        // does not change during the loop. The windows go in the PumpEvents() that follows, before
        // the frame is destroyed.
        for (wxWindow* w : wxTopLevelWindows)
            if (dynamic_cast<CModelessDialog*>(w)) w->Destroy();
        PumpEvents();
        m_frame->Destroy();
        PumpEvents();
        // Put back only after the last PumpEvents(): the hook set in SetUp captures `this` and
        // must not stay installed once the fixture is gone. This also removes a hook that a test
        // has set for itself.
        SetTiskovyDialogHook(std::move(m_predchoziTisk));
        // The application object outlives the test, so the kind and the parameters of the last
        // print would otherwise carry over into the next one.
        wxGetApp().m_nDruhTisku = 0;
        wxGetApp().m_pParametryTisku = nullptr;
    }

    // Null when no such window is open, which the tests use to prove that one has closed. With
    // CModelessDialog as D it finds any of the three list windows.
    template <class D>
    static D* Okno() {
        return driver::OpenWindow<D>();
    }
    // Pumps the events after the command, so that the window or the message box it leads to is
    // there when the call returns.
    void Prikaz(int nId) {
        driver::Command(m_frame, nId);
        PumpEvents();
    }
    // True only when both the view and the toolbar are enabled; one of them disabled is enough for
    // false.
    bool RamPovolen() const { return m_view->IsEnabled() && m_frame->m_wndToolBar->IsEnabled(); }
    // Reads the texts from the control by row position, so the result follows the current sorting.
    // D needs an accessible `m_pSeznam`.
    template <class D>
    static std::vector<wxString> Sloupec(D* dlg, long nSloupec) {
        std::vector<wxString> texty;
        for (long i = 0; i < dlg->m_pSeznam->GetItemCount(); ++i)
            texty.push_back(dlg->m_pSeznam->GetItemText(i, nSloupec));
        return texty;
    }
    // Sends the event a click on a heading would send. ProcessEvent() runs the handlers before it
    // returns, so the new order can be read at once without pumping. Columns count from 0.
    static void KlikNaSloupec(wxListCtrl* list, int nSloupec) {
        wxListEvent event(wxEVT_LIST_COL_CLICK, list->GetId());
        event.SetEventObject(list);
        event.m_col = nSloupec;
        list->GetEventHandler()->ProcessEvent(event);
    }

    CMainFrame* m_frame = nullptr;
    CView* m_view = nullptr;
    TiskovyDialogHook m_predchoziTisk;
    // Counts only the calls of the hook set in SetUp. A test that installs its own hook stops the
    // counting.
    int m_nTiskovychDialogu = 0;
    int32_t m_nDruh = 0;
    // The first column of the job seen by the last print dialog, in printing order. It is copied
    // because the job is deleted once the dialog is refused.
    std::vector<wxString> m_tisknuto;
};

// The rows go in out of order, with a hidden group and a hidden employee among them. The expected
// lists need Czech collation: byte order would put "Nábytek" before "auta" and "Chodba" before
// "Hala".
TEST_F(Seznamy, EachCommandOpensItsWindowOverADisabledFrameListingLiveRowsAscending) {
    m_reg.AddSkupina(U("Nábytek"), U("Stoly a židle"));
    m_reg.AddSkupina("auta", "");
    m_reg.AddSkupina("Archiv", "", false);
    m_reg.AddMisto("Sklad");
    m_reg.AddMisto(U("Chodba"));
    m_reg.AddMisto("Hala");
    m_reg.AddLide("K02", "Petr", U("Dvořák"));
    m_reg.AddLide("K01", "Jana", U("Nováková"));
    m_reg.AddLide("K00", "Ota", "Skryty", false);

    struct Pripad {
        int nPrikaz;
        wxString strTitulek;
        std::vector<wxString> nadpisy;
        std::vector<wxString> prvni;
        // The employee window has its own id for OK, because Enter there must show the details and
        // not close the window. The other two use the standard IDOK.
        int nOK;
    } pripady[] = {
        {ID_SEZNAM_SKUPIN, U("Skupiny majetku"), {U("Název"), "Popis"}, {"auta", U("Nábytek")}, IDOK},
        {ID_SEZNAM_MISTNOSTI, U("Místnosti"), {U("Název"), "Popis"}, {"Hala", U("Chodba"), "Sklad"}, IDOK},
        {ID_SEZNAM_ZAMESTNANCU,
         U("Zaměstnanci"),
         {U("Kód"), U("Jméno"), U("Příjmemí")},
         {"K01", "K02"},
         CDlgSeznamZamestnancu::IDC_OK},
    };
    for (const Pripad& p : pripady) {
        Prikaz(p.nPrikaz);
        // The lookup by the base class is unambiguous because each pass closes its window before
        // the next command.
        auto* dlg = Okno<CModelessDialog>();
        ASSERT_NE(dlg, nullptr) << p.strTitulek;
        EXPECT_TRUE(dlg->IsShown());
        EXPECT_EQ(dlg->GetTitle(), p.strTitulek);
        EXPECT_FALSE(RamPovolen()) << p.strTitulek;
        auto* list = driver::Control<wxListCtrl>(dlg, 1034);
        std::vector<wxString> nadpisy, prvni;
        for (int i = 0; i < list->GetColumnCount(); ++i) {
            wxListItem item;
            // GetColumn() fills in only the fields named in the mask; without this the heading's
            // text would not be fetched.
            item.SetMask(wxLIST_MASK_TEXT);
            list->GetColumn(i, item);
            nadpisy.push_back(item.GetText());
        }
        for (long i = 0; i < list->GetItemCount(); ++i) prvni.push_back(list->GetItemText(i, 0));
        EXPECT_EQ(nadpisy, p.nadpisy);
        EXPECT_EQ(prvni, p.prvni) << "hidden rows are not listed";
        // The search starts before the first row, so 0 means that the first row is already
        // selected when the window opens.
        EXPECT_EQ(list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 0);
        // The ids of the group window serve for all three windows here, so the three classes must
        // keep the same numbers for both buttons.
        EXPECT_TRUE(driver::Enabled(dlg, CDlgSeznamSkupin::IDC_TISK));
        EXPECT_TRUE(driver::Enabled(dlg, CDlgSeznamSkupin::IDC_NAHLED));
        driver::Click(dlg, p.nOK);
        PumpEvents();
        EXPECT_EQ(Okno<CModelessDialog>(), nullptr) << p.strTitulek << ": OK closes it";
        EXPECT_TRUE(RamPovolen());
    }
}

// Only a group is added, so the rooms and employees windows open here over empty lists.
TEST_F(Seznamy, TheCommandsOpenTheirWindowsFromAnyViewWhichStaysShown) {
    m_reg.AddSkupina(U("Nábytek"));
    Prikaz(ID_ZOBRAZIT_VYHLEDAVANI);
    CView* pHledani = m_frame->GetActiveView();
    ASSERT_EQ(pHledani->GetKind(), VIEW_VYHLEDAVANI);
    for (int nPrikaz : {ID_SEZNAM_SKUPIN, ID_SEZNAM_MISTNOSTI, ID_SEZNAM_ZAMESTNANCU}) {
        Prikaz(nPrikaz);
        auto* dlg = Okno<CModelessDialog>();
        ASSERT_NE(dlg, nullptr) << nPrikaz;
        // Compares the pointer and not just the kind: the very same view object must stay active.
        EXPECT_EQ(m_frame->GetActiveView(), pHledani);
        dlg->Close();
        PumpEvents();
    }
}

TEST_F(Seznamy, EscAndTheCloseBoxDestroyTheWindowAndEnterClosesTheGroupWindow) {
    m_reg.AddSkupina(U("Nábytek"));
    // The three ways to close: 0 is Esc in the list, 1 the close box, 2 Enter in the list.
    for (int nZpusob : {0, 1, 2}) {
        Prikaz(ID_SEZNAM_SKUPIN);
        auto* dlg = Okno<CDlgSeznamSkupin>();
        ASSERT_NE(dlg, nullptr);
        // The keys are pressed in the list and not on the dialog, so the window has to react to
        // them while the list has the focus.
        dlg->m_pSeznam->SetFocus();
        if (nZpusob == 0) driver::PressKey(dlg->m_pSeznam, WXK_ESCAPE);
        if (nZpusob == 1) dlg->Close();
        if (nZpusob == 2) driver::PressKey(dlg->m_pSeznam, WXK_RETURN);
        PumpEvents();
        EXPECT_EQ(Okno<CDlgSeznamSkupin>(), nullptr) << nZpusob << ": destroyed, not hidden";
        EXPECT_TRUE(RamPovolen()) << nZpusob;
    }
}

TEST_F(Seznamy, AnEmptyListOpensWithTiskAndNahledDisabled) {
    // The table has one row, but it is hidden. The buttons therefore depend on the rows listed,
    // not on the rows stored.
    m_reg.AddSkupina("Archiv", "", false);
    Prikaz(ID_SEZNAM_SKUPIN);
    auto* dlg = Okno<CDlgSeznamSkupin>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->m_pSeznam->GetItemCount(), 0);
    EXPECT_FALSE(driver::Enabled(dlg, CDlgSeznamSkupin::IDC_TISK));
    EXPECT_FALSE(driver::Enabled(dlg, CDlgSeznamSkupin::IDC_NAHLED));
    // An empty result is no error and brings no message, unlike the failed query in the next test.
    EXPECT_TRUE(Zpravy().empty());
}

TEST_F(Seznamy, AFailedFillShows52And76AndLeavesNoWindowAndTheFrameEnabled) {
    // Without the table the query itself fails. Both messages must come, in this order, and the
    // frame must end up enabled although no window was left to enable it on closing.
    Sql("DROP TABLE SKUPINA");
    Prikaz(ID_SEZNAM_SKUPIN);
    EXPECT_EQ(Zpravy(), Chyby({52, 76}));
    EXPECT_EQ(Okno<CModelessDialog>(), nullptr);
    EXPECT_TRUE(RamPovolen());
}

TEST_F(Seznamy, TiskAndNahledPrintTheRowsInTheOrderTheListShowsThem) {
    m_reg.AddMisto("Sklad", -1);
    m_reg.AddMisto("Hala", -1);
    // The descriptions run against the names: by name Hala comes before Sklad, by description
    // Sklad (A) comes before Hala (B). A print that ignored the sorting on screen would therefore
    // show.
    Sql("UPDATE MISTO SET POPIS = 'A' WHERE NAZEV = 'Sklad'");
    Sql("UPDATE MISTO SET POPIS = 'B' WHERE NAZEV = 'Hala'");
    Prikaz(ID_SEZNAM_MISTNOSTI);
    auto* dlg = Okno<CDlgSeznamMistnosti>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Sloupec(dlg, 0), (std::vector<wxString>{"Hala", "Sklad"}));

    KlikNaSloupec(dlg->m_pSeznam, 1);
    EXPECT_EQ(Sloupec(dlg, 0), (std::vector<wxString>{"Sklad", "Hala"})) << "sorted by \"Popis\"";
    driver::Click(dlg, CDlgSeznamMistnosti::IDC_TISK);
    PumpEvents();
    // The fixture's hook has refused the print, so the rows checked below are those it copied
    // while the job was alive.
    EXPECT_EQ(m_nTiskovychDialogu, 1);
    EXPECT_EQ(wxGetApp().m_nDruhTisku, TISK_MISTNOSTI);
    EXPECT_EQ(m_nDruh, TISK_MISTNOSTI);
    EXPECT_EQ(m_tisknuto, (std::vector<wxString>{"Sklad", "Hala"}));
    EXPECT_EQ(Registr().ZivaUloha(TISK_SKUPINY), nullptr) << "a refused print dialog deletes the job";
    EXPECT_TRUE(dlg->IsShown());

    // The preview outlives the window it came from: it prints its own copy.
    driver::Click(dlg, CDlgSeznamMistnosti::IDC_NAHLED);
    PumpEvents();
    auto* nahled = dynamic_cast<wxPreviewFrame*>(OtevrenyNahled());
    ASSERT_NE(nahled, nullptr);
    // The count is still the 1 from "Tisk" above: the preview did not go through the print dialog
    // hook.
    EXPECT_EQ(m_nTiskovychDialogu, 1) << "a preview asks for no printer";
    auto* job = dynamic_cast<CTiskCiselniku*>(Registr().ZivaUloha(TISK_SKUPINY));
    ASSERT_NE(job, nullptr);
    // The list window goes first, and the job is read only afterwards. If the job pointed into the
    // window's rows, this is where it would lose them.
    dlg->Destroy();
    PumpEvents();
    ASSERT_EQ(job->Radky().size(), 2u);
    EXPECT_EQ(job->Radky()[0][0], "Sklad");
    wxPrintPreviewBase* pPreview = nahled->GetControlBar()->GetPrintPreview();
    // Two rows fit on one page, so page 1 exists and page 2 does not.
    EXPECT_TRUE(pPreview->GetPrintout()->HasPage(1));
    EXPECT_FALSE(pPreview->GetPrintout()->HasPage(2));
    EXPECT_TRUE(pPreview->SetCurrentPage(1));
    nahled->Close(true);
    PumpEvents();
    // The preview kept the job alive; closing it ends the job as well.
    EXPECT_EQ(Registr().ZivaUloha(TISK_SKUPINY), nullptr);
}

TEST_F(Seznamy, TiskPrintsTheEmployeeListOnPaperThroughThePrintDialog) {
    for (int i = 0; i < 5; ++i) m_reg.AddLide(wxString::Format("K%02d", i), "Jan", U("Novák"));
    Prikaz(ID_SEZNAM_ZAMESTNANCU);
    auto* dlg = Okno<CDlgSeznamZamestnancu>();
    ASSERT_NE(dlg, nullptr);
    const std::string pdf = m_reg.Dir().File("seznam.pdf");
    uint32_t nFlags = 0;
    // Takes the place of the fixture's hook and returns true, so this print really runs, into the
    // file. It holds references to local variables, so no print may start after the test body
    // ends. TearDown puts back the hook saved in SetUp, which is why the return value is not
    // needed here.
    SetTiskovyDialogHook([&](wxPrintData& data, const CPrintInfo& info) {
        nFlags = info.m_nFlags;
        TiskDoSouboru(data, pdf);
        return true;
    });
    driver::Click(dlg, CDlgSeznamZamestnancu::IDC_TISK);
    // The file may be read while it is still being written. It counts as finished when it starts
    // with "%PDF", contains the end mark "%%EOF" and has exactly one page.
    EXPECT_TRUE(PumpUntil([&] {
        const std::string obsah = ReadFile(pdf);
        return obsah.rfind("%PDF", 0) == 0 && obsah.find("%%EOF") != std::string::npos &&
               PdfPages(obsah) == 1;
    }));
    // Only these three flags are compared; others may be set as well.
    EXPECT_EQ(nFlags & (PD_NOSELECTION | PD_NOPAGENUMS | PD_NONETWORKBUTTON),
              PD_NOSELECTION | PD_NOPAGENUMS | PD_NONETWORKBUTTON);
    EXPECT_EQ(Registr().ZivaUloha(TISK_SKUPINY), nullptr) << "the job goes when the print ends";
    // The print data belongs to the application, so a fresh object keeps the setup of this print
    // out of later tests.
    wxGetApp().GetPrintData() = wxPrintData();
}

TEST_F(Seznamy, EnterAndADoubleClickInTheEmployeeWindowShowDetailsAndTheWindowStays) {
    m_reg.AddLide("K01", "Jan", U("Novák"));
    const int32_t nDvorak = m_reg.AddLide("K02", "Petr", U("Dvořák"));
    // A value shows only when its IS_ flag is 1. NAROZENI and FUNKCE are filled in but their flags
    // are 0, so the dialog must leave both empty. The birth date is stored as a number, year
    // first: 19800305 is 5 March 1980.
    Sql("UPDATE LIDE SET ROZSIRENE = 1, IS_DOKLAD = 1, DOKLAD = 'AB 123', IS_NAROZENI = 0, NAROZENI = "
        "19800305, "
        "IS_ADRESA = 1, ADRESA = 'Dlouhá 1', IS_FUNKCE = 0, FUNKCE = 'Skladník' WHERE KOD = 'K02'");
    Prikaz(ID_SEZNAM_ZAMESTNANCU);
    auto* dlg = Okno<CDlgSeznamZamestnancu>();
    ASSERT_NE(dlg, nullptr);

    // What the dialog showed, copied inside the hook, because the dialog need not exist any more
    // when the checks run.
    struct Videno {
        int nId = -1;
        wxString kod, doklad, narozeni, adresa, funkce;
        bool bRozsirene = false;
    } videno;
    ModalniDialogy hook([&](wxDialog* d) {
        auto* p = dynamic_cast<CDlgPodrobnostiZamestnance*>(d);
        // ASSERT leaves only the lambda here. The test is marked as failed but goes on, with
        // `videno` unchanged.
        ASSERT_NE(p, nullptr);
        videno = {p->GetId(),
                  driver::Text(p, CDlgPodrobnostiZamestnance::IDC_KOD),
                  driver::Text(p, CDlgPodrobnostiZamestnance::IDC_DOKLAD),
                  driver::Text(p, CDlgPodrobnostiZamestnance::IDC_NAROZENI),
                  driver::Text(p, CDlgPodrobnostiZamestnance::IDC_ADRESA),
                  driver::Text(p, CDlgPodrobnostiZamestnance::IDC_FUNKCE),
                  driver::Control<wxCheckBox>(p, CDlgPodrobnostiZamestnance::IDC_ROZSIRENE)->GetValue()};
    });

    dlg->m_pSeznam->SetFocus();
    // The rows run by code, so row 1 is K02 and row 0 is K01.
    dlg->m_pSeznam->Vyber(1);
    driver::PressKey(dlg->m_pSeznam, WXK_RETURN);
    PumpEvents();
    EXPECT_EQ(hook.Pocet(), 1);
    EXPECT_EQ(videno.nId, 185);
    EXPECT_EQ(videno.kod, "K02");
    EXPECT_TRUE(videno.bRozsirene);
    EXPECT_EQ(videno.doklad, "AB 123");
    EXPECT_EQ(videno.narozeni, "") << "IS_NAROZENI is 0";
    EXPECT_EQ(videno.adresa, U("Dlouhá 1"));
    EXPECT_EQ(videno.funkce, "");
    EXPECT_EQ(Okno<CDlgSeznamZamestnancu>(), dlg) << "the window stays";

    // A double-click on the first row; then on a deleted employee's row, which shows nothing.
    wxListEvent dvojklik(wxEVT_LIST_ITEM_ACTIVATED, dlg->m_pSeznam->GetId());
    dvojklik.SetEventObject(dlg->m_pSeznam);
    dvojklik.m_itemIndex = 0;
    // The handler runs inside this call and the modal hook returns at once, so the results can be
    // checked without pumping.
    dlg->m_pSeznam->GetEventHandler()->ProcessEvent(dvojklik);
    EXPECT_EQ(hook.Pocet(), 2);
    EXPECT_EQ(videno.kod, "K01");
    EXPECT_EQ(videno.doklad, "") << "no extended details";

    // The row is deleted behind the window's back. The list is not refilled and still shows K02 in
    // row 1.
    Sql(wxString::Format("DELETE FROM LIDE WHERE ID_LIDE_LIDE = %d", nDvorak).utf8_string());
    dlg->m_pSeznam->Vyber(1);
    driver::PressKey(dlg->m_pSeznam, WXK_RETURN);
    PumpEvents();
    // The count stays at 2, so the dialog gave up before wx asked the hook.
    EXPECT_EQ(hook.Pocet(), 2) << "a missing employee's details close unseen";
    EXPECT_TRUE(Zpravy().empty()) << "and silently";
    EXPECT_EQ(Okno<CDlgSeznamZamestnancu>(), dlg);

    // The window's own OK button closes it.
    driver::Click(dlg, CDlgSeznamZamestnancu::IDC_OK);
    PumpEvents();
    EXPECT_EQ(Okno<CDlgSeznamZamestnancu>(), nullptr);
    EXPECT_TRUE(RamPovolen());
}

TEST(PodrobnostiZamestnance, ShowsAHiddenEmployeeAndClosesUnseenOnADatabaseError) {
    TestRegister reg;
    // There is no fixture here, so the test points the application at its own register and has to
    // clear the pointer itself at the end.
    wxGetApp().m_pDB = &reg.Db();
    const int32_t nId = reg.AddLide("K09", "Ota", "Skryty", false);
    reg.Db().Execute("UPDATE LIDE SET IS_NAROZENI = 1, NAROZENI = 19980305 WHERE KOD = 'K09'");
    {
        CDlgPodrobnostiZamestnance dlg;
        // The dialog finds the employee by this key, so it is set before the dialog runs.
        dlg.m_nIdLide = nId;
        // Esc ends this dialog with IDOK, not with the usual IDCANCEL.
        EXPECT_EQ(
            driver::RunModal(
                dlg,
                [&] {
                    EXPECT_EQ(driver::Text(&dlg, CDlgPodrobnostiZamestnance::IDC_JMENO), "Ota");
                    // Day and month are padded with a space to two places: 19980305 shows as " 5.
                    // 3.1998". The date appears although the box for extended details is not
                    // ticked.
                    EXPECT_EQ(driver::Text(&dlg, CDlgPodrobnostiZamestnance::IDC_NAROZENI), " 5. 3.1998");
                    // The box shows what is stored and does not change.
                    driver::Toggle(&dlg, CDlgPodrobnostiZamestnance::IDC_ROZSIRENE);
                    EXPECT_FALSE(driver::Control<wxCheckBox>(&dlg, CDlgPodrobnostiZamestnance::IDC_ROZSIRENE)
                                     ->GetValue());
                    driver::PressKey(&dlg, WXK_ESCAPE);
                }),
            IDOK);
    }
    reg.Db().Execute("DROP TABLE LIDE");
    ScriptedMessageBoxes boxy;
    // The hook would make ShowModal return IDCANCEL too, so the return value alone proves nothing.
    // Only the count of 0 shows that the dialog closed by itself before it could appear.
    ModalniDialogy hook(nullptr);
    CDlgPodrobnostiZamestnance dlg;
    dlg.m_nIdLide = nId;
    EXPECT_EQ(dlg.ShowModal(), IDCANCEL);
    EXPECT_EQ(hook.Pocet(), 0);
    EXPECT_TRUE(boxy.Calls().empty());
    // `reg` is a local variable; the application must not keep a pointer to its database after the
    // test.
    wxGetApp().m_pDB = nullptr;
}

}  // namespace
