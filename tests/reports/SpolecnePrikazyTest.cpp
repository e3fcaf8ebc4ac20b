// The commands every view shares, run from the real entry and summary views and from a stand-in for the
// report view that records what it is asked to show: where a report command sends its request, what it
// empties first, when the commands are enabled, and the switches between the views.
#include <wx/toplevel.h>

#include <functional>
#include <optional>
#include <type_traits>

#include "../codelists/RegistrCiselniku.h"
#include "DialogDriver.h"
#include "SpolecnePrikazy.h"
#include "backup/DlgExportVsechDat.h"
#include "backup/DlgExportVybranychDat.h"
#include "backup/DlgImportVsechDat.h"
#include "backup/DlgImportVybranychDat.h"
#include "core/MainFrame.h"
#include "core/Resource.h"
#include "records/DlgZruseniVyrazeni.h"
#include "records/Sheet.h"
#include "records/ViewZadavani.h"
#include "reports/DlgVolbaCeny.h"
#include "reports/DlgVolbaMistnosti.h"
#include "reports/DlgVolbaZamestnance.h"
#include "reports/DotazySestav.h"
#include "reports/PopisSestavy.h"
#include "reports/SumView.h"

namespace {

// What a view was asked to show.
struct Zadost {
    // The fields are copies, because a request holds only pointers and what they point to may be
    // gone once the switch is over.
    int32_t newKind = 0, oldKind = 0;
    // Kept apart from strDetail so that a request without a detail query differs from one whose
    // detail query is empty.
    bool bDetail = false;
    wxString strSql, strDetail, strTitulek;
    int32_t nDruh = 0;
};

// A report view (kind 2), or a search view (kind 3), that keeps the requests it is given.
class ZaznamView : public CView {
public:
    ZaznamView(wxWindow* parent, wxWindowID id, int32_t nKind) : CView(parent, id), m_nKind(nKind) {}
    int32_t GetKind() const override { return m_nKind; }
    void Reinitialize(const ViewSwitchRequest& r) override {
        Zadost z;
        z.newKind = r.newKind;
        z.oldKind = r.oldKind;
        z.bDetail = r.pDetailSql != nullptr;
        if (r.pDetailSql) z.strDetail = *r.pDetailSql;
        if (r.pSql) z.strSql = *r.pSql;
        // The descriptor arrives as an untyped pointer, so the view's own kind decides which
        // struct is read through it. A sender that pairs a kind with the other descriptor type
        // would make this read the wrong fields.
        if (r.pPopis && m_nKind == VIEW_SESTAVA) {
            z.strTitulek = static_cast<const PopisSestavy*>(r.pPopis)->szTitulek;
            z.nDruh = static_cast<const PopisSestavy*>(r.pPopis)->nDruh;
        } else if (r.pPopis) {
            z.strTitulek = static_cast<const PopisSouctu*>(r.pPopis)->szTitulek;
            z.nDruh = static_cast<const PopisSouctu*>(r.pPopis)->nDruh;
        }
        // A request without a descriptor sets this back to 0. The value is what ZobrazenyDruh
        // reports, so it stays valid even when a test clears m_zadosti.
        m_nDruh = z.nDruh;
        m_zadosti.push_back(z);
    }
    void FocusAfterSwitch() override {}
    // A count, not a flag, lets the tests tell one emptying from none and from two.
    void VyprazdniSeznam() override { ++m_nVyprazdneno; }
    int32_t ZobrazenyDruh() const override { return m_nDruh; }

