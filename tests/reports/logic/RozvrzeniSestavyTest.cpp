// The arithmetic of a printed report: bands, the fit test, columns across the page and the page counts
// of plain and grouped reports, on measures chosen so that every boundary is a whole number of rows.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "reports/RozvrzeniSestavy.h"

namespace {

// Footer and headings 50 high, rows 40: 65 rows fill a page, the result band never fits under a full
// page, the two closing lines fit under 62 rows and not under 63.
constexpr MiryTisku kVelkaPaticka{2000, 3000, 59, 50, 60, 50, 40, 12};
// Footer 10 high: the result band fits under a full page of 22 rows.
constexpr MiryTisku kMalaPaticka{2000, 1000, 59, 10, 10, 10, 40, 12};

RozvrzeniSestavy Rozvrzeni(const MiryTisku& m, bool bPodleZamestnance) {
    RozvrzeniSestavy r;
    EXPECT_TRUE(SpocitejRozvrzeni(m, bPodleZamestnance, r));
    return r;
}

TEST(Rozvrzeni, BandsFollowTheLineHeightsWithHalvesRoundedUp) {
    MiryTisku m = kVelkaPaticka;
    m.Lu = 51;  // odd: 1.5 x 51 and (51 + 1) / 2 round
    m.Lr = 41;
    const RozvrzeniSestavy r = Rozvrzeni(m, false);
    EXPECT_EQ(r.yu, 0);
    EXPECT_EQ(r.yt, 77);
    EXPECT_EQ(r.yh, 77 + 90);
    EXPECT_EQ(r.y1, 167 + 75);
    EXPECT_EQ(r.y0, 242 + 21);
    EXPECT_EQ(r.y2, 3000 - 102);
    EXPECT_EQ(r.g, 26);
    EXPECT_EQ(r.yf, 2898 + 26);
    EXPECT_EQ(r.yb, 2898 - 26);
    EXPECT_EQ(r.F, 51);
    EXPECT_EQ(r.nTloustka, 3);  // half a millimetre of 59 pixels per centimetre
    EXPECT_EQ(Rozvrzeni(m, true).F, 102) << "two closing lines";
}

struct PripadVejdeSe {
    const char* nazev;
    int H;
    int Lr;
    bool bPodleZamestnance;
    bool bVejdeSe;
};

void PrintTo(const PripadVejdeSe& p, std::ostream* os) {
    *os << p.nazev;
}

// One row and the closing have to fit between the rules: y0 + Lr + g + F < yb, with yb = H - 125.
const PripadVejdeSe kVejdeSe[] = {
    {"RadekAPasekTesne", 501, 40, false, true},       {"RadekAPasekNe", 500, 40, false, false},
    {"DvaRadkyZaveruTesne", 551, 40, true, true},     {"DvaRadkyZaveruNe", 550, 40, true, false},
    {"ObrovskePismoRadku", 3000, 4000, false, false}, {"PismoBezVysky", 3000, 0, false, false},
};

class RozvrzeniVejdeSe : public ::testing::TestWithParam<PripadVejdeSe> {};

TEST_P(RozvrzeniVejdeSe, OnlyALayoutWithARowAndTheClosingPrints) {
    const PripadVejdeSe& p = GetParam();
    MiryTisku m = kVelkaPaticka;
    m.H = p.H;
    m.Lr = p.Lr;
    RozvrzeniSestavy r;
    EXPECT_EQ(SpocitejRozvrzeni(m, p.bPodleZamestnance, r), p.bVejdeSe);
}

INSTANTIATE_TEST_SUITE_P(Pripady, RozvrzeniVejdeSe, ::testing::ValuesIn(kVejdeSe),
                         [](const auto& info) { return std::string(info.param.nazev); });

struct PripadProsty {
    const char* nazev;
    MiryTisku m;
    size_t nRadku;
    unsigned nStran;
    size_t N;
};

void PrintTo(const PripadProsty& p, std::ostream* os) {
    *os << p.nazev;
}

const PripadProsty kProste[] = {
    {"Prazdna", kVelkaPaticka, 0, 1, 0},
    {"JedenRadek", kVelkaPaticka, 1, 1, 0 + 1},
    {"PasekPod63Radky", kVelkaPaticka, 63, 1, 63},
    {"PasekSeNevejdePod64", kVelkaPaticka, 64, 2, 64},
    {"PlnaStranaPasekZvlast", kVelkaPaticka, 65, 2, 65},
    {"JedenRadekNaDruhe", kVelkaPaticka, 66, 2, 65},
    {"DvePlneStrany", kVelkaPaticka, 130, 3, 65},
    {"TriPlneStrany", kVelkaPaticka, 195, 4, 65},
    {"MalyPasekPodPlnouStranou", kMalaPaticka, 22, 1, 22},
    {"MalyPasekDvePlne", kMalaPaticka, 44, 2, 22},
};

class StrankyProsteSestavy : public ::testing::TestWithParam<PripadProsty> {};

TEST_P(StrankyProsteSestavy, PagesComeFromTheCountingLoop) {
    const PripadProsty& p = GetParam();
    const RozvrzeniSestavy r = Rozvrzeni(p.m, false);
    const StrankyProste s = CountPagesPlain(r, p.nRadku);
    EXPECT_EQ(s.nStran, p.nStran);
    EXPECT_EQ(s.N, p.N);

    // Every row is on exactly one page, in order, and the band comes once, on the last page that may
    // hold it, or under the last row.
    size_t nDalsi = 0;
    unsigned nStranSPaskem = 0;
    for (unsigned strana = 1; strana <= s.nStran; ++strana) {
        const ObsahStranyProste o = StranaProsta(strana, s.N, p.nRadku);
        EXPECT_EQ(o.nPrvni, nDalsi) << "page " << strana;
        nDalsi += o.nPocet;
        const int y = r.y0 + static_cast<int>(o.nPocet) * r.m.Lr;
        const bool bPasek = o.bVysledek && r.FooterFits(y);
        if (bPasek) ++nStranSPaskem;
        if (strana == s.nStran) {
            EXPECT_TRUE(bPasek) << "the band is on the last page";
        }
    }
    EXPECT_EQ(nDalsi, p.nRadku);
    EXPECT_EQ(nStranSPaskem, 1u);
}

INSTANTIATE_TEST_SUITE_P(Pripady, StrankyProsteSestavy, ::testing::ValuesIn(kProste),
                         [](const auto& info) { return std::string(info.param.nazev); });

TEST(StrankyProsteSestavy, AnEmptyReportHasItsBandUnderTheRuleOfItsOnlyPage) {
    const RozvrzeniSestavy r = Rozvrzeni(kVelkaPaticka, false);
    const ObsahStranyProste o = StranaProsta(1, CountPagesPlain(r, 0).N, 0);
    EXPECT_EQ(o.nPocet, 0u);
    EXPECT_TRUE(o.bVysledek);
    EXPECT_TRUE(r.FooterFits(r.y0));
}

// Keys and prices of rows in list order, by runs: n rows of one key and one price.
struct Beh {
    int32_t nKlic;
    int nPocet;
    double dCena;
};

struct PripadSkupiny {
    const char* nazev;
    std::vector<Beh> behy;
    std::vector<StranaSestavy> strany;
};

void PrintTo(const PripadSkupiny& p, std::ostream* os) {
    *os << p.nazev;
}

const PripadSkupiny kSkupiny[] = {
    {"Prazdna", {}, {{false, -1, -1, true, 0, 0, -1}}},
    {"DvaZamestnanciAVyrazene",
     {{7, 2, 1.5}, {7, 1, 3}, {9, 2, 10}, {-1, 2, 5}},
     {{true, 0, 2, true, 3, 6, 7}, {true, 3, 4, true, 2, 20, 9}, {true, 5, 6, true, 2, 10, -1}}},
    {"SkupinaDelsiNezStrana",
     {{7, 70, 1}},
     {{true, 0, 64, false, 65, 65, 7}, {true, 65, 69, true, 70, 70, 7}}},
    {"ZaverSamNaStrane",
     {{7, 64, 2}, {9, 1, 4}},
     {{true, 0, 63, false, 64, 128, 7}, {false, 0, 63, true, 64, 128, 7}, {true, 64, 64, true, 1, 4, 9}}},
    {"ZaverPod62Radky", {{7, 62, 1}}, {{true, 0, 61, true, 62, 62, 7}}},
    {"ZaverPlnePrvniStrany",
     {{7, 65, 1}},
     {{true, 0, 64, false, 65, 65, 7}, {false, 0, 64, true, 65, 65, 7}}},
    // Every change of key between neighbours starts a group, even back to an earlier key.
    {"KazdaZmenaKlice",
     {{3, 1, 1}, {4, 1, 2}, {3, 1, 4}},
     {{true, 0, 0, true, 1, 1, 3}, {true, 1, 1, true, 1, 2, 4}, {true, 2, 2, true, 1, 4, 3}}},
};

class StrankySkupin : public ::testing::TestWithParam<PripadSkupiny> {};

TEST_P(StrankySkupin, EveryGroupStartsAPageAndClosesOnItsLast) {
    const PripadSkupiny& p = GetParam();
    std::vector<int32_t> klice;
    std::vector<double> ceny;
    for (const Beh& b : p.behy) {
        klice.insert(klice.end(), b.nPocet, b.nKlic);
        ceny.insert(ceny.end(), b.nPocet, b.dCena);
    }
    const std::vector<StranaSestavy> strany = CountPagesGrouped(Rozvrzeni(kVelkaPaticka, true), klice, ceny);
    ASSERT_EQ(strany.size(), p.strany.size());
    for (size_t i = 0; i < strany.size(); ++i) {
        const StranaSestavy& a = strany[i];
        const StranaSestavy& e = p.strany[i];
        EXPECT_TRUE(a == e) << "page " << i + 1 << ": rows " << a.bRadky << " " << a.nPrvni << ".."
                            << a.nPosledni << " closing " << a.bZaver << " count " << a.nPocet << " value "
                            << a.dHodnota << " employee " << a.nZamestnanec;
    }
}

INSTANTIATE_TEST_SUITE_P(Pripady, StrankySkupin, ::testing::ValuesIn(kSkupiny),
                         [](const auto& info) { return std::string(info.param.nazev); });

constexpr int kZakladni[8] = {80, 160, 80, 80, 80, 100, 80, 80};
constexpr bool kVsechny[8] = {true, true, true, true, true, true, true, true};

TEST(Sloupce, PrintedColumnsShareThePageInProportionAndTheOthersTakeNoRoom) {
    const bool tisk[8] = {true, true, true, false, false, true, true, false};
    const auto s = ComputeColumns(2000, 12, tisk, kZakladni, kZakladni);
    // T = 500: 80 -> 320, 160 -> 640, 100 -> 400.
    const int sirky[8] = {320, 640, 320, 0, 0, 400, 320, 0};
    int x = 0;
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(s[i].bTisknout, tisk[i]) << i;
        EXPECT_EQ(s[i].x, x) << i;
        EXPECT_EQ(s[i].nSirka, sirky[i]) << i;
        EXPECT_EQ(s[i].xKonecTextu, x + sirky[i] - (i == kSloupecCena ? 24 : 12)) << i;
        x += sirky[i];
    }
    EXPECT_EQ(x, 2000);
}

