// The report list's order under every sort key, the copy a print takes of its rows, and the widths of
// its columns at a size of the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <random>
#include <vector>

#include "codelists/PolozkaSeznamu.h"
#include "reports/RadkySestavy.h"

namespace {

// Rows built by hand over caches of three employees (two of one name), two groups and two rooms.
class RadkySestavyTest : public ::testing::Test {
protected:
    // Keys run against the alphabet on purpose: group 1 is Židle and group 2 Chladničky, room 1
    // Sklad and room 2 Archiv, so sorting by key instead of name would give a different order.
    // Employees 1 and 2 differ only in key and code.
    void SetUp() override {
        jmena.zamestnanci[1] = {1, "Jan", L"Novák", "K01"};
        jmena.zamestnanci[2] = {2, "Jan", L"Novák", "K02"};
        jmena.zamestnanci[3] = {3, "Eva", L"Čermáková", "K03"};
        jmena.skupiny[1] = {1, L"Židle", ""};
        jmena.skupiny[2] = {2, L"Chladničky", ""};
        jmena.mistnosti[1] = {1, L"Sklad", ""};
        jmena.mistnosti[2] = {2, L"Archiv", ""};
    }
    static PolozkaSestavy Radek(const wxString& invc, const wxString& nazev, double cena, int32_t skupina,
                                int32_t misto, int32_t lide, int32_t porizeno, int32_t vyrazeno = -1) {
        PolozkaSestavy p;
        // Only the length of the number, so rows often share this key; the tests tell rows apart
        // by strInvc.
        p.nIdVeci = static_cast<int32_t>(invc.length());
        p.strInvc = invc;
        p.strNazev = nazev;
        p.dCena = cena;
        p.nIdSkupina = skupina;
        // A discarded row loses its room and employee whatever the caller passed: D1 below is
        // given 2 and 3 but holds -1 and -1.
        p.nIdMisto = vyrazeno == -1 ? misto : -1;
        p.nIdLide = vyrazeno == -1 ? lide : -1;
        p.nPorizeno = porizeno;
        p.nVyrazeno = vyrazeno;
        return p;
    }
    static std::vector<wxString> Invc(const std::vector<PolozkaSestavy>& radky) {
        std::vector<wxString> v;
        for (const PolozkaSestavy& p : radky) v.push_back(p.strInvc);
        return v;
    }
    // Takes the rows by value, so the caller's list keeps its first order and each key is tried on
    // the same input.
    std::vector<wxString> Serazene(std::vector<PolozkaSestavy> radky, int nKlic) {
        long nVybrana = -1;
        SeradRadkySestavy(radky, nKlic, nPosledniSloupec, jmena, nVybrana);
        return Invc(radky);
    }