    int32_t m_nKind;
    int32_t m_nDruh = 0;
    int m_nVyprazdneno = 0;
    std::vector<Zadost> m_zadosti;
};

// Each test gets a small register, a visible frame and the real entry view. Report requests end in
// a recording view, while the summary view is real and runs its queries, so its results can be
// checked by their rows and text.
class Prikazy : public RegistrCiselniku {
protected:
    Prikazy() {
        m_nKancelar = m_reg.AddMisto(U("Kancelář"));
        m_nNovak = m_reg.AddLide("K01", "Jan", U("Novák"));
        const int32_t nNabytek = m_reg.AddSkupina(U("Nábytek"));
        // Both assets share the name, price, group, room and employee, so a summary makes them one
        // line: 2 pieces, 2 x 10 = 20.00 Kč.
        m_reg.AddVec("A-1", U("Stůl"), 10, nNabytek, m_nKancelar, m_nNovak);
        m_reg.AddVec("A-2", U("Stůl"), 10, nNabytek, m_nKancelar, m_nNovak);
        // The summary view is the program's own.
        RegisterProgramViews();
        // Follows RegisterProgramViews so that the recording view takes the place of the report
        // view registered there.
        Registruj(VIEW_SESTAVA);
        m_frame = new CMainFrame;
        EXPECT_TRUE(m_frame->Create(wxSize(1024, 768)));
        // The shown view carries ID_PRVNI_PANEL, and a view that has been left carries its own
        // kind as its id. This view is created as the shown one, so it starts with the panel id.
        m_zadavani =
            static_cast<CViewZadavani*>(Registr().VytvorPohled(VIEW_ZADAVANI, m_frame, ID_PRVNI_PANEL));
        m_frame->SetActiveView(m_zadavani);
        m_zadavani->SetSize(m_frame->GetClientSize());
        m_frame->Show();
        PumpEvents();
    }
    ~Prikazy() override {
        // Destroy only marks a top-level window for deletion, which happens while events are
        // processed. The pump therefore has to come before the registry is changed and the next
        // test begins.
        m_frame->Destroy();
        PumpEvents();
        // The next test finds the program's own views again.
        for (int32_t nKind : {VIEW_SESTAVA, VIEW_VYHLEDAVANI, VIEW_SOUCET}) Registr().Pohled(nKind, {});
        // The three kinds have just been cleared with empty factories, so no recording view stays
        // registered for a later test.
        RegisterProgramViews();
    }

    static void Registruj(int32_t nKind) {
        Registr().Pohled(nKind, [nKind](wxWindow* parent, wxWindowID id) -> CView* {
            auto* view = new ZaznamView(parent, id, nKind);
            // Connects the same shared command handlers to the recording view as the tests expect
            // of a real one. Without them a command sent while it is shown would have no handler
            // in the view.
            PripojSpolecnePrikazy(view);
            return view;
        });
    }

    void Prikaz(int nId) { driver::Command(m_frame, nId); }
    // Asks as a menu does, by sending an update event to the frame and reading the answer, so the
    // state is worked out afresh at each call.
    bool Povolen(int nId) {
        wxUpdateUIEvent event(nId);
        event.SetEventObject(m_frame);
        m_frame->GetEventHandler()->ProcessEvent(event);
        // The event starts out as disabled, so a command that no handler answers counts as not
        // enabled.
        return event.GetEnabled();
    }
    // Null means that the active view is not a recording one, and the tests use this to tell where
    // a command ended.
    ZaznamView* Zobrazeny() const { return dynamic_cast<ZaznamView*>(m_frame->GetActiveView()); }
    CSumView* ZobrazenySoucet() const { return dynamic_cast<CSumView*>(m_frame->GetActiveView()); }
    // Shows the report stand-in with a report of the descriptor's kind.
    ZaznamView* Ukaz(int32_t nKind, const void* pPopis) {
        // The recording view stores the query and does not run it, so any text will do here.
        // UkazSoucet needs real queries because the summary view is filled from them.
        const wxString sql = "SELECT 1";
        ViewSwitchRequest r{nKind, m_frame->GetActiveView()->GetKind(), nullptr, pPopis, &sql};
        m_frame->SwitchView(r);
        ZaznamView* v = Zobrazeny();
        // Drops what this switch itself recorded, so a test sees only the requests and emptyings
        // of the command it runs afterwards. The kind of the shown report stays in m_nDruh.
        v->m_zadosti.clear();
        v->m_nVyprazdneno = 0;
        return v;
    }
    // Shows the summary view with the valid assets under the descriptor.
    CSumView* UkazSoucet(const PopisSouctu& popis) {
        const wxString sql = DotazSouctu(RadekSestavy::VsePlatne, {});
        const wxString detail = DotazPodrobnostiSouctu(RadekSestavy::VsePlatne, {});
        m_frame->SwitchView(
            ViewSwitchRequest{VIEW_SOUCET, m_frame->GetActiveView()->GetKind(), &detail, &popis, &sql});
        CSumView* v = ZobrazenySoucet();
        // A googletest ASSERT needs a function that returns void, so this one uses EXPECT and
        // guards the pointer itself.
        EXPECT_NE(v, nullptr);
        if (v) {
            EXPECT_EQ(v->m_list->GetItemCount(), 1);
        }
        return v;
    }

