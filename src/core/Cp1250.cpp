#include "core/Cp1250.h"

#include <wx/strconv.h>

namespace {

wxCSConv& Conv() {
    static wxCSConv conv("cp1250");
    return conv;
}

}  // namespace

std::string ToCp1250(const wxString& text) {
    std::string out;
    out.reserve(text.length());
    for (wxUniChar ch : text) {
        const wchar_t wide[2] = {static_cast<wchar_t>(ch.GetValue()), 0};
        char buf[8];
        const size_t n = Conv().FromWChar(buf, sizeof buf, wide, 1);
        out.push_back(n == 1 ? buf[0] : '?');
    }
    return out;
}

wxString FromCp1250(const std::string& bytes) {
    // Every byte is defined in the code page but five; those become U+FFFD rather than losing the text.
    wxString out;
    for (char c : bytes) {
        wchar_t wide[2];
        const size_t n = Conv().ToWChar(wide, 2, &c, 1);
        out += (n == 1) ? wxUniChar(wide[0]) : wxUniChar(0xFFFD);
    }
    return out;
}
