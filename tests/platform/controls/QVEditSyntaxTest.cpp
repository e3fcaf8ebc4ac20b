// The number and date syntax of the typed edit, read through a real field.
#include <gtest/gtest.h>
#include <wx/dialog.h>

#include <clocale>
#include <cmath>
#include <string>

#include "GuiTestApp.h"
#include "platform/controls/QVEdit.h"

namespace {

// Reads typed values back out of a real field. The fixture gives each test a fresh dialog holding
// one edit; a table row goes in through ChangeValue and comes out through the getter of the tested
// type. The getters return whether the text was accepted and write the value through a reference,
// so each loop first loads that variable with a marker and checks that a refused text leaves it as
// it was. The cutting of text to a limit is tested as a plain function, with no window.
class QVEditSyntax : public ::testing::Test {
protected:
    void SetUp() override {
        m_dlg = new wxDialog(nullptr, wxID_ANY, "test");
        m_edit = new CQVEdit(m_dlg, 1003);
        m_dlg->Show();
    }
    void TearDown() override {
        // Destroy only queues a top-level window for deletion; the events pumped next give that
        // its turn. The edit is the dialog's child and goes with it.
        m_dlg->Destroy();
        PumpEvents();
    }

    wxDialog* m_dlg = nullptr;
    CQVEdit* m_edit = nullptr;
};

struct DateCase {
    const char* text;
    bool ok;
    // Left at zero in refused rows, where the loop goes on to the next row before comparing them.
    int day = 0, month = 0, year = 0;
};

TEST_F(QVEditSyntax, DatesAsTheProgramShowsAndTypesThem) {
    m_edit->SetResType(QVE_RESTYPE_DATE);
    const DateCase cases[] = {
        {" 5. 1.2024", true, 5, 1, 2024},  // the program's own "%2d.%2d.%4d"
        {"5.1.2024", true, 5, 1, 2024},
        {"05.01.2024", true, 5, 1, 2024},
        {"  24.12.2024  ", true, 24, 12, 2024},
        {"29.2.2024", true, 29, 2, 2024},
        {"31.12.9999", true, 31, 12, 9999},
        {"1.1.0001", true, 1, 1, 1},
        {"31.2.2024", false},
        {"29.2.2023", false},
        {"31.4.2024", false},
        {"1.13.2024", false},
        {"0.1.2024", false},
        {"1.0.2024", false},
        {"1.1.0000", false},
        {"5.1.24", false},  // no guessing of the century
        {"5.1.20245", false},
        {"123.1.2024", false},
        {"5.1.2024x", false},
        {"5.1.2024.", false},
        {"5/1/2024", false},
        {"5.1", false},
        {"abc", false},
        {"", false},
        {"   ", false},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.text);
        m_edit->ChangeValue(wxString::FromUTF8(c.text));
        // The marker must be a date that no accepted row holds, or an untouched value could pass
        // for a parsed one.
        wxDateTime d = wxDateTime(1, wxDateTime::Jan, 1990);
        ASSERT_EQ(m_edit->GetAsOleDate(d), c.ok);
        if (!c.ok) {
            EXPECT_EQ(d, wxDateTime(1, wxDateTime::Jan, 1990)) << "a refused text leaves the value alone";
            continue;
        }
        EXPECT_EQ(d.GetDay(), c.day);
        // wxDateTime counts months from January = 0, so "5.1.2024" gives GetMonth() 0 and needs
        // the +1 to match the 1 in the table.
        EXPECT_EQ(d.GetMonth() + 1, c.month);
        EXPECT_EQ(d.GetYear(), c.year);
        EXPECT_EQ(d.GetHour(), 0);
    }
}

struct DoubleCase {
    const char* text;
    bool ok;
    double value = 0;
};