    CMainFrame* m_frame = nullptr;
    CViewZadavani* m_zadavani = nullptr;
    int32_t m_nKancelar = -1, m_nNovak = -1;
};

// Answers the next modal parameter dialog of class T: `skript` types into it and presses its buttons.
template <class T>
void PriVolbe(std::function<void(T*)> skript, bool& bOtevren) {
    // Has to be called before the command: a modal dialog holds the command until it closes, and
    // the queued call runs from the dialog's own event loop. The script is captured by value
    // because the caller's temporary is gone by then, while bOtevren is captured by reference and
    // must outlive the call.
    wxTheApp->CallAfter([skript, &bOtevren] {
        for (wxWindow* w : wxTopLevelWindows) {
            auto* dlg = dynamic_cast<T*>(w);
            if (!dlg || !dlg->IsModal()) continue;
            bOtevren = true;
            skript(dlg);
            // A script that leaves the dialog open would block the test for good, so the dialog is
            // ended here with a result of its own.
            if (dlg->IsModal()) dlg->EndModal(driver::kStaleOtevreny);
            return;
        }
        // Reached when no modal dialog of type T is open. The flag then stays false, so the
        // caller's check on it fails as well.
        ADD_FAILURE() << "the parameter dialog is not open";
    });
}

}  // namespace

TEST_F(Prikazy, AReportFromTheEntryViewAsksItsParameterAndSwitchesToTheReportView) {
    bool bOtevren = false;
    PriVolbe<CDlgVolbaZamestnance>(
        [](CDlgVolbaZamestnance* dlg) {
            // Typed in lower case with spaces around it, the code still finds employee K01. The
            // title then shows it trimmed but in the case it was typed: k01.
            driver::Type(dlg, 1123, " k01 ");
            driver::Click(dlg, IDOK);
        },
        bOtevren);
    Prikaz(ID_SESTAVA_ZAMESTNANEC);
    ASSERT_TRUE(bOtevren);
    ZaznamView* v = Zobrazeny();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->GetKind(), VIEW_SESTAVA);
    ASSERT_EQ(v->m_zadosti.size(), 1u);
    const Zadost& z = v->m_zadosti[0];
    EXPECT_EQ(z.newKind, VIEW_SESTAVA);
    EXPECT_EQ(z.oldKind, VIEW_ZADAVANI);
    EXPECT_FALSE(z.bDetail);
    EXPECT_EQ(z.strTitulek, U("Inventární soupis majetku, za který odpovídá: k01 (Novák Jan)"));
    EXPECT_EQ(z.nDruh, 2);
    // The query uses the employee's id from the register, not the typed code, which proves that
    // the dialog looked the code up.
    EXPECT_EQ(z.strSql, "SELECT * FROM VECI WHERE VECI.ID_LIDE_VECI=" + std::to_string(m_nNovak) +
                            " AND NOT VECI.VYRAZENO ORDER BY VECI.INVC DESC");
    // The entry view is only hidden. The same object is shown again when the frame switches back.
    EXPECT_FALSE(m_zadavani->IsShown());
}

