#include "core/Cp1250.h"

#include <wx/strconv.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

// The code page both ways, read once from the toolkit's converter: the texts of a large file are then
// converted by table, not by a converter call per character.
struct Tabulky {
    std::array<wchar_t, 256> znak;  // byte -> character; U+FFFD for the five undefined bytes
    std::vector<int16_t> bajt;      // character below U+10000 -> byte, -1 when the page lacks it

    Tabulky() : bajt(0x10000, -1) {
        wxCSConv conv("cp1250");
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            wchar_t wide[2];
            const size_t n = conv.ToWChar(wide, 2, &c, 1);
            znak[b] = n == 1 ? wide[0] : wchar_t(0xFFFD);
            if (n == 1 && static_cast<uint32_t>(wide[0]) < bajt.size() && bajt[wide[0]] < 0)
                bajt[wide[0]] = static_cast<int16_t>(b);
        }
    }
};

const Tabulky& Tabulka() {
    static const Tabulky t;
    return t;
}

}  // namespace

std::string ToCp1250(const wxString& text) {
    std::string out(text.length(), '\0');
    ZapisCp1250(text, out.data());
    return out;
}

char* ZapisCp1250(const wxString& text, char* cil) {
    // The characters as the string keeps them, one per index.
    static_assert(sizeof(wxStringCharType) == sizeof(wchar_t), "wx strings of wide characters");
    const Tabulky& t = Tabulka();
    const wxStringCharType* p = text.wx_str();
    const size_t n = text.length();
    for (size_t i = 0; i < n; ++i) {
        const auto c = static_cast<uint32_t>(p[i]);
        // ASCII is itself in the page; only the rest needs the large table.
        if (c < 0x80) {
            cil[i] = static_cast<char>(c);
            continue;
        }
        const int16_t b = c < t.bajt.size() ? t.bajt[c] : -1;
        cil[i] = b >= 0 ? static_cast<char>(b) : '?';
    }
    return cil + n;
}

char* ZapisCp1250(std::string_view utf8, char* cil) {
    const Tabulky& t = Tabulka();
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* konec = p + utf8.size();
    while (p < konec) {
        uint32_t c = *p;
        if (c < 0x80) {
            *cil++ = static_cast<char>(c);
            ++p;
            continue;
        }
        if (c < 0xE0) {
            c = ((c & 0x1F) << 6) | (p[1] & 0x3F);
            p += 2;
        } else if (c < 0xF0) {
            c = ((c & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F);
            p += 3;
        } else {
            // Past U+FFFF: the page has none of those.
            *cil++ = '?';
            p += 4;
            continue;
        }
        const int16_t b = t.bajt[c];
        *cil++ = b >= 0 ? static_cast<char>(b) : '?';
    }
    return cil;
}

wxString FromCp1250(const std::string& bytes) {
    const Tabulky& t = Tabulka();
    std::wstring w(bytes.size(), L'\0');
    for (size_t i = 0; i < bytes.size(); ++i) w[i] = t.znak[static_cast<unsigned char>(bytes[i])];
    return wxString(w);
}
