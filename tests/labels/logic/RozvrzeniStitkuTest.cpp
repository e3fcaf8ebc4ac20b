// The arithmetic of a label sheet and of the calibration pattern: pages, the boxes of a label, the
// bands, the insets, the calibration's shift, line thicknesses, and lengths far beyond any sheet.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "labels/RozvrzeniStitku.h"

std::ostream& operator<<(std::ostream& os, const RamecTisku& r) {
    return os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

namespace {

// At 254 pixels per inch a tenth of a millimetre is one pixel.
const wxSize k254(254, 254);
const wxSize k600(600, 600);

// A sheet of 3 × 8 labels of 60 × 30 mm, 10 mm margins, 5 mm gaps, no calibration, a plain style.
ParametryTiskuStitku Typ() {
    ParametryTiskuStitku p;
    p.N = 3;
    p.M = 8;
    p.A = 10;
    p.D = 10;
    p.B = 60;
    p.E = 30;
    p.C = 5;
    p.F = 5;
    return p;
}

TEST(ArchyStitku, PagesAndTheItemsOfEachSheet) {
    struct Pripad {
        int64_t nPolozek;
        long N, M;
        int64_t nArchu;
        int64_t nArch;  // a sheet looked at
        int64_t nPrvni, nPocet;
    } pripady[] = {
        {25, 3, 8, 2, 1, 0, 24},
        {25, 3, 8, 2, 2, 24, 1},  // the second sheet: one label, the list's last item
        {24, 3, 8, 1, 1, 0, 24},
        {25, 3, 8, 2, 3, 0, 0},  // past the last sheet
        {0, 3, 8, 0, 1, 0, 0},
        {1, 1, 1, 1, 1, 0, 1},
        // A type no dialog accepts, from a restored file: nothing divides by zero, nothing prints.
        {25, 0, 8, 0, 1, 0, 0},
        {25, 3, 0, 0, 1, 0, 0},
        {25, -1, -1, 0, 1, 0, 0},
        // 65536 × 65536 does not fit 32 bits.
        {25, 65536, 65536, 1, 1, 0, 25},
        {100000, 2147483647, 2147483647, 1, 1, 0, 100000},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(std::to_string(c.nPolozek) + " items, N " + std::to_string(c.N) + ", M " +
                     std::to_string(c.M) + ", sheet " + std::to_string(c.nArch));
        EXPECT_EQ(PocetArchu(c.nPolozek, c.N, c.M), c.nArchu);
        const PolozkyArchu a = PolozkyNaArchu(c.nArch, c.nPolozek, c.N, c.M);
        EXPECT_EQ(a.nPrvni, c.nPrvni);
        EXPECT_EQ(a.nPocet, c.nPocet);
    }
}

TEST(ArchyStitku, LabelsFillASheetRowByRowAndMoveByTheCalibration) {
    struct Pripad {
        const char* popis;
        double dKalX, dKalY;
        wxSize ppi;
        int64_t k;
        RamecTisku stitek;
    } pripady[] = {
        {"first label", 0, 0, k254, 0, {100, 100, 700, 400}},
        {"second of the row", 0, 0, k254, 1, {750, 100, 1350, 400}},
        {"first of the second row", 0, 0, k254, 3, {100, 450, 700, 750}},
        {"last of the sheet", 0, 0, k254, 23, {1400, 2550, 2000, 2850}},
        // Measured at 22.5 and 19 mm: 2.5 mm to the left and 1 mm down from the nominal place.
        {"calibrated", 2.5, -1, k254, 0, {75, 110, 675, 410}},
        // 7.5 mm is 177.17 px and 11 mm 259.84 px: each rounds on its own, not the offset alone.
        {"calibrated at 600 dpi", 2.5, -1, k600, 0, {177, 260, 177 + 1417, 260 + 709}},
        // Truncation toward zero: -0.12 mm is -1.2 px, + 0.5 gives -0.7, which is 0 (floor would be -1).
        {"a little off the sheet", 10.12, 10.12, k254, 0, {0, 0, 600, 300}},
        {"further off", 10.2, 10.2, k254, 0, {-1, -1, 599, 299}},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        ParametryTiskuStitku p = Typ();
        p.dKalibraceX = c.dKalX;
        p.dKalibraceY = c.dKalY;
        ObdelnikyStitku o;
        ASSERT_TRUE(SpocitejObdelnikyStitku(p, c.ppi, c.k, o));
        EXPECT_EQ(o.stitek, c.stitek);
    }
}

TEST(ArchyStitku, BandsInsetsAndTheTextBox) {
    // A label of 100 × 200 px at (100, 100); the style's insets 1 mm and 0.5 mm: 10 and 5 px.
    struct Pripad {
        const char* popis;
        bool bStin, bVnejsi, bVnitrni, bZahlavi, bZapati;
        RamecTisku vnitrni, text, zahlavi, zapati;
    } pripady[] = {
        {"plain, no bands: insets ignored",
         false,
         false,
         false,
         false,
         false,
         {100, 100, 200, 300},
         {100, 100, 200, 300},
         {},
         {}},
        {"plain, both bands: a quarter each",
         false,
         false,
         false,
         true,
         true,
         {100, 100, 200, 300},
         {100, 150, 200, 250},
         {100, 100, 200, 150},
         {100, 250, 200, 300}},
        {"plain, header only: 0.35",
         false,
         false,
         false,
         true,
         false,
         {100, 100, 200, 300},
         {100, 170, 200, 300},
         {100, 100, 200, 170},
         {}},
        {"plain, footer only",
         false,
         false,
         false,
         false,
         true,
         {100, 100, 200, 300},
         {100, 100, 200, 230},
         {},
         {100, 230, 200, 300}},
        {"shading insets",
         true,
         false,
         false,
         true,
         true,
         {110, 105, 190, 295},
         {110, 153, 190, 247},
         {110, 105, 190, 153},
         {110, 247, 190, 295}},
        {"outer frame insets",
         false,
         true,
         false,
         false,
         false,
         {110, 105, 190, 295},
         {110, 105, 190, 295},
         {},
         {}},
        {"inner frame insets",
         false,
         false,
         true,
         true,
         false,
         {110, 105, 190, 295},
         {110, 172, 190, 295},
         {110, 105, 190, 172},
         {}},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        ParametryTiskuStitku p = Typ();
        p.N = 1;
        p.B = 10;
        p.E = 20;
        p.dRamA = 1;
        p.dRamB = 0.5;
        p.bStinovat = c.bStin;
        p.bVnejsiRam = c.bVnejsi;
        p.bVnitrniRam = c.bVnitrni;
        p.bTiskZahlavi = c.bZahlavi;
        p.bTiskZapati = c.bZapati;
        ObdelnikyStitku o;
        ASSERT_TRUE(SpocitejObdelnikyStitku(p, k254, 0, o));
        EXPECT_EQ(o.stitek, (RamecTisku{100, 100, 200, 300}));
        EXPECT_EQ(o.vnitrni, c.vnitrni);
        EXPECT_EQ(o.text, c.text);
        EXPECT_EQ(o.zahlavi, c.zahlavi);
        EXPECT_EQ(o.zapati, c.zapati);
    }
}

TEST(ArchyStitku, BandHeightsFromTheInnerHeight) {
    EXPECT_EQ(VyskaPasu(100, true, true), 25);
    EXPECT_EQ(VyskaPasu(100, true, false), 35);
    EXPECT_EQ(VyskaPasu(100, false, true), 35);
    EXPECT_EQ(VyskaPasu(100, false, false), 0);
    EXPECT_EQ(VyskaPasu(3, true, false), 1);  // 1.05 + 0.5
    EXPECT_EQ(VyskaPasu(2, true, true), 1);   // 0.5 + 0.5
}

TEST(ArchyStitku, ALabelBeyondTheCoordinatesIsNotDrawnAndNothingWraps) {
    const double kNan = std::numeric_limits<double>::quiet_NaN();
    struct Pripad {
        const char* popis;
        double A, B, C, dKalX, dRamA;
        int64_t k;
        bool bVejde;
    } pripady[] = {
        // "99999999" fits the margin's eight characters: 2.36e9 px at 600 dpi.
        {"left margin 99999999", 99999999, 60, 5, 0, 0, 0, false},
        {"negative margin", -99999999, 60, 5, 0, 0, 0, false},
        // 16777316 px: where cairo's coordinates wrap round to 100.
        {"a margin the drawing would wrap onto the page", 710240, 60, 5, 0, 0, 0, false},
        {"a margin of 100 m still fits", 100000, 60, 5, 0, 0, 0, true},
        {"calibration far off", 10, 60, 5, 99999999, 0, 0, false},
        {"a width that ends past the range", 10, 200000, 5, 0, 0, 0, false},
        {"a gap that takes the third label away", 10, 60, 100000, 0, 0, 2, false},
        {"the first label of that sheet still fits", 10, 60, 100000, 0, 0, 0, true},
        {"an inset beyond the range", 10, 60, 5, 0, 99999999, 0, false},
        {"not a number", kNan, 60, 5, 0, 0, 0, false},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        ParametryTiskuStitku p = Typ();
        p.A = c.A;
        p.B = c.B;
        p.C = c.C;
        p.dKalibraceX = c.dKalX;
        p.dRamA = c.dRamA;
        p.bVnejsiRam = true;
        p.bTiskZahlavi = true;
        ObdelnikyStitku o;
        EXPECT_EQ(SpocitejObdelnikyStitku(p, k600, c.k, o), c.bVejde);
        if (!c.bVejde) {
            EXPECT_TRUE(o.stitek.Prazdny());
        }
    }
}

TEST(ArchyStitku, LineThicknessAndTheCalibrationPattern) {
    EXPECT_EQ(TloustkaCary(300), 1);  // 1.18 + 0.5
    EXPECT_EQ(TloustkaCary(600), 2);  // 2.36 + 0.5
    EXPECT_EQ(TloustkaCary(72), 1);   // 0.28 + 0.5 is 0: at least one

    struct Pripad {
        int nPpi;
        RamecTisku ctverec;
        int t;
    } pripady[] = {
        {300, {236, 236, 836, 836}, 2},
        {600, {472, 472, 1672, 1672}, 5},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nPpi);
        VzorKalibrace v;
        ASSERT_TRUE(SpocitejVzorKalibrace(20, 20, wxSize(c.nPpi, c.nPpi), v));
        EXPECT_EQ(v.ctverec, c.ctverec);
        EXPECT_EQ(v.tx, c.t);
        EXPECT_EQ(v.ty, c.t);
    }
    VzorKalibrace v;
    EXPECT_FALSE(SpocitejVzorKalibrace(INT32_MAX, 20, k600, v));
}

}  // namespace
