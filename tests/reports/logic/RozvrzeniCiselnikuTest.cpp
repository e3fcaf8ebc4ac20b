// The arithmetic of a printed code list: the bands of a page, the rows a page holds (one at least, on a
// page too small for any), the pages and their rows, and the columns of the three kinds.
#include <gtest/gtest.h>

#include <vector>

#include "core/TiskoveUlohy.h"
#include "reports/RozvrzeniCiselniku.h"

namespace {

// Title 60 high, headings 40, rows 30, on a page 1000 high at 300 pixels per inch: the rows run from
// 128 to the lower rule at 928, 26 of them a page.
constexpr MiryCiselniku kMiry{1200, 1000, 60, 40, 30, 10, 300};

TEST(RozvrzeniCiselniku, BandsFollowTheLineHeightsAndRulesAreHalfAMillimetre) {
    struct Pripad {
        MiryCiselniku m;
        int yNadpisy, yHorni, yPrvni, yDolni, yPaticka, nTloustka;
        size_t nNaStranu;
    } pripady[] = {
        {kMiry, 68, 120, 128, 928, 948, 6, 26},
        // 1.5 x 41 = 61.5 and 1.7 x 41 = 69.7 round half up; 0.2 x 41 is cut.
        {{1200, 1000, 60, 41, 30, 10, 300}, 68, 122, 130, 926, 947, 6, 26},
        // 150 and 600 pixels per inch: 3 and 12 lines a rule.
        {{1200, 1000, 60, 40, 30, 10, 150}, 68, 120, 128, 928, 948, 3, 26},
        {{1200, 1000, 60, 40, 30, 10, 600}, 68, 120, 128, 928, 948, 12, 26},
    };
    for (const Pripad& p : pripady) {
        const RozvrzeniCiselniku r = SpocitejRozvrzeniCiselniku(p.m);
        EXPECT_EQ(r.yNadpisy, p.yNadpisy);
        EXPECT_EQ(r.yHorni, p.yHorni);
        EXPECT_EQ(r.yPrvni, p.yPrvni);
        EXPECT_EQ(r.yDolni, p.yDolni);
        EXPECT_EQ(r.yPaticka, p.yPaticka);
        EXPECT_EQ(r.nTloustka, p.nTloustka);
        EXPECT_EQ(r.nNaStranu, p.nNaStranu);
        // Every row of a full page ends above the lower rule.
        EXPECT_LE(r.yPrvni + int(r.nNaStranu) * p.m.R, r.yDolni);
    }
}

TEST(RozvrzeniCiselniku, APageTooSmallForARowStillHoldsOne) {
    MiryCiselniku m = kMiry;
    m.P = 200;  // the lower rule above the first row
    EXPECT_EQ(SpocitejRozvrzeniCiselniku(m).nNaStranu, 1u);
    m = kMiry;
    m.R = 0;
    EXPECT_EQ(SpocitejRozvrzeniCiselniku(m).nNaStranu, 1u);
    // Three rows then go on three pages, one each; a count of 0 a page means the same.
    EXPECT_EQ(PocetStranCiselniku(3, 1), 3u);
    EXPECT_EQ(PocetStranCiselniku(3, 0), 3u);
    const RadkyStrany r = RadkyStranyCiselniku(3, 0, 3);
    EXPECT_EQ(r.nPrvni, 2u);
    EXPECT_EQ(r.nPocet, 1u);
}

TEST(RozvrzeniCiselniku, PagesHoldFullPagesAndTheRestGoesOnTheLast) {
    EXPECT_EQ(PocetStranCiselniku(0, 26), 0u);
    EXPECT_EQ(PocetStranCiselniku(1, 26), 1u);
    EXPECT_EQ(PocetStranCiselniku(26, 26), 1u);
    EXPECT_EQ(PocetStranCiselniku(27, 26), 2u);
    EXPECT_EQ(PocetStranCiselniku(78, 26), 3u);

    struct Pripad {
        unsigned p;
        size_t nPolozek, nPrvni, nPocet;
    } pripady[] = {{1, 26, 0, 26}, {1, 27, 0, 26}, {2, 27, 26, 1}, {3, 27, 27, 0}, {0, 27, 0, 0}};
    for (const Pripad& c : pripady) {
        const RadkyStrany r = RadkyStranyCiselniku(c.p, 26, c.nPolozek);
        EXPECT_EQ(r.nPrvni, c.nPrvni) << c.p << "/" << c.nPolozek;
        EXPECT_EQ(r.nPocet, c.nPocet) << c.p << "/" << c.nPolozek;
    }
}

TEST(RozvrzeniCiselniku, ColumnsSplitThePageWithTwoCharactersBetween) {
    struct Ocekavany {
        int x, xKonec;
    };
    auto over = [](int32_t nDruh, std::vector<Ocekavany> ocekavane) {
        const std::vector<SloupecTisku> s = SloupceCiselniku(nDruh, 1001, 10);
        ASSERT_EQ(s.size(), ocekavane.size()) << nDruh;
        for (size_t i = 0; i < s.size(); ++i) {
            EXPECT_EQ(s[i].x, ocekavane[i].x) << nDruh << " " << i;
            EXPECT_EQ(s[i].xKonecTextu, ocekavane[i].xKonec) << nDruh << " " << i;
            EXPECT_EQ(s[i].nSirka, ocekavane[i].xKonec - ocekavane[i].x) << nDruh << " " << i;
            EXPECT_TRUE(s[i].bTisknout);
        }
    };
    over(TISK_SKUPINY, {{0, 300}, {320, 1001}});
    over(TISK_MISTNOSTI, {{0, 300}, {320, 1001}});
    over(TISK_ZAMESTNANCI, {{0, 250}, {270, 625}, {645, 1001}});
    EXPECT_TRUE(SloupceCiselniku(TISK_ZNACKY, 1001, 10).empty());
}

}  // namespace
