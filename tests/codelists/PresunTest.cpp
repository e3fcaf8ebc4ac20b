// Moving assets between two groups, two rooms or two employees: what the lists show, what the register
// holds after "Použít" and OK, and what the shown view is told.
#include <wx/listctrl.h>
#include <wx/uiaction.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>

#include "../platform/controls/NaObrazovce.h"
#include "RegistrCiselniku.h"
#include "codelists/DlgPresun.h"
#include "core/MainFrame.h"
#include "core/View.h"
#include "core/ViewSwitchRequest.h"
#include "core/Zpravy.h"

namespace {

using P = CDlgPresun;

// The shown view: it keeps the notices it gets.
class Prijemce : public CView {
public:
    // Each notice adds one entry, so the tests can tell one notice per write from one per asset,
    // and an empty vector means that nothing was sent.
    explicit Prijemce(wxWindow* parent) : CView(parent, wxID_ANY) {
        Bind(EVT_MAJETEK_PRESUNUT, [this](MajetekPresunutEvent& e) { m_druhy.push_back(e.m_nDruh); });
    }
    int32_t GetKind() const override { return VIEW_ZADAVANI; }
    void Reinitialize(const ViewSwitchRequest&) override {}
    void FocusAfterSwitch() override {}

    std::vector<int> m_druhy;
};

// One family as the tests drive it.
struct Rodina {
    const char* nazev;
    // The caller owns the new dialog; the tests hand it straight to Otevreny, which destroys it.
    std::function<CDlgPresun*()> vytvor;
    // The program's own description of the family. Expected titles, control ids and error codes
    // are read from it, so one test body fits all three families.
    const RodinaPresunu* pRodina;
    // Also the key into m_klice, so the text must match there exactly: operator[] would add an
    // empty vector for an unknown column, and Klic would then index past its end.
    const char* sloupec;       // of VECI
    const char *levy, *pravy;  // the key texts of the two entries
};

// The order matters, as some tests take a family by its index: 0 groups, 1 rooms, 2 employees.
// Groups and rooms are typed by name, employees by their code. The left entry of each family holds
// the assets 1, 2 and 3, the right one holds 9.
const Rodina kRodiny[] = {
    {"groups", [] { return new CDlgPresunSkupiny(nullptr); }, &kPresunSkupin, "ID_SKUPINA_VECI", "Nábytek",
     "Stroje"},
    {"rooms", [] { return new CDlgPresunMistnosti(nullptr); }, &kPresunMistnosti, "ID_MISTO_VECI", "Kancelář",
     "Sklad"},
    {"employees", [] { return new CDlgPresunOdpovednosti(nullptr); }, &kPresunOdpovednosti, "ID_LIDE_VECI",
     "JN", "PM"},
};

class Presun : public RegistrCiselniku {
protected:
    Presun() {
        const int32_t s1 = m_reg.AddSkupina(U("Nábytek")), s2 = m_reg.AddSkupina("Stroje");
        // Only the groups get a hidden entry. In the other two families the text "Skryta" is
        // simply unknown, which has to be refused with the same code.
        m_reg.AddSkupina("Skryta", "", false);
        const int32_t l1 = m_reg.AddLide("JN", "Jan", U("Novák")),
                      l2 = m_reg.AddLide("PM", "Petr", U("Malý"));
        const int32_t m1 = m_reg.AddMisto(U("Kancelář"), l1), m2 = m_reg.AddMisto("Sklad", l2);
        m_klice = {{"ID_SKUPINA_VECI", {s1, s2}}, {"ID_MISTO_VECI", {m1, m2}}, {"ID_LIDE_VECI", {l1, l2}}};
        // Added as 3, 1, 2, so that an ascending list cannot come from the order of insertion. The
        // names sort differently from the numbers, which the sorting test relies on.
        m_veci = {m_reg.AddVec("3", U("Stůl"), 1.0, s1, m1, l1),
                  m_reg.AddVec("1", U("Čalouněná židle"), 1.0, s1, m1, l1),
                  m_reg.AddVec("2", "Cihla", 1.0, s1, m1, l1),
                  m_reg.AddVec("9", U("Jeřáb"), 1.0, s2, m2, l2)};
        // A discarded asset in all three left entries: it must never be listed, and its row has to
        // keep the left key through every move.
        const int32_t nVyrazena = m_reg.AddVec("4", U("Stará skříň"), 1.0, s1, m1, l1);
        Sql("UPDATE VECI SET VYRAZENO=1, DATUM_VYRAZENI=20240301 WHERE ID_VECI_VECI=" +
            std::to_string(nVyrazena));
        // Every rewrite of an asset is counted.
        Sql("CREATE TABLE ZAPISY (ID INTEGER)");
        // Created after the UPDATE above, which would otherwise be counted. The trigger fires for
        // each updated row even when the value stays the same, so a needless rewrite shows up. Its
        // inserts belong to the transaction of the update and vanish with a rollback: a count of 0
        // means that nothing was kept, not that nothing was tried.
        Sql("CREATE TRIGGER pocitej AFTER UPDATE ON VECI BEGIN INSERT INTO ZAPISY VALUES (NEW.ID_VECI_VECI); "
            "END");

        m_frame = new CMainFrame;
        EXPECT_TRUE(m_frame->Create(wxSize(800, 600)));
        // The view is a child of the frame and is deleted with it, so the fixture keeps only a
        // plain pointer.
        m_view = new Prijemce(m_frame);
        m_frame->SetActiveView(m_view);
    }
    // Runs before the base destructor, so the frame is destroyed while the application still
    // points to the register.
    ~Presun() override {
        m_frame->Destroy();
        PumpEvents();
    }

