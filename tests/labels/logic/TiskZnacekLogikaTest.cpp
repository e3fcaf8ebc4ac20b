// The inventory-marks dialog's decisions without a window, on a real register and label database built
// by the tools' code: what a load lists and names, what adding to the print list keeps, and the reads and
// writes of the label database with their failures.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "../StitkyRegistr.h"
#include "TestRegister.h"
#include "data/LabelSchema.h"
#include "labels/TypyStitku.h"
#include "labels/ZnackyLogika.h"

namespace {

// wxString's implicit conversion from char* follows the current locale, so names with Czech
// letters go through FromUTF8 explicitly; plain ASCII literals can do without it.
wxString W(const char* s) {
    return wxString::FromUTF8(s);
}

// Reads one column through TextZnacky rather than from the stored fields, so a comparison covers
// the order of the rows and the lookup of keys in nazvy at the same time.
std::vector<wxString> Sloupec(const std::vector<PolozkaTisku>& polozky, long nSloupec,
                              const NazvyZnacek& nazvy) {
    std::vector<wxString> texty;
    for (const PolozkaTisku& p : polozky) texty.push_back(TextZnacky(p, nSloupec, nazvy));
    return texty;
}

class TiskZnacekLogika : public ::testing::Test {
protected:
    TiskZnacekLogika() { m_stitky.Open(wxString::FromUTF8(m_reg.LabelsPath()), LabelTables()); }

    Database& Db() { return m_reg.Db(); }
    // Makes the given action on the table abort, to stand for a write the disk refuses. The
    // trigger's name is fixed, so a second call on the same database needs the first trigger
    // dropped.
    void Selze(Database& db, const std::string& akce, const std::string& tabulka) {
        db.Execute(wxString::FromUTF8("CREATE TRIGGER selhani BEFORE " + akce + " ON " + tabulka +
                                      " BEGIN SELECT RAISE(ABORT, 'disk plny'); END"));
    }
    // Gives the first column of the first row, or -1 when there is no row. Use it for values that
    // cannot be -1 themselves, such as counts and flags.
    int64_t Cislo(Database& db, const std::string& sql) {
        Statement st(db.Handle(), sql.c_str());
        return st.Step() ? sqlite3_column_int64(st.Get(), 0) : -1;
    }

    // The order of these two members matters at the end of a test: members are destroyed in
    // reverse, so the connection in m_stitky goes before the register that supplied its path.
    TestRegister m_reg;
    Database m_stitky;
};

}  // namespace

