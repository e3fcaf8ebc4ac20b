/*
 * Gives the summary list's rows their cell texts, their order and their printed copy. Texts and
 * comparisons switch on the same column numbers, so a column that moves has to move in both.
 * Numbers are compared by value and not by their shown text, while the group name is looked up by
 * key in the cache the caller passes in.
 */
#include "reports/RadkySouctu.h"

#include <charconv>
#include <string>

#include "codelists/PolozkaSeznamu.h"
#include "core/Datum.h"
#include "data/Cena.h"
#include "reports/RadkySestavy.h"

namespace {

// Returns a reference to avoid a copy: into the cache, or to a static empty text for an unknown
// key. It holds only as long as the cache entry does.
const wxString& NazevSkupiny(const RadekSouctu& r, const SkupinySouctu& skupiny) {
    static const wxString kPrazdny;
    auto it = skupiny.find(r.nIdSkupina);
    return it == skupiny.end() ? kPrazdny : it->second.strNazev;
}

template <class T>
int Porovnej(T a, T b) {
    // Gives -1, 0 or 1 without subtracting, which could overflow for integers.
    return (a > b) - (a < b);
}

}  // namespace

void TextRadkuSouctu(wxString& text, const RadekSouctu& r, long nSloupec, const SkupinySouctu& skupiny) {
    switch (nSloupec) {
        case 0:
            text.assign(r.strNazev);
            return;
        case 1:
            TextCeny(text, r.dCena);
            return;
        case 2: {
            // The longest int32_t, -2147483648, takes 11 characters, so to_chars always fits. It
            // writes no terminator, so the length is carried along in n.
            char buf[16];
            const char* const konec = std::to_chars(buf, buf + sizeof buf, r.nPocet).ptr;
            wchar_t znaky[sizeof buf];
            const size_t n = static_cast<size_t>(konec - buf);
            // Digits and the minus sign are ASCII, so each char widens to one wchar_t unchanged.
            for (size_t i = 0; i < n; ++i) znaky[i] = static_cast<unsigned char>(buf[i]);
            text.assign(znaky, n);
            return;
        }
        case 3:
            TextCeny(text, r.dCelkem);
            return;
        case 4:
            text.assign(NazevSkupiny(r, skupiny));
            return;
        case 5:
            FormatDatum(text, r.nPorizeno);
            return;
    }
    text.clear();
}

wxString TextRadkuSouctu(const RadekSouctu& r, long nSloupec, const SkupinySouctu& skupiny) {
    wxString text;
    TextRadkuSouctu(text, r, nSloupec, skupiny);
    return text;
}

int PorovnejRadky(const RadekSouctu& a, const RadekSouctu& b, int nSloupec, const SkupinySouctu& skupiny) {
    switch (nSloupec) {
        case 0:
            return PorovnejTexty(a.strNazev, b.strNazev);
        case 1:
            return Porovnej(a.dCena, b.dCena);
        case 2:
            return Porovnej(a.nPocet, b.nPocet);
        case 3:
            return Porovnej(a.dCelkem, b.dCelkem);
        case 4:
            return PorovnejTexty(NazevSkupiny(a, skupiny), NazevSkupiny(b, skupiny));
        case 5:
            return Porovnej(a.nPorizeno, b.nPorizeno);
    }
    // An unknown column makes all rows equal.
    return 0;
}

void SeradRadkySouctu(std::vector<RadekSouctu>& radky, int nSloupec, const SkupinySouctu& skupiny,
                      long& nVybrana) {
    // The lambda carries the group cache into the comparison, as the sort passes on just two rows
    // and a column.
    SeradPodleSloupce(radky, nSloupec, nVybrana,
                      [&skupiny](const RadekSouctu& a, const RadekSouctu& b, int n) {
                          return PorovnejRadky(a, b, n, skupiny);
                      });
}

std::vector<RadekTiskuSouctu> RadkyTiskuSouctu(const std::vector<RadekSouctu>& radky,
                                               const SkupinySouctu& skupiny) {
    std::vector<RadekTiskuSouctu> tisk;
    tisk.reserve(radky.size());
    for (const RadekSouctu& r : radky) {
        RadekTiskuSouctu t;
        for (int i = 0; i < kSloupcuSouctu; ++i) t.texty[i] = TextRadkuSouctu(r, i, skupiny);
        tisk.push_back(std::move(t));
    }
    return tisk;
}