TEST_F(Prikazy, ACancelledParameterDialogLeavesTheShownReportAsItIs) {
    ZaznamView* v = Ukaz(VIEW_SESTAVA, &SESTAVA_VSE_PLATNE);
    // One dialog serves both the plain and the summary command. Cancelling must stop either of
    // them before the view is emptied or switched.
    for (int nId : {ID_SESTAVA_MISTNOST, ID_SOUCET_MISTNOST}) {
        SCOPED_TRACE(nId);
        bool bOtevren = false;
        PriVolbe<CDlgVolbaMistnosti>([](CDlgVolbaMistnosti* dlg) { driver::Click(dlg, IDCANCEL); }, bOtevren);
        Prikaz(nId);
        EXPECT_TRUE(bOtevren);
        // The same pointer proves that the view was neither switched nor built again.
        EXPECT_EQ(Zobrazeny(), v);
        EXPECT_TRUE(v->m_zadosti.empty());
        EXPECT_EQ(v->m_nVyprazdneno, 0) << "the list is kept";
        EXPECT_EQ(v->ZobrazenyDruh(), SESTAVA_VSE_PLATNE.nDruh);
    }
}

TEST_F(Prikazy, EachViewShowsItsOwnKindInPlaceAndSwitchesForTheOther) {
    struct Pripad {
        const char* co;
        int32_t nZ;  // the view the command runs in
        int nPrikaz;
        int32_t nDo;  // the view that shows the result
        const char* titulek;
    } pripady[] = {
        {"plain from the entry view", VIEW_ZADAVANI, ID_SESTAVA_VSE_VYRAZENE, VIEW_SESTAVA,
         "Inventární soupis vyřazeného majetku"},
        {"summary from the entry view", VIEW_ZADAVANI, ID_SOUCET_VSE_NEVYRAZENE, VIEW_SOUCET,
         "Seznam veškerého platného majetku"},
        {"plain in the report view", VIEW_SESTAVA, ID_SESTAVA_VSE_VYRAZENE, VIEW_SESTAVA,
         "Inventární soupis vyřazeného majetku"},
        {"summary from the report view", VIEW_SESTAVA, ID_SOUCET_VSE_VYRAZENE, VIEW_SOUCET,
         "Seznam veškerého vyřazeného majetku"},
        {"plain from the summary view", VIEW_SOUCET, ID_SESTAVA_VSE_NEVYRAZENE, VIEW_SESTAVA,
         "Inventární soupis veškerého platného majetku"},
        {"summary in the summary view", VIEW_SOUCET, ID_SOUCET_VSE_VYRAZENE, VIEW_SOUCET,
         "Seznam veškerého vyřazeného majetku"},
    };
    // The cases share one frame, so each first brings up its starting view from whatever the
    // previous case left shown.
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.co);
        CView* pZ = nullptr;
        if (c.nZ == VIEW_ZADAVANI) {
            m_frame->SwitchView(ViewSwitchRequest{VIEW_ZADAVANI, m_frame->GetActiveView()->GetKind()});
            pZ = m_zadavani;
        } else if (c.nZ == VIEW_SESTAVA) {
            // A room report is shown first because the commands for all valid and all discarded
            // assets are disabled where their own report is already shown.
            pZ = Ukaz(c.nZ, &SESTAVA_MISTNOST);
        } else {
            pZ = UkazSoucet(SOUCET_MISTNOST);
        }
        Prikaz(c.nPrikaz);
        CView* v = m_frame->GetActiveView();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->GetKind(), c.nDo);
        // Equal kinds must mean the same object, refilled in place; different kinds must mean
        // another view.
        EXPECT_EQ(v == pZ, c.nZ == c.nDo) << "shown in place";
        if (v != pZ) {
            // The view that was left still exists, so its id can be read. It has given
            // ID_PRVNI_PANEL to the view now shown, which the end of the loop checks.
            EXPECT_EQ(pZ->GetId(), c.nZ) << "the view is left as its own kind";
        }
        if (auto* z = dynamic_cast<ZaznamView*>(pZ)) {
            EXPECT_EQ(z->m_nVyprazdneno, 1) << "the list is emptied first";
        }
        // Checked only if the view was left. When it shows the new summary itself, its list
        // already holds the new result.
        if (auto* s = dynamic_cast<CSumView*>(pZ); s && v != pZ) {
            EXPECT_EQ(s->m_list->GetItemCount(), 0) << "the list is emptied first";
        }
        if (auto* z = dynamic_cast<ZaznamView*>(v)) {
            // The recording view may live on from an earlier case with requests of its own, so the
            // newest one is read.
            ASSERT_FALSE(z->m_zadosti.empty());
            const Zadost& r = z->m_zadosti.back();
            EXPECT_EQ(r.newKind, c.nDo);
            EXPECT_EQ(r.oldKind, c.nZ);
            EXPECT_FALSE(r.bDetail);
            EXPECT_EQ(r.strTitulek, U(c.titulek));
        } else {
            auto* s = dynamic_cast<CSumView*>(v);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->m_popis.szTitulek, U(c.titulek));
            // The detail query is stored with the %s for the name still unfilled.
            EXPECT_TRUE(s->m_strDetailDotaz.Contains("AND VECI.NAZEV='%s' COLLATE BINARY"));
            const bool bVyrazene = c.nPrikaz == ID_SOUCET_VSE_VYRAZENE;
            // Both assets are valid, so the summary of discarded ones has no line and shows the
            // text for an empty result, while the summary of valid ones has a single line.
            EXPECT_EQ(s->m_list->GetItemCount(), bVyrazene ? 0 : 1) << "filled by its query";
            EXPECT_EQ(s->m_strVysledek, bVyrazene ? U("Nebyl nalezen žádný odpovídající majetek")
                                                  : U("Nalezeno celkem 2 kusů v hodnotě 20.00 Kč"));
        }
        EXPECT_EQ(m_frame->GetActiveView()->GetId(), ID_PRVNI_PANEL);
    }
}

