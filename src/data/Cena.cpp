#include "data/Cena.h"

#include <charconv>

void TextCeny(wxString& text, double dCena) {
    // to_chars rounds the exact binary value to two places as printf does, without parsing a format.
    char buf[400];
    const auto [konec, chyba] = std::to_chars(buf, buf + sizeof buf, dCena, std::chars_format::fixed, 2);
    if (chyba != std::errc()) {
        text = wxString::Format("%.2f", dCena);
        return;
    }
    wchar_t znaky[sizeof buf];
    const size_t n = static_cast<size_t>(konec - buf);
    for (size_t i = 0; i < n; ++i) znaky[i] = static_cast<unsigned char>(buf[i]);
    text.assign(znaky, n);
}

wxString TextCeny(double dCena) {
    wxString text;
    TextCeny(text, dCena);
    return text;
}
