// The new-asset page's decisions on a real register: validation, look-ups, the responsible-employee
// offer, the store and its failures.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "NovyMajetekRegistr.h"
#include "core/HistorieZaznamu.h"

namespace {

using F = IdyFormulare;

// GoogleTest builds a new fixture object for each test, and the register is part of it, so row
// changes, triggers and renamed tables do not reach the next test. Each test starts with one live
// group, room and employee, whose keys Vyplneny() puts in the form.
class NovyMajetekTest : public ::testing::Test, public NovyMajetekRegistr {};

}  // namespace

TEST_F(NovyMajetekTest, ForbiddenCharacterGives120OnItsFieldBeforeAnyQuery) {
    struct Pole {
        int id;
        wxString NovyMajetek::*text;
        std::function<VysledekAkce(Database*, NovyMajetek&)> nacist;  // the field's own look-up, if any
    } pole[] = {
        {F::IDC_INVC, &NovyMajetek::m_strInvc, nullptr},
        {F::IDC_MISTNOST, &NovyMajetek::m_strMistnost,
         [](Database* db, NovyMajetek& m) { return novy::NacistMistnost(db, m, 0); }},
        {F::IDC_SKUPINA, &NovyMajetek::m_strSkupina, novy::NacistSkupinu},
        {F::IDC_KOD_ODPOVEDNEHO, &NovyMajetek::m_strKodOdpovedneho, novy::NacistZamestnance},
    };
    for (const Pole& p : pole) {
        for (char c : std::string("[]%*'")) {
            // The rest of the form passes the validation, so the 120 can only come from the
            // changed field. Four fields with five characters make 20 runs, the first with the
            // text A[B.
            NovyMajetek m = Vyplneny();
            m.*p.text = wxString("A") + c + "B";
            const VysledekAkce v = novy::ZkontrolujUdaje(m);
            EXPECT_EQ(v.nChyba, 120u) << p.id << " " << c;
            EXPECT_EQ(v.nPole, p.id) << p.id << " " << c;
            if (!p.nacist) continue;
            const NovyMajetek pred = m;
            // Counts from here to the end of the pass, so it sees only the look-up. Zero
            // statements means that the text was refused before any of it reached the database.
            PocitadloDotazu dotazy(Db());
            const VysledekAkce n = p.nacist(&Db(), m);
            EXPECT_EQ(n.nChyba, 120u) << p.id << " " << c;
            EXPECT_EQ(n.nPole, p.id);
            EXPECT_EQ(dotazy.Pocet(), 0) << p.id << " " << c;
            // A refused look-up leaves the resolved keys as they were, unlike a database error,
            // which clears them.
            EXPECT_EQ(m.m_nIdSkupina, pred.m_nIdSkupina);
            EXPECT_EQ(m.m_nIdMisto, pred.m_nIdMisto);
            EXPECT_EQ(m.m_nIdLide, pred.m_nIdLide);
        }
    }
}