TEST_F(Prikazy, ThePriceReportFromTheSummaryViewLeavesItAsKindFour) {
    CSumView* soucet = UkazSoucet(SOUCET_VSE_PLATNE);
    ASSERT_NE(soucet, nullptr);
    bool bOtevren = false;
    PriVolbe<CDlgVolbaCeny>(
        [](CDlgVolbaCeny* dlg) {
            // The range 5 to 50 reaches the query as 5.000000 and 50.000000 with both ends
            // included. The fields are found by the ids of the dialog's own controls.
            driver::Type(dlg, dlg->m_pOd->GetId(), "5");
            driver::Type(dlg, dlg->m_pDo->GetId(), "50");
            driver::Click(dlg, IDOK);
        },
        bOtevren);
    Prikaz(ID_SESTAVA_CENA);
    ASSERT_TRUE(bOtevren);
    ZaznamView* v = Zobrazeny();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->m_zadosti.size(), 1u);
    // The request must name the summary view's kind as the old one, although that view carried the
    // panel id while it was shown.
    EXPECT_EQ(v->m_zadosti[0].oldKind, VIEW_SOUCET);
    EXPECT_EQ(
        v->m_zadosti[0].strSql,
        "SELECT * FROM VECI WHERE  VECI.CENA >= 5.000000 AND VECI.CENA <= 50.000000 AND NOT VECI.VYRAZENO "
        "ORDER BY VECI.INVC DESC");
    // The summary list held one line before the command, so 0 shows that leaving the view emptied
    // it.
    EXPECT_EQ(soucet->m_list->GetItemCount(), 0);
    EXPECT_EQ(soucet->GetId(), VIEW_SOUCET);
}

