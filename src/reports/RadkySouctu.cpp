#include "reports/RadkySouctu.h"

#include <string>

#include "codelists/PolozkaSeznamu.h"
#include "core/Datum.h"
#include "reports/RadkySestavy.h"

namespace {

const wxString& NazevSkupiny(const RadekSouctu& r, const SkupinySouctu& skupiny) {
    static const wxString kPrazdny;
    auto it = skupiny.find(r.nIdSkupina);
    return it == skupiny.end() ? kPrazdny : it->second.strNazev;
}

template <class T>
int Porovnej(T a, T b) {
    return (a > b) - (a < b);
}

}  // namespace

wxString TextRadkuSouctu(const RadekSouctu& r, long nSloupec, const SkupinySouctu& skupiny) {
    switch (nSloupec) {
        case 0:
            return r.strNazev;
        case 1:
            return TextCeny(r.dCena);
        case 2:
            return wxString(std::to_wstring(r.nPocet));
        case 3:
            return TextCeny(r.dCelkem);
        case 4:
            return NazevSkupiny(r, skupiny);
        case 5: {
            wxString text;
            FormatDatum(text, r.nPorizeno);
            return text;
        }
    }
    return wxString();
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
    return 0;
}

void SeradRadkySouctu(std::vector<RadekSouctu>& radky, int nSloupec, const SkupinySouctu& skupiny,
                      long& nVybrana) {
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