// The cases fix the order of the checks: forbidden characters come before missing fields, the date
// before the three keys, and among several failures the first one checked gives both the code and
// the focus. Codes follow the kind of failure: 29 for a missing field, 30 for the price, 31 for
// the date, 26 to 28 for an unresolved group, room and employee.
TEST_F(NovyMajetekTest, ValidationCodesAndFocusInTheirOrder) {
    struct Pripad {
        const char* co;
        // Applied to a form that is otherwise valid, so a case with one change tests one rule and
        // a case with more tests which rule comes first.
        std::function<void(NovyMajetek&)> zmena;
        uint32_t nChyba;
        int nFokus;
    } pripady[] = {
        {"forbidden character wins over a missing name",
         [](NovyMajetek& m) { m.m_strInvc = "A'1", m.m_strNazev.clear(); }, 120, F::IDC_INVC},
        {"room checked before group", [](NovyMajetek& m) { m.m_strSkupina = "*", m.m_strMistnost = "%"; },
         120, F::IDC_MISTNOST},
        {"inventory number empty", [](NovyMajetek& m) { m.m_strInvc = "   "; }, 29, F::IDC_INVC},
        {"name empty", [](NovyMajetek& m) { m.m_strNazev.clear(); }, 29, F::IDC_NAZEV},
        {"price empty", [](NovyMajetek& m) { m.m_strCena = " "; }, 29, F::IDC_CENA},
        {"date empty", [](NovyMajetek& m) { m.m_strDatum = "\t"; }, 29, F::IDC_DATUM},
        {"first empty field gets the focus",
         [](NovyMajetek& m) { m.m_strDatum.clear(), m.m_strNazev.clear(); }, 29, F::IDC_NAZEV},
        {"negative price", [](NovyMajetek& m) { m.m_strCena = "-1"; }, 30, F::IDC_CENA},
        {"price not a number", [](NovyMajetek& m) { m.m_strCena = "12a"; }, 30, F::IDC_CENA},
        {"infinite price", [](NovyMajetek& m) { m.m_strCena = "inf"; }, 30, F::IDC_CENA},
        {"price as not-a-number", [](NovyMajetek& m) { m.m_strCena = "nan"; }, 30, F::IDC_CENA},
        {"price with an exponent", [](NovyMajetek& m) { m.m_strCena = "1e999"; }, 30, F::IDC_CENA},
        {"grouped price with a letter", [](NovyMajetek& m) { m.m_strCena = "12 34,5x"; }, 30, F::IDC_CENA},
        {"no 30th of February", [](NovyMajetek& m) { m.m_strDatum = "30.2.2024"; }, 31, F::IDC_DATUM},
        {"month 13", [](NovyMajetek& m) { m.m_strDatum = "1.13.2024"; }, 31, F::IDC_DATUM},
        {"not a date", [](NovyMajetek& m) { m.m_strDatum = "dnes"; }, 31, F::IDC_DATUM},
        {"group unresolved", [](NovyMajetek& m) { m.m_nIdSkupina = -1; }, 26, F::IDC_SKUPINA},
        {"room unresolved", [](NovyMajetek& m) { m.m_nIdMisto = -1; }, 27, F::IDC_MISTNOST},
        {"employee unresolved", [](NovyMajetek& m) { m.m_nIdLide = -1; }, 28, F::IDC_KOD_ODPOVEDNEHO},
        {"group before room and employee",
         [](NovyMajetek& m) { m.m_nIdLide = m.m_nIdMisto = m.m_nIdSkupina = -1; }, 26, F::IDC_SKUPINA},
        {"date checked before the keys", [](NovyMajetek& m) { m.m_strDatum = "x", m.m_nIdSkupina = -1; }, 31,
         F::IDC_DATUM},
    };
    for (const Pripad& p : pripady) {
        NovyMajetek m = Vyplneny();
        p.zmena(m);
        const VysledekAkce v = novy::ZkontrolujUdaje(m);
        EXPECT_EQ(v.nChyba, p.nChyba) << p.co;
        EXPECT_EQ(v.nPole, p.nFokus) << p.co;
        EXPECT_TRUE(v.bZobrazit) << p.co << ": the trimmed texts go back to the controls";
    }
}

// Price and date are parsed into fields of their own. The date becomes year * 10000 + month * 100
// + day, so 5. 3.2024 is 20240000 + 300 + 5 = 20240305, and such numbers sort by date. The price
// may use a comma or a point, and spaces as thousands separators, including the no-break space: 1
// 234,50 gives 1234.5.
TEST_F(NovyMajetekTest, PassingValidationTrimsAndReadsPriceAndDate) {
    struct Pripad {
        const char* cena;
        const char* datum;
        double dCena;
        int32_t nDatum;
    } pripady[] = {
        {"0", " 5. 3.2024", 0.0, 20240305},
        {" 1500,50 ", "29.2.2024", 1500.5, 20240229},
        {"9999999.99", "31.12.1999", 9999999.99, 19991231},
        {"1 234,50", "1.1.2024", 1234.5, 20240101},
        {"1\u00A0234\u00A0567", "1.1.2024", 1234567, 20240101},
    };
    for (const Pripad& p : pripady) {
        NovyMajetek m = Vyplneny();
        m.m_strInvc = "  INV-001 ";
        m.m_strNazev = W(" Psací stůl\t");
        // Through W because the last price has no-break spaces, which are UTF-8 bytes in the
        // literal; the dates are plain ASCII.
        m.m_strCena = W(p.cena);
        m.m_strDatum = p.datum;
        const VysledekAkce v = novy::ZkontrolujUdaje(m);
        ASSERT_EQ(v.nChyba, 0u) << p.cena << " " << p.datum;
        EXPECT_EQ(m.m_strInvc, "INV-001");
        EXPECT_EQ(m.m_strNazev, W("Psací stůl"));
        EXPECT_DOUBLE_EQ(m.m_dCena, p.dCena);
        EXPECT_EQ(m.m_nDatum, p.nDatum);
    }
}