TEST_F(Prikazy, TheAllValidAndAllDiscardedReportsAreDisabledOnlyWhereTheyAreShown) {
    struct Pripad {
        const char* co;
        int32_t nKind;
        // Points to a PopisSestavy or a PopisSouctu depending on nKind, which the loop below uses
        // to choose the cast.
        const void* pPopis;
        std::vector<int> zakazane;
    } pripady[] = {
        {"report view with all discarded", VIEW_SESTAVA, &SESTAVA_VSE_VYRAZENE, {ID_SESTAVA_VSE_VYRAZENE}},
        {"report view with all valid", VIEW_SESTAVA, &SESTAVA_VSE_PLATNE, {ID_SESTAVA_VSE_NEVYRAZENE}},
        {"report view with a room", VIEW_SESTAVA, &SESTAVA_MISTNOST, {}},
        {"summary view with all discarded", VIEW_SOUCET, &SOUCET_VSE_VYRAZENE, {ID_SOUCET_VSE_VYRAZENE}},
        {"summary view with all valid", VIEW_SOUCET, &SOUCET_VSE_PLATNE, {ID_SOUCET_VSE_NEVYRAZENE}},
        {"summary view with a room", VIEW_SOUCET, &SOUCET_MISTNOST, {}},
    };
    const int vsechny[] = {ID_SESTAVA_MISTNOST,       ID_SESTAVA_SKUPINA,      ID_SESTAVA_ZAMESTNANEC,
                           ID_SESTAVA_PORIZENO,       ID_SESTAVA_VYRAZENO,     ID_SESTAVA_VSE_VYRAZENE,
                           ID_SESTAVA_VSE_NEVYRAZENE, ID_SESTAVA_CENA_SKUPINA, ID_SESTAVA_CENA,
                           ID_SOUCET_MISTNOST,        ID_SOUCET_SKUPINA,       ID_SOUCET_ZAMESTNANEC,
                           ID_SOUCET_PORIZENO,        ID_SOUCET_VYRAZENO,      ID_SOUCET_VSE_VYRAZENE,
                           ID_SOUCET_VSE_NEVYRAZENE,  ID_SOUCET_CENA_SKUPINA,  ID_SOUCET_CENA};
    // The entry view shows no report, so none of the commands is blocked there.
    for (int nId : vsechny) EXPECT_TRUE(Povolen(nId)) << "entry view, command " << nId;
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.co);
        if (c.nKind == VIEW_SOUCET)
            UkazSoucet(*static_cast<const PopisSouctu*>(c.pPopis));
        else
            Ukaz(c.nKind, c.pPopis);
        // All the commands are asked in each case, not just the blocked one. This proves that a
        // plain report blocks only its own command and leaves the summary of the same assets
        // enabled.
        for (int nId : vsechny) {
            const bool bZakazany = std::find(c.zakazane.begin(), c.zakazane.end(), nId) != c.zakazane.end();
            EXPECT_EQ(Povolen(nId), !bZakazany) << "command " << nId;
        }
    }
    // An empty factory removes a kind from the registry. With neither report view to switch to, no
    // report command may stay enabled, not even in the entry view.
    Registr().Pohled(VIEW_SOUCET, {});
    Registr().Pohled(VIEW_SESTAVA, {});
    m_frame->SwitchView(ViewSwitchRequest{VIEW_ZADAVANI, m_frame->GetActiveView()->GetKind()});
    for (int nId : vsechny) EXPECT_FALSE(Povolen(nId)) << "no report views, command " << nId;
}

TEST_F(Prikazy, TheSwitchesToTheEntryAndSearchViewsLeaveTheViewsOwnKind) {
    // The program's search view gives way to the stand-in.
    Registr().Pohled(VIEW_VYHLEDAVANI, {});
    // The entry view is already shown, so the command that switches to it has nothing to do.
    EXPECT_FALSE(Povolen(ID_ZOBRAZIT_ZADAVANI));
    EXPECT_FALSE(Povolen(ID_ZOBRAZIT_VYHLEDAVANI)) << "no search view yet";
    // Registering the view enables its command at once, with no new frame, because the registry is
    // consulted whenever the state is asked for.
    Registruj(VIEW_VYHLEDAVANI);
    EXPECT_TRUE(Povolen(ID_ZOBRAZIT_VYHLEDAVANI));
    Prikaz(ID_ZOBRAZIT_VYHLEDAVANI);
    ASSERT_NE(Zobrazeny(), nullptr);
    EXPECT_EQ(Zobrazeny()->GetKind(), VIEW_VYHLEDAVANI);
    EXPECT_EQ(Zobrazeny()->m_zadosti.back().oldKind, VIEW_ZADAVANI);
    EXPECT_FALSE(Povolen(ID_ZOBRAZIT_VYHLEDAVANI));
    EXPECT_TRUE(Povolen(ID_ZOBRAZIT_ZADAVANI));

    ZaznamView* sestava = Ukaz(VIEW_SESTAVA, &SESTAVA_MISTNOST);
    // The page is changed while the entry view is hidden, so finding page 0 afterwards shows that
    // the switch itself went back to the first page.
    m_zadavani->m_pSheet->SetActivePage(3);
    EXPECT_TRUE(Povolen(ID_ZOBRAZIT_ZADAVANI));
    Prikaz(ID_ZOBRAZIT_ZADAVANI);
    EXPECT_EQ(sestava->m_nVyprazdneno, 1);
    EXPECT_EQ(m_frame->GetActiveView(), m_zadavani);
    EXPECT_EQ(m_zadavani->m_pSheet->GetActiveIndex(), 0);
    EXPECT_EQ(sestava->GetId(), VIEW_SESTAVA) << "the report view is left as kind 2";
}

