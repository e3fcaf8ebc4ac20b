// The search form's check, query and report on a real register: what a typed form is refused with and
// where the focus goes, the query text it builds and the assets that query finds, the descriptor the
// report view gets, and where the form sits in the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "SestavaRegistr.h"
#include "data/SetVeci.h"
#include "reports/NaplnSestavy.h"
#include "reports/Vyhledavani.h"

namespace {

// The form as a reset leaves it, then changed by the case.
ClenoveVyhledavani Formular(const std::function<void(ClenoveVyhledavani&)>& zmena = {}) {
    ClenoveVyhledavani f;
    // Every case starts from these defaults: exact match on for number and name, off for method
    // and note, and only assets not discarded. A case therefore states just what it changes.
    VychoziHledani(f);
    // Calling an empty std::function throws, so a case with {} gets the form as the reset left it.
    if (zmena) zmena(f);
    return f;
}

// Joins the three steps of a search on a register with one group, room and employee:
// ZkontrolujHledani checks the form and fills in its keys, dates and prices, DotazHledani turns
// them into SQL, and Najdi runs that SQL. The check must come first, as the query is built from
// what it writes into the form.
class Vyhledavani : public ::testing::Test, public SestavaRegistr {
protected:
    // An asset with a method and a note (empty ones stored as NULL, as the pages store them).
    int32_t VecS(const wxString& invc, const wxString& nazev, double cena, const wxString& nabyti,
                 const wxString& poznamka, int32_t datum = 20240105) {
        const int32_t id = reg.AddVec(invc, nazev, cena, idSkupina, idMisto, idLide, datum);
        // NULL matters: an exact match on an empty method or note is written as IS NULL and would
        // miss an empty string. The text is quoted without escaping, so callers must not pass an
        // apostrophe.
        auto hodnota = [](const wxString& t) { return t.empty() ? wxString("NULL") : "'" + t + "'"; };
        Db().Execute(wxString::Format("UPDATE VECI SET NABYTI = %s, POZNAMKA = %s WHERE ID_VECI_VECI = %d",
                                      hodnota(nabyti), hodnota(poznamka), id));
        // The key lets the caller pass the new asset straight to Vyrad.
        return id;
    }
    // The inventory numbers the query finds, in its order.
    std::vector<wxString> Najdi(const wxString& dotaz) {
        std::vector<wxString> invc;
        CSetVeci veci(&Db());
        // Runs the text just as it is, so a query that SQLite cannot read fails here and not only
        // in the comparison of texts.
        veci.Open(dotaz);
        for (; !veci.IsEOF(); veci.MoveNext()) invc.push_back(veci.m_INVC);
        return invc;
    }
    // Checks the form; the test fails when it is refused.
    wxString Dotaz(ClenoveVyhledavani f) {
        // f is a copy, and the check trims its texts and resolves its values in place; the
        // caller's form stays as typed.
        const KontrolaHledani k = ZkontrolujHledani(&Db(), f);
        // Not an ASSERT, which googletest allows only in functions returning void. After a refusal
        // the query is still built and compared.
        EXPECT_TRUE(k.Ok()) << "refused with " << k.vysledek.nChyba << " on " << k.vysledek.nPole;
        return DotazHledani(f);
    }
};

using Invc = std::vector<wxString>;

}  // namespace