TEST_F(NovyMajetekTest, LookUpsFindLiveRowsOnlyAndKeepTheEarlierKeyWhenNothingIsFound) {
    // The last argument makes these rows hidden. They do exist in the tables, so failing to find
    // them proves that the look-up filters on visibility and not only on the name.
    reg.AddSkupina(W("Stroje"), W(""), false);
    reg.AddMisto(W("Sklad"), -1, false);
    reg.AddLide("PK", W("Petr"), W("Král"), false);

    // Pointers to members let one loop run the same steps on group, room and employee. pole is
    // where the focus stays after an error, dalsi where it goes after a hit; klicUlozeny is the
    // key of the live row.
    struct Druh {
        const char* co;
        std::function<VysledekAkce(Database*, NovyMajetek&)> nacist;
        wxString NovyMajetek::*text;
        wxString NovyMajetek::*druhy;
        int32_t NovyMajetek::*klic;
        int pole, dalsi;
        const char *zapsany, *ulozeny, *druhyUlozeny, *skryty, *tabulka;
        uint32_t prazdny, nenalezeny, chybaDb;
        int32_t klicUlozeny;
    } druhy[] = {
        {"group", novy::NacistSkupinu, &NovyMajetek::m_strSkupina, &NovyMajetek::m_strPopisSkupiny,
         &NovyMajetek::m_nIdSkupina, F::IDC_SKUPINA, F::IDC_MISTNOST, " NÁBYTEK ", "Nábytek", "Stoly a židle",
         "Stroje", "SKUPINA", 26, 13, 11, idSkupina},
        {"room", [](Database* db, NovyMajetek& m) { return novy::NacistMistnost(db, m, 1); },
         &NovyMajetek::m_strMistnost, &NovyMajetek::m_strPopisMistnosti, &NovyMajetek::m_nIdMisto,
         F::IDC_MISTNOST, F::IDC_KOD_ODPOVEDNEHO, "kancelář 12", "Kancelář 12", "", "Sklad", "MISTO", 27, 18,
         16, idMisto},
        {"employee", novy::NacistZamestnance, &NovyMajetek::m_strKodOdpovedneho,
         &NovyMajetek::m_strJmenoOdpovedneho, &NovyMajetek::m_nIdLide, F::IDC_KOD_ODPOVEDNEHO,
         novy::IDC_ULOZIT, "jn", "JN", "Jan Novák", "PK", "LIDE", 28, 7, 5, idLide},
    };
    for (const Druh& d : druhy) {
        SCOPED_TRACE(d.co);
        // One form goes through the whole sequence: the key found in the second step is what the
        // failed look-ups must keep and the database error must clear.
        NovyMajetek m;
        m.*d.text = "  ";
        VysledekAkce v = d.nacist(&Db(), m);
        EXPECT_EQ(v.nChyba, d.prazdny);
        EXPECT_EQ(v.nPole, d.pole);

        // Found whatever the letter case: the field shows the text as stored.
        m.*d.text = W(d.zapsany);
        // " NÁBYTEK " finds Nábytek: the text is trimmed and the letter case is ignored for
        // accented letters too.
        v = d.nacist(&Db(), m);
        EXPECT_EQ(v.nChyba, 0u);
        EXPECT_EQ(v.nPole, d.dalsi);
        EXPECT_TRUE(v.bZobrazit);
        EXPECT_EQ(m.*d.text, W(d.ulozeny));
        EXPECT_EQ(m.*d.druhy, W(d.druhyUlozeny));
        EXPECT_EQ(m.*d.klic, d.klicUlozeny);

        // Overtyped with a hidden or unknown name: the error, and the earlier row stays in force.
        for (const char* jiny : {d.skryty, "Neexistuje"}) {
            m.*d.text = W(jiny);
            v = d.nacist(&Db(), m);
            EXPECT_EQ(v.nChyba, d.nenalezeny) << jiny;
            EXPECT_EQ(v.nPole, d.pole);
            EXPECT_EQ(m.*d.klic, d.klicUlozeny) << jiny;
            EXPECT_EQ(m.*d.druhy, W(d.druhyUlozeny)) << jiny;
        }

        // A database error clears that part.
        Db().Execute(wxString("ALTER TABLE ") + d.tabulka + " RENAME TO X_" + d.tabulka);
        // A name known to be found, so the error can only come from the renamed table.
        m.*d.text = W(d.ulozeny);
        v = d.nacist(&Db(), m);
        // Renamed back at once, before the expectations, so that the next kind works on a whole
        // register.
        Db().Execute(wxString("ALTER TABLE X_") + d.tabulka + " RENAME TO " + d.tabulka);
        EXPECT_EQ(v.nChyba, d.chybaDb);
        EXPECT_EQ(v.nPole, d.pole);
        EXPECT_TRUE(v.bZobrazit);
        EXPECT_EQ(m.*d.klic, -1);
        EXPECT_TRUE((m.*d.text).empty());
        EXPECT_TRUE((m.*d.druhy).empty());
    }
}