TEST_F(Prikazy, TheFullBackupCommandsOpenTheirDialogsOnTheEntryViewsFirstPage) {
    // The null pointer passed for pDlg only names the dialog type, which a lambda cannot take as
    // an explicit argument here. It is never dereferenced.
    auto zkus = [this](int nId, auto* pDlg) {
        using Dlg = std::remove_pointer_t<decltype(pDlg)>;
        Ukaz(VIEW_SESTAVA, &SESTAVA_MISTNOST);
        m_zadavani->m_pSheet->SetActivePage(3);
        EXPECT_TRUE(Povolen(nId));
        bool bOtevren = false;
        // Starts at -1 so that a script that never ran cannot pass for page 0.
        int nStrana = -1;
        CView* pView = nullptr;
        // Capturing by reference works because the command does not return until the modal dialog
        // closes, so the locals outlive the script.
        PriVolbe<Dlg>(
            [&](Dlg* dlg) {
                // Page and view are read while the dialog is open, since they must be right before
                // the user starts to work in it.
                nStrana = m_zadavani->m_pSheet->GetActiveIndex();
                pView = m_frame->GetActiveView();
                // Ending the dialog with cancel keeps the test from starting any export or import.
                dlg->EndModal(IDCANCEL);
            },
            bOtevren);
        Prikaz(nId);
        EXPECT_TRUE(bOtevren) << "command " << nId;
        EXPECT_EQ(pView, m_zadavani);
        EXPECT_EQ(nStrana, 0);
    };
    zkus(ID_EXPORT_VSECH_DAT, static_cast<CDlgExportVsechDat*>(nullptr));
    zkus(ID_IMPORT_VSECH_DAT, static_cast<CDlgImportVsechDat*>(nullptr));
    zkus(ID_EXPORT_VYBRANYCH_DAT, static_cast<CDlgExportVybranychDat*>(nullptr));
    zkus(ID_IMPORT_VYBRANYCH_DAT, static_cast<CDlgImportVybranychDat*>(nullptr));
}

TEST_F(Prikazy, UndoingADiscardKeepsTheEntryViewsPageAndComesToTheFirstFromElsewhere) {
    // The order matters: the first case needs the entry view that the fixture shows, and the
    // second case switches away from it.
    const struct {
        bool bZeSestavy;
        int nStrana;  // the entry view's page when the dialog opens
    } pripady[] = {{false, 3}, {true, 0}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.bZeSestavy ? "from the report view" : "on the entry view");
        // Both cases start from page 3. It is kept when the command is given in the entry view,
        // but coming from the report view leads to page 0.
        m_zadavani->m_pSheet->SetActivePage(3);
        if (p.bZeSestavy) Ukaz(VIEW_SESTAVA, &SESTAVA_MISTNOST);
        EXPECT_TRUE(Povolen(ID_ZRUSENI_VYRAZENI));
        bool bOtevren = false;
        int nStrana = -1;
        CView* pView = nullptr;
        PriVolbe<CDlgZruseniVyrazeni>(
            [&](CDlgZruseniVyrazeni* dlg) {
                nStrana = m_zadavani->m_pSheet->GetActiveIndex();
                pView = m_frame->GetActiveView();
                dlg->EndModal(IDCANCEL);
            },
            bOtevren);
        Prikaz(ID_ZRUSENI_VYRAZENI);
        EXPECT_TRUE(bOtevren);
        EXPECT_EQ(pView, m_zadavani);
        EXPECT_EQ(nStrana, p.nStrana);
    }
}