TEST_F(Vyhledavani, TheQueryOfAFormAndTheAssetsItFinds) {
    // Five valid assets and two discarded ones, varied so that each condition below finds some and
    // leaves others out. The names mix letter case, and empty methods and notes are stored as
    // NULL.
    VecS("A-1", L"Stůl psací", 100.0, L"nákup", L"u okna", 20240105);
    VecS("A-2", L"STŮL", 150.5, L"", L"", 20240301);
    VecS("B-1", L"Abc", 80.0, L"dar", L"", 20230610);
    VecS("B-2", L"axc", 200.0, L"nákup", L"", 20240820);
    VecS("C-10", L"Židle", 40.0, L"", L"rozbitá", 20241231);
    // Acquired in 2020 and discarded in 2024, while X-2 was discarded in 2023, so a discard period
    // of 2024 separates them.
    Vyrad(VecS("X-1", L"Stůl starý", 10.0, L"", L"", 20200101), 20240315);
    Vyrad(VecS("X-2", L"Stůl", 20.0, L"nákup", L"", 20200101), 20230101);

    // The register hands out the keys, so the expected query has to be put together from them.
    const wxString skupina = wxString::Format("%d", idSkupina), misto = wxString::Format("%d", idMisto),
                   lide = wxString::Format("%d", idLide);
    struct Pripad {
        const char* co;
        std::function<void(ClenoveVyhledavani&)> zmena;
        // Compared letter for letter, including the order of the conditions. The leading "1" lets
        // every condition start with AND, whether or not another comes before it.
        wxString dotaz;
        Invc nalezene;
    } pripady[] = {
        {"an empty form after a reset",
         {},
         "SELECT * FROM VECI WHERE 1 AND NOT VYRAZENO ORDER BY INVC DESC",
         {"C-10", "B-2", "B-1", "A-2", "A-1"}},
        {"exact match on an empty method: the assets without one",
         [](auto& f) { f.m_bPresneNabyti = true; },
         "SELECT * FROM VECI WHERE 1 AND NABYTI IS NULL AND NOT VYRAZENO ORDER BY INVC DESC",
         {"C-10", "A-2"}},
        {"exact match on an empty note",
         [](auto& f) { f.m_bPresnePoznamka = true; },
         "SELECT * FROM VECI WHERE 1 AND POZNAMKA IS NULL AND NOT VYRAZENO ORDER BY INVC DESC",
         {"B-2", "B-1", "A-2"}},
        {"exact match on an empty number or name adds nothing",
         [](auto& f) { f.m_bStavVyrazeni = false; },
         "SELECT * FROM VECI WHERE 1 ORDER BY INVC DESC",
         {"X-2", "X-1", "C-10", "B-2", "B-1", "A-2", "A-1"}},
        {"a part of a name in any letter case",
         [](auto& f) {
             // The blanks around the text are trimmed before the wildcards go on, giving '*stů*'.
             // X-1 and X-2 match the name too, but are left out as discarded.
             f.m_strNazev = L"  stů ";
             // The reset turns exact matching on for the name, so a partial search must turn it
             // off; the same goes for the number.
             f.m_bPresneNazev = false;
         },
         L"SELECT * FROM VECI WHERE 1 AND NAZEV LIKE '*stů*' AND NOT VYRAZENO ORDER BY INVC DESC",
         {"A-2", "A-1"}},
        {"one character and one digit keep their meaning",
         [](auto& f) {
             // The question mark stands for one character and so fits both "Abc" and "axc".
             f.m_strNazev = "a?c";
             f.m_bPresneNazev = false;
             // The hash stands for one digit. All five valid numbers contain a dash followed by a
             // digit, so it is the name that narrows the result to B-1 and B-2.
             f.m_strInvc = "-#";
             f.m_bPresneInvc = false;
         },
         "SELECT * FROM VECI WHERE 1 AND INVC LIKE '*-#*' AND NAZEV LIKE '*a?c*' AND NOT VYRAZENO "
         "ORDER BY INVC DESC",
         {"B-2", "B-1"}},
        {"an exact inventory number and method",
         [](auto& f) {
             // Equality ignores letter case, also for accented letters: 'a-1' finds A-1 and
             // 'NÁKUP' finds "nákup".
             f.m_strInvc = "a-1";
             f.m_strNabyti = L"NÁKUP";
             f.m_bPresneNabyti = true;
         },
         L"SELECT * FROM VECI WHERE 1 AND INVC='a-1' AND NABYTI='NÁKUP' AND NOT VYRAZENO ORDER BY INVC DESC",
         {"A-1"}},
        {"a part of a note",
         [](auto& f) { f.m_strPoznamka = "okna"; },
         "SELECT * FROM VECI WHERE 1 AND POZNAMKA LIKE '*okna*' AND NOT VYRAZENO ORDER BY INVC DESC",
         {"A-1"}},
        {"only the upper price",
         [](auto& f) { f.m_strCenaDo = "100,5"; },
         "SELECT * FROM VECI WHERE 1 AND CENA <= 100.500000 AND NOT VYRAZENO ORDER BY INVC DESC",
         {"C-10", "B-1", "A-1"}},
        {"both prices",
         [](auto& f) {
             // Both bounds are inclusive: B-1 costs exactly 80 and A-2 exactly 150.50. An empty
             // bound adds no condition, as the case above shows, where a decimal comma is read as
             // a point.
             f.m_strCenaOd = "80";
             f.m_strCenaDo = "150.5";
         },
         "SELECT * FROM VECI WHERE 1 AND CENA >= 80.000000 AND CENA <= 150.500000 AND NOT VYRAZENO ORDER BY "
         "INVC DESC",
         {"B-1", "A-2", "A-1"}},
        {"only the first acquisition date",
         [](auto& f) { f.m_strPorizenoOd = " 1. 3.2024"; },
         "SELECT * FROM VECI WHERE 1 AND DATUM_PORIZENI >= 20240301 AND NOT VYRAZENO ORDER BY INVC DESC",
         {"C-10", "B-2", "A-2"}},
        {"an acquisition period",
         [](auto& f) {
             // Typed dates become numbers such as 20240101, whose order is the order of the dates.
             // A-1 and A-2 fall inside; B-2, of 20 August, does not.
             f.m_strPorizenoOd = "1.1.2024";
             f.m_strPorizenoDo = "30.6.2024";
         },
         "SELECT * FROM VECI WHERE 1 AND DATUM_PORIZENI >= 20240101 AND DATUM_PORIZENI <= 20240630 AND NOT "
         "VYRAZENO ORDER BY INVC DESC",
         {"A-2", "A-1"}},
        {"the group, room and employee by their keys",
         [](auto& f) {
             // Group and employee code are typed in another letter case than stored and still
             // resolve to their keys.
             f.m_strSkupina = L"nábytek";
             f.m_strMistnost = L"Kancelář";
             f.m_strKodZamestnance = "k01";
             // All the assets share one group, room and employee, so the number is what picks a
             // single one.
             f.m_strInvc = "B-1";
         },
         "SELECT * FROM VECI WHERE 1 AND INVC='B-1' AND ID_SKUPINA_VECI = " + skupina +
             " AND ID_MISTO_VECI = " + misto + " AND ID_LIDE_VECI = " + lide +
             " AND NOT VYRAZENO ORDER BY INVC DESC",
         {"B-1"}},
        {"discarded assets of a period",
         [](auto& f) {
             // 0 chooses discarded assets; the reset leaves 1, not discarded.
             f.m_nVyrazeno = 0;
             f.m_strVyrazenoOd = "1.1.2024";
             f.m_strVyrazenoDo = "31.12.2024";
         },
         "SELECT * FROM VECI WHERE 1 AND VYRAZENO AND DATUM_VYRAZENI >= 20240101 AND DATUM_VYRAZENI <= "
         "20241231 ORDER BY INVC DESC",
         {"X-1"}},
        {"discarded assets of any date",
         [](auto& f) { f.m_nVyrazeno = 0; },
         "SELECT * FROM VECI WHERE 1 AND VYRAZENO ORDER BY INVC DESC",
         {"X-2", "X-1"}},
        {"discard dates count only while \"Vyřazeno\" is chosen",
         [](auto& f) {
             // With the state off, neither the choice nor the dates reach the query, so valid and
             // discarded assets both come up.
             f.m_bStavVyrazeni = false;
             f.m_nVyrazeno = 0;
             f.m_strVyrazenoOd = "1.1.2024";
             // An exact name takes the whole text in any letter case: "STŮL" of A-2 and "Stůl" of
             // X-2, but not "Stůl psací".
             f.m_strNazev = L"Stůl";
         },
         L"SELECT * FROM VECI WHERE 1 AND NAZEV='Stůl' ORDER BY INVC DESC",
         {"X-2", "A-2"}},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.co);
        const wxString dotaz = Dotaz(Formular(c.zmena));
        EXPECT_EQ(dotaz, c.dotaz);
        // The text alone would not show what LIKE, the wildcards and letter case do in this
        // database, so each query is also run.
        EXPECT_EQ(Najdi(dotaz), c.nalezene);
    }
}

