// The shared arithmetic of printed tables: number and date columns widened to their widest text at the
// cost of the text columns, and texts shortened with "…" where they still do not fit.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "platform/print/SloupceTisku.h"

namespace {

// Columns side by side from x = 0 with these widths, each leaving `odstup` free after its text.
std::vector<SloupecTisku> Sloupce(std::vector<int> sirky, int odstup = 10) {
    std::vector<SloupecTisku> v;
    int x = 0;
    for (int w : sirky) {
        v.push_back({x, w, x + w - odstup, true});
        x += w;
    }
    return v;
}

std::vector<int> Sirky(const std::vector<SloupecTisku>& v) {
    std::vector<int> w;
    for (const SloupecTisku& s : v) w.push_back(s.nSirka);
    return w;
}

// Every column starts where the one before ends, and keeps its room after the text.
void OcekavejNavazujici(const std::vector<SloupecTisku>& v, int odstup) {
    int x = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(v[i].x, x) << i;
        if (v[i].bTisknout) {
            EXPECT_EQ(v[i].xKonecTextu, v[i].x + v[i].nSirka - odstup) << i;
        }
        x += v[i].nSirka;
    }
}

struct Pripad {
    const char* nazev;
    std::vector<int> sirky;
    std::vector<int> nejsirsi;
    std::vector<bool> cele;
    std::vector<int> ocekavane;
};

void PrintTo(const Pripad& p, std::ostream* os) {
    *os << p.nazev;
}

class RozsirCele : public ::testing::TestWithParam<Pripad> {};

TEST_P(RozsirCele, WidensNumbersToTheirWidestTextAtTheCostOfTheTexts) {
    const Pripad& p = GetParam();
    std::vector<SloupecTisku> v = Sloupce(p.sirky);
    const std::unique_ptr<bool[]> cele(new bool[p.cele.size()]);
    for (size_t i = 0; i < p.cele.size(); ++i) cele[i] = p.cele[i];
    RozsirCeleSloupce(v, p.nejsirsi, std::span<const bool>(cele.get(), p.cele.size()));
    EXPECT_EQ(Sirky(v), p.ocekavane);
    EXPECT_EQ(std::accumulate(p.ocekavane.begin(), p.ocekavane.end(), 0),
              std::accumulate(p.sirky.begin(), p.sirky.end(), 0))
        << "the page width stays";
    OcekavejNavazujici(v, 10);
}

// Each column leaves 10 free after its text; a text column's widest text does not matter.
const Pripad kPripady[] = {
    {"VsechnoSeVejde", {100, 300, 100}, {0, 0, 90}, {false, false, true}, {100, 300, 100}},
    // The price lacks 40: the texts give 10 and 30, as 100 to 300.
    {"CenaBereZTextu", {100, 300, 100}, {0, 0, 130}, {false, false, true}, {90, 270, 140}},
    // 25 lacking, 6.25 and 18.75 rounded by the running sum.
    {"ZaokrouhleniSedi", {100, 300, 100}, {500, 500, 115}, {false, false, true}, {94, 281, 125}},
    // They lack 30 and 60; the two texts of 200 give 45 each.
    {"DveCiselnaDoplniKazdeSve",
     {200, 100, 100, 200},
     {0, 120, 150, 0},
     {false, true, true, false},
     {155, 130, 160, 155}},
    // The texts have 100 in all, the numbers lack 300 and 100: they share the 100 as 3 to 1.
    {"TextyNestaci", {50, 100, 50, 100}, {0, 390, 0, 190}, {false, true, false, true}, {0, 175, 0, 125}},
    {"NicNezbyva", {0, 0, 0}, {0, 80, 0}, {false, true, false}, {0, 0, 0}},
    {"JenCisla", {100, 100}, {200, 50}, {true, true}, {100, 100}},
};

INSTANTIATE_TEST_SUITE_P(Pripady, RozsirCele, ::testing::ValuesIn(kPripady),
                         [](const auto& info) { return std::string(info.param.nazev); });

TEST(RozsirCeleSloupce, ColumnsNotPrintedStayWhereTheyAreAndGiveNothing) {
    std::vector<SloupecTisku> v = Sloupce({100, 0, 300, 100});
    v[1] = {100, 0, 90, false};
    const bool cele[4] = {false, false, false, true};
    const int nejsirsi[4] = {0, 0, 0, 130};
    RozsirCeleSloupce(v, nejsirsi, cele);
    EXPECT_EQ(Sirky(v), (std::vector<int>{90, 0, 270, 140}));
    EXPECT_EQ(v[1].x, 90);
    EXPECT_EQ(v[3].x, 360);
    EXPECT_EQ(v[3].xKonecTextu, 490);
}

// Ten pixels a character, the dots too.
int Deset(const wxString& s) {
    return 10 * int(s.length());
}

TEST(ZkratTextTisku, AWholeTextOrItsBeginningWithDotsThatFitsOrNothing) {
    const wxString tecky = wxString::FromUTF8("…");
    EXPECT_EQ(ZkratTextTisku("Skupina", 70, Deset), "Skupina");
    EXPECT_EQ(ZkratTextTisku("Skupina", 69, Deset), "Skupi" + tecky);
    EXPECT_EQ(ZkratTextTisku("Skupina", 20, Deset), "S" + tecky);
    EXPECT_EQ(ZkratTextTisku("Skupina", 10, Deset), tecky);
    EXPECT_EQ(ZkratTextTisku("Skupina", 9, Deset), "");
    EXPECT_EQ(ZkratTextTisku("Skupina", -5, Deset), "");
    EXPECT_EQ(ZkratTextTisku("Ab cd", 40, Deset), "Ab" + tecky) << "no blank before the dots";
    EXPECT_EQ(ZkratTextTisku("", 0, Deset), "");
}

}  // namespace
