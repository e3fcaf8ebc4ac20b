#include "platform/db/SqlText.h"

#include <charconv>
#include <string>

#include "platform/db/UpToNul.h"

wxString SqlDouble(double value) {
    char buf[400];
    // to_chars never looks at the locale; precision 6 in fixed form is what "%f" prints.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 6);
    return wxString::FromAscii(buf, static_cast<size_t>(res.ptr - buf));
}

wxString SqlInt(long value) {
    return wxString::FromAscii(std::to_string(value).c_str());
}

wxString SqlQuote(const wxString& text) {
    wxString out = UpToNul(text);
    out.Replace("'", "''");
    return out;
}

bool CheckForbiddenChars(const wxString& text) {
    return text.find_first_of("[]%*'") != wxString::npos;
}
