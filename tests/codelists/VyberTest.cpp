// The four selection dialogs: what they list for the callers' queries, what they hand back, and how
// they fail.
#include <wx/listctrl.h>
#include <wx/uiaction.h>

#include <memory>

#include "../platform/controls/NaObrazovce.h"
#include "RegistrCiselniku.h"
#include "codelists/DlgVyberMajetku.h"
#include "codelists/DlgVyberMistnosti.h"
#include "codelists/DlgVyberSkupiny.h"
#include "codelists/DlgVyberZamestnance.h"

namespace {

// The id of the list control, the same in all four dialogs, so the helpers below work with any of
// them.
constexpr int kSeznam = 1034;

// The members are public because the lambdas in the test tables reach them through a Vyber&, which
// C++ does not allow for protected members, even from a derived test class.
class Vyber : public RegistrCiselniku {
public:
    Vyber() {
        // Inserted out of order; the Czech order is auta, Budovy, Čalounění, Nábytek.
        m_nNabytek = m_reg.AddSkupina(U("Nábytek"), "");
        m_nAuta = m_reg.AddSkupina("auta", U("Osobní"));
        m_reg.AddSkupina(U("Čalounění"), U("Dílna"));
        m_reg.AddSkupina("Budovy", "");
        m_reg.AddSkupina("Archiv", "", false);

        m_reg.AddMisto("Sklad");
        m_nKancelar = m_reg.AddMisto(U("kancelář"));
        m_reg.AddMisto(U("Chodba"));  // "Ch" comes after "H" in Czech
        m_reg.AddMisto("Hala");
        Sql("UPDATE MISTO SET POPIS='Sever' WHERE NAZEV='Sklad'");

        // Each column puts the employees in a different order: by code Z1, Z2, Z3, by first name
        // Z3, Z1, Z2, by surname Z3, Z2, Z1. The sorting test can thus tell which column was used.
        m_reg.AddLide("Z2", "Petr", U("Dvořák"));
        m_nZ1 = m_reg.AddLide("Z1", "Jana", U("Nováková"));
        m_reg.AddLide("Z3", "Adam", "Bartos");
        m_reg.AddLide("Z0", "Ota", "Skryty", false);

        m_reg.AddVec("1003", "Stul");
        m_nVec1001 = m_reg.AddVec("1001", "Zidle");
        m_reg.AddVec("1002", "Skrin");
    }

