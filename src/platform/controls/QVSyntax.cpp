/*
 * Turns the text of a field into a whole number, a decimal number or a date. Each parser trims the
 * text, checks it character by character and writes its output only once everything has passed, so
 * a refused text leaves the caller's value as it was.
 */
#include "platform/controls/QVSyntax.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace {

bool IsBlank(wxUniChar c) {
    return c == ' ' || c == '\t';
}
// ASCII digits only, which is what makes subtracting '0' from the character valid.
bool IsDigit(wxUniChar c) {
    return c >= '0' && c <= '9';
}

wxString WithoutBlanks(const wxString& text) {
    size_t begin = 0, end = text.length();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.Mid(begin, end - begin);
}

// Reads a run of minDigits to maxDigits decimal digits at pos, after any blanks.
bool ReadNumber(const wxString& s, size_t& pos, size_t minDigits, size_t maxDigits, int& value) {
    while (pos < s.length() && IsBlank(s[pos])) ++pos;
    // Only blanks before the digits are skipped, so "5 .1.2024" fails at the dot. On failure pos
    // may already have moved; the caller gives up then.
    size_t digits = 0;
    value = 0;
    while (pos < s.length() && IsDigit(s[pos]) && digits < maxDigits) {
        value = value * 10 + static_cast<int>(s[pos].GetValue() - '0');
        ++pos;
        ++digits;
    }
    // A further digit means the number is too long.
    return digits >= minDigits && !(pos < s.length() && IsDigit(s[pos]));
}

}  // namespace

bool ParseQVLong(const wxString& text, int32_t& value) {
    const wxString s = WithoutBlanks(text);
    size_t i = 0;
    bool negative = false;
    if (i < s.length() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i == s.length()) return false;
    int64_t v = 0;
    for (; i < s.length(); ++i) {
        if (!IsDigit(s[i])) return false;
        v = v * 10 + (s[i].GetValue() - '0');
        // The bound is 2147483648, one past the largest int32_t, so that -2147483648 can still be
        // read. Testing it at each digit keeps a long text from overflowing v.
        if (v > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
    }
    if (negative) v = -v;
    // Refuses 2147483648 without a minus sign, which the loop lets through.
    if (v > std::numeric_limits<int32_t>::max()) return false;
    value = static_cast<int32_t>(v);
    return true;
}

bool ParseQVDouble(const wxString& text, double& value) {
    const wxString s = WithoutBlanks(text);
    std::string ascii;
    size_t i = 0;
    if (i < s.length() && (s[i] == '+' || s[i] == '-')) {
        // A plus sign is dropped, since from_chars does not accept one.
        if (s[i] == '-') ascii += '-';
        ++i;
    }
    bool separator = false, digit = false;
    for (; i < s.length(); ++i) {
        const wxUniChar c = s[i];
        if (IsDigit(c)) {
            ascii += static_cast<char>(c.GetValue());
            digit = true;
        } else if ((c == '.' || c == ',') && !separator) {
            ascii += '.';
            separator = true;
        } else {
            return false;
        }
    }
    // Catches empty text, a lone sign and a lone separator; "5." and ".5" both pass.
    if (!digit) return false;
    // from_chars reads in the C locale whatever the user's locale is.
    double v = 0;
    const auto [end, ec] =
        std::from_chars(ascii.data(), ascii.data() + ascii.size(), v, std::chars_format::fixed);
    // Too many digits before the separator make from_chars report out of range, and the text is
    // refused.
    if (ec != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

// For " 5. 1.2024" the trim leaves "5. 1.2024"; the reads then give 5, 1 (its blank skipped) and
// 2024, with a dot consumed after each of the first two.
bool ParseQVDate(const wxString& text, wxDateTime& value) {
    const wxString s = WithoutBlanks(text);
    size_t pos = 0;
    int day = 0, month = 0, year = 0;
    if (!ReadNumber(s, pos, 1, 2, day)) return false;
    if (pos >= s.length() || s[pos++] != '.') return false;
    if (!ReadNumber(s, pos, 1, 2, month)) return false;
    if (pos >= s.length() || s[pos++] != '.') return false;
    if (!ReadNumber(s, pos, 4, 4, year)) return false;
    if (pos != s.length()) return false;
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    // wxDateTime counts months from 0, so January is 0. The range check above must come first, as
    // the day count needs a real month.
    const wxDateTime::Month m = static_cast<wxDateTime::Month>(month - 1);
    // 29.2.2024 passes, while 29.2.2023 is refused because that February has 28 days.
    if (day > wxDateTime::GetNumberOfDays(m, year)) return false;
    wxDateTime d(static_cast<wxDateTime::wxDateTime_t>(day), m, year);
    if (!d.IsValid()) return false;
    value = d;
    return true;
}