// nOdpovedny 0 takes over the room's employee, 1 leaves the employee of the form alone. With 0 a
// room that has none, or a hidden one, empties the employee part: Archiv with Eva in the form ends
// with key -1. With 1 Eva stays in all three rooms.
TEST_F(NovyMajetekTest, RoomLookUpOffersTheRoomsLiveResponsibleEmployee) {
    const int32_t idSkryty = reg.AddLide("PK", W("Petr"), W("Král"), false);
    const int32_t idJiny = reg.AddLide("EV", W("Eva"), W("Malá"));
    reg.AddMisto(W("Chodba"), -1);
    reg.AddMisto(W("Archiv"), idSkryty);
    struct Pripad {
        int32_t nOdpovedny;
        const char* mistnost;
        bool zvolenJiny;  // the form already holds another employee
        int32_t idLide;
        const char *kod, *jmeno;
        int nFokus;
    } pripady[] = {
        {0, "Kancelář 12", false, idLide, "JN", "Jan Novák", novy::IDC_ULOZIT},
        {0, "Kancelář 12", true, idLide, "JN", "Jan Novák", novy::IDC_ULOZIT},
        {0, "Chodba", false, -1, "", "", F::IDC_KOD_ODPOVEDNEHO},
        {0, "Chodba", true, -1, "", "", F::IDC_KOD_ODPOVEDNEHO},
        {0, "Archiv", false, -1, "", "", F::IDC_KOD_ODPOVEDNEHO},
        {0, "Archiv", true, -1, "", "", F::IDC_KOD_ODPOVEDNEHO},
        {1, "Kancelář 12", false, -1, "", "", F::IDC_KOD_ODPOVEDNEHO},
        {1, "Kancelář 12", true, idJiny, "EV", "Eva Malá", F::IDC_KOD_ODPOVEDNEHO},
        {1, "Chodba", true, idJiny, "EV", "Eva Malá", F::IDC_KOD_ODPOVEDNEHO},
        {1, "Archiv", true, idJiny, "EV", "Eva Malá", F::IDC_KOD_ODPOVEDNEHO},
        {1, "Archiv", false, -1, "", "", F::IDC_KOD_ODPOVEDNEHO},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.nOdpovedny << " " << p.mistnost << " " << p.zvolenJiny);
        NovyMajetek m;
        m.m_strMistnost = W(p.mistnost);
        if (p.zvolenJiny)
            m.m_strKodOdpovedneho = "EV", m.m_strJmenoOdpovedneho = W("Eva Malá"), m.m_nIdLide = idJiny;
        const VysledekAkce v = novy::NacistMistnost(&Db(), m, p.nOdpovedny);
        EXPECT_EQ(v.nChyba, 0u);
        EXPECT_NE(m.m_nIdMisto, -1);
        EXPECT_EQ(m.m_nIdLide, p.idLide);
        EXPECT_EQ(m.m_strKodOdpovedneho, W(p.kod));
        EXPECT_EQ(m.m_strJmenoOdpovedneho, W(p.jmeno));
        // The focus skips to the store button only when an employee was filled in from the room.
        EXPECT_EQ(v.nPole, p.nFokus);
    }
}

TEST_F(NovyMajetekTest, OfferFailingKeepsTheRoomAndClearsTheEmployee) {
    // The room is read from MISTO first and the employee from LIDE after it, so this breaks only
    // the second step. The code is 5, the same as for a failed employee look-up.
    Db().Execute("ALTER TABLE LIDE RENAME TO X_LIDE");
    NovyMajetek m;
    m.m_strMistnost = W("Kancelář 12");
    // Key 99 and the code EV play an earlier choice; they must go, as otherwise the form would
    // keep an employee who has nothing to do with the new room.
    m.m_strKodOdpovedneho = "EV", m.m_nIdLide = 99;
    const VysledekAkce v = novy::NacistMistnost(&Db(), m, 0);
    Db().Execute("ALTER TABLE X_LIDE RENAME TO LIDE");
    EXPECT_EQ(v.nChyba, 5u);
    EXPECT_EQ(v.nPole, F::IDC_KOD_ODPOVEDNEHO);
    EXPECT_EQ(m.m_nIdMisto, idMisto);
    EXPECT_EQ(m.m_nIdLide, -1);
    EXPECT_TRUE(m.m_strKodOdpovedneho.empty());
}