    JmenaSestavy jmena;
    // The column the list was last sorted by, which orders the groups of a grouped print.
    int nPosledniSloupec = 0;
};

TEST_F(RadkySestavyTest, EveryHeadingSortsByItsColumn) {
    const std::vector<PolozkaSestavy> radky = {
        Radek("b3", L"čaj", 30.0, 1, 1, 1, 20240301),
        Radek("D1", L"Hrnek", 5.5, 2, 2, 3, 20230101, 20240110),
        Radek("a2", L"Chata", 200.0, 2, 2, 3, 20220505),
        Radek("C4", L"cukr", 5.0, 1, 1, 2, 20240301, 20231231),
        Radek("e5", L"hrad", 99.0, 1, 2, 1, 20210101),
    };
    // Ties keep the input order: under key 3 D1 stays before a2, both in Chladničky, and under key
    // 6 b3 stays before C4, both acquired on 20240301. Discarded rows under keys 4 and 5 do not:
    // they go by number, C4 before D1, although D1 was added first.
    const struct {
        int nKlic;
        std::vector<wxString> poradi;
    } pripady[] = {
        {0, {"a2", "b3", "C4", "D1", "e5"}},  // letters before case
        {1, {"C4", "b3", "e5", "D1", "a2"}},  // c, č, h, then ch
        {2, {"C4", "D1", "b3", "e5", "a2"}},
        {3, {"D1", "a2", "b3", "C4", "e5"}},  // Chladničky before Židle
        {4, {"a2", "e5", "b3", "C4", "D1"}},  // valid by room, discarded last by number
        {5, {"a2", "b3", "e5", "C4", "D1"}},  // valid by surname and name, discarded last
        {6, {"e5", "a2", "D1", "b3", "C4"}},
        {7, {"C4", "D1", "a2", "b3", "e5"}},  // discarded first by discard date, then valid by number
    };
    for (const auto& p : pripady) EXPECT_EQ(Serazene(radky, p.nKlic), p.poradi) << "key " << p.nKlic;
}

TEST_F(RadkySestavyTest, TextsCompareAsTheCodeListPickersOrderThem) {
    const wxString texty[] = {L"ch", L"h", L"c", L"č", L"Č", L"i", L"",
                              L"á",  L"a", L"A", L"z", L"ž", L"ř", L"r"};
    // Every text meets every other both ways round, and itself, 196 pairs in all, so swapped
    // arguments and equal texts are covered too.
    for (const wxString& a : texty)
        for (const wxString& b : texty) {
            PolozkaSestavy pa, pb;
            pa.strNazev = a;
            pb.strNazev = b;
            const int r = CompareRadkySestavy(pa, pb, 1, nPosledniSloupec, jmena);
            const int o = PorovnejTexty(a, b);
            // Only the signs are compared, since the two functions may return different
            // magnitudes.
            EXPECT_EQ((r > 0) - (r < 0), (o > 0) - (o < 0)) << a << " / " << b;
        }
}

TEST_F(RadkySestavyTest, EqualRowsKeepTheirOrderAndTheSelectionFollowsItsRow) {
    std::vector<PolozkaSestavy> radky = {
        Radek("x1", "A", 10, 1, 1, 1, 20240101), Radek("x2", "B", 5, 1, 1, 1, 20240101),
        Radek("x3", "C", 10, 1, 1, 1, 20240101), Radek("x4", "D", 5, 1, 1, 1, 20240101)};
    // The selection is an index into the list: 2 is x3, which the sort by price moves to the end,
    // index 3.
    long nVybrana = 2;
    SeradRadkySestavy(radky, 2, nPosledniSloupec, jmena, nVybrana);
    EXPECT_EQ(Invc(radky), (std::vector<wxString>{"x2", "x4", "x1", "x3"}));
    EXPECT_EQ(nVybrana, 3);
    // x2 and x4 both cost 5 and compare as equal, so their order comes from the sort being stable
    // and not from a hidden second key.
    EXPECT_EQ(CompareRadkySestavy(radky[0], radky[1], 2, nPosledniSloupec, jmena), 0);
}

TEST_F(RadkySestavyTest, GroupingKeepsNamesakesApartAndOrdersInsideByTheLastColumn) {
    // Two employees named Jan Novák (keys 1 and 2) with their rows interleaved, and one Čermáková.
    const std::vector<PolozkaSestavy> radky = {
        Radek("n1-b", "B", 30, 1, 1, 1, 20240101),         Radek("n2-a", "A", 20, 1, 1, 2, 20240101),
        Radek("v-1", "V", 1, 1, 1, 1, 20240101, 20240301), Radek("n1-a", "A", 10, 1, 1, 1, 20240101),
        Radek("c-1", "Z", 5, 1, 1, 3, 20240101),           Radek("n2-b", "C", 40, 1, 1, 2, 20240101),
        Radek("v-2", "U", 2, 1, 1, 1, 20240101, 20240201)};

    nPosledniSloupec = 1;  // by name inside each group
    // Key -1 groups by employee: Čermáková, then Novák with key 1, then Novák with key 2, and the
    // discarded rows last. Within key 1 the names A and B put n1-a before n1-b; among the
    // discarded, U puts v-2 before v-1.
    EXPECT_EQ(Serazene(radky, -1),
              (std::vector<wxString>{"c-1", "n1-a", "n1-b", "n2-a", "n2-b", "v-2", "v-1"}));
    nPosledniSloupec = 7;  // valid rows equal inside a group, discarded ones by discard date
    EXPECT_EQ(Serazene(radky, -1),
              (std::vector<wxString>{"c-1", "n1-b", "n1-a", "n2-a", "n2-b", "v-2", "v-1"}));
    // By price the discarded rows change places, v-1 at 1 before v-2 at 2.
    nPosledniSloupec = 2;
    EXPECT_EQ(Serazene(radky, -1),
              (std::vector<wxString>{"c-1", "n1-a", "n1-b", "n2-a", "n2-b", "v-1", "v-2"}));
    // n1-b costs 30 and n2-a 20, so the last column alone would put them the other way; the
    // employee's key decides before it.
    EXPECT_LT(CompareRadkySestavy(radky[0], radky[1], -1, nPosledniSloupec, jmena), 0)
        << "namesakes compare by key";
}

TEST_F(RadkySestavyTest, ThePrintCopyHoldsThePapersTextsAndTheRowsEmployees) {
    const std::vector<PolozkaSestavy> radky = {Radek("A-1", "Stůl", 12.5, 1, 1, 3, 20240105),
                                               Radek("B-2", "Lampa", 3, 2, 2, 1, 20240105, 20240315),
                                               Radek("C-3", "Skříň", 1, 1, 2, 3, 20240105)};
    ObsahTiskuSestavy obsah;
    RadkyTiskuSestavy(radky, jmena, obsah);
    ASSERT_EQ(obsah.radky.size(), 3u);
    // The dashes stand for a missing value: the room and employee of the discarded B-2, and the
    // discard date of the two valid rows.
    const wchar_t* ocekavane[3][8] = {
        {L"A-1", L"Stůl", L"12.50", L"Židle", L"Sklad", L"K03", L" 5. 1.2024", L"---"},
        {L"B-2", L"Lampa", L"3.00", L"Chladničky", L"---", L"---", L" 5. 1.2024", L"15. 3.2024"},
        {L"C-3", L"Skříň", L"1.00", L"Židle", L"Archiv", L"K03", L" 5. 1.2024", L"---"},
    };
    for (int r = 0; r < 3; ++r)
        for (int s = 0; s < 8; ++s) EXPECT_EQ(obsah.radky[r].texty[s], ocekavane[r][s]) << r << "/" << s;
    // The row carries the employee's key, which finds the person in obsah.zamestnanci; -1 means
    // the row has none.
    EXPECT_EQ(obsah.radky[0].nZamestnanec, 3);
    EXPECT_EQ(obsah.radky[1].nZamestnanec, -1);
    EXPECT_DOUBLE_EQ(obsah.radky[0].dCena, 12.5);
    // A-1 and C-3 share employee 3, who is copied once. Employee 1, given to B-2, is left out
    // because a discarded row holds none. The size is checked before the lookups below, since
    // indexing a missing key would add it.
    ASSERT_EQ(obsah.zamestnanci.size(), 1u);
    EXPECT_EQ(obsah.zamestnanci[3].strKod, "K03");
    EXPECT_EQ(obsah.zamestnanci[3].strJmeno, "Eva");
    EXPECT_EQ(obsah.zamestnanci[3].strPrijmeni, L"Čermáková");
}

TEST_F(RadkySestavyTest, ColumnsSpreadOverAWideViewAndKeepTheirBaseWidthsInANarrowOne) {
    const int zaklad[8] = {80, 160, 80, 80, 80, 100, 80, 80};  // 740
    // The narrow case at its limit: 778 less 10 on either side is 758, exactly 740 + 18, so the
    // columns keep their base widths. The height loses 26 above and 26 below: 600 - 52 = 548.
    RozvrzeniSeznamu r = RozvrzeniSeznamuSestavy(778, 600, zaklad);
    EXPECT_EQ(r.x, 10);
    EXPECT_EQ(r.y, 26);
    EXPECT_EQ(r.cx, 758);
    EXPECT_EQ(r.cy, 548);
    EXPECT_TRUE(std::equal(r.anSirky, r.anSirky + 8, zaklad)) << "758 is not wider than 740 + 18";

    // Wider: 1500 - 20 - 18 = 1462 to spread; 80 x 1462 / 740 = 158.05, 160 x ... = 316.11, 100 x ... =
    // 197.57.
    r = RozvrzeniSeznamuSestavy(1500, 600, zaklad);
    const int sirky[8] = {158, 316, 158, 158, 158, 198, 158, 158};
    // The last column is left out of the loop because it is not rounded on its own but gets what
    // the other seven, 1304 together, leave of 1462.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(r.anSirky[i], sirky[i]) << i;
    EXPECT_EQ(std::accumulate(r.anSirky, r.anSirky + 8, 0), 1462) << "the last column takes the rest";
    EXPECT_EQ(r.anSirky[7], 1462 - 1304);

    // Rounded half up: 10 x 111 / 20 = 55.5 goes to 56.
    const int polovicni[8] = {10, 0, 0, 0, 0, 0, 0, 10};
    r = RozvrzeniSeznamuSestavy(20 + 18 + 111, 100, polovicni);
    EXPECT_EQ(r.anSirky[0], 56);
    // Rounding this column as well would give 56 and a sum of 112, one more than the 111 to share.
    EXPECT_EQ(r.anSirky[7], 55);

    // One pixel past the limit: 779 - 20 - 18 = 741, so spreading has begun. The height would be
    // 40 - 52 = -12 and is held at 0.
    r = RozvrzeniSeznamuSestavy(20 + 740 + 18 + 1, 40, zaklad);
    EXPECT_EQ(r.cy, 0) << "a view lower than its bands leaves no room for the list";
    EXPECT_EQ(std::accumulate(r.anSirky, r.anSirky + 8, 0), 741);
}

}  // namespace