TEST_F(Vyhledavani, TheCheckStopsAtTheFirstFaultInItsOrderWithTheFocusOnItsField) {
    // The last argument hides this group, and the same goes for the room below. Both are in their
    // tables, yet the look-ups must miss them.
    reg.AddSkupina("Auta", "", false);
    reg.AddMisto("Archiv", -1, false);
    struct Pripad {
        const char* co;
        std::function<void(ClenoveVyhledavani&)> zmena;
        uint32_t nChyba;
        // The control that gets the focus, so the user lands on the text to correct.
        int nPole;
    } pripady[] = {
        {"an apostrophe in the note", [](auto& f) { f.m_strPoznamka = "O'Neil"; }, 120, IDC_HLEDANI_POZNAMKA},
        {"the number before the name",
         [](auto& f) {
             // Both texts hold a forbidden character and the name is set first, so the result
             // follows the order of the check and not that of the assignments.
             f.m_strNazev = "a]";
             f.m_strInvc = "1%";
         },
         120, IDC_HLEDANI_INVC},
        {"the method before the note",
         [](auto& f) {
             f.m_strNabyti = "[dar";
             f.m_strPoznamka = "*";
         },
         120, IDC_HLEDANI_NABYTI},
        {"the employee before the room and the group",
         [](auto& f) {
             // Forbidden characters are looked for in the employee, then the room, then the group.
             // The look-ups further down run the other way, from group to room to employee.
             f.m_strSkupina = "A*";
             f.m_strMistnost = "B'";
             f.m_strKodZamestnance = "[K]";
         },
         120, IDC_HLEDANI_ZAMESTNANEC},
        {"the room before the group",
         [](auto& f) {
             f.m_strSkupina = "A*";
             f.m_strMistnost = "B'";
         },
         120, IDC_HLEDANI_MISTNOST},
        {"a wildcard in the group", [](auto& f) { f.m_strSkupina = "Aut*"; }, 120, IDC_HLEDANI_SKUPINA},
        {"characters before prices",
         [](auto& f) {
             // All texts are checked for forbidden characters before any price is read, even those
             // of the fields whose look-ups come last.
             f.m_strCenaOd = "x";
             f.m_strSkupina = "%";
         },
         120, IDC_HLEDANI_SKUPINA},
        {"a lower price that is no number", [](auto& f) { f.m_strCenaOd = "12a"; }, 87, IDC_HLEDANI_CENA_OD},
        {"an upper price that is no number",
         [](auto& f) {
             // A negative price is a valid number, so the check passes it and stops at the upper
             // one, which has two commas.
             f.m_strCenaOd = "-5";
             f.m_strCenaDo = "1,2,3";
         },
         87, IDC_HLEDANI_CENA_DO},
        {"prices before dates",
         [](auto& f) {
             // 32 January is no date either, but the prices are read first.
             f.m_strCenaDo = "abc";
             f.m_strPorizenoOd = "32.1.2024";
         },
         87, IDC_HLEDANI_CENA_DO},
        {"a day the month lacks", [](auto& f) { f.m_strPorizenoOd = "30.2.2024"; }, 88,
         IDC_HLEDANI_PORIZENO_OD},
        {"a short year", [](auto& f) { f.m_strPorizenoDo = "1.1.24"; }, 88, IDC_HLEDANI_PORIZENO_DO},
        {"the first discard date", [](auto& f) { f.m_strVyrazenoOd = "1.13.2024"; }, 88,
         IDC_HLEDANI_VYRAZENO_OD},
        {"the last discard date, after the acquisition dates",
         [](auto& f) {
             // "Auta" is hidden and would give 13; getting 88 shows that all the dates are read
             // before the first look-up.
             f.m_strVyrazenoDo = "x";
             f.m_strSkupina = "Auta";
         },
         88, IDC_HLEDANI_VYRAZENO_DO},
        {"a hidden group", [](auto& f) { f.m_strSkupina = "Auta"; }, 13, IDC_HLEDANI_SKUPINA},
        {"the group before the room",
         [](auto& f) {
             // Neither name exists, so the code and the field tell which look-up ran first.
             f.m_strSkupina = "Nic";
             f.m_strMistnost = "Nic";
         },
         13, IDC_HLEDANI_SKUPINA},
        {"a hidden room", [](auto& f) { f.m_strMistnost = "Archiv"; }, 18, IDC_HLEDANI_MISTNOST},
        {"an unknown employee",
         [](auto& f) {
             // The room is found in spite of its letter case, so the check goes on to the
             // employee, whose code does not exist.
             f.m_strMistnost = L"kancelář";
             f.m_strKodZamestnance = "K02";
         },
         7, IDC_HLEDANI_ZAMESTNANEC},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.co);
        ClenoveVyhledavani f = Formular(c.zmena);
        const KontrolaHledani k = ZkontrolujHledani(&Db(), f);
        EXPECT_EQ(k.vysledek.nChyba, c.nChyba);
        EXPECT_EQ(k.vysledek.nPole, c.nPole);
        // A name that is not found is a fault of the form, not of the database.
        EXPECT_EQ(k.nChybaDatabaze, 0u);
    }

    // Everything typed and valid: trimmed, and resolved into keys, dates and prices.
    ClenoveVyhledavani f = Formular([](auto& f) {
        // From here on one form passes with nearly everything filled in, to see what the check
        // writes back into it.
        f.m_strInvc = "  A-1 ";
        f.m_strCenaOd = " 10,25";
        // Lower than the first price, yet accepted: the check does not compare the two bounds of
        // the prices.
        f.m_strCenaDo = "-3";
        f.m_strPorizenoOd = "5.1.2024 ";
        f.m_strPorizenoDo = "1.1.2020";
        f.m_strSkupina = L" NÁBYTEK ";
        f.m_strMistnost = L"Kancelář";
        f.m_strKodZamestnance = "k01";
        // Discard dates are resolved although the form still asks for assets not discarded;
        // leaving them out is up to the query.
        f.m_strVyrazenoOd = "15.3.2024";
        f.m_strVyrazenoDo = "16.3.2024";
    });
    // The values below are filled in by the check and mean nothing if it refuses the form.
    ASSERT_TRUE(ZkontrolujHledani(&Db(), f).Ok());
    EXPECT_EQ(f.m_strInvc, "A-1");
    EXPECT_EQ(f.m_strSkupina, L"NÁBYTEK");
    EXPECT_DOUBLE_EQ(f.m_dCenaOd, 10.25);
    EXPECT_DOUBLE_EQ(f.m_dCenaDo, -3.0);
    EXPECT_EQ(f.m_nPorizenoOd, 20240105);
    EXPECT_EQ(f.m_nPorizenoDo, 20200101) << "the order of the bounds is not checked";
    EXPECT_EQ(f.m_nVyrazenoOd, 20240315);
    EXPECT_EQ(f.m_nVyrazenoDo, 20240316);
    EXPECT_EQ(f.m_nIdSkupiny, idSkupina);
    EXPECT_EQ(f.m_nIdMistnosti, idMisto);
    EXPECT_EQ(f.m_nIdZamestnance, idLide);
}