TEST_F(TiskZnacekLogika, AGroupLoadsItsLiveAssetsAscendingWithHiddenNamesAndNoDiscardedOnes) {
    const int32_t nSkryta = m_reg.AddSkupina(W("Stroje"), "", false);
    const int32_t nJina = m_reg.AddSkupina(W("Nábytek"));
    const int32_t nMisto = m_reg.AddMisto(W("Dílna"), -1, false);
    const int32_t nLide = m_reg.AddLide("K7", "Eva", W("Malá"), false);
    // B-2 goes in before A-1, so an ascending list cannot come from the order of insertion alone.
    m_reg.AddVec("B-2", W("Soustruh"), 10, nSkryta, nMisto, nLide);
    m_reg.AddVec("A-1", W("Vrtačka"), 10, nSkryta, nMisto, nLide);
    const int32_t nVyrazena = m_reg.AddVec("A-0", W("Pila"), 10, nSkryta, nMisto, nLide);
    m_reg.AddVec("C-3", W("Židle"), 10, nJina, nMisto, nLide);
    // The discarded A-0 shares group, room and employee with the others and would sort first, so a
    // load that let it through would show it at the head of every column below.
    Db().Execute(wxString::Format("UPDATE VECI SET VYRAZENO = 1 WHERE ID_VECI_VECI = %d", nVyrazena));

    NazvyZnacek nazvy;
    std::vector<PolozkaTisku> polozky;
    ASSERT_TRUE(NaplnZnacky(&Db(), DotazZnacek(REZIM_SKUPINA, nSkryta), nazvy, polozky).Ok());
    EXPECT_EQ(Sloupec(polozky, 0, nazvy), (std::vector<wxString>{"A-1", "B-2"}));
    EXPECT_EQ(Sloupec(polozky, 1, nazvy), (std::vector<wxString>{W("Vrtačka"), W("Soustruh")}));
    EXPECT_EQ(Sloupec(polozky, 2, nazvy), (std::vector<wxString>{"Stroje", "Stroje"}));
    EXPECT_EQ(Sloupec(polozky, 3, nazvy), (std::vector<wxString>{W("Dílna"), W("Dílna")}));
    EXPECT_EQ(Sloupec(polozky, 4, nazvy), (std::vector<wxString>{"K7", "K7"}));

    // The same room and employee by their own loads; the acquisition dates count at both ends.
    Db().Execute("UPDATE VECI SET DATUM_PORIZENI = 20240301 WHERE INVC = 'A-1'");
    // Dates are whole numbers in year, month, day order, so comparing numbers compares days. For
    // the period 20240301 to 20240331, A-1 lies on the first day and C-3 on the last, and both
    // count; B-2 on 20240401 is one day too late.
    Db().Execute("UPDATE VECI SET DATUM_PORIZENI = 20240331 WHERE INVC = 'C-3'");
    Db().Execute("UPDATE VECI SET DATUM_PORIZENI = 20240401 WHERE INVC = 'B-2'");
    struct Pripad {
        wxString strDotaz;
        std::vector<wxString> invc;
    } pripady[] = {
        {DotazZnacek(REZIM_MISTNOST, nMisto), {"A-1", "B-2", "C-3"}},
        {DotazZnacek(REZIM_ZAMESTNANEC, nLide), {"A-1", "B-2", "C-3"}},
        {DotazZnacek(REZIM_OBDOBI, 20240301, 20240331), {"A-1", "C-3"}},
        {DotazZnacek(REZIM_SKUPINA, nJina + 100), {}},
    };
    // The rows and names of the previous load are passed in again uncleared, so a load that
    // appended would fail here. The last case asks for a group key that does not exist: that is a
    // success with no rows, not an error.
    for (const Pripad& p : pripady) {
        ASSERT_TRUE(NaplnZnacky(&Db(), p.strDotaz, nazvy, polozky).Ok()) << p.strDotaz;
        EXPECT_EQ(Sloupec(polozky, 0, nazvy), p.invc) << p.strDotaz;
    }
}

TEST_F(TiskZnacekLogika, AFailedLoadEmptiesTheRowsAndTheNames) {
    const int32_t nSkupina = m_reg.AddSkupina(W("Nábytek"));
    const int32_t nMisto = m_reg.AddMisto(W("Sklad"));
    const int32_t nLide = m_reg.AddLide("K1");
    m_reg.AddVec("A-1", W("Stůl"), 10, nSkupina, nMisto, nLide);
    const int32_t nVadna = m_reg.AddVec("A-2", W("Skříň"), 10, nSkupina, nMisto, nLide);
    // A key that points to no row gives 89, while a value of the wrong kind gives 90. The text 'x'
    // can get into a key column because SQLite does not enforce column types in ordinary tables.
    struct Pripad {
        const char* szPopis;
        wxString strOprava;
        uint32_t nChyba;
    } pripady[] = {
        {"a room that is not there",
         wxString::Format("UPDATE VECI SET ID_MISTO_VECI = 999 WHERE ID_VECI_VECI = %d", nVadna), 89},
        {"an employee that is not there",
         wxString::Format("UPDATE VECI SET ID_LIDE_VECI = 999 WHERE ID_VECI_VECI = %d", nVadna), 89},
        {"a group key the register cannot read",
         wxString::Format("UPDATE VECI SET ID_SKUPINA_VECI = 'x' WHERE ID_VECI_VECI = %d", nVadna), 90},
    };
    for (const Pripad& p : pripady) {
        Db().Execute(p.strOprava);
        NazvyZnacek nazvy;
        // A leftover name and three blank rows go in beforehand; without them, empty results could
        // just mean that the load failed before it filled anything.
        nazvy.skupiny[77] = CNazevId{"Z minula", 77};
        std::vector<PolozkaTisku> polozky(3);
        // A load by group would pass over the row whose group key is 'x', so this query takes all
        // assets that are not discarded. Descending order puts the spoilt A-2 ahead of A-1.
        const VysledekAkce v = NaplnZnacky(
            &Db(), "SELECT * FROM VECI WHERE NOT VECI.VYRAZENO ORDER BY VECI.INVC DESC", nazvy, polozky);
        EXPECT_EQ(v.nChyba, p.nChyba) << p.szPopis;
        EXPECT_TRUE(polozky.empty()) << p.szPopis;
        EXPECT_TRUE(nazvy.skupiny.empty() && nazvy.mistnosti.empty() && nazvy.zamestnanci.empty())
            << p.szPopis;
        // Puts all three keys back so that the next case has a single fault. If room 999 stayed,
        // the employee case would get its 89 from the room and prove nothing.
        Db().Execute(
            wxString::Format("UPDATE VECI SET ID_SKUPINA_VECI = %d, ID_MISTO_VECI = %d, ID_LIDE_VECI = %d "
                             "WHERE ID_VECI_VECI = %d",
                             nSkupina, nMisto, nLide, nVadna));
    }
}

