/*
 * Checks how numbers and strings become query text and which characters are refused in input. A
 * guard object switches the whole process to a comma locale for one test and restores the old one
 * when it goes out of scope. The remaining tests compare tables of inputs with literal results.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "platform/db/SqlText.h"

namespace {

// The Czech locale writes a decimal comma; the query must not.
class CzechLocale {
public:
    // The old name is copied into a string before the switch, because the next setlocale call may
    // overwrite the buffer the first one returned.
    CzechLocale() : m_old(std::setlocale(LC_ALL, nullptr)) { m_ok = std::setlocale(LC_ALL, "cs_CZ.UTF-8"); }
    ~CzechLocale() { std::setlocale(LC_ALL, m_old.c_str()); }
    bool Ok() const { return m_ok; }

private:
    std::string m_old;
    bool m_ok = false;
};

}  // namespace

TEST(SqlText, PriceKeepsDecimalPointUnderCzechLocale) {
    CzechLocale cs;
    ASSERT_TRUE(cs.Ok()) << "cs_CZ.UTF-8 is not generated";
    char probe[32];
    // Plain printf output must show the comma first; otherwise the point expected below would
    // appear under any locale.
    std::snprintf(probe, sizeof probe, "%f", 1.5);
    ASSERT_STREQ(probe, "1,500000") << "the locale is not in force, the test would prove nothing";

    EXPECT_EQ(SqlDouble(1234.5), "1234.500000");
    EXPECT_EQ(SqlDouble(0.0), "0.000000");
    EXPECT_EQ(SqlDouble(-0.125), "-0.125000");
    EXPECT_EQ(SqlDouble(1e7 / 3), "3333333.333333");
    EXPECT_EQ(wxString("SELECT * FROM VECI WHERE VECI.CENA >= ") + SqlDouble(99.99),
              "SELECT * FROM VECI WHERE VECI.CENA >= 99.990000");
}

TEST(SqlText, IntegersAndQuotes) {
    EXPECT_EQ(SqlInt(0), "0");
    EXPECT_EQ(SqlInt(-1), "-1");
    EXPECT_EQ(SqlInt(20240131), "20240131");

    // Quotes are doubled one by one, so an already doubled pair becomes four.
    const struct {
        const char* in;
        const char* out;
    } quotes[] = {
        {"", ""}, {"Novák", "Novák"}, {"O'Brien", "O''Brien"}, {"''", "''''"}, {"a'b'c", "a''b''c"}};
    for (const auto& q : quotes)
        EXPECT_EQ(SqlQuote(wxString::FromUTF8(q.in)), wxString::FromUTF8(q.out)) << q.in;
}

TEST(SqlText, ForbiddenCharacters) {
    for (const char* bad : {"[", "]", "%", "*", "'", "ab[c", "50%", "x*", "O'Brien", "a]"})
        EXPECT_TRUE(CheckForbiddenChars(wxString::FromUTF8(bad))) << bad;
    for (const char* good : {"", "Kancelář 12", "a_b", "č.p. 5/3", "?#\"", "(x)"})
        EXPECT_FALSE(CheckForbiddenChars(wxString::FromUTF8(good))) << good;
}