namespace {

// What a shared command's dialog found when it was run: the view shown and the entry view's page.
struct Spusteni {
    CView* pView;
    int nStranka;
};
// The recording function takes no arguments, so it finds the entry view and leaves its result
// through these globals.
std::vector<Spusteni> g_spusteni;
CViewZadavani* g_pZadavani = nullptr;

void ZaznamenejSpusteni() {
    // Needs g_pZadavani set first. It notes the state at the moment the dialog would open, after
    // any switch and page change have been made.
    g_spusteni.push_back({GetMainFrame()->GetActiveView(), g_pZadavani->m_pSheet->GetActiveIndex()});
}

}  // namespace

TEST_F(Prikazy, ASharedDialogRunsOnTheEntryViewsFirstPageOrKeepsItsPage) {
    g_pZadavani = m_zadavani;
    struct Pripad {
        const char* co;
        int32_t nZ;
        // Decides what happens to the entry view before the dialog runs. NaAktivniStrance keeps
        // page 3 only when the command starts in the entry view; from the summary view it gives
        // page 0, as NaPrvniStrance does.
        SpusteniDialogu spusteni;
        int nStrana;  // the entry view's page when the dialog runs
        bool bVyprazdneno;
    } pripady[] = {
        {"backup from the entry view", VIEW_ZADAVANI, SpusteniDialogu::NaPrvniStrance, 0, false},
        {"undo discard from the entry view", VIEW_ZADAVANI, SpusteniDialogu::NaAktivniStrance, 3, false},
        {"backup from the report view", VIEW_SESTAVA, SpusteniDialogu::NaPrvniStrance, 0, true},
        {"undo discard from the summary view", VIEW_SOUCET, SpusteniDialogu::NaAktivniStrance, 0, true},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.co);
        g_spusteni.clear();
        // Goes back to the entry view and page 3 before each case, because the previous case may
        // have ended on page 0.
        m_frame->SwitchView(ViewSwitchRequest{VIEW_ZADAVANI, m_frame->GetActiveView()->GetKind()});
        m_zadavani->m_pSheet->SetActivePage(3);
        // Stays null for the cases that start in the entry view, which skips the checks of a view
        // that was left.
        CView* pZ = nullptr;
        if (c.nZ == VIEW_SESTAVA)
            pZ = Ukaz(c.nZ, &SESTAVA_MISTNOST);
        else if (c.nZ == VIEW_SOUCET)
            pZ = UkazSoucet(SOUCET_MISTNOST);
        // Runs the shared step directly with a command made up for the test, so no real dialog
        // opens and no menu state is involved.
        SpustSpolecnyPrikaz(*m_frame->GetActiveView(), SpolecnyPrikaz{1, c.spusteni, &ZaznamenejSpusteni});
        ASSERT_EQ(g_spusteni.size(), 1u);
        EXPECT_EQ(g_spusteni[0].pView, m_zadavani);
        EXPECT_EQ(g_spusteni[0].nStranka, c.nStrana);
        if (auto* z = dynamic_cast<ZaznamView*>(pZ)) {
            EXPECT_EQ(z->m_nVyprazdneno, 1);
        }
        if (auto* s = dynamic_cast<CSumView*>(pZ)) {
            EXPECT_EQ(s->m_list->GetItemCount(), 0) << "the list is emptied";
        }
        if (pZ) {
            EXPECT_EQ(pZ->GetId(), c.nZ) << "the view is left as its own kind";
        }
    }

    // A modeless dialog opens over whatever view is shown.
    g_spusteni.clear();
    ZaznamView* sestava = Ukaz(VIEW_SESTAVA, &SESTAVA_MISTNOST);
    // The modeless way of running neither switches nor empties: the recorded view is the report
    // view itself and its count stays 0.
    SpustSpolecnyPrikaz(*sestava, SpolecnyPrikaz{1, SpusteniDialogu::Nemodalni, &ZaznamenejSpusteni});
    ASSERT_EQ(g_spusteni.size(), 1u);
    EXPECT_EQ(g_spusteni[0].pView, sestava);
    EXPECT_EQ(sestava->m_nVyprazdneno, 0);
    // The view is destroyed with the frame after the test, so the global must not keep pointing to
    // it.
    g_pZadavani = nullptr;
}