// Shared by both tests of decimals, so the two locales face the same rows. A failed ASSERT returns
// from this function alone, so the locale test still goes on to restore the locale.
void CheckDoubles(CQVEdit& edit) {
    // A 1 with 400 zeros overflows a double, which ends near 1.8e308, without using an exponent.
    // The string must outlive the table, which keeps only its c_str() pointer.
    const std::string huge = "1" + std::string(400, '0');
    const DoubleCase cases[] = {
        {"1500,50", true, 1500.5},
        {"1500.50", true, 1500.5},
        {"-1", true, -1},
        {" 12.00 ", true, 12},
        {"+3", true, 3},
        {"0", true, 0},
        {".5", true, 0.5},
        {"12.", true, 12},
        {"0.10", true, 0.1},
        {"nan", false},
        {"inf", false},
        {"-inf", false},
        {"1e999", false},
        {"1e3", false},
        {huge.c_str(), false},
        {"abc", false},
        {"12abc", false},
        // Thousands parted as Czech users type them, by a blank or a no-break space of either width;
        // a blank that parts no whole groups of three is no grouping.
        {"1 234,50", true, 1234.5},
        {"1 234 567", true, 1234567},
        {"-1\u00A0234.5", true, -1234.5},
        {" 12\u202F345\u00A0678,9 ", true, 12345678.9},
        {"999 999,99", true, 999999.99},
        {"12 34,5x", false},
        {"12 34,5", false},
        {"1234 567", false},
        {"1 2345", false},
        {"1  234", false},
        {"1\t234", false},
        {"1 234,5 0", false},
        {"1 234 ,5", false},
        {"- 1 234", false},
        {"1.2.3", false},
        {"1,5.0", false},
        {"-", false},
        {",", false},
        {"", false},
    };
    for (const DoubleCase& c : cases) {
        SCOPED_TRACE(c.text);
        edit.ChangeValue(wxString::FromUTF8(c.text));
        double v = 42;
        ASSERT_EQ(edit.GetAsDouble(v), c.ok);
        if (c.ok)
            EXPECT_DOUBLE_EQ(v, c.value);
        else
            EXPECT_EQ(v, 42);
    }
}

TEST_F(QVEditSyntax, DecimalNumbersWithPointOrComma) {
    m_edit->SetResType(QVE_RESTYPE_DOUBLE);
    CheckDoubles(*m_edit);
}

TEST_F(QVEditSyntax, DecimalNumbersDoNotDependOnTheLocale) {
    // Copied into a string, since a later setlocale may overwrite the buffer that the returned
    // pointer refers to.
    const std::string old = std::setlocale(LC_ALL, nullptr);
    // The Czech locale has a decimal comma: a parser following it would stop at the point in
    // "1500.50" and read 1500. A failed setlocale changes nothing, so the skip has nothing to
    // restore.
    if (!std::setlocale(LC_ALL, "cs_CZ.UTF-8")) GTEST_SKIP() << "no Czech locale";
    CheckDoubles(*m_edit);
    std::setlocale(LC_ALL, old.c_str());
}

struct LongCase {
    const char* text;
    bool ok;
    int32_t value = 0;
};

TEST_F(QVEditSyntax, WholeNumbersFit32Bits) {
    m_edit->SetResType(QVE_RESTYPE_LONG);
    // The minimum is written as -2147483647 - 1 because 2147483648 alone does not fit an int.
    // Grouping does not widen the range: "2 147 483 648" is one above the maximum and is refused.
    const LongCase cases[] = {
        {"0", true, 0},
        {"42", true, 42},
        {" -17 ", true, -17},
        {"+5", true, 5},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false},
        {"-2147483649", false},
        {"99999999999999999999", false},
        {"1.5", false},
        {"1,0", false},
        {"12a", false},
        {"1 2", false},
        {"1 234 567", true, 1234567},
        {"-2\u00A0147\u202F483 648", true, -2147483647 - 1},
        {"2 147 483 648", false},
        {"12 34", false},
        {"-", false},
        {"", false},
    };
    for (const LongCase& c : cases) {
        SCOPED_TRACE(c.text);
        m_edit->ChangeValue(wxString::FromUTF8(c.text));
        // 99 is the value of no accepted row; the 42 used for decimals would not do, being a row
        // here.
        int32_t v = 99;
        ASSERT_EQ(m_edit->GetAsLong(v), c.ok);
        EXPECT_EQ(v, c.ok ? c.value : 99);
    }
}

// The excess is taken out directly before the caret, which moves back by as much. With
// "abcXYZdef", caret 6 and limit 6, three characters are too many: positions 3 to 6 go and the
// caret ends at 3.
TEST(QVEditLimit, ExcessIsCutJustBeforeTheCaret) {
    struct Case {
        const char* text;
        long caret;
        size_t max;
        const char* cut;
        long caretAfter;
    } cases[] = {
        {"abcXYZdef", 6, 6, "abcdef", 3},  // "XYZ" was just typed or pasted
        {"abcdefXYZ", 9, 6, "abcdef", 6},
        {"abc", 3, 6, "abc", 3},
        {"abcdefgh", 0, 6, "abcdef", 0},  // caret cannot tell: cut the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A copy, because LimitQVText moves the caret through its reference and the row is const.
        long caret = c.caret;
        EXPECT_EQ(LimitQVText(c.text, caret, c.max), c.cut);
        EXPECT_EQ(caret, c.caretAfter);
    }
}

}  // namespace