TEST_F(NovyMajetekTest, StoreTakesTheCounterAsKeyAndSetsTheRoomsEmployee) {
    const int32_t idJiny = reg.AddLide("EV", W("Eva"), W("Malá"));
    // A known start for the counter: the first asset must get key 41 and leave 42, the second must
    // get 42 and leave 43.
    Db().Execute("UPDATE IDS SET ID_INVC_FIRSTFREE = 41");
    const std::string lide = Obsah(Db(), "LIDE"), skupiny = Obsah(Db(), "SKUPINA");
    CHistorieZaznamu historie;
    struct Pripad {
        const char* invc;
        int32_t idLide;
        int32_t klic;
    } pripady[] = {{"INV-001", idJiny, 41}, {"INV-002", idLide, 42}};
    // The first asset goes to Eva and the second to Jan, so the room's employee has to be
    // rewritten twice: from Jan to Eva and back.
    for (const Pripad& p : pripady) {
        NovyMajetek m = Vyplneny();
        m.m_strInvc = p.invc;
        m.m_nIdLide = p.idLide;
        // Validation has to run before the store: it fills m_dCena and m_nDatum, while the form
        // starts out with price and date as text only.
        ASSERT_EQ(novy::ZkontrolujUdaje(m).nChyba, 0u);
        const VysledekAkce v = novy::UlozMajetek(&Db(), m, historie);
        ASSERT_EQ(v.nChyba, 0u) << p.invc;
        EXPECT_FALSE(v.bKonec);
        const std::string kde = "FROM VECI WHERE ID_VECI_VECI=" + std::to_string(p.klic);
        Statement st(
            Db().Handle(),
            "SELECT INVC, CENA, NAZEV, DATUM_PORIZENI, DATUM_VYRAZENI, ID_MISTO_VECI, ID_LIDE_VECI, NABYTI, "
            "ID_SKUPINA_VECI, POZNAMKA, VYRAZENO " +
                kde);
        ASSERT_TRUE(st.Step()) << p.invc;
        // SQLite owns the returned bytes and drops them when the statement moves on or ends, so
        // they are copied into a wxString at once.
        auto text = [&](int i) {
            return wxString::FromUTF8(reinterpret_cast<const char*>(sqlite3_column_text(st.Get(), i)));
        };
        EXPECT_EQ(text(0), p.invc);
        EXPECT_DOUBLE_EQ(sqlite3_column_double(st.Get(), 1), 1500.0);
        EXPECT_EQ(text(2), W("Psací stůl"));
        EXPECT_EQ(sqlite3_column_int(st.Get(), 3), 20240305);
        EXPECT_EQ(sqlite3_column_int(st.Get(), 4), -1);
        EXPECT_EQ(sqlite3_column_int(st.Get(), 5), idMisto);
        EXPECT_EQ(sqlite3_column_int(st.Get(), 6), p.idLide);
        EXPECT_EQ(text(7), W("nákup"));
        EXPECT_EQ(sqlite3_column_int(st.Get(), 8), idSkupina);
        EXPECT_EQ(text(9), W("dubový"));
        EXPECT_EQ(sqlite3_column_int(st.Get(), 10), 0);
        EXPECT_EQ(Cislo(Db(), "SELECT ID_INVC_FIRSTFREE FROM IDS"), p.klic + 1);
        EXPECT_EQ(
            Cislo(Db(), "SELECT ID_LIDE_MISTO FROM MISTO WHERE ID_MISTO_MISTO=" + std::to_string(idMisto)),
            p.idLide);
    }
    EXPECT_EQ(Cislo(Db(), "SELECT COUNT(*) FROM VECI"), 2);
    EXPECT_EQ(Obsah(Db(), "LIDE"), lide);
    EXPECT_EQ(Obsah(Db(), "SKUPINA"), skupiny);
    EXPECT_FALSE(Db().InTransaction());

    // The history holds the last one, price with two decimals, date padded.
    const struct {
        // Slots 7, 9 and 11 carry the keys of group, room and employee with their texts; the
        // others have no key. The values are those of INV-002, so the second store replaced the
        // first.
        int slot;
        const char* text;
        int32_t klic;
    } sloty[] = {{1, "INV-002", -1},
                 {2, "Psací stůl", -1},
                 {3, "nákup", -1},
                 {4, "dubový", -1},
                 {5, "1500.00", -1},
                 {6, " 5. 3.2024", -1},
                 {7, "Nábytek", idSkupina},
                 {8, "Stoly a židle", -1},
                 {9, "Kancelář 12", idMisto},
                 {10, "", -1},
                 {11, "JN", idLide},
                 {12, "Jan Novák", -1}};
    EXPECT_TRUE(historie.JeNastavena());
    for (const auto& s : sloty) {
        wxString text;
        // Starts at -1, so a slot without a key gives the same result whether Vrat writes -1 or
        // leaves the variable alone.
        int32_t klic = -1;
        historie.Vrat(s.slot, text, &klic);
        EXPECT_EQ(text, W(s.text)) << s.slot;
        EXPECT_EQ(klic, s.klic) << s.slot;
    }
}