TEST_F(TiskZnacekLogika, ALongLoadAsksForARepaintAfterEveryThousandRows) {
    const int32_t nSkupina = m_reg.AddSkupina(W("Nábytek"));
    const int32_t nMisto = m_reg.AddMisto("Sklad");
    const int32_t nLide = m_reg.AddLide("K1");
    // One recursive statement makes 2500 assets with keys 101 to 2600. The values are given by
    // position, so they must follow the column order of VECI. The doubled percent sign survives
    // wxString::Format as one for SQLite's printf, whose zero padding makes text order equal to
    // number order.
    Db().Execute(
        wxString::Format("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2500) "
                         "INSERT INTO VECI SELECT 100 + i, printf('I-%%05d', i), 1, 'Stul', 20240101, -1, "
                         "%d, %d, '', %d, NULL, 0 "
                         "FROM n",
                         nMisto, nLide, nSkupina));
    NazvyZnacek nazvy;
    std::vector<PolozkaTisku> polozky;
    int nPrekresleni = 0;
    ASSERT_TRUE(NaplnZnacky(&Db(), DotazZnacek(REZIM_SKUPINA, nSkupina), nazvy, polozky, [&] {
                    ++nPrekresleni;
                }).Ok());
    EXPECT_EQ(polozky.size(), 2500u);
    // 2500 rows cross a full thousand twice, at 1000 and at 2000; the remaining 500 bring no call
    // of their own.
    EXPECT_EQ(nPrekresleni, 2);
    EXPECT_EQ(polozky.front().strInvc, "I-00001");
}

TEST_F(TiskZnacekLogika, AddingTheSameRowsTwiceKeepsEachAssetOnceInTheOrderAdded) {
    std::vector<PolozkaTisku> zdroj;
    // The last field is the asset's key and repeats the number in the label, so positions 0 to 3
    // in zdroj hold the keys 5, 3, 9 and 1.
    for (int i : {5, 3, 9, 1}) zdroj.push_back({wxString::Format("I-%d", i), "Stul", 1, 2, 3, i});
    std::vector<PolozkaTisku> tisk{{"I-9", "Stul", 1, 2, 3, 9}};
    // The key set is built once from the list and then handed to each call, which has to keep the
    // two in step; the last check compares it with a set built afresh.
    std::unordered_set<int32_t> klice = KliceTisku(tisk);

    // The list starts with 9. Positions 0, 2 and 3 offer 5, 9 and 1, of which 9 is already there,
    // giving 9, 5, 1. The second call offers all four and adds just 3 at the end, and the pair of
    // sevens below adds one 7.
    ASSERT_TRUE(PridejDoTisku(zdroj, {0, 2, 3}, tisk, klice).Ok());
    ASSERT_TRUE(PridejDoTisku(zdroj, {0, 1, 2, 3}, tisk, klice).Ok());
    // The same asset twice in one selection (two loads' rows) still goes in once.
    std::vector<PolozkaTisku> dvakrat{{"I-7", "", 1, 2, 3, 7}, {"I-7", "", 1, 2, 3, 7}};
    ASSERT_TRUE(PridejDoTisku(dvakrat, {0, 1}, tisk, klice).Ok());
    std::vector<int32_t> poradi;
    for (const PolozkaTisku& p : tisk) poradi.push_back(p.nIdVeci);
    EXPECT_EQ(poradi, (std::vector<int32_t>{9, 5, 1, 3, 7}));
    EXPECT_EQ(klice, KliceTisku(tisk));
}

