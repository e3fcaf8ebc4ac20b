// The label-type decisions on a real label database: the checks in their order, the read of a type,
// the write of a new and an edited one with the key counter, and the failures of both.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../DatabazeStitku.h"
#include "labels/TypyStitku.h"

namespace {

wxString U(const char* s) {
    return wxString::FromUTF8(s);
}

// What a user types for a valid type.
TypStitku Platny() {
    TypStitku t;
    t.m_strA = "7.5";
    t.m_strB = "70";
    // A decimal comma is taken as well as the point used in the other fields; the checks turn this
    // into 2.5.
    t.m_strC = "2,5";
    t.m_strD = "10";
    t.m_strE = "36";
    t.m_strF = "0";
    t.m_strM = "8";
    t.m_strN = "3";
    t.m_strNazev = U("Arch A4 3×8");
    return t;
}

// GoogleTest builds a new fixture object for each test, so the tests below can count on keys
// starting from 1 in a database of their own.
class TypyStitkuTest : public ::testing::Test, public DatabazeStitku {};

// A case is one change to a valid type, so whatever the change leaves alone cannot be the cause of
// a refusal. An nPole of 0 means that no field is at fault.
struct PripadKontroly {
    const char* nazev;
    std::function<void(TypStitku&)> zmena;
    uint32_t nChyba;
    int nPole;
};

TEST_F(TypyStitkuTest, ChecksRefuseTheFirstFieldAtFaultInTheDialogsOrder) {
    // These rows serve the duplicate cases at the end of the table. A hidden type still occupies
    // its name, the comparison ignores case and outer blanks, and the apostrophe has to get
    // through the lookup without ending the SQL text.
    PridejTyp("Skrytý", false);
    PridejTyp("Avery's 2x7");
    const PripadKontroly pripady[] = {
        {"valid", [](TypStitku&) {}, 0, 0},
        {"B = 300 and A = 0 pass",
         [](TypStitku& t) {
             // Both values sit on their limits. B may be up to 300 inclusive but must be above 0,
             // whereas A may be 0 and is refused when negative; the cases below step just past
             // these limits.
             t.m_strB = "300";
             t.m_strA = "0";
         },
         0, 0},
        {"E = 300 passes", [](TypStitku& t) { t.m_strE = "300.00"; }, 0, 0},
        {"B = 300.01", [](TypStitku& t) { t.m_strB = "300.01"; }, 93, typy::IDC_B},
        {"B = 0", [](TypStitku& t) { t.m_strB = "0"; }, 93, typy::IDC_B},
        {"E = 0", [](TypStitku& t) { t.m_strE = "0.00"; }, 93, typy::IDC_E},
        {"E = 301", [](TypStitku& t) { t.m_strE = "301"; }, 93, typy::IDC_E},
        {"negative A", [](TypStitku& t) { t.m_strA = "-0.5"; }, 93, typy::IDC_A},
        {"empty D", [](TypStitku& t) { t.m_strD = ""; }, 93, typy::IDC_D},
        // The lengths go before the counts, and the first length at fault wins.
        {"C and F and M at fault",
         [](TypStitku& t) {
             t.m_strC = "x";
             t.m_strF = "-1";
             t.m_strM = "0";
         },
         93, typy::IDC_C},
        {"M = 0", [](TypStitku& t) { t.m_strM = "0"; }, 93, typy::IDC_M},
        {"M = -1", [](TypStitku& t) { t.m_strM = "-1"; }, 93, typy::IDC_M},
        {"M = x", [](TypStitku& t) { t.m_strM = "x"; }, 93, typy::IDC_M},
        {"M = 2.5", [](TypStitku& t) { t.m_strM = "2.5"; }, 93, typy::IDC_M},
        {"N = 0 with B at fault too",
         [](TypStitku& t) {
             // N is the field reported although B is at fault too, so the test of N comes ahead of
             // that of B.
             t.m_strN = "0";
             t.m_strB = "0";
         },
         93, typy::IDC_N},
        {"N = M = 65536",
         [](TypStitku& t) {
             // Each count looks usable alone, but the product is 2 to the power of 32, which would
             // wrap to 0 in 32 bits.
             t.m_strN = "65536";
             t.m_strM = "65536";
         },
         93, typy::IDC_N},
        {"N x M just fits",
         [](TypStitku& t) {
             // 65535 x 32768 is 2147450880, just under the largest signed 32-bit number,
             // 2147483647; one more in M would give 2147516415 and pass it.
             t.m_strN = "65535";
             t.m_strM = "32768";
         },
         0, 0},
        {"blank name", [](TypStitku& t) { t.m_strNazev = " \t "; }, 93, typy::IDC_NAZEV},
        {"a hidden type's name", [](TypStitku& t) { t.m_strNazev = U(" skrytý "); }, 94, typy::IDC_NAZEV},
        {"a name with an apostrophe", [](TypStitku& t) { t.m_strNazev = "AVERY'S 2X7"; }, 94,
         typy::IDC_NAZEV},
    };
    for (const PripadKontroly& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TypStitku t = Platny();
        p.zmena(t);
        // The key -1 stands for a new type, which is what brings the duplicate test into play.
        const VysledekAkce v = typy::Zkontroluj(&db, -1, t);
        EXPECT_EQ(v.nChyba, p.nChyba);
        EXPECT_EQ(v.nPole, p.nPole);
        // A refused check asks for a correction, so it must not close the dialog.
        EXPECT_FALSE(v.bKonec);
    }
}

TEST_F(TypyStitkuTest, AnEditedTypeMayTakeAnyNameAndANewOneTheCheckedValues) {
    PridejTyp("Skrytý", false);
    const int32_t jiny = PridejTyp("Jiný");
    TypStitku t = Platny();
    t.m_strNazev = U("  Skrytý ");
    // Passing a real key makes this an edit, and an edit skips the duplicate test: the name
    // belongs to another, hidden type and is still accepted.
    EXPECT_EQ(typy::Zkontroluj(&db, jiny, t).nChyba, 0u);
    EXPECT_EQ(t.m_strNazev, U("Skrytý")) << "outer blanks go";
    // Zkontroluj also writes into the type it checks: the trimmed name and the numbers parsed from
    // the typed texts. The tests that save therefore call it before Uloz.
    EXPECT_EQ(t.m_A, 7.5);
    EXPECT_EQ(t.m_C, 2.5);
    EXPECT_EQ(t.m_M, 8);
    EXPECT_EQ(t.m_N, 3);
}

TEST_F(TypyStitkuTest, ANewTypeTakesTheCounterAndLeavesItOneHigher) {
    // The table is empty while the counter says 7, so a key of 7 can come from the counter and not
    // from the highest key in use plus one.
    Execute("UPDATE KALIBRACE SET ID_STITKY_FIRSTFREE = 7");
    TypStitku t = Platny();
    t.m_strNazev = U("  Arch A4 3×8  ");
    ASSERT_EQ(typy::Zkontroluj(&db, -1, t).nChyba, 0u);
    const VysledekAkce v = typy::Uloz(&db, -1, t);
    ASSERT_EQ(v.nChyba, 0u);
    EXPECT_EQ(v.nId, 7);
    EXPECT_EQ(Cislo("SELECT ID_STITKY_FIRSTFREE FROM KALIBRACE"), 8);
    // The styles' counter sits in the same row and must not move along.
    EXPECT_EQ(Cislo("SELECT ID_VZHLED_FIRSTFREE FROM KALIBRACE"), 1);
    // After the six lengths come M, N, the key, the name and the live flag, so the 8 stands before
    // the 3.
    EXPECT_EQ(Obsah("STITKY"), "7.5|70.0|2.5|10.0|36.0|0.0|8|3|7|Arch A4 3×8|1|\n");
}

TEST_F(TypyStitkuTest, AnEditKeepsTheKeyAndTheCounter) {
    const int32_t klic = PridejTyp("Starý");
    PridejTyp("Druhý");
    TypStitku t = Platny();
    ASSERT_EQ(typy::Zkontroluj(&db, klic, t).nChyba, 0u);
    // The other type is recorded before the save, so an UPDATE that reached more rows than the
    // edited one would show.
    const std::string druhy = Obsah("STITKY WHERE NAZEV = 'Druhý'");
    const VysledekAkce v = typy::Uloz(&db, klic, t);
    ASSERT_EQ(v.nChyba, 0u);
    EXPECT_EQ(v.nId, klic);
    EXPECT_EQ(Obsah("STITKY WHERE ID_STITKY_STITKY = " + std::to_string(klic)),
              "7.5|70.0|2.5|10.0|36.0|0.0|8|3|1|Arch A4 3×8|1|\n");
    EXPECT_EQ(Obsah("STITKY WHERE NAZEV = 'Druhý'"), druhy);
    // The two added types took the keys 1 and 2; the edit took none, so 3 is still the next free
    // one.
    EXPECT_EQ(Cislo("SELECT ID_STITKY_FIRSTFREE FROM KALIBRACE"), 3);
}

TEST_F(TypyStitkuTest, AFailedWriteLeavesTypesAndCounterAsTheyWere) {
    const int32_t skryty = PridejTyp("Skrytý", false);
    // pred breaks the database and po repairs it. nKlic is a marker, not always a real key: -1
    // saves a new type, 0 edits the hidden one and 1 the live one.
    const struct {
        const char* co;
        const char* pred;
        const char* po;
        int32_t nKlic;  // 0: the hidden type
        uint32_t nChyba;
    } pripady[] = {
        {"the add fails", "CREATE TRIGGER t BEFORE INSERT ON STITKY BEGIN SELECT RAISE(ABORT, 'disk'); END",
         "DROP TRIGGER t", -1, 90},
        {"the counter's update fails",
         "CREATE TRIGGER t BEFORE UPDATE ON KALIBRACE BEGIN SELECT RAISE(ABORT, 'disk'); END",
         "DROP TRIGGER t", -1, 90},
        {"no calibration row", "CREATE TABLE K_X AS SELECT * FROM KALIBRACE; DELETE FROM KALIBRACE",
         "INSERT INTO KALIBRACE SELECT * FROM K_X; DROP TABLE K_X", -1, 90},
        {"the edited type was hidden", "", "", 0, 89},
        {"the edit fails", "CREATE TRIGGER t BEFORE UPDATE ON STITKY BEGIN SELECT RAISE(ABORT, 'disk'); END",
         "DROP TRIGGER t", 1, 90},
    };
    // Must come right after the hidden type, as the loop takes skryty + 1 for the key of this live
    // one.
    PridejTyp("Živý");
    TypStitku t = Platny();
    ASSERT_EQ(typy::Zkontroluj(&db, -1, t).nChyba, 0u);
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        // Both tables are recorded before the damage and compared after the repair, so a type
        // inserted before the counter's update failed must have been rolled back. The local name
        // typy does not disturb typy::Uloz below, because a name before :: is looked up among
        // namespaces and types, not variables.
        const std::string typy = Obsah("STITKY");
        const std::string kalibrace = Obsah("KALIBRACE");
        Execute(p.pred);
        const VysledekAkce v = typy::Uloz(&db, p.nKlic == 0 ? skryty : p.nKlic == 1 ? skryty + 1 : -1, t);
        Execute(p.po);
        EXPECT_EQ(v.nChyba, p.nChyba);
        // Unlike a refused check, a failed save ends the dialog, whether the type has gone or the
        // database failed.
        EXPECT_TRUE(v.bKonec);
        EXPECT_EQ(Obsah("STITKY"), typy);
        EXPECT_EQ(Obsah("KALIBRACE"), kalibrace);
        EXPECT_FALSE(db.InTransaction());
    }
    // The connection is fine afterwards.
    EXPECT_EQ(typy::Uloz(&db, -1, t).nId, 3);
}