// Negative zero equals zero in a comparison but keeps its sign, and C formatting with two decimals
// prints it as -0.00. The test therefore compares texts: a plain comparison of numbers would not
// notice the sign.
TEST_F(NovyMajetekTest, APriceOfMinusZeroIsStoredAndComesBackFromTheHistoryAsZero) {
    const char* ceny[] = {"-0", "-0,00", " -.0 "};
    for (const char* cena : ceny) {
        SCOPED_TRACE(cena);
        NovyMajetek m = Vyplneny();
        // The price text makes each inventory number different, as a repeated one would be
        // refused.
        m.m_strInvc = wxString("INV-0") + cena;
        m.m_strCena = cena;
        ASSERT_EQ(novy::ZkontrolujUdaje(m).nChyba, 0u);
        CHistorieZaznamu historie;
        ASSERT_EQ(novy::UlozMajetek(&Db(), m, historie).nChyba, 0u);
        // Uses the number from the form, as the validation has trimmed it: the last one was typed
        // with a space at its end.
        Statement st(Db().Handle(),
                     "SELECT printf('%.2f', CENA) FROM VECI WHERE INVC='" + m.m_strInvc.utf8_string() + "'");
        ASSERT_TRUE(st.Step());
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st.Get(), 0)), "0.00");
        // The next asset typed from the history gets the price as the register holds it.
        NovyMajetek dalsi;
        novy::VlozHistoriiZaznamu(dalsi, historie);
        EXPECT_EQ(dalsi.m_strCena, "0.00");
    }
}

// A taken number is refused with 46 when its asset is discarded and 47 when it is live. The
// letters are Ž and ř because SQLite's own NOCASE folds only ASCII, so ž-001 is recognised as
// Ž-001 only if the comparison goes beyond that.
TEST_F(NovyMajetekTest, InventoryNumberOfAnotherAssetIsRefusedInAnyLetterCase) {
    reg.AddVec(W("Ž-001"), W("Starý stůl"), 10, idSkupina, idMisto, idLide);
    Db().Execute(
        W("UPDATE VECI SET VYRAZENO=1, DATUM_VYRAZENI=20240101, ID_MISTO_VECI=-1, ID_LIDE_VECI=-1 "
          "WHERE INVC='Ž-001'"));
    reg.AddVec(W("ř-002"), W("Židle"), 10, idSkupina, idMisto, idLide);
    const std::string veci = Obsah(Db(), "VECI"), mista = Obsah(Db(), "MISTO");
    struct Pripad {
        const char* invc;
        uint32_t nChyba;
    } pripady[] = {{"Ž-001", 46}, {"ž-001", 46}, {"ř-002", 47}, {"Ř-002", 47}};
    for (const Pripad& p : pripady) {
        NovyMajetek m = Vyplneny();
        m.m_strInvc = W(p.invc);
        m.m_nIdLide = reg.AddLide(W(p.invc), W("X"), W("Y"));  // a store would change the room's employee
        // Read after AddLide, which may move a counter itself; from here on a changed row would
        // mean that a refused store used up a key.
        const std::string idsPred = Obsah(Db(), "IDS");
        ASSERT_EQ(novy::ZkontrolujUdaje(m).nChyba, 0u);
        CHistorieZaznamu historie;
        const VysledekAkce v = novy::UlozMajetek(&Db(), m, historie);
        EXPECT_EQ(v.nChyba, p.nChyba) << p.invc;
        EXPECT_EQ(v.nPole, F::IDC_INVC) << p.invc;
        EXPECT_FALSE(v.bKonec) << p.invc << ": the form keeps its contents";
        EXPECT_EQ(Obsah(Db(), "VECI"), veci) << p.invc;
        EXPECT_EQ(Obsah(Db(), "MISTO"), mista) << p.invc;
        EXPECT_EQ(Obsah(Db(), "IDS"), idsPred) << p.invc;
        EXPECT_FALSE(historie.JeNastavena());
    }
}