TEST_F(Vyhledavani, ADatabaseErrorInALookUpComesBeforeItsMiss) {
    struct Pripad {
        const char* zmena;
        std::function<void(ClenoveVyhledavani&)> formular;
        // Two codes come back from one check: the database error itself, and the miss that follows
        // because nothing was found. For the groups these are 11 and 13.
        uint32_t nChybaDatabaze;
        uint32_t nChyba;
        int nPole;
    } pripady[] = {
        {"DROP TABLE SKUPINA", [](auto& f) { f.m_strSkupina = L"Nábytek"; }, 11, 13, IDC_HLEDANI_SKUPINA},
        {"DROP TABLE MISTO", [](auto& f) { f.m_strMistnost = L"Kancelář"; }, 16, 18, IDC_HLEDANI_MISTNOST},
        {"DROP TABLE LIDE", [](auto& f) { f.m_strKodZamestnance = "K01"; }, 5, 7, IDC_HLEDANI_ZAMESTNANEC},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.zmena);
        SestavaRegistr jiny;  // each case breaks a register of its own
        jiny.Db().Execute(c.zmena);
        ClenoveVyhledavani f = Formular(c.formular);
        const KontrolaHledani k = ZkontrolujHledani(&jiny.Db(), f);
        EXPECT_EQ(k.nChybaDatabaze, c.nChybaDatabaze);
        EXPECT_EQ(k.vysledek.nChyba, c.nChyba);
        EXPECT_EQ(k.vysledek.nPole, c.nPole);
    }
    // The look-up on its own: a miss is no database error, and a failure clears the key.
    uint32_t nChyba = 99;
    int32_t nId = 7;
    // The register has no such room, though its table can be read. The error is set to 0, which is
    // how a caller tells a miss from a failure.
    EXPECT_FALSE(LookupMistnost(&Db(), "Sklad", nId, nChyba));
    EXPECT_EQ(nChyba, 0u);
    EXPECT_EQ(nId, 7) << "a miss leaves the key";
    Db().Execute("DROP TABLE MISTO");
    // The room existed until its table was dropped, so the false now comes from the database
    // error.
    EXPECT_FALSE(LookupMistnost(&Db(), L"Kancelář", nId, nChyba));
    EXPECT_EQ(nChyba, 16u);
    EXPECT_EQ(nId, -1);
}