    // nStrana is 0 for the left entry and 1 for the right.
    int32_t Klic(const Rodina& r, int nStrana) { return m_klice[r.sloupec][nStrana]; }
    // INVC and the family's column of every asset.
    std::vector<std::string> Veci(const Rodina& r) {
        // The order is that of INVC, and the discarded asset is included. With the left key 5, the
        // first row reads "1|5".
        return Radky(std::string("SELECT INVC, ") + r.sloupec + " FROM VECI ORDER BY INVC");
    }
    std::string Zapisy() { return Hodnota("SELECT COUNT(*) FROM ZAPISY"); }

    // The inventory numbers the list shows, top down.
    static std::vector<wxString> Obsah(P::Seznam* s) {
        std::vector<wxString> radky;
        for (long i = 0; i < s->GetItemCount(); ++i) radky.push_back(s->GetItemText(i, 0));
        return radky;
    }
    static std::vector<wxString> Texty(std::initializer_list<const char*> t) {
        std::vector<wxString> v;
        for (const char* s : t) v.push_back(U(s));
        return v;
    }
    // Selects the rows with these inventory numbers, as clicks with Ctrl would.
    static void Vyber(P::Seznam* s, std::initializer_list<const char*> invc) {
        // Adds to the present selection instead of replacing it, and a number that is not listed
        // is passed over without a failure. The pump lets events still queued by the selection run
        // before a test looks at the arrows.
        for (const char* c : invc)
            for (long i = 0; i < s->GetItemCount(); ++i)
                if (s->GetItemText(i, 0) == c)
                    s->SetItemState(i, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        PumpEvents();
    }
    static void Nacti(P* d, int nIdEdit, const char* text) {
        driver::Type(d, nIdEdit, U(text));
        driver::PressEnter(d, nIdEdit);
    }
    static void NactiObe(P* d, const Rodina& r) {
        Nacti(d, r.pRodina->nIdLevy, r.levy);
        Nacti(d, r.pRodina->nIdPravy, r.pravy);
    }
    // The state while moves are pending: neither entry can be changed, but the moves can be
    // written or dropped. Both loops are needed, since a dialog with everything disabled would
    // pass the first one alone.
    static bool Zamceno(P* d, const Rodina& r) {
        for (int id : {r.pRodina->nIdLevy, r.pRodina->nIdPravy, P::IDC_NACIST1, P::IDC_NACIST2,
                       P::IDC_NALISTOVAT1, P::IDC_NALISTOVAT2})
            if (driver::Enabled(d, id)) return false;
        for (int id : {P::IDC_OK, P::IDC_POUZIT, P::IDC_POVOLIT})
            if (!driver::Enabled(d, id)) return false;
        return true;
    }

    // For each key column of VECI, the keys of the left and the right entry, in that order.
    std::map<std::string, std::vector<int32_t>> m_klice;
    std::vector<int32_t> m_veci;
    CMainFrame* m_frame = nullptr;
    Prijemce* m_view = nullptr;
};

TEST_F(Presun, MovesBothWaysAreWrittenTogetherAndRowsMovedBackAreNot) {
    for (const Rodina& r : kRodiny) {
        SCOPED_TRACE(r.nazev);
        // The laps share one register, and the statements that restore it at the end of a lap are
        // counted as well. A lap leaves 3 writes of the dialog and 5 of the restoring, 8 rows in
        // all, which would spoil the next lap's counts.
        Sql("DELETE FROM ZAPISY");
        m_view->m_druhy.clear();
        const int32_t a = Klic(r, 0), b = Klic(r, 1);
        Otevreny dlg(r.vytvor());
        auto* d = dlg.as<P>();
        EXPECT_EQ(dlg.get()->GetTitle(), r.pRodina->szTitulek);
        EXPECT_FALSE(driver::Enabled(d, P::IDC_DOPRAVA));
        EXPECT_FALSE(driver::Enabled(d, P::IDC_DOLEVA));
        EXPECT_FALSE(driver::Enabled(d, P::IDC_OK));

        // Typed with blanks around; the discarded asset is not listed; the lists read ascending.
        Nacti(d, r.pRodina->nIdLevy, (std::string(" ") + r.levy + " ").c_str());
        EXPECT_EQ(driver::FocusId(), r.pRodina->nIdPravy);
        Nacti(d, r.pRodina->nIdPravy, r.pravy);
        EXPECT_EQ(driver::FocusId(), P::IDC_SEZNAM1);
        EXPECT_TRUE(m_boxy.Calls().empty());
        EXPECT_EQ(d->m_nIdLevy, a);
        EXPECT_EQ(d->m_nIdPravy, b);
        EXPECT_EQ(Obsah(d->m_pSeznam1), Texty({"1", "2", "3"}));
        EXPECT_EQ(Obsah(d->m_pSeznam2), Texty({"9"}));

        Vyber(d->m_pSeznam1, {"1", "3"});
        EXPECT_TRUE(driver::Enabled(d, P::IDC_DOPRAVA));
        EXPECT_FALSE(driver::Enabled(d, P::IDC_DOLEVA));
        driver::Click(d, P::IDC_DOPRAVA);
        // Taken one by one, each to the top.
        EXPECT_EQ(Obsah(d->m_pSeznam1), Texty({"2"}));
        // Asset 1 is taken first and put above 9, then 3 is put above 1, hence 3, 1, 9.
        EXPECT_EQ(Obsah(d->m_pSeznam2), Texty({"3", "1", "9"}));
        EXPECT_TRUE(Zamceno(d, r));
        EXPECT_FALSE(driver::Enabled(d, P::IDC_DOPRAVA));

        Vyber(d->m_pSeznam2, {"1", "9"});
        EXPECT_TRUE(driver::Enabled(d, P::IDC_DOLEVA));
        driver::Click(d, P::IDC_DOLEVA);
        // The right list read 3, 1, 9, so 1 goes over first and 9 lands above it. Asset 1 is now
        // back where it was loaded from, while 9 has really changed sides.
        EXPECT_EQ(Obsah(d->m_pSeznam1), Texty({"9", "1", "2"}));
        EXPECT_EQ(Obsah(d->m_pSeznam2), Texty({"3"}));
        // The arrows change only the lists; the register stays untouched until the write.
        EXPECT_EQ(Zapisy(), "0");

        driver::Click(d, P::IDC_POUZIT);
        EXPECT_TRUE(m_boxy.Calls().empty());
        // "1" went there and back: only "3" and "9" are rewritten.
        EXPECT_EQ(Zapisy(), "2");
        EXPECT_EQ(Veci(r), (std::vector<std::string>{"1|" + std::to_string(a), "2|" + std::to_string(a),
                                                     "3|" + std::to_string(b), "4|" + std::to_string(a),
                                                     "9|" + std::to_string(a)}));
        // One notice for the whole write, although two assets were rewritten.
        EXPECT_EQ(m_view->m_druhy, std::vector<int>{r.pRodina->nDruh});
        // After a successful write the dialog stays open and unlocked, with both entries still
        // loaded and the lists as the moves left them. A failed write empties both sides instead.
        EXPECT_FALSE(d->Pending());
        EXPECT_TRUE(driver::Enabled(d, r.pRodina->nIdLevy));
        EXPECT_EQ(driver::FocusId(), r.pRodina->nIdLevy);
        EXPECT_EQ(Obsah(d->m_pSeznam1), Texty({"9", "1", "2"}));

        // Further moves between the same entries; OK writes them and ends the dialog.
        Vyber(d->m_pSeznam1, {"9"});
        // The register now holds 9 on the left, so this counts as a real move and not as a return
        // to the place it was first loaded from. It adds one write, 3 in total, and a second
        // notice.
        driver::Click(d, P::IDC_DOPRAVA);
        driver::Click(d, P::IDC_OK);
        EXPECT_EQ(Zapisy(), "3");
        EXPECT_EQ(Hodnota(std::string("SELECT ") + r.sloupec + " FROM VECI WHERE INVC='9'"),
                  std::to_string(b));
        EXPECT_EQ(m_view->m_druhy, (std::vector<int>{r.pRodina->nDruh, r.pRodina->nDruh}));
        EXPECT_FALSE(dlg.Open());
        EXPECT_EQ(dlg.Result(), IDOK);
        // Back as it was for the next family.
        Sql(std::string("UPDATE VECI SET ") + r.sloupec + "=" + std::to_string(a) +
            " WHERE INVC IN ('1','2','3','9') ");
        // Has to come second: the statement before it puts all four assets on the left, 9
        // included.
        Sql(std::string("UPDATE VECI SET ") + r.sloupec + "=" + std::to_string(b) + " WHERE INVC='9'");
    }
}

TEST_F(Presun, AnAssetGoneBeforeTheWriteUndoesEveryMoveAndSendsNothing) {
    for (const Rodina& r : kRodiny) {
        SCOPED_TRACE(r.nazev);
        m_boxy.Clear();
        const std::vector<std::string> veci = Veci(r);
        Otevreny dlg(r.vytvor());
        auto* d = dlg.as<P>();
        NactiObe(d, r);
        Vyber(d->m_pSeznam1, {"1", "2"});
        driver::Click(d, P::IDC_DOPRAVA);
        Vyber(d->m_pSeznam2, {"9"});
        driver::Click(d, P::IDC_DOLEVA);
        // Removes a row behind the dialog's back while its move is pending. The moves of 1 and 9
        // could still be written, but the missing 2 must undo them too.
        Sql("DELETE FROM VECI WHERE INVC='2'");
        driver::Click(d, P::IDC_POUZIT);
        EXPECT_EQ(Zpravy(), Chyby({r.pRodina->nDbZapis}));
        // The expected state is the one before the moves, less the deleted asset: 1, 3 and 4 on
        // the left, 9 on the right.
        std::vector<std::string> bez2 = veci;
        std::erase_if(bez2, [](const std::string& s) { return s.starts_with("2|"); });
        EXPECT_EQ(Veci(r), bez2);
        EXPECT_EQ(Zapisy(), "0");
        EXPECT_TRUE(m_view->m_druhy.empty());
        // After the failure both sides are emptied, so the entries must be loaded again before
        // another move. Unlike OK, "Použít" leaves the dialog open even then.
        EXPECT_EQ(d->m_nIdLevy, -1);
        EXPECT_EQ(d->m_nIdPravy, -1);
        EXPECT_EQ(d->m_pSeznam1->GetItemCount(), 0);
        EXPECT_EQ(d->m_pSeznam2->GetItemCount(), 0);
        EXPECT_EQ(driver::Text(d, r.pRodina->nIdLevy), "");
        EXPECT_FALSE(d->Pending());
        EXPECT_EQ(driver::FocusId(), r.pRodina->nIdLevy);
        EXPECT_TRUE(dlg.Open());
        // Puts the asset back under the left key of every family, so that the next lap again
        // starts with 1, 2 and 3 on the left.
        m_reg.AddVec("2", "Cihla", 1.0, Klic(kRodiny[0], 0), Klic(kRodiny[1], 0), Klic(kRodiny[2], 0));
    }
}

TEST_F(Presun, AFailingTriggerOnTheSecondRowLeavesTheFirstUnwritten) {
    const Rodina& r = kRodiny[1];
    const std::vector<std::string> veci = Veci(r);
    Otevreny dlg(r.vytvor());
    auto* d = dlg.as<P>();
    NactiObe(d, r);
    Vyber(d->m_pSeznam1, {"1", "2"});
    driver::Click(d, P::IDC_DOPRAVA);
    // Created only now, so loading and moving run undisturbed. RAISE(ABORT) undoes just the
    // statement that failed, so a row already written in the same transaction goes back only if
    // the dialog rolls everything back. The trigger stays in the register, which ends with this
    // test.
    Sql("CREATE TRIGGER selhani BEFORE UPDATE ON VECI WHEN OLD.INVC='1' BEGIN SELECT RAISE(ABORT, 'plno'); "
        "END");
    driver::Click(d, P::IDC_OK);
    EXPECT_EQ(Zpravy(), Chyby({16}));
    EXPECT_EQ(Veci(r), veci);
    EXPECT_EQ(Zapisy(), "0");
    EXPECT_TRUE(m_view->m_druhy.empty());
    // OK ends the dialog after a failed write too.
    EXPECT_EQ(dlg.Result(), IDOK);
    EXPECT_FALSE(dlg.Open());
}

TEST_F(Presun, RefusedLoadsAndMovesTellTheFamilysCodeAndPutTheFocusOnTheSide) {
    for (const Rodina& r : kRodiny) {
        SCOPED_TRACE(r.nazev);
        const RodinaPresunu& f = *r.pRodina;
        Otevreny dlg(r.vytvor());
        auto* d = dlg.as<P>();
        wxCommandEvent klik;

        struct Nacteni {
            const char* co;
            const char* text;
            uint32_t nKod;
        } nacteni[] = {{"empty", "  ", f.nPrazdny},
                       {"forbidden character", "Ab%", 120},
                       {"unknown", "Nikdo", f.nNenalezeno},
                       {"hidden", "Skryta", f.nNenalezeno}};
        // A side already loaded keeps its list and key when the new text is refused.
        Nacti(d, f.nIdLevy, r.levy);
        // Each text is tried on a left side that is already loaded. The refused text stays in the
        // field as typed, even the two blanks, while the key and the rows 1, 2, 3 remain those of
        // the last good load.
        for (const Nacteni& n : nacteni) {
            SCOPED_TRACE(n.co);
            m_boxy.Clear();
            Nacti(d, f.nIdLevy, n.text);
            EXPECT_EQ(Zpravy(), Chyby({n.nKod}));
            EXPECT_EQ(driver::FocusId(), f.nIdLevy);
            EXPECT_EQ(driver::Text(d, f.nIdLevy), U(n.text));
            EXPECT_EQ(d->m_nIdLevy, Klic(r, 0));
            EXPECT_EQ(Obsah(d->m_pSeznam1), Texty({"1", "2", "3"}));
        }

        // Nothing selected.
        m_boxy.Clear();
        // The handler is called directly because without a selection the arrow is disabled and
        // could not be clicked.
        d->OnPresunDoprava(klik);
        EXPECT_EQ(Zpravy(), Chyby({f.nNevybrano}));

        // The right side has no entry.
        m_boxy.Clear();
        Vyber(d->m_pSeznam1, {"2"});
        driver::Click(d, P::IDC_DOPRAVA);
        EXPECT_EQ(Zpravy(), Chyby({f.nBezZaznamu}));
        EXPECT_EQ(driver::FocusId(), f.nIdPravy);

        // The same entry on both sides.
        m_boxy.Clear();
        // The boxes were cleared before this load, so the single nStejne found below shows that
        // loading the same entry twice is accepted and only the move is refused.
        Nacti(d, f.nIdPravy, r.levy);
        Vyber(d->m_pSeznam1, {"2"});
        driver::Click(d, P::IDC_DOPRAVA);
        EXPECT_EQ(Zpravy(), Chyby({f.nStejne}));
        EXPECT_EQ(driver::FocusId(), f.nIdLevy);
        EXPECT_FALSE(d->Pending());

        // The right side's assets cannot be read: it is emptied and a move names it.
        m_boxy.Clear();
        // With the table of assets away the entry itself is still found, and only the reading of
        // its assets fails. SQLite carries the table's triggers along with a rename, so the
        // counting works again once the name is back.
        Sql("ALTER TABLE VECI RENAME TO VECI_PRYC");
        Nacti(d, f.nIdPravy, r.pravy);
        Sql("ALTER TABLE VECI_PRYC RENAME TO VECI");
        EXPECT_EQ(Zpravy(), Chyby({59}));
        EXPECT_EQ(d->m_nIdPravy, -1);
        EXPECT_EQ(driver::Text(d, f.nIdPravy), "");
        EXPECT_EQ(driver::FocusId(), f.nIdPravy);
        m_boxy.Clear();
        // The left side was not touched by the failure on the right: it still lists asset 2, and
        // the move is refused only for want of a right entry.
        Vyber(d->m_pSeznam1, {"2"});
        driver::Click(d, P::IDC_DOPRAVA);
        EXPECT_EQ(Zpravy(), Chyby({f.nBezZaznamu}));
        EXPECT_EQ(driver::FocusId(), f.nIdPravy);

        // The entry cannot be looked up: the side is emptied.
        m_boxy.Clear();
        const std::string tabulka = f.pCiselnik->szTabulka;
        // This time the lookup of the entry fails. Unlike a refused text, which keeps the loaded
        // side, a database error drops the key and the rows.
        Sql("ALTER TABLE " + tabulka + " RENAME TO PRYC");
        Nacti(d, f.nIdLevy, r.levy);
        Sql("ALTER TABLE PRYC RENAME TO " + tabulka);
        EXPECT_EQ(Zpravy(), Chyby({f.nDbHledani}));
        EXPECT_EQ(d->m_nIdLevy, -1);
        EXPECT_EQ(d->m_pSeznam1->GetItemCount(), 0);
        EXPECT_EQ(driver::FocusId(), f.nIdLevy);

        // After "Povolit" both sides are empty: a move from the right names the left side.
        m_boxy.Clear();
        NactiObe(d, r);
        Vyber(d->m_pSeznam1, {"3"});
        driver::Click(d, P::IDC_DOPRAVA);
        // Drops the pending move of 3 without writing it and clears both entries.
        driver::Click(d, P::IDC_POVOLIT);
        EXPECT_FALSE(d->Pending());
        EXPECT_EQ(d->m_nIdLevy, -1);
        EXPECT_EQ(d->m_nIdPravy, -1);
        EXPECT_FALSE(driver::Enabled(d, P::IDC_DOPRAVA));
        EXPECT_FALSE(driver::Enabled(d, P::IDC_DOLEVA));
        // Only the right side is loaded again, so the move to the left has a selected row but no
        // entry to go to.
        Nacti(d, f.nIdPravy, r.pravy);
        Vyber(d->m_pSeznam2, {"9"});
        driver::Click(d, P::IDC_DOLEVA);
        EXPECT_EQ(Zpravy(), Chyby({f.nBezZaznamu}));
        EXPECT_EQ(driver::FocusId(), f.nIdLevy);
        // No part of the lap has written anything, which is why this loop, unlike the first test,
        // restores no assets.
        EXPECT_EQ(Zapisy(), "0");
    }
}

TEST_F(Presun, EnterOnAListWritesAndEndsStornoDropsTheMoves) {
    const Rodina& r = kRodiny[2];
    {
        Otevreny dlg(r.vytvor());
        auto* d = dlg.as<P>();
        NactiObe(d, r);
        Vyber(d->m_pSeznam1, {"1"});
        driver::Click(d, P::IDC_DOPRAVA);
        // The inner block ends the first dialog before the second opens. Its move must leave
        // neither a write nor a notice, so the checks after the block see only what Enter did.
        driver::Click(d, IDCANCEL);
        EXPECT_EQ(dlg.Result(), IDCANCEL);
        EXPECT_EQ(Zapisy(), "0");
        EXPECT_TRUE(m_view->m_druhy.empty());
    }
    Otevreny dlg(r.vytvor());
    auto* d = dlg.as<P>();
    NactiObe(d, r);
    Vyber(d->m_pSeznam1, {"1"});
    driver::Click(d, P::IDC_DOPRAVA);
    wxKeyEvent enter(wxEVT_CHAR_HOOK);
    enter.m_keyCode = WXK_RETURN;
    // A new wxKeyEvent has no event object, so the list is set as its source by hand before the
    // event is sent straight to it.
    enter.SetEventObject(d->m_pSeznam2);
    d->m_pSeznam2->GetEventHandler()->ProcessEvent(enter);
    EXPECT_EQ(Hodnota("SELECT ID_LIDE_VECI FROM VECI WHERE INVC='1'"), std::to_string(Klic(r, 1)));
    EXPECT_EQ(m_view->m_druhy, std::vector<int>{PRESUN_ODPOVEDNOSTI});
    EXPECT_EQ(dlg.Result(), IDOK);
}

TEST_F(Presun, SelectAllInvertSortAndThePicker) {
    const Rodina& r = kRodiny[0];
    Otevreny dlg(r.vytvor());
    auto* d = dlg.as<P>();
    OtevrenyVyber vyber;
    // Must be queued before the click, because the click does not return until the modal picker
    // ends. The queued answer keeps a reference to vyber, which therefore has to outlive the
    // click.
    PriVyberu(U(r.levy), vyber);
    driver::Click(d, P::IDC_NALISTOVAT1);
    EXPECT_EQ(vyber.strSql, "SELECT * FROM SKUPINA WHERE SKUPINA.UKAZOVAT ORDER BY SKUPINA.NAZEV DESC");
    EXPECT_EQ(driver::Text(d, r.pRodina->nIdLevy), U(r.levy));
    // Choosing in the picker also loads the entry; no Enter in the field is needed.
    EXPECT_EQ(Obsah(d->m_pSeznam1), Texty({"1", "2", "3"}));

    driver::Click(d, P::IDC_VYBRAT1);
    EXPECT_EQ(d->m_pSeznam1->GetSelectedItemCount(), 3);
    EXPECT_TRUE(driver::Enabled(d, P::IDC_DOPRAVA));
    EXPECT_EQ(driver::FocusId(), P::IDC_SEZNAM1);
    driver::Click(d, P::IDC_INVERTOVAT1);
    EXPECT_EQ(d->m_pSeznam1->GetSelectedItemCount(), 0);
    EXPECT_FALSE(driver::Enabled(d, P::IDC_DOPRAVA));
    Vyber(d->m_pSeznam1, {"2"});
    driver::Click(d, P::IDC_INVERTOVAT1);
    // Vybrane gives row indexes, not inventory numbers: with 2 deselected, rows 0 and 2 are the
    // assets 1 and 3.
    EXPECT_EQ(d->m_pSeznam1->Vybrane(), (std::vector<long>{0, 2}));

    // By name in the Czech order: C before Č before S.
    wxListEvent klik(wxEVT_LIST_COL_CLICK, P::IDC_SEZNAM1);
    klik.m_col = 1;
    klik.SetEventObject(d->m_pSeznam1);
    d->m_pSeznam1->GetEventHandler()->ProcessEvent(klik);
    // Cihla (2), Čalouněná židle (1), Stůl (3). A plain comparison of character codes would put Č
    // after S and give 2, 3, 1.
    EXPECT_EQ(Obsah(d->m_pSeznam1), Texty({"2", "1", "3"}));
    klik.m_col = 0;
    d->m_pSeznam1->GetEventHandler()->ProcessEvent(klik);
    EXPECT_EQ(Obsah(d->m_pSeznam1), Texty({"1", "2", "3"}));
}

}  // namespace

namespace {

// An arrow pressed with the space bar on the display: the arrow is disabled by its move, and the focus
// goes to the list the rows went to, where Esc and Enter still end the dialog.
TEST_F(Presun, AnArrowPressedBySpaceLeavesTheFocusOnTheTargetListWhereEscAndEnterEnd) {
    const Rodina& r = kRodiny[1];
    const struct {
        const char* what;
        int nSipka;
        const char* invc;  // the asset moved
        int nCil;
        int nKlavesa, nVysledek;
        int nStrana;  // the asset's room afterwards: 0 the left entry's, 1 the right's
    } pripady[] = {
        {"right, then Esc drops the move", P::IDC_DOPRAVA, "1", P::IDC_SEZNAM2, WXK_ESCAPE, IDCANCEL, 0},
        {"left, then Enter writes it", P::IDC_DOLEVA, "9", P::IDC_SEZNAM1, WXK_RETURN, IDOK, 0},
    };
    // Both cases expect the left room for opposite reasons: Esc leaves asset 1 where it was, Enter
    // writes 9 over from the right. The case that writes runs last, so both start from the assets
    // as the fixture made them.
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.what);
        Otevreny dlg(r.vytvor());
        auto* d = dlg.as<P>();
        NactiObe(d, r);
        const bool bDoprava = p.nSipka == P::IDC_DOPRAVA;
        Vyber(bDoprava ? d->m_pSeznam1 : d->m_pSeznam2, {p.invc});
        P::Seznam* cil = bDoprava ? d->m_pSeznam2 : d->m_pSeznam1;
        const int nCilPred = cil->GetItemCount();

        obrazovka::Zamer(d->FindWindow(p.nSipka));
        wxUIActionSimulator sim;
        sim.Char(WXK_SPACE);
        // Simulated keys arrive through the system's event queue, so the result is waited for, at
        // most 5 seconds. The ASSERT stops here on failure, as the next key would otherwise reach
        // a dialog in the wrong state.
        ASSERT_TRUE(PumpUntil([&] { return cil->GetItemCount() == nCilPred + 1; }, std::chrono::seconds(5)));
        EXPECT_FALSE(driver::Enabled(d, p.nSipka));
        EXPECT_EQ(driver::FocusId(), p.nCil);

        // The key goes to whatever has the focus and no window is named, so the dialog ends only
        // if the focus really moved off the disabled arrow.
        sim.Char(p.nKlavesa);
        ASSERT_TRUE(PumpUntil([&] { return !dlg.Open(); }, std::chrono::seconds(5)));
        EXPECT_EQ(dlg.Result(), p.nVysledek);
        EXPECT_EQ(Hodnota(std::string("SELECT ID_MISTO_VECI FROM VECI WHERE INVC='") + p.invc + "'"),
                  std::to_string(Klic(r, p.nStrana)));
    }
}

}  // namespace
