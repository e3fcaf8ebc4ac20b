// The one text of a price that lists, details, cards and the edit fields show.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "data/Cena.h"

TEST(TextCeny, APriceShowsAsPrintfShowsItToTwoPlaces) {
    std::vector<double> ceny = {0,      -0.0,    0.005,  0.015,   1.005,   2.675, 0.125,    0.375,
                                -0.005, -2.675,  1e15,   1e22,    -1e300,  1e308, 4.9e-324, 123456789.995,
                                0.1,    999.995, 1234.5, 9.99999, -0.0049, 5e-3,  2.5e-3};
    std::mt19937_64 gen(22);
    std::uniform_real_distribution<double> beznych(-1e7, 1e7);
    std::uniform_int_distribution<uint64_t> bitu;
    for (int i = 0; i < 20000; ++i) {
        ceny.push_back(beznych(gen));
        ceny.push_back(std::round(beznych(gen) * 1000) / 1000);  // halves of a cent meet the rounding
        double d;
        const uint64_t u = bitu(gen);
        std::memcpy(&d, &u, sizeof d);
        if (std::isfinite(d)) ceny.push_back(d);
    }
    for (double d : ceny) ASSERT_EQ(TextCeny(d), wxString::Format("%.2f", d)) << d;
}

// The texts a user reads, the same in every window: the digits rounded from the binary value (so a
// half cent below it rounds down), a minus sign kept on a negative zero, every digit of a huge price.
TEST(TextCeny, ShowsTwoPlacesWithAPointAndNoGrouping) {
    struct {
        double d;
        const char* text;
    } const ceny[] = {{1234.5, "1234.50"},  {0, "0.00"},
                      {-0.0, "-0.00"},      {-1234.5, "-1234.50"},
                      {0.125, "0.12"},      {0.375, "0.38"},
                      {2.675, "2.67"},      {-0.005, "-0.01"},
                      {999.995, "1000.00"}, {1e22, "10000000000000000000000.00"}};
    wxString text = "123456789012345678901234567890.00";
    for (const auto& c : ceny) {
        EXPECT_EQ(TextCeny(c.d), c.text) << c.d;
        TextCeny(text, c.d);  // the buffer a list reuses, a long text before
        EXPECT_EQ(text, c.text) << c.d;
    }
}