TEST_F(Vyhledavani, TheReportNarrowsToTheDiscardStateChosen) {
    const wchar_t* obe = L"Platných kusů: %d v hodnotě %.2f Kč,  vyřazených kusů: %d v hodnotě %.2f Kč";
    struct Pripad {
        const char* co;
        bool bStav;
        // Counts only while bStav is true; the second case leaves 0 chosen with the state off and
        // still gets both kinds.
        int32_t nVyrazeno;
        bool bPlatne, bVyrazene;
        // The footer has to fit the kinds shown: two counts and two values when both are listed,
        // otherwise one pair.
        const wchar_t* paticka;
    } pripady[] = {
        {"the state off", false, 1, true, true, obe},
        {"the state off with \"Vyřazeno\" left chosen", false, 0, true, true, obe},
        {"\"Nevyřazeno\"", true, 1, true, false, L"Nalezeno celkem %d kusů v hodnotě %.2f Kč"},
        {"\"Vyřazeno\"", true, 0, false, true, L"Nalezeno celkem %d vyřazených kusů v hodnotě %.2f Kč"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.co);
        // The form has not been through the check; the descriptor depends on the discard state,
        // not on resolved keys or dates.
        const PopisSestavy p = PopisHledani(Formular([&](auto& f) {
            f.m_bStavVyrazeni = c.bStav;
            f.m_nVyrazeno = c.nVyrazeno;
        }));
        EXPECT_EQ(p.nDruh, 8);
        EXPECT_EQ(p.szTitulek, L"Inventární soupis");
        EXPECT_EQ(p.bPlatne, c.bPlatne);
        EXPECT_EQ(p.bVyrazene, c.bVyrazene);
        EXPECT_EQ(p.szPaticka, c.paticka);
        EXPECT_FALSE(p.bPodleZamestnance);
        // The same columns whatever the discard state, which is why they are not part of the
        // cases.
        const bool sloupce[8] = {true, true, true, false, false, false, true, true};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(p.abSloupce[i], sloupce[i]) << i;
    }
    // The narrowed cases have run by now, so a change made to the constant instead of to a copy
    // would show here.
    EXPECT_EQ(SESTAVA_HLEDANI.szPaticka, obe) << "the constant is never changed";
}

