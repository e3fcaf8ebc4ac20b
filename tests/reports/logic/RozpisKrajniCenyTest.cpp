// The breakdown of a summary row whose price is the largest a double holds: the neighbour above it is
// infinite, and the detail query must still be one SQLite reads and finds the row with.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "SestavaRegistr.h"
#include "reports/DotazySestav.h"
#include "reports/NaplnSouctu.h"
#include "reports/RozpisKusu.h"

namespace {

class RozpisKrajniCeny : public ::testing::Test, public SestavaRegistr {};

TEST_F(RozpisKrajniCeny, TheLargestPricesBothWaysAreListedByTheirRowsBreakdown) {
    const double dMax = 1.7976931348623157e308;
    reg.AddVec("1", "Trezor", dMax, idSkupina, idMisto, idLide, 20240105);
    reg.AddVec("2", "Trezor", dMax, idSkupina, idMisto, idLide, 20240105);
    reg.AddVec("3", "Trezor", -dMax, idSkupina, idMisto, idLide, 20240105);
    reg.AddVec("4", "Trezor", 0.5, idSkupina, idMisto, idLide, 20240105);
    SkupinySouctu skupiny;
    NaplnenySoucet soucet;
    ASSERT_TRUE(
        NaplnSoucet(&Db(), DotazSouctu(RadekSestavy::VsePlatne, ParametrySestavy{}), skupiny, soucet).Ok());
    ASSERT_EQ(soucet.radky.size(), 3u);
    std::vector<std::vector<wxString>> rozpisy;
    for (const RadekSouctu& r : soucet.radky) {
        const wxString dotaz = DoplnDotazPodrobnosti(DotazPodrobnostiSouctu(RadekSestavy::VsePlatne, {}),
                                                     r.strNazev, r.dCena, r.nIdSkupina, r.nPorizeno);
        std::vector<PolozkaRozpisu> polozky;
        EXPECT_TRUE(NaplnRozpis(&Db(), dotaz, polozky).Ok()) << dotaz;
        rozpisy.emplace_back();
        for (const PolozkaRozpisu& p : polozky) rozpisy.back().push_back(p.strInvc);
    }
    std::sort(rozpisy.begin(), rozpisy.end());
    EXPECT_EQ(rozpisy, (std::vector<std::vector<wxString>>{{"1", "2"}, {"3"}, {"4"}}));
}

}  // namespace