TEST_F(TiskZnacekLogika, TheColumnsSortInCzechOrder) {
    NazvyZnacek nazvy;
    // In Czech, Č is a letter after C, and Ch is one after H. Comparing by code points would give
    // Chata, Cukr, Hory, Čistící, and comparing by key would put Čistící first, so neither can
    // pass for the expected order.
    nazvy.skupiny = {{1, {W("Čistící"), 1}}, {2, {"Cukr", 2}}, {3, {"Hory", 3}}, {4, {"Chata", 4}}};
    std::vector<PolozkaTisku> polozky;
    // Room and employee are -1 and have no names in nazvy, as the comparison by column 2 needs
    // just the group.
    for (int32_t i : {3, 4, 1, 2}) polozky.push_back({"I", "N", i, -1, -1, i});
    std::stable_sort(polozky.begin(), polozky.end(), [&](const PolozkaTisku& a, const PolozkaTisku& b) {
        return PorovnejZnacky(a, b, 2, nazvy) < 0;
    });
    EXPECT_EQ(Sloupec(polozky, 2, nazvy), (std::vector<wxString>{"Cukr", W("Čistící"), "Hory", "Chata"}));
}

TEST_F(TiskZnacekLogika, AnEmptyCalibrationTableIsADatabaseError) {
    KalibraceZnacek k;
    ASSERT_TRUE(NactiKalibraciZnacek(&m_stitky, k).Ok());
    // Not being calibrated is a normal state that loads successfully from the row of a new
    // database; what counts as an error below is the missing row.
    EXPECT_FALSE(k.bKalibrovano);
    EXPECT_EQ(k.dX, 20);
    m_stitky.Execute("DELETE FROM KALIBRACE");
    const VysledekAkce v = NactiKalibraciZnacek(&m_stitky, k);
    EXPECT_EQ(v.nChyba, 90u);
    EXPECT_TRUE(v.bKonec);
}