// The search's report puts its rows in order itself; its list must show them exactly as SQLite orders the
// query (reversed, as every report list is), whichever way SQLite reads them: through the group's index
// and a sort, or along the inventory-number index.
TEST_F(Vyhledavani, TheListOfASearchIsInTheOrderOfItsQuery) {
    // Numbers easy to sort wrongly and random ones; then the same with a few Czech letters among them,
    // which sort them all by ICU's keys instead of the ranks.
    std::vector<std::string> cisla = {"ch",         "CH",  "Ch",          "cH",           "h",
                                      "i",          "c",   "cz",          "hz",           "a",
                                      "A",          "b",   "1",           "10",           "9",
                                      "01",         "-1",  " 1",          "a-b",          "ab",
                                      "a b",        "",    "INV-1",       "inv-1",        "B-2",
                                      "B-2",        "b-2", "~",           "a.b",          "INV-10",
                                      "INV 10",     "x",   "INV-0000012", "INV-0000012a", "INV-00000120",
                                      "INV-0000012"};
    // A fixed seed, with numbers drawn by % and not by a standard distribution: the engine's
    // output is laid down by the C++ standard, a distribution's is not. The same assets thus come
    // up with every library.
    std::mt19937 gen(8);
    // Weighted towards what makes sorting hard: c and h in both cases, which form the Czech letter
    // ch, and the dash, slash and blank, which a collation may treat unlike plain bytes.
    const std::string abeceda = "0123456789cChHiI-/ ";
    for (int i = 0; i < 1500; ++i) {
        // About two in three get the usual prefix, so many numbers differ only near their end.
        std::string t = gen() % 3 ? "INV-" : "";
        // Nought to eleven characters; a number left empty is stored as NULL below.
        for (int n = static_cast<int>(gen() % 12); n > 0; --n) t += abeceda[gen() % abeceda.size()];
        cisla.push_back(t);
    }
    // "B-2" comes a third time, now among numbers with Czech letters, to test equal numbers there
    // too.
    const std::vector<std::string> ceska = {"čaj", "Čaj", "cukr", "á", "Á", "chata", "Ďábel", "dabel", "B-2"};

    // The order of the two passes matters: nothing is deleted in between, so the second sorts the
    // ASCII numbers together with the Czech ones.
    for (bool bCeske : {false, true}) {
        SCOPED_TRACE(bCeske ? "with Czech letters" : "printable ASCII");
        // One transaction for more than 1500 inserts, which would otherwise be committed one by
        // one.
        Db().Execute("BEGIN");
        for (const std::string& c : bCeske ? ceska : cisla)
            Db().Execute(
                wxString::Format("INSERT INTO VECI (INVC, CENA, NAZEV, DATUM_PORIZENI, DATUM_VYRAZENI, "
                                 "ID_MISTO_VECI, ID_LIDE_VECI, ID_SKUPINA_VECI) VALUES (%s, 1.0, "
                                 "'Stůl', 20240105, -1, %d, %d, %d)",
                                 c.empty() ? wxString("NULL") : "'" + wxString::FromUTF8(c) + "'", idMisto,
                                 idLide, idSkupina));
        Db().Execute("COMMIT");

        for (bool bSkupina : {true, false}) {
            SCOPED_TRACE(bSkupina ? "in a group" : "everything");
            const wxString dotaz = Dotaz(Formular([&](auto& f) {
                // All the assets are in this group, so both rounds find the same ones and only the
                // way SQLite reads them may differ.
                if (bSkupina) f.m_strSkupina = L"Nábytek";
            }));
            Invc ocekavane = Najdi(dotaz);
            std::reverse(ocekavane.begin(), ocekavane.end());

            // New for each round, so no names are carried over from an earlier fill.
            JmenaSestavy jmena;
            NaplnenaSestava sestava;
            ASSERT_TRUE(NaplnSestavu(&Db(), dotaz, PopisHledani(Formular()), jmena, sestava).Ok());
            Invc vysledek;
            for (const PolozkaSestavy& p : sestava.polozky) vysledek.push_back(p.strInvc);
            // Stops at the first difference, as the checks on neighbouring rows below rely on this
            // order.
            ASSERT_EQ(vysledek, ocekavane);
            // Numbers the same to the byte: the newer asset above.
            for (size_t i = 1; i < sestava.polozky.size(); ++i) {
                const PolozkaSestavy &a = sestava.polozky[i - 1], &b = sestava.polozky[i];
                if (a.strInvc == b.strInvc) {
                    // Equal numbers leave the order to the key, the higher one first. The list
                    // holds several such pairs, for example B-2 and the numbers stored as NULL.
                    EXPECT_GT(a.nIdVeci, b.nIdVeci) << a.strInvc;
                }
            }
            // None of the inserted assets is discarded, so the count of valid ones must equal the
            // length of the list.
            EXPECT_EQ(sestava.nPlatnych, static_cast<int32_t>(vysledek.size()));
        }
    }
}

