// The columns of a printed summary: the flags of the settings run name, price, total, count, group,
// date, the columns on paper run as the list's, name, price, count, total, group, date; the count's
// text stops two average characters short; widths follow the screen and never divide by nothing.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "reports/RozvrzeniSestavy.h"

namespace {

constexpr int kZakladni[6] = {191, 80, 80, 100, 100, 100};

// A column on paper as a case expects it: start, width and where its text ends.
struct Sloupec {
    int x;
    int nSirka;
    int xKonec;
};

struct PripadSloupcu {
    const char* nazev;
    bool abSloupce[6];  // the settings' order
    int anSirky[6];     // the list's order
    Sloupec ocekavane[6];
};

void PrintTo(const PripadSloupcu& p, std::ostream* os) {
    *os << p.nazev;
}

// W = 2000, a_r = 10. A column not printed is 0 wide; its text "ends" a_r (2 a_r for the count)
// before its start, which draws nothing.
const PripadSloupcu kPripady[] = {
    {"JenPocetPresCelouStranu",
     {false, false, false, true, false, false},
     {191, 80, 80, 100, 100, 100},
     {{0, 0, -10}, {0, 0, -10}, {0, 2000, 1980}, {2000, 0, 1990}, {2000, 0, 1990}, {2000, 0, 1990}}},
    {"JenNazevPresCelouStranu",
     {true, false, false, false, false, false},
     {191, 80, 80, 100, 100, 100},
     {{0, 2000, 1990}, {2000, 0, 1990}, {2000, 0, 1980}, {2000, 0, 1990}, {2000, 0, 1990}, {2000, 0, 1990}}},
    // The third flag is the total, the fourth list column.
    {"JenCelkem",
     {false, false, true, false, false, false},
     {191, 80, 80, 100, 100, 100},
     {{0, 0, -10}, {0, 0, -10}, {0, 0, -20}, {0, 2000, 1990}, {2000, 0, 1990}, {2000, 0, 1990}}},
    {"CenaAPocetPulNapul",
     {false, true, false, true, false, false},
     {191, 80, 80, 100, 100, 100},
     {{0, 0, -10}, {0, 1000, 990}, {1000, 1000, 1980}, {2000, 0, 1990}, {2000, 0, 1990}, {2000, 0, 1990}}},
    // T = 651: 191 -> 586.79, 80 -> 245.78, 100 -> 307.22, each rounded half up.
    {"VsechnySestSloupcu",
     {true, true, true, true, true, true},
     {191, 80, 80, 100, 100, 100},
     {{0, 587, 577},
      {587, 246, 823},
      {833, 246, 1059},
      {1079, 307, 1376},
      {1386, 307, 1683},
      {1693, 307, 1990}}},
    // The name widened on screen to 591 of 1051: 1124.64; the others give way.
    {"RozsirenyNazev",
     {true, true, true, true, true, true},
     {591, 80, 80, 100, 100, 100},
     {{0, 1125, 1115},
      {1125, 152, 1267},
      {1277, 152, 1409},
      {1429, 190, 1609},
      {1619, 190, 1799},
      {1809, 190, 1989}}},
    // Narrowed to nothing on screen: the widths they were made with, 191 and 80 of 271.
    {"NulovaSirkaNaObrazovce",
     {true, false, false, true, false, false},
     {0, 0, 0, 0, 0, 0},
     {{0, 1410, 1400},
      {1410, 0, 1400},
      {1410, 590, 1980},
      {2000, 0, 1990},
      {2000, 0, 1990},
      {2000, 0, 1990}}},
    {"TistenyNulovyVedleSkrytehoSirokeho",
     {true, false, false, false, false, false},
     {0, 0, 0, 0, 0, 500},
     {{0, 2000, 1990}, {2000, 0, 1990}, {2000, 0, 1980}, {2000, 0, 1990}, {2000, 0, 1990}, {2000, 0, 1990}}},
    // Nothing printed: nothing to share the page among, and no division by a sum of nothing.
    {"ZadnySloupec",
     {false, false, false, false, false, false},
     {191, 80, 80, 100, 100, 100},
     {{0, 0, -10}, {0, 0, -10}, {0, 0, -20}, {0, 0, -10}, {0, 0, -10}, {0, 0, -10}}},
};

class SloupceSouctu : public ::testing::TestWithParam<PripadSloupcu> {};

TEST_P(SloupceSouctu, FlagsInTheSettingsOrderPrintColumnsInTheListsOrder) {
    const PripadSloupcu& p = GetParam();
    const std::array<SloupecTisku, 6> s = CalcColumnPositions(2000, 10, p.abSloupce, p.anSirky, kZakladni);
    const int kSloupec[6] = {0, 1, 3, 2, 4, 5};  // the list column of each flag
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(s[kSloupec[i]].bTisknout, p.abSloupce[i]) << "flag " << i;
        EXPECT_EQ(s[i].x, p.ocekavane[i].x) << "column " << i;
        EXPECT_EQ(s[i].nSirka, p.ocekavane[i].nSirka) << "column " << i;
        EXPECT_EQ(s[i].xKonecTextu, p.ocekavane[i].xKonec) << "column " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Pripady, SloupceSouctu, ::testing::ValuesIn(kPripady),
                         [](const auto& info) { return std::string(info.param.nazev); });

}  // namespace