TEST(Sloupce, PageWidthsRoundHalfUp) {
    const int sirky[8] = {1, 1, 1, 0, 0, 0, 0, 0};
    const bool tisk[8] = {true, true, true, false, false, false, false, false};
    const auto s = ComputeColumns(1000, 0, tisk, sirky, kZakladni);
    EXPECT_EQ(s[0].nSirka, 333);  // 333.33
    const auto t = ComputeColumns(1001, 0, tisk, sirky, kZakladni);
    EXPECT_EQ(t[0].nSirka, 334);  // 333.67
    const int pul[8] = {1, 3, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(ComputeColumns(2, 0, tisk, pul, kZakladni)[0].nSirka, 1);  // 0.5
}

TEST(Sloupce, ColumnsNarrowedToNothingOnScreenShareThePageAsTheyWereMade) {
    const int nuly[8] = {};
    const auto s = ComputeColumns(2220, 12, kVsechny, nuly, kZakladni);
    const auto z = ComputeColumns(2220, 12, kVsechny, kZakladni, kZakladni);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(s[i].x, z[i].x) << i;
        EXPECT_EQ(s[i].nSirka, z[i].nSirka) << i;
    }
    EXPECT_EQ(s[1].nSirka, 480);  // 160 of 740
    // A printed column at 0 beside a hidden wide one: the printed ones still add up to nothing.
    const int sirky[8] = {0, 0, 0, 0, 0, 0, 0, 500};
    const bool tisk[8] = {true, true, false, false, false, false, false, false};
    const auto t = ComputeColumns(2400, 12, tisk, sirky, kZakladni);
    EXPECT_EQ(t[0].nSirka, 800);
    EXPECT_EQ(t[1].nSirka, 1600);
}

TEST(Sloupce, AColumnWidenedOnScreenIsWiderOnPaper) {
    int sirky[8] = {80, 160, 80, 80, 80, 100, 80, 80};
    const auto pred = ComputeColumns(2220, 12, kVsechny, sirky, kZakladni);
    sirky[1] = 400;
    const auto po = ComputeColumns(2220, 12, kVsechny, sirky, kZakladni);
    EXPECT_GT(po[1].nSirka, pred[1].nSirka);
    EXPECT_LT(po[0].nSirka, pred[0].nSirka);
    EXPECT_GT(po[2].x, pred[2].x);
}

}  // namespace