// Only the search's own ORDER BY is taken off, and only at the end of the text.
TEST(VyhledavaniFormular, TheQueryWithoutItsOrder) {
    wxString bez;
    EXPECT_TRUE(DotazBezRazeni("SELECT * FROM VECI WHERE 1 AND NOT VYRAZENO ORDER BY INVC DESC", bez));
    EXPECT_EQ(bez, "SELECT * FROM VECI WHERE 1 AND NOT VYRAZENO");
    // Near misses, each refused for one difference: the column with its table's name, no DESC, a
    // blank after the end, and the same words inside a quoted text. Cutting the last one would
    // leave a broken query.
    for (const char* jiny : {"SELECT * FROM VECI WHERE NOT VECI.VYRAZENO ORDER BY VECI.INVC DESC",
                             "SELECT * FROM VECI ORDER BY INVC", "SELECT * FROM VECI ORDER BY INVC DESC ",
                             "SELECT * FROM VECI WHERE NAZEV = ' ORDER BY INVC DESC' AND 1"})
        EXPECT_FALSE(DotazBezRazeni(jiny, bez)) << jiny;
}

TEST(VyhledavaniFormular, AResetEmptiesTheFormAndKeepsTheLastQuery) {
    ClenoveVyhledavani f;
    for (wxString* t : {&f.m_strInvc, &f.m_strNazev, &f.m_strNabyti, &f.m_strPoznamka, &f.m_strCenaOd,
                        &f.m_strCenaDo, &f.m_strPorizenoOd, &f.m_strPorizenoDo, &f.m_strSkupina,
                        &f.m_strMistnost, &f.m_strKodZamestnance, &f.m_strVyrazenoOd, &f.m_strVyrazenoDo})
        *t = "x";
    // Every flag and number is set to something other than its reset value, so a field the reset
    // forgets is caught below.
    f.m_bPresneNabyti = f.m_bPresnePoznamka = true;
    f.m_bPresneInvc = f.m_bPresneNazev = f.m_bStavVyrazeni = false;
    f.m_nVyrazeno = 0;
    f.m_dCenaOd = f.m_dCenaDo = 5.0;
    for (int32_t* n : {&f.m_nPorizenoOd, &f.m_nPorizenoDo, &f.m_nIdSkupiny, &f.m_nIdMistnosti,
                       &f.m_nIdZamestnance, &f.m_nVyrazenoOd, &f.m_nVyrazenoDo})
        *n = 3;
    // The one member the reset must leave alone.
    f.m_strSql = "SELECT * FROM VECI WHERE 1 ORDER BY INVC DESC";

    VychoziHledani(f);
    for (const wxString* t :
         {&f.m_strInvc, &f.m_strNazev, &f.m_strNabyti, &f.m_strPoznamka, &f.m_strCenaOd, &f.m_strCenaDo,
          &f.m_strPorizenoOd, &f.m_strPorizenoDo, &f.m_strSkupina, &f.m_strMistnost, &f.m_strKodZamestnance,
          &f.m_strVyrazenoOd, &f.m_strVyrazenoDo})
        EXPECT_TRUE(t->empty());
    EXPECT_TRUE(f.m_bPresneInvc);
    EXPECT_TRUE(f.m_bPresneNazev);
    EXPECT_FALSE(f.m_bPresneNabyti);
    EXPECT_FALSE(f.m_bPresnePoznamka);
    EXPECT_TRUE(f.m_bStavVyrazeni);
    EXPECT_EQ(f.m_nVyrazeno, 1);
    // Prices go back to 0.0, while dates and keys go back to -1. As 0 is also a price one can
    // type, this value alone does not say that no bound was given.
    EXPECT_EQ(f.m_dCenaOd, 0.0);
    EXPECT_EQ(f.m_dCenaDo, 0.0);
    for (const int32_t* n : {&f.m_nPorizenoOd, &f.m_nPorizenoDo, &f.m_nIdSkupiny, &f.m_nIdMistnosti,
                             &f.m_nIdZamestnance, &f.m_nVyrazenoOd, &f.m_nVyrazenoDo})
        EXPECT_EQ(*n, -1);
    EXPECT_EQ(f.m_strSql, "SELECT * FROM VECI WHERE 1 ORDER BY INVC DESC");
}

TEST(VyhledavaniFormular, TheFrameIsCentredButNeverNearerThanTenPixelsToTheEdges) {
    // The cases fit a frame of 616 by 416. A client of 836 by 636 leaves 220 each way, so 110 on
    // each side. At 637 by 437 half of 21 is rounded down to 10, and at 639 by 439 half of 23 to
    // 11.
    const struct {
        wxSize klient;
        wxPoint ramec;
    } pripady[] = {
        {{836, 636}, {110, 110}}, {{637, 437}, {10, 10}},   {{636, 436}, {10, 10}},  {{639, 439}, {11, 11}},
        {{400, 300}, {10, 10}},   {{1000, 436}, {192, 10}}, {{500, 800}, {10, 192}},
    };
    // Each direction is held at ten on its own: 500 by 800 is too narrow and gets 10 across, but
    // is still centred at 192 down.
    for (const auto& c : pripady)
        EXPECT_EQ(UmisteniRamceHledani(c.klient), c.ramec) << c.klient.x << "x" << c.klient.y;
}