TEST_F(TiskZnacekLogika, HidingATypeOrStyleTakesItOutOfTheOffersOnce) {
    PridejTyp(m_stitky, 1, "A4 3x8");
    PridejTyp(m_stitky, 2, "Skryty", 3, 8, false);
    PridejTyp(m_stitky, 3, "Obalky");
    PridejStyl(m_stitky, 4, "Firma");
    PridejStyl(m_stitky, 5, W("Šedý"));

    std::vector<NazevStitku> nabidka;
    // Captures nabidka by reference, so each call gives the keys of the latest read.
    auto klice = [&] {
        std::vector<int32_t> k;
        for (const NazevStitku& n : nabidka) k.push_back(n.nKlic);
        return k;
    };
    ASSERT_TRUE(NactiZiveTypy(&m_stitky, nabidka).Ok());
    EXPECT_EQ(klice(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(nabidka[1].strNazev, "Obalky");

    EXPECT_TRUE(SkryjTypStitku(&m_stitky, 1).Ok());
    // Hiding works on a live row alone: type 1, just hidden, and type 2, hidden from the start,
    // both give 89.
    EXPECT_EQ(SkryjTypStitku(&m_stitky, 1).nChyba, 89u) << "no longer live";
    EXPECT_EQ(SkryjTypStitku(&m_stitky, 2).nChyba, 89u);
    ASSERT_TRUE(NactiZiveTypy(&m_stitky, nabidka).Ok());
    EXPECT_EQ(klice(), (std::vector<int32_t>{3}));
    EXPECT_EQ(Cislo(m_stitky, "SELECT COUNT(*) FROM STITKY"), 3) << "the row stays";

    EXPECT_TRUE(SkryjStylStitku(&m_stitky, 5).Ok());
    ASSERT_TRUE(NactiZiveStyly(&m_stitky, nabidka).Ok());
    EXPECT_EQ(klice(), (std::vector<int32_t>{4}));
    // Looks at the connection after successful and refused hides alike, since a transaction left
    // open by either would still show here.
    EXPECT_FALSE(m_stitky.InTransaction());

    // A type the database cannot read: 90, and nothing offered that was not read.
    m_stitky.Execute("UPDATE STITKY SET M = 'x' WHERE ID_STITKY_STITKY = 3");
    // Type 3 is the one live type left, so its unreadable count fails the whole read. The list
    // still held style 4 from the read before, which must not be taken for a type.
    EXPECT_EQ(NactiZiveTypy(&m_stitky, nabidka).nChyba, 90u);
    EXPECT_TRUE(nabidka.empty());

    // A write that fails leaves the row live and no transaction open.
    Selze(m_stitky, "UPDATE", "VZHLED");
    // Style 4 is still live, so the hide gets as far as its UPDATE and fails on the trigger with
    // 90, instead of being refused beforehand with 89.
    const VysledekAkce v = SkryjStylStitku(&m_stitky, 4);
    EXPECT_EQ(v.nChyba, 90u);
    EXPECT_FALSE(m_stitky.InTransaction());
    EXPECT_EQ(Cislo(m_stitky, "SELECT UKAZOVAT FROM VZHLED WHERE ID_VZHLED_VZHLED = 4"), 1);
}

TEST_F(TiskZnacekLogika, TheBlockTakesTheTypeAndStyleHiddenOrNot) {
    // Both rows are created hidden. Unlike the lists of offers, loading into the block does not
    // ask whether a row is live.
    PridejTyp(m_stitky, 1, "A4", 3, 8, false);
    PridejStyl(m_stitky, 2, "Firma", false, wxString('F', 200));
    ParametryTiskuStitku blok;
    ASSERT_TRUE(NactiTypDoBloku(&m_stitky, 1, blok).Ok());
    // Both loads fill the same block and the checks come after the second, so they also show that
    // the style leaves the type's N, M and lengths alone.
    ASSERT_TRUE(NactiStylDoBloku(&m_stitky, 2, blok).Ok());
    EXPECT_EQ(blok.N, 3);
    EXPECT_EQ(blok.M, 8);
    EXPECT_EQ(blok.A, 5);
    EXPECT_EQ(blok.B, 70);
    EXPECT_EQ(blok.C, 1);
    EXPECT_EQ(blok.D, 10);
    EXPECT_EQ(blok.E, 37);
    EXPECT_EQ(blok.F, 2);
    // 1.5 and 2.25 are exact in binary, so these doubles can be compared with EXPECT_EQ.
    EXPECT_EQ(blok.dRamA, 1.5);
    EXPECT_EQ(blok.dRamB, 2.25);
    EXPECT_TRUE(blok.bStinovat);
    EXPECT_FALSE(blok.bVnejsiRam);
    EXPECT_TRUE(blok.bVnitrniRam);
    EXPECT_TRUE(blok.bTiskZahlavi);
    EXPECT_FALSE(blok.bTiskZapati);
    EXPECT_EQ(blok.strZahlavi, "Majetek firmy");
    EXPECT_EQ(blok.strZapati, W("Neodstraňovat"));
    const LogFont& h = blok.lfZahlavi;
    EXPECT_EQ(std::vector<int>({h.lfHeight, h.lfWidth, h.lfEscapement, h.lfOrientation, h.lfWeight,
                                h.lfItalic, h.lfUnderline, h.lfStrikeOut, h.lfCharSet, h.lfOutPrecision,
                                h.lfClipPrecision, h.lfQuality, h.lfPitchAndFamily}),
              (std::vector<int>{120, 1, 2, 3, 700, 1, 0, 1, 238, 4, 5, 6, 34}));
    EXPECT_EQ(h.lfFaceName, wxString('F', 31)) << "a font record holds 31 characters";
    EXPECT_EQ(blok.lfStitek.lfHeight, 90);
    EXPECT_EQ(blok.lfStitek.lfUnderline, true);
    EXPECT_EQ(blok.lfStitek.lfPitchAndFamily, 18);
    EXPECT_EQ(blok.lfStitek.lfFaceName, "Times New Roman");
}

TEST_F(TiskZnacekLogika, ATypeThatCannotLayOutASheetOrIsMissingIsRefused) {
    // Both counts must be at least 1. The pair -1 and -1 is there because its product is 1, so a
    // test of the product alone would let it through; 1 x 1 is the smallest sheet accepted.
    struct Pripad {
        int32_t N, M;
        uint32_t nChyba;
        bool bKonec;
    } pripady[] = {{0, 8, 89, false}, {3, 0, 89, false}, {-1, -1, 89, false}, {1, 1, 0, false}};
    int32_t nKlic = 10;
    for (const Pripad& p : pripady) {
        ++nKlic;
        PridejTyp(m_stitky, nKlic, wxString::Format("T%d", nKlic), p.N, p.M);
        ParametryTiskuStitku blok;
        const VysledekAkce v = NactiTypDoBloku(&m_stitky, nKlic, blok);
        EXPECT_EQ(v.nChyba, p.nChyba) << p.N << " x " << p.M;
        EXPECT_EQ(v.bKonec, p.bKonec) << p.N << " x " << p.M;
    }
    ParametryTiskuStitku blok;
    // Key 99 is clear of the keys 11 to 14 used above. A missing row gives 90, unlike the 89 for a
    // row that is there but has unusable counts.
    EXPECT_EQ(NactiTypDoBloku(&m_stitky, 99, blok).nChyba, 90u);
    EXPECT_EQ(NactiStylDoBloku(&m_stitky, 99, blok).nChyba, 90u);
}