TEST_F(TypyStitkuTest, ReadingShowsALiveTypeAndRefusesAHiddenOne) {
    const int32_t zivy = PridejTyp("Živý");
    const int32_t skryty = PridejTyp("Skrytý", false);
    TypStitku t = typy::NovyTyp();
    // Joins the six lengths to compare them in one go: six times 0.00, and below the two counts as
    // plain 0.
    EXPECT_EQ(t.m_strA + t.m_strB + t.m_strC + t.m_strD + t.m_strE + t.m_strF, "0.000.000.000.000.000.00");
    EXPECT_EQ(t.m_strM + t.m_strN, "00");
    EXPECT_EQ(typy::NactiTyp(&db, -1, t).nChyba, 0u);
    EXPECT_EQ(t.m_strA, "0.00") << "a new type reads nothing";

    ASSERT_EQ(typy::NactiTyp(&db, zivy, t).nChyba, 0u);
    EXPECT_EQ(t.m_strA, "10.00");
    EXPECT_EQ(t.m_strB, "70.00");
    EXPECT_EQ(t.m_strD, "12.50");
    EXPECT_EQ(t.m_strM, "8");
    EXPECT_EQ(t.m_strN, "3");
    EXPECT_EQ(t.m_strNazev, U("Živý"));

    VysledekAkce v = typy::NactiTyp(&db, skryty, t);
    EXPECT_EQ(v.nChyba, 89u);
    EXPECT_TRUE(v.bKonec);
    // With the table renamed, a query on it fails outright, which gives 90 where the hidden type
    // gave 89.
    Execute("ALTER TABLE STITKY RENAME TO S_X");
    v = typy::NactiTyp(&db, zivy, t);
    EXPECT_EQ(v.nChyba, 90u);
    EXPECT_TRUE(v.bKonec);
    // The duplicate test fails too: the dialog stays.
    TypStitku n = Platny();
    v = typy::Zkontroluj(&db, -1, n);
    // The same error number as the failed read above, but with bKonec false, so callers must look
    // at both values.
    EXPECT_EQ(v.nChyba, 90u);
    EXPECT_FALSE(v.bKonec);
    Execute("ALTER TABLE S_X RENAME TO STITKY");
}

