// Stored dates, shown dates and typed dates agree.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "core/Datum.h"
#include "platform/controls/QVEdit.h"

namespace {

// Checks the conversions between wxDateTime, the stored integer and the text shown to the user.
// The stored integer is year * 10000 + month * 100 + day, so plain integer comparison orders dates
// in time. Den supplies the dates from a month counted from 1, while wxDateTime::Month counts from
// 0. The formatting tests compare fixed texts, then compare arbitrary integers with a printf
// pattern. The last test sends shown text back through the edit's parser to close the circle.
wxDateTime Den(int day, int month, int year, int hour = 0, int minute = 0) {
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), static_cast<wxDateTime::Month>(month - 1),
                      year, static_cast<wxDateTime::wxDateTime_t>(hour),
                      static_cast<wxDateTime::wxDateTime_t>(minute));
}

TEST(Datum, StoredIntegersOrderDatesInTime) {
    EXPECT_EQ(DatumFromOleDate(Den(5, 1, 2024)), 20240105);
    EXPECT_LT(DatumFromOleDate(Den(31, 12, 2023)), DatumFromOleDate(Den(1, 1, 2024)));
    EXPECT_LT(DatumFromOleDate(Den(31, 1, 2024)), DatumFromOleDate(Den(1, 2, 2024)));
    EXPECT_LT(DatumFromOleDate(Den(29, 2, 2024)), DatumFromOleDate(Den(1, 3, 2024)));
}

TEST(Datum, TheTimeOfDayDoesNotCount) {
    EXPECT_EQ(DatumFromOleDate(Den(31, 12, 2024, 23, 59)), 20241231);
    EXPECT_EQ(DatumFromOleDate(Den(1, 1, 2025, 0, 0)), 20250101);
    EXPECT_EQ(DatumFromOleDate(Den(24, 12, 2024, 12, 30)), DatumFromOleDate(Den(24, 12, 2024)));
}

TEST(Datum, ShownDatesPadDayAndMonthWithBlanks) {
    struct Case {
        int32_t datum;
        const char* text;
    } cases[] = {
        {20240105, " 5. 1.2024"},
        {20241224, "24.12.2024"},
        {20240201, " 1. 2.2024"},
        {19991231, "31.12.1999"},
    };
    for (const Case& c : cases) {
        // The old content proves that the formatter replaces the string instead of appending to
        // it.
        wxString text = "old";
        FormatDatum(text, c.datum);
        EXPECT_EQ(text, c.text);
        const int32_t datum = c.datum;
        // Takes the integer apart again: 20240105 gives day 5, month 1 and year 2024. The 15:45
        // must leave no trace in the text.
        FormatOleDate(text, Den(datum % 100, datum / 100 % 100, datum / 10000, 15, 45));
        EXPECT_EQ(text, c.text);
    }
}

TEST(Datum, AnyStoredIntegerShowsAsPrintfShowsIt) {
    // Values that are no dates count too. Division truncates towards zero, so -20240105 splits
    // into -5, -1 and -2024, and each part carries its own sign.
    std::vector<int32_t> hodnoty = {-1,        0,        7,          -20240105, 100000000, 2147483647,
                                    INT32_MIN, 19990009, -123456789, 99999999,  -5,        1000000};
    std::mt19937 gen(22);
    std::uniform_int_distribution<int32_t> libovolne(INT32_MIN, INT32_MAX);
    // Odd rounds use the full 32-bit range, even rounds at most eight digits, where the year part
    // has no more than four.
    for (int i = 0; i < 20000; ++i) hodnoty.push_back(i % 2 ? libovolne(gen) : libovolne(gen) % 100000000);
    for (int32_t datum : hodnoty) {
        wxString text = "old";
        FormatDatum(text, datum);
        ASSERT_EQ(text, wxString::Format("%2d.%2d.%4d", datum % 100, (datum / 100) % 100, datum / 10000))
            << datum;
    }
}

TEST(Datum, AShownDateReadsBackAsTheSameStoredDate) {
    for (int32_t datum : {20240105, 20241224, 20240229, 10000101, 99991231}) {
        SCOPED_TRACE(datum);
        wxString text;
        FormatDatum(text, datum);
        wxDateTime d;
        // The parser has to accept the padding blanks, as in " 5. 1.2024". The assertion stops
        // here because d holds no usable date after a failed parse.
        ASSERT_TRUE(ParseQVDate(text, d)) << text;
        EXPECT_EQ(DatumFromOleDate(d), datum);
    }
}

}  // namespace
