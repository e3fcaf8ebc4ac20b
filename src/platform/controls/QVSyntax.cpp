/*
 * Turns the text of an edit field into a 32-bit integer, a double or a date, refusing whatever
 * does not match in full. Each parser trims the outer blanks, then moves one index through the
 * text with the shared digit readers, and succeeds only if that index ends at the end of the text.
 * The caller's value is written as the last step, so a refused text leaves it as it was.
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
// ASCII digits only, so a character that passes can be narrowed to char without loss.
bool IsDigit(wxUniChar c) {
    return c >= '0' && c <= '9';
}

bool IsGroupSeparator(wxUniChar c) {
    return c == ' ' || c == 0x00A0 || c == 0x202F;
}

// Appends the digits at pos to `digits`, stepping over the separators of a thousands grouping; stops at
// the first other character. False when a separator stands anywhere but between whole groups.
bool ReadGroupedDigits(const wxString& s, size_t& pos, std::string& digits) {
    size_t group = 0;  // digits since the last separator
    bool grouped = false;
    for (; pos < s.length(); ++pos) {
        const wxUniChar c = s[pos];
        if (IsDigit(c)) {
            digits += static_cast<char>(c.GetValue());
            ++group;
            continue;
        }
        if (!IsGroupSeparator(c)) break;
        // A zero group means a leading or doubled separator. "1234 567" fails here with a first
        // group of 4, and "1 23 456" at its second separator with a group of 2.
        if (group == 0 || group > 3 || (grouped && group != 3)) return false;
        if (pos + 1 == s.length() || !IsDigit(s[pos + 1])) return false;
        grouped = true;
        group = 0;
    }
    // The last group has no separator after it to trigger the check above, so "1 23" is refused
    // here; digits without grouping may be of any length.
    return !grouped || group == 3;
}

// No-break spaces are not trimmed; left at either end they make the parsers refuse the text.
wxString WithoutBlanks(const wxString& text) {
    size_t begin = 0, end = text.length();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.Mid(begin, end - begin);
}

// Reads a run of minDigits to maxDigits decimal digits at pos, after any blanks.
bool ReadNumber(const wxString& s, size_t& pos, size_t minDigits, size_t maxDigits, int& value) {
    while (pos < s.length() && IsBlank(s[pos])) ++pos;
    size_t digits = 0;
    value = 0;
    // Stopping at maxDigits also keeps value from overflowing, as callers ask for four digits at
    // most.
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
    std::string digits;
    if (!ReadGroupedDigits(s, i, digits) || i != s.length() || digits.empty()) return false;
    int64_t v = 0;
    for (const char d : digits) {
        v = v * 10 + (d - '0');
        // One above the maximum is let through because -2147483648 is valid; its positive twin is
        // refused once the sign is applied. Leaving the loop here also keeps v far from
        // overflowing 64 bits.
        if (v > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
    }
    if (negative) v = -v;
    if (v > std::numeric_limits<int32_t>::max()) return false;
    value = static_cast<int32_t>(v);
    return true;
}

bool ParseQVDouble(const wxString& text, double& value) {
    const wxString s = WithoutBlanks(text);
    std::string ascii;
    size_t i = 0;
    if (i < s.length() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') ascii += '-';
        ++i;
    }
    const size_t sign = ascii.size();
    if (!ReadGroupedDigits(s, i, ascii)) return false;
    // Digits are counted past the sign, so "-" or "-," alone is refused while "5," and ",5" pass.
    bool digit = ascii.size() > sign;
    if (i < s.length() && (s[i] == '.' || s[i] == ',')) {
        ascii += '.';
        for (++i; i < s.length() && IsDigit(s[i]); ++i) {
            ascii += static_cast<char>(s[i].GetValue());
            digit = true;
        }
    }
    if (!digit || i != s.length()) return false;
    // from_chars reads in the C locale whatever the user's locale is.
    double v = 0;
    const auto [end, ec] =
        std::from_chars(ascii.data(), ascii.data() + ascii.size(), v, std::chars_format::fixed);
    if (ec != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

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
    // Must come before the cast below, which needs a month of 1 to 12 to give a valid zero-based
    // enum value.
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    const wxDateTime::Month m = static_cast<wxDateTime::Month>(month - 1);
    // Depends on the year: 29.2.2024 passes, 29.2.2023 does not.
    if (day > wxDateTime::GetNumberOfDays(m, year)) return false;
    wxDateTime d(static_cast<wxDateTime::wxDateTime_t>(day), m, year);
    if (!d.IsValid()) return false;
    value = d;
    return true;
}
