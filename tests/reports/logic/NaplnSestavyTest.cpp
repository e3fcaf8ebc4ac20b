// The report fill on a real register: rows, totals and band, the name caches, and every failure it
// reports with what it leaves behind.
#include <gtest/gtest.h>

#include <vector>

#include "SestavaRegistr.h"
#include "reports/NaplnSestavy.h"
#include "reports/RadkySestavy.h"

namespace {

// Rows, totals and name caches are kept as members, so a second Napln within a test works on what
// the first one left. That is how refilling and caching are tested.
class NaplnSestavyTest : public ::testing::Test, public SestavaRegistr {
protected:
    VysledekAkce Napln(const PopisSestavy& popis, const wxString& dotaz) {
        return NaplnSestavu(&Db(), dotaz, popis, jmena, sestava);
    }
    // Texts as the screen shows them. The fourth argument of TextRadkuSestavy, which asks for the
    // paper form, is left at its default.
    std::vector<wxString> Sloupec(int n) const {
        std::vector<wxString> texty;
        for (const PolozkaSestavy& p : sestava.polozky) texty.push_back(TextRadkuSestavy(p, n, jmena));
        return texty;
    }

    JmenaSestavy jmena;
    NaplnenaSestava sestava;
};

TEST_F(NaplnSestavyTest, ValidAssetsInInventoryOrderWithTheirTotalInTheBand) {
    // Entered out of order, so that the ascending rows below cannot come from the order of entry.
    Vec("B-2", 250.5);
    Vec("A-1", 100.0);
    Vyrad(Vec("C-3", 7.0));

    ASSERT_TRUE(Napln(PopisPlatne(), kDotazPlatne).Ok());
    EXPECT_EQ(sestava.strVysledek, L"Nalezeno celkem 2 kusů v hodnotě 350.50 Kč");
    EXPECT_EQ(Sloupec(0), (std::vector<wxString>{"A-1", "B-2"})) << "the descending query shows ascending";
    EXPECT_EQ(sestava.nPlatnych, 2);
    EXPECT_DOUBLE_EQ(sestava.dPlatne, 350.5);
    EXPECT_EQ(sestava.nVyrazenych, 0);

    // The same report is filled again and must be replaced, not extended: three rows, not five.
    ASSERT_TRUE(Napln(PopisVse(), kDotazVse).Ok());
    EXPECT_EQ(sestava.strVysledek,
              L"Platných kusů: 2 v hodnotě 350.50 Kč,  vyřazených kusů: 1 v hodnotě 7.00 Kč");
    EXPECT_EQ(Sloupec(0), (std::vector<wxString>{"A-1", "B-2", "C-3"}));
}

TEST_F(NaplnSestavyTest, BandFollowsTheDescriptorsFlags) {
    const struct {
        bool bPlatne, bVyrazene;
        const char* paticka;
        const char* vysledek;
    } pripady[] = {
        {true, true, "%d | %.2f | %d | %.2f", "3 | 1.50 | 4 | 2.25"},
        {true, false, "%d | %.2f", "3 | 1.50"},
        {false, true, "%d | %.2f", "4 | 2.25"},
        {false, false, "bez %d součtů", "bez %d součtů"},
    };
    // The flags decide which numbers reach the format. For 3, 1.5, 4 and 2.25, both flags pass all
    // four, the valid one alone passes 3 and 1.50, the discarded one alone 4 and 2.25. With
    // neither flag the text is taken as it is, and its %d stays.
    for (const auto& p : pripady) {
        PopisSestavy popis;
        popis.bPlatne = p.bPlatne;
        popis.bVyrazene = p.bVyrazene;
        popis.szPaticka = wxString::FromUTF8(p.paticka);
        EXPECT_EQ(TextVysledku(popis, 3, 1.5, 4, 2.25), wxString::FromUTF8(p.vysledek)) << p.paticka;
    }
}

TEST_F(NaplnSestavyTest, NothingFoundIsAnEmptyReportWithItsOwnBand) {
    Vec("A-1");
    // Finding nothing is a success, not an error. Only the band tells the user about it.
    ASSERT_TRUE(
        Napln(PopisPlatne(), "SELECT * FROM VECI WHERE VECI.CENA > 1000 ORDER BY VECI.INVC DESC").Ok());
    EXPECT_TRUE(sestava.polozky.empty());
    EXPECT_EQ(sestava.strVysledek, L"Nebyl nalezen žádný odpovídající majetek");
}

TEST_F(NaplnSestavyTest, RowTextsOfValidAndDiscardedAssets) {
    // The last argument hides the group from the pickers, while its assets keep referring to it.
    const int32_t idSkryta = reg.AddSkupina(L"Stará skupina", "", false);
    reg.AddVec("A-1", L"Židle", 1234.5, idSkryta, idMisto, idLide, 20240105);
    Vyrad(reg.AddVec("B-2", L"Lampa", 10, idSkupina, idMisto, idLide, 20231120), 20240315);
    ASSERT_TRUE(Napln(PopisVse(), kDotazVse).Ok());
    ASSERT_EQ(sestava.polozky.size(), 2u);

    const struct {
        int sloupec;
        const wchar_t* platna;
        const wchar_t* vyrazena;
    } pripady[] = {
        {0, L"A-1", L"B-2"},
        {1, L"Židle", L"Lampa"},
        {2, L"1234.50", L"10.00"},
        {3, L"Stará skupina", L"Nábytek"},  // a hidden group is still named
        {4, L"Kancelář", L"---"},
        {5, L"Novák Jan", L"---"},
        {6, L" 5. 1.2024", L"20.11.2023"},
        {7, L"---", L"15. 3.2024"},
    };
    // Dates are stored as numbers such as 20240105 and shown with day and month padded by a space
    // to two places, " 5. 1.2024". A discarded asset keeps its group but shows dashes for room and
    // employee, and a valid one shows dashes for the discard date.
    for (const auto& p : pripady) {
        EXPECT_EQ(TextRadkuSestavy(sestava.polozky[0], p.sloupec, jmena), p.platna) << p.sloupec;
        EXPECT_EQ(TextRadkuSestavy(sestava.polozky[1], p.sloupec, jmena), p.vyrazena) << p.sloupec;
    }
    EXPECT_EQ(TextRadkuSestavy(sestava.polozky[0], 5, jmena, true), "K01") << "paper shows the code";
    EXPECT_EQ(TextRadkuSestavy(sestava.polozky[1], 5, jmena, true), "---");
    // The dashes come from these -1 values, which mark what a row does not have.
    EXPECT_EQ(sestava.polozky[1].nIdMisto, -1);
    EXPECT_EQ(sestava.polozky[1].nIdLide, -1);
    EXPECT_EQ(sestava.polozky[0].nVyrazeno, -1);
}

TEST_F(NaplnSestavyTest, NamesAreReadOnceAndKeptUntilAFailedFill) {
    Vec("A-1");
    ASSERT_TRUE(Napln(PopisPlatne(), kDotazPlatne).Ok());
    // Changed behind the back of the caches, so the next fill shows whether the name is read
    // again.
    Db().Execute(L"UPDATE SKUPINA SET NAZEV = 'Stroje'");
    ASSERT_TRUE(Napln(PopisPlatne(), kDotazPlatne).Ok());
    EXPECT_EQ(Sloupec(3), std::vector<wxString>{L"Nábytek"}) << "a refill keeps the name it read first";

    // The unknown column makes the query fail, which is enough to drop the names even though the
    // table of groups is sound.
    ASSERT_FALSE(Napln(PopisPlatne(), "SELECT * FROM VECI WHERE NIC = 1").Ok());
    ASSERT_TRUE(Napln(PopisPlatne(), kDotazPlatne).Ok());
    EXPECT_EQ(Sloupec(3), std::vector<wxString>{"Stroje"}) << "a failed fill emptied the caches";
}

TEST_F(NaplnSestavyTest, FailuresReportTheirCodeAndLeaveNothing) {
    const struct {
        const char* nazev;
        const char* zmena;
        const char* dotaz;
        uint32_t nChyba;
    } pripady[] = {
        {"room row missing", "DELETE FROM MISTO", kDotazPlatne, 78},
        {"employee row missing", "DELETE FROM LIDE", kDotazPlatne, 78},
        {"group row missing", "DELETE FROM SKUPINA", kDotazPlatne, 78},
        {"employees dropped", "DROP TABLE LIDE", kDotazPlatne, 5},
        {"rooms dropped", "DROP TABLE MISTO", kDotazPlatne, 16},
        {"groups dropped", "DROP TABLE SKUPINA", kDotazPlatne, 11},
        {"query fails", "", "SELECT * FROM VECI WHERE NEZNAMY = 1", 79},
        {"a row that cannot be read", "UPDATE VECI SET ID_SKUPINA_VECI = NULL WHERE INVC = 'B-2'",
         kDotazPlatne, 79},
    };
    // The changes damage the register, so each case builds its own.
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        SestavaRegistr r;
        r.Vec("A-1");
        r.Vec("B-2");
        if (*p.zmena) r.Db().Execute(p.zmena);
        JmenaSestavy j;
        // Planted before the fill, so the caches have something to lose even when the fill fails
        // before it reads a name.
        j.skupiny[99] = {99, "Dřívější", ""};
        NaplnenaSestava s;
        const VysledekAkce v = NaplnSestavu(&r.Db(), p.dotaz, PopisPlatne(), j, s);
        EXPECT_EQ(v.nChyba, p.nChyba);
        // One bad row is enough: the sound A-1 is not kept as a partial report.
        EXPECT_TRUE(s.polozky.empty());
        EXPECT_TRUE(s.strVysledek.empty());
        EXPECT_EQ(s.nPlatnych, 0);
        EXPECT_TRUE(j.JePrazdne());
    }
}

TEST_F(NaplnSestavyTest, DiscardedAssetsNeedNoRoomOrEmployee) {
    Vyrad(Vec("A-1"));
    // For a valid asset an absent room or employee row ends the fill with 78. A discarded one
    // shows dashes there, so neither is looked up, and both caches stay empty below.
    Db().Execute("DELETE FROM MISTO");
    Db().Execute("DELETE FROM LIDE");
    ASSERT_TRUE(Napln(PopisVse(), kDotazVse).Ok());
    EXPECT_EQ(sestava.nVyrazenych, 1);
    EXPECT_TRUE(jmena.zamestnanci.empty());
    EXPECT_TRUE(jmena.mistnosti.empty());
}

}  // namespace