// The store must work as one transaction, so a failure at a late step undoes the ones before it;
// the trigger on MISTO is the hard case, as the asset is already in VECI by then. A failed store
// gives 33, or 32 when the room no longer exists, and sets bKonec, where a duplicate number leaves
// it false.
TEST_F(NovyMajetekTest, FailedStoreChangesNothingAndClearsTheForm) {
    struct Pripad {
        const char* co;
        const char* pred;  // makes the store fail
        const char* po;    // puts the register back
        uint32_t nChyba;
    } pripady[] = {
        {"the row cannot be inserted",
         "CREATE TRIGGER t BEFORE INSERT ON VECI BEGIN SELECT RAISE(ABORT, 'disk'); END", "DROP TRIGGER t",
         33},
        {"the counter cannot be written",
         "CREATE TRIGGER t BEFORE UPDATE ON IDS BEGIN SELECT RAISE(ABORT, 'disk'); END", "DROP TRIGGER t",
         33},
        {"the room cannot be written, after the asset was",
         "CREATE TRIGGER t BEFORE UPDATE ON MISTO BEGIN SELECT RAISE(ABORT, 'disk'); END", "DROP TRIGGER t",
         33},
        {"no counter row", "CREATE TABLE IDS_X AS SELECT * FROM IDS; DELETE FROM IDS",
         "INSERT INTO IDS SELECT * FROM IDS_X; DROP TABLE IDS_X", 33},
        {"the counter is damaged",
         "CREATE TABLE IDS_X AS SELECT * FROM IDS; UPDATE IDS SET ID_INVC_FIRSTFREE = NULL",
         "DELETE FROM IDS; INSERT INTO IDS SELECT * FROM IDS_X; DROP TABLE IDS_X", 33},
        {"the room is gone", "CREATE TABLE M_X AS SELECT * FROM MISTO; DELETE FROM MISTO",
         "INSERT INTO MISTO SELECT * FROM M_X; DROP TABLE M_X", 32},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        NovyMajetek m = Vyplneny();
        // Another employee, so that the store has the room's row to rewrite.
        m.m_nIdLide = reg.AddLide("EV", W("Eva"), W("Malá"));
        const std::string veci = Obsah(Db(), "VECI"), mista = Obsah(Db(), "MISTO");
        ASSERT_EQ(novy::ZkontrolujUdaje(m).nChyba, 0u);
        // Taken before p.pred, as two of the cases damage IDS themselves; p.po brings back the
        // state compared here.
        const std::string idsPred = Obsah(Db(), "IDS");
        Db().Execute(p.pred);
        CHistorieZaznamu historie;
        const VysledekAkce v = novy::UlozMajetek(&Db(), m, historie);
        // Asked before the repair, because a transaction left open would draw the statements of
        // p.po into it.
        EXPECT_FALSE(Db().InTransaction());
        Db().Execute(p.po);
        EXPECT_EQ(v.nChyba, p.nChyba);
        EXPECT_TRUE(v.bKonec);
        EXPECT_EQ(Obsah(Db(), "VECI"), veci);
        EXPECT_EQ(Obsah(Db(), "IDS"), idsPred);
        EXPECT_EQ(Obsah(Db(), "MISTO"), mista);
        EXPECT_FALSE(historie.JeNastavena());
    }
    // And the register still takes the asset afterwards.
    NovyMajetek m = Vyplneny();
    // A trigger or an open transaction left over from the failed stores would show up here.
    ASSERT_EQ(novy::ZkontrolujUdaje(m).nChyba, 0u);
    CHistorieZaznamu historie;
    EXPECT_EQ(novy::UlozMajetek(&Db(), m, historie).nChyba, 0u);
}

TEST_F(NovyMajetekTest, HiddenRoomStillTakesTheAsset) {
    // This is the case of a room hidden while the form was open: the form already holds its key,
    // and the store goes by that key. Visibility counts in the look-up only.
    Db().Execute("UPDATE MISTO SET UKAZOVAT=0");
    NovyMajetek m = Vyplneny();
    ASSERT_EQ(novy::ZkontrolujUdaje(m).nChyba, 0u);
    CHistorieZaznamu historie;
    EXPECT_EQ(novy::UlozMajetek(&Db(), m, historie).nChyba, 0u);
    EXPECT_EQ(Cislo(Db(), "SELECT COUNT(*) FROM VECI WHERE ID_MISTO_VECI=" + std::to_string(idMisto)), 1);
}