TEST_F(TypyStitkuTest, ListsOfferTheLiveRowsInTheQuerysOrder) {
    // Added ahead of Arch A and expected ahead of it, which a list sorted by name would reverse.
    const int32_t a = PridejTyp("Štítky B");
    PridejTyp("Skrytý", false);
    const int32_t b = PridejTyp("Arch A");
    const int32_t s = PridejStyl("Školní");
    PridejStyl("Starý", false);
    std::vector<NazevStitku> seznam;
    ASSERT_EQ(NactiZiveTypy(&db, seznam).nChyba, 0u);
    ASSERT_EQ(seznam.size(), 2u);
    EXPECT_EQ(seznam[0].strNazev, U("Štítky B"));
    EXPECT_EQ(seznam[0].nKlic, a);
    EXPECT_EQ(seznam[1].nKlic, b);
    ASSERT_EQ(NactiZiveStyly(&db, seznam).nChyba, 0u);
    ASSERT_EQ(seznam.size(), 1u);
    EXPECT_EQ(seznam[0].nKlic, s);

    // The list still holds the style read above, so the check for emptiness shows that a failed
    // read clears it.
    Execute("ALTER TABLE VZHLED RENAME TO V_X");
    const VysledekAkce v = NactiZiveStyly(&db, seznam);
    EXPECT_EQ(v.nChyba, 90u);
    EXPECT_TRUE(seznam.empty());

    // A live row the database cannot read, after one it can: 90, and the marks dialog's combo is offered
    // nothing rather than a part of the types.
    Execute("UPDATE STITKY SET M = 'x' WHERE ID_STITKY_STITKY = " + std::to_string(b));
    const VysledekAkce w = NactiZiveTypy(&db, seznam);
    EXPECT_EQ(w.nChyba, 90u);
    EXPECT_TRUE(w.bKonec);
    EXPECT_TRUE(seznam.empty());
}

// Lengths come back with two decimals, so 3,456 is rounded to 3.46, and counts as plain whole
// numbers, so 08 becomes 8. Text that is no number for its field stays as typed, such as 2.5 in a
// count, and so does a name that looks like a number. No database is needed, hence TEST without
// the fixture.
TEST(TypyStitku, EnterRewritesNumbersOfTheirField) {
    const struct {
        int nPole;
        const char* pred;
        const char* po;
    } pripady[] = {{typy::IDC_A, "12.5", "12.50"},   {typy::IDC_F, "3,456", "3.46"},
                   {typy::IDC_B, "x", "x"},          {typy::IDC_E, " 7 ", "7.00"},
                   {typy::IDC_M, "08", "8"},         {typy::IDC_N, "2.5", "2.5"},
                   {typy::IDC_NAZEV, "12.5", "12.5"}};
    for (const auto& p : pripady)
        EXPECT_EQ(typy::PrepisCislo(p.nPole, p.pred), p.po) << p.nPole << " " << p.pred;
}

}  // namespace