    // The keys of the rows that the tests choose, kept from the inserts because the register
    // assigns them.
    int32_t m_nNabytek = -1, m_nAuta = -1, m_nKancelar = -1, m_nZ1 = -1, m_nVec1001 = -1;
};

// The texts of one column of the list, top to bottom, as the user sees them.
std::vector<wxString> Sloupec(wxDialog* dlg, int nSloupec) {
    auto* list = driver::Control<wxListCtrl>(dlg, kSeznam);
    std::vector<wxString> texty;
    for (long i = 0; i < list->GetItemCount(); ++i) texty.push_back(list->GetItemText(i, nSloupec));
    return texty;
}

// The position of the selected row, or -1 when none is selected.
long Vybrany(wxDialog* dlg) {
    return driver::Control<wxListCtrl>(dlg, kSeznam)->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

// Sets the selection and the focus together. The mask limits the change to these two states.
void VyberRadek(wxDialog* dlg, long nRadek) {
    auto* list = driver::Control<wxListCtrl>(dlg, kSeznam);
    list->SetItemState(nRadek, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                       wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

// Sends a list event straight to the control's handlers and returns when they have run. Events
// without a row get -1 as `nRadek`.
void Poslat(wxDialog* dlg, wxEventType typ, long nRadek, int nSloupec) {
    auto* list = driver::Control<wxListCtrl>(dlg, kSeznam);
    wxListEvent event(typ, kSeznam);
    event.SetEventObject(list);
    event.m_itemIndex = nRadek;
    event.m_col = nSloupec;
    list->GetEventHandler()->ProcessEvent(event);
}

struct Pripad {
    const char* jmeno;
    // Makes a dialog that has its query but is not open yet.
    std::function<wxDialog*()> vytvor;
    std::vector<const char*> poradi;  // the first column, top to bottom
    long nVolba;                      // the row chosen
    // m_nId and the text results after OK, as "key|text|text".
    std::function<std::string(wxDialog*)> vysledek;
    // Takes the fixture because the expected key is known only after the rows have been inserted.
    std::function<std::string(Vyber&)> ocekavany;
};

// The query has to be in the dialog before it opens, since that is when the list is filled. The
// lambda keeps only the pointer to the text, so `sql` must outlive it, as a string literal does.
template <class D>
std::function<wxDialog*()> Tvor(const char* sql) {
    return [sql] {
        auto* d = new D(nullptr);
        d->m_strSql = sql;
        return d;
    };
}

// Joins the key and the texts for one comparison: 2 with "auta" and "Osobní" gives
// "2|auta|Osobní".
std::string Texty(int32_t nId, std::initializer_list<wxString> texty) {
    std::string s = std::to_string(nId);
    for (const wxString& t : texty) {
        s += '|';
        s += t.utf8_string();
    }
    return s;
}

// The dialogs list the rows in the reverse of the query's order, so a caller that wants an
// ascending list must ask for DESC. The last case shows the other side: an ascending query lists
// 1003, 1002, 1001, and asset 1001 is then row 2.
TEST_F(Vyber, ListsInAscendingOrderFromTheDescendingQueriesAndHandsBackTheChosenRow) {
    const Pripad pripady[] = {
        {"groups",
         Tvor<CDlgVyberSkupiny>("SELECT * FROM SKUPINA WHERE SKUPINA.UKAZOVAT ORDER BY SKUPINA.NAZEV DESC"),
         {"auta", "Budovy", "Čalounění", "Nábytek"},
         0,
         [](wxDialog* d) {
             auto* v = static_cast<CDlgVyberSkupiny*>(d);
             return Texty(v->m_nId, {v->m_strNazev, v->m_strPopis});
         },
         [](Vyber& t) {
             return Texty(t.m_nAuta, {"auta", U("Osobní")});
         }},
        {"rooms",
         Tvor<CDlgVyberMistnosti>("SELECT * FROM MISTO WHERE MISTO.UKAZOVAT ORDER BY MISTO.NAZEV DESC"),
         {"Hala", "Chodba", "kancelář", "Sklad"},
         2,
         [](wxDialog* d) {
             auto* v = static_cast<CDlgVyberMistnosti*>(d);
             return Texty(v->m_nId, {v->m_strNazev, v->m_strPopis});
         },
         [](Vyber& t) {
             return Texty(t.m_nKancelar, {U("kancelář"), ""});
         }},
        {"employees",
         Tvor<CDlgVyberZamestnance>("SELECT * FROM LIDE WHERE LIDE.UKAZOVAT ORDER BY LIDE.KOD DESC"),
         {"Z1", "Z2", "Z3"},
         0,
         [](wxDialog* d) {
             auto* v = static_cast<CDlgVyberZamestnance*>(d);
             return Texty(v->m_nId, {v->m_strKod, v->m_strJmeno, v->m_strPrijmeni});
         },
         [](Vyber& t) {
             return Texty(t.m_nZ1, {"Z1", "Jana", U("Nováková")});
         }},
        {"assets of the corrections page",
         Tvor<CDlgVyberMajetku>("SELECT * FROM VECI WHERE NOT VECI.VYRAZENO ORDER BY VECI.INVC DESC"),
         {"1001", "1002", "1003"},
         0,
         [](wxDialog* d) {
             auto* v = static_cast<CDlgVyberMajetku*>(d);
             return Texty(v->m_nId, {v->m_strInvc, v->m_strNazev});
         },
         [](Vyber& t) {
             return Texty(t.m_nVec1001, {"1001", "Zidle"});
         }},
        {"assets of the discard page, an ascending query",
         Tvor<CDlgVyberMajetku>("SELECT * FROM VECI WHERE NOT VECI.VYRAZENO ORDER BY VECI.INVC"),
         {"1003", "1002", "1001"},
         2,
         [](wxDialog* d) {
             auto* v = static_cast<CDlgVyberMajetku*>(d);
             return Texty(v->m_nId, {v->m_strInvc, v->m_strNazev});
         },
         [](Vyber& t) {
             return Texty(t.m_nVec1001, {"1001", "Zidle"});
         }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        Otevreny dlg(p.vytvor());
        std::vector<wxString> poradi;
        for (const char* s : p.poradi) poradi.push_back(U(s));
        EXPECT_EQ(Sloupec(dlg.get(), 0), poradi);
        // The first row is selected on opening, so OK works without a click.
        EXPECT_EQ(Vybrany(dlg.get()), 0);
        VyberRadek(dlg.get(), p.nVolba);
        driver::Click(dlg.get(), IDOK);
        EXPECT_FALSE(dlg.Open());
        EXPECT_EQ(dlg.Result(), IDOK);
        // The results are read after the dialog has closed but while its object still exists, as a
        // caller would read them.
        EXPECT_EQ(p.vysledek(dlg.get()), p.ocekavany(*this));
    }
    EXPECT_TRUE(m_boxy.Calls().empty());
}

TEST_F(Vyber, AModalRunHandsBackTheRowDoubleClicked) {
    CDlgVyberSkupiny dlg(nullptr);
    dlg.m_strSql = "SELECT * FROM SKUPINA WHERE SKUPINA.UKAZOVAT ORDER BY SKUPINA.NAZEV DESC";
    const int rc = driver::RunModal(dlg, [&] {
        // An activation without a row must be ignored. The check that follows makes sure that the
        // dialog is still running before the real double-click on row 3, "Nábytek".
        Poslat(&dlg, wxEVT_LIST_ITEM_ACTIVATED, -1, 0);  // beside the rows: nothing
        EXPECT_TRUE(dlg.IsModal());
        Poslat(&dlg, wxEVT_LIST_ITEM_ACTIVATED, 3, 0);
    });
    EXPECT_EQ(rc, IDOK);
    EXPECT_EQ(dlg.m_nId, m_nNabytek);
    EXPECT_EQ(dlg.m_strNazev, U("Nábytek"));
    EXPECT_EQ(dlg.m_strPopis, "");
}

TEST_F(Vyber, ColumnClicksSortAscendingEveryTimeAndTheSelectionStaysWithItsRow) {
    struct Krok {
        int nSloupec;
        std::vector<const char*> poradi;  // column 0
        // Where the selected row has moved to after the click.
        long nVybrany;
    };
    struct Serazeni {
        const char* jmeno;
        std::function<wxDialog*()> vytvor;
        long nVybrany;  // selected before the first click
        // The steps build on each other in one open dialog. By description, "auta" (Osobní) comes
        // last, so its selection moves from row 0 to row 3. A second click on the same heading
        // changes nothing, and sorting by name brings it back to row 0. Budovy and Nábytek both
        // have an empty description and keep their earlier order.
        std::vector<Krok> kroky;
    } serazeni[] = {
        {"groups by description: empty ones first, ties keep their order",
         Tvor<CDlgVyberSkupiny>("SELECT * FROM SKUPINA WHERE SKUPINA.UKAZOVAT ORDER BY SKUPINA.NAZEV DESC"),
         0,
         {{1, {"Budovy", "Nábytek", "Čalounění", "auta"}, 3},
          {1, {"Budovy", "Nábytek", "Čalounění", "auta"}, 3},
          {0, {"auta", "Budovy", "Čalounění", "Nábytek"}, 0}}},
        {"employees by surname",
         Tvor<CDlgVyberZamestnance>("SELECT * FROM LIDE WHERE LIDE.UKAZOVAT ORDER BY LIDE.KOD DESC"),
         1,
         {{2, {"Z3", "Z2", "Z1"}, 1}, {1, {"Z3", "Z1", "Z2"}, 2}}},
    };
    for (const Serazeni& s : serazeni) {
        SCOPED_TRACE(s.jmeno);
        Otevreny dlg(s.vytvor());
        VyberRadek(dlg.get(), s.nVybrany);
        for (const Krok& k : s.kroky) {
            Poslat(dlg.get(), wxEVT_LIST_COL_CLICK, -1, k.nSloupec);
            std::vector<wxString> poradi;
            for (const char* t : k.poradi) poradi.push_back(U(t));
            EXPECT_EQ(Sloupec(dlg.get(), 0), poradi) << "column " << k.nSloupec;
            EXPECT_EQ(Vybrany(dlg.get()), k.nVybrany);
        }
    }
}

// OK without a row shows message 77 and leaves the dialog open. Storno then closes it with the
// results still at their initial values, a key of -1 and empty texts.
TEST_F(Vyber, AnEmptyListSelectsNothingAndOkAsksForARowUntilStorno) {
    Otevreny dlg(Tvor<CDlgVyberSkupiny>("SELECT * FROM SKUPINA WHERE SKUPINA.NAZEV = 'nic' AND UKAZOVAT")());
    EXPECT_TRUE(Sloupec(dlg.get(), 0).empty());
    EXPECT_EQ(Vybrany(dlg.get()), -1);
    EXPECT_TRUE(m_boxy.Calls().empty());
    driver::Click(dlg.get(), IDOK);
    EXPECT_EQ(Zpravy(), Chyby({77}));
    EXPECT_TRUE(dlg.Open());
    driver::Click(dlg.get(), IDCANCEL);
    EXPECT_FALSE(dlg.Open());
    EXPECT_EQ(dlg.Result(), IDCANCEL);
    auto* v = dlg.as<CDlgVyberSkupiny>();
    EXPECT_EQ(v->m_nId, -1);
    EXPECT_EQ(v->m_strNazev, "");
    EXPECT_EQ(v->m_strPopis, "");
}

TEST_F(Vyber, EnterInTheListIsOkWithOrWithoutASelectedRow) {
    struct Pripad {
        const char* jmeno;
        const char* sql;
        long nRadek;  // the row selected before Enter, -1 for none
    } pripady[] = {
        {"no row selected", "SELECT * FROM SKUPINA WHERE SKUPINA.UKAZOVAT ORDER BY SKUPINA.NAZEV DESC", -1},
        {"an empty list", "SELECT * FROM SKUPINA WHERE SKUPINA.NAZEV = 'nic' AND UKAZOVAT", -1},
        {"a selected row", "SELECT * FROM SKUPINA WHERE SKUPINA.UKAZOVAT ORDER BY SKUPINA.NAZEV DESC", 3},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        m_boxy.Clear();
        CDlgVyberSkupiny dlg(nullptr);
        dlg.m_strSql = p.sql;
        bool bOtevrenPoEnteru = false;
        const int rc = driver::RunModal(dlg, [&] {
            auto* list = driver::Control<wxListCtrl>(&dlg, kSeznam);
            // The dialog opens with its first row selected, so the selection is cleared first;
            // otherwise the case without a selected row would never arise.
            for (long i = 0; i < list->GetItemCount(); ++i) list->SetItemState(i, 0, wxLIST_STATE_SELECTED);
            if (p.nRadek >= 0) VyberRadek(&dlg, p.nRadek);
            // The real key, with the focus in the list.
            obrazovka::Zamer(list);
            // The simulator sends the key to whatever has the focus on the screen, so the list
            // must have it before this call.
            wxUIActionSimulator().Char(WXK_RETURN);
            // The key arrives later, through the event loop. The wait ends with either outcome:
            // the dialog has closed, or a message has appeared.
            obrazovka::Dockej([&] { return !dlg.IsModal() || !m_boxy.Calls().empty(); });
            // Noted while the dialog runs, because after RunModal() it is no longer modal in
            // either case.
            bOtevrenPoEnteru = dlg.IsModal();
        });
        if (p.nRadek < 0) {
            EXPECT_EQ(Zpravy(), Chyby({77}));
            EXPECT_TRUE(bOtevrenPoEnteru);
            EXPECT_EQ(dlg.m_nId, -1);
        } else {
            EXPECT_TRUE(m_boxy.Calls().empty());
            EXPECT_EQ(rc, IDOK);
            EXPECT_EQ(dlg.m_nId, m_nNabytek);
        }
    }
}

TEST_F(Vyber, AListThatCannotBeFilledClosesUnseen) {
    struct Selhani {
        const char* jmeno;
        const char* sql;
        bool bBezRegistru;
        std::vector<uint32_t> chyby;
    } selhani[] = {
        {"no query", "", false, {76}},
        {"a query the register refuses", "SELECT * FROM LIDE WHERE LIDE.NEEXISTUJE", false, {52, 76}},
        {"no register", "SELECT * FROM LIDE WHERE LIDE.UKAZOVAT ORDER BY LIDE.KOD DESC", true, {52, 76}},
    };
    for (const Selhani& s : selhani) {
        SCOPED_TRACE(s.jmeno);
        m_boxy.Clear();
        // Takes the register away for this case only; the end of the loop body gives it back, so
        // the other cases and the clean-up find it in place.
        if (s.bBezRegistru) wxGetApp().m_pDB = nullptr;
        CDlgVyberZamestnance dlg(nullptr);
        dlg.m_strSql = s.sql;
        bool bZobrazen = false;
        // The callback runs only once the dialog is up, so the flag shows whether the user would
        // have seen it.
        const int rc = driver::RunModal(dlg, [&] { bZobrazen = true; });
        EXPECT_EQ(rc, IDCANCEL);
        EXPECT_FALSE(bZobrazen);
        std::vector<wxString> ocekavane;
        for (uint32_t k : s.chyby) ocekavane.push_back(CChyba::Text(k));
        EXPECT_EQ(Zpravy(), ocekavane);
        // A failed dialog leaves its results at their initial values, so the caller cannot mistake
        // them for a chosen employee.
        EXPECT_EQ(dlg.m_nId, -1);
        EXPECT_EQ(dlg.m_strKod, "");
        wxGetApp().m_pDB = &m_reg.Db();
    }
}

}  // namespace