// These functions work on the form alone, with no database, so a plain TEST is enough. Each gets
// the key of the row that changed in a code list and returns whether the form was touched:
// ZmenaSkupiny with 3 rewrites group S to S2, with 9 it does nothing and returns false.
TEST(NovyMajetekVysledkyCiselniku, OnlyTheFormsOwnRowIsChangedOrForgotten) {
    auto vyplneny = [] {
        NovyMajetek m;
        // Keys 3, 4 and 5 differ, so a function that compares or clears the wrong part is caught.
        m.m_strSkupina = "S", m.m_strPopisSkupiny = "s", m.m_nIdSkupina = 3;
        m.m_strMistnost = "M", m.m_strPopisMistnosti = "m", m.m_nIdMisto = 4;
        m.m_strKodOdpovedneho = "K", m.m_strJmenoOdpovedneho = "J P", m.m_nIdLide = 5;
        return m;
    };
    struct Pripad {
        const char* co;
        std::function<bool(NovyMajetek&)> akce;
        bool zmena;
        // Listed for unchanged parts too, so a change that spills over into another part fails the
        // case.
        const char *skupina, *popisSkupiny, *mistnost, *kod, *jmeno;
        int32_t idSkupina, idMisto, idLide;
    } pripady[] = {
        {"own group renamed", [](NovyMajetek& m) { return novy::ZmenaSkupiny(m, 3, "S2", "s2"); }, true, "S2",
         "s2", "M", "K", "J P", 3, 4, 5},
        {"other group renamed", [](NovyMajetek& m) { return novy::ZmenaSkupiny(m, 9, "S2", "s2"); }, false,
         "S", "s", "M", "K", "J P", 3, 4, 5},
        {"own room renamed", [](NovyMajetek& m) { return novy::ZmenaMistnosti(m, 4, "M2", "m2"); }, true, "S",
         "s", "M2", "K", "J P", 3, 4, 5},
        {"own employee renamed",
         [](NovyMajetek& m) { return novy::ZmenaZamestnance(m, 5, "K2", W("Jan"), W("Novák")); }, true, "S",
         "s", "M", "K2", "Jan Novák", 3, 4, 5},
        {"own group hidden", [](NovyMajetek& m) { return novy::OdstraneniSkupiny(m, 3); }, true, "", "", "M",
         "K", "J P", -1, 4, 5},
        {"other group hidden", [](NovyMajetek& m) { return novy::OdstraneniSkupiny(m, 7); }, false, "S", "s",
         "M", "K", "J P", 3, 4, 5},
        {"own room hidden", [](NovyMajetek& m) { return novy::OdstraneniMistnosti(m, 4); }, true, "S", "s",
         "", "K", "J P", 3, -1, 5},
        {"own employee hidden", [](NovyMajetek& m) { return novy::OdstraneniZamestnance(m, 5); }, true, "S",
         "s", "M", "", "", 3, 4, -1},
        {"own room's responsibility",
         [](NovyMajetek& m) { return novy::OdpovednostMistnosti(m, 4, 8, "K8", W("Jméno Osm")); }, true, "S",
         "s", "M", "K8", "Jméno Osm", 3, 4, 8},
        {"other room's responsibility",
         [](NovyMajetek& m) { return novy::OdpovednostMistnosti(m, 6, 8, "K8", W("Jméno Osm")); }, false, "S",
         "s", "M", "K", "J P", 3, 4, 5},
        {"own employee replaced",
         [](NovyMajetek& m) { return novy::NahradaOdpovednosti(m, 5, 8, "K8", W("Jméno Osm")); }, true, "S",
         "s", "M", "K8", "Jméno Osm", 3, 4, 8},
        {"other employee replaced",
         [](NovyMajetek& m) { return novy::NahradaOdpovednosti(m, 2, 8, "K8", W("Jméno Osm")); }, false, "S",
         "s", "M", "K", "J P", 3, 4, 5},
    };
    for (const Pripad& p : pripady) {
        NovyMajetek m = vyplneny();
        EXPECT_EQ(p.akce(m), p.zmena) << p.co;
        EXPECT_EQ(m.m_strSkupina, W(p.skupina)) << p.co;
        EXPECT_EQ(m.m_strPopisSkupiny, W(p.popisSkupiny)) << p.co;
        EXPECT_EQ(m.m_strMistnost, W(p.mistnost)) << p.co;
        EXPECT_EQ(m.m_strKodOdpovedneho, W(p.kod)) << p.co;
        EXPECT_EQ(m.m_strJmenoOdpovedneho, W(p.jmeno)) << p.co;
        EXPECT_EQ(m.m_nIdSkupina, p.idSkupina) << p.co;
        EXPECT_EQ(m.m_nIdMisto, p.idMisto) << p.co;
        EXPECT_EQ(m.m_nIdLide, p.idLide) << p.co;
    }
    // An unresolved part is never taken for the hidden one.
    NovyMajetek prazdny;
    // The unresolved key is -1 as well, so a bare comparison would match it and report a change;
    // the functions must rule -1 out.
    EXPECT_FALSE(novy::OdstraneniSkupiny(prazdny, -1));
    EXPECT_FALSE(novy::OdpovednostMistnosti(prazdny, -1, 8, "K8", "J"));
    EXPECT_FALSE(novy::NahradaOdpovednosti(prazdny, -1, 8, "K8", "J"));
}
