/*
 * Fills a report from an asset query: its rows, its totals and the result text under them.
 * NaplnSestavu reads the query forward once, reads the code-list rows each asset points at into
 * the shared name cache, and adds its price to the valid or the discarded total. Only after the
 * last row is the list put in order, sorted for a search and reversed otherwise. A failure empties
 * both the report and the cache.
 */
#include "reports/NaplnSestavy.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "data/SetLide.h"
#include "data/SetMisto.h"
#include "data/SetSkupina.h"
#include "data/SetVeci.h"
#include "reports/NacteniZaznamu.h"
#include "reports/Vyhledavani.h"

const wxChar* const kZadnyMajetek = L"Nebyl nalezen žádný odpovídající majetek";

using naplneni::Nacti;
using naplneni::NactiSkupinu;

// The footer's format must match the two flags: a count and then a sum for each one set, the valid
// pair first. With neither set the text is returned unformatted, so a percent sign in it stays as
// it is.
wxString TextVysledku(const PopisSestavy& popis, int32_t nPlatnych, double dPlatne, int32_t nVyrazenych,
                      double dVyrazene) {
    if (popis.bPlatne && popis.bVyrazene)
        return wxString::Format(popis.szPaticka, nPlatnych, dPlatne, nVyrazenych, dVyrazene);
    if (popis.bPlatne) return wxString::Format(popis.szPaticka, nPlatnych, dPlatne);
    if (popis.bVyrazene) return wxString::Format(popis.szPaticka, nVyrazenych, dVyrazene);
    return popis.szPaticka;
}

namespace {

// Moves a row without copying its texts. A member left out here would stay behind in the old slot
// whenever rows are reordered or the array grows.
void Vymen(PolozkaSestavy& a, PolozkaSestavy& b) {
    std::swap(a.nIdVeci, b.nIdVeci);
    std::swap(a.nIdMisto, b.nIdMisto);
    std::swap(a.nIdSkupina, b.nIdSkupina);
    std::swap(a.nIdLide, b.nIdLide);
    a.strNazev.swap(b.strNazev);
    a.strInvc.swap(b.strInvc);
    std::swap(a.dCena, b.dCena);
    std::swap(a.nPorizeno, b.nPorizeno);
    std::swap(a.nVyrazeno, b.nVyrazeno);
}

// A new row at the end. wxString has no move, so a full array is not grown by copying its texts, which
// would hold every text twice at the peak of the fill: the rows are swapped into a larger one.
PolozkaSestavy& NovaPolozka(std::vector<PolozkaSestavy>& v) {
    // Capacity goes from 0 to 256, then 512, 1024 and so on, so the emplace_back below never
    // reallocates. The returned reference holds only until the next call that grows the array.
    if (v.size() == v.capacity()) {
        std::vector<PolozkaSestavy> vetsi;
        vetsi.reserve(std::max<size_t>(256, 2 * v.capacity()));
        vetsi.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) Vymen(vetsi[i], v[i]);
        v.swap(vetsi);
    }
    return v.emplace_back();
}

// Puts row poradi[k] at place k, by swaps along the permutation's cycles.
void Preskup(std::vector<PolozkaSestavy>& v, std::vector<uint32_t> poradi) {
    // The order must be a permutation of all row indices, or the inner loop may not end. Rows A B
    // C with order 2, 0, 1 become C B A, then C A B. Finished places are set to point at
    // themselves, so later passes skip them; that is why the order is taken by value.
    for (size_t i = 0; i < v.size(); ++i) {
        size_t j = i;
        while (poradi[j] != i) {
            const size_t k = poradi[j];
            Vymen(v[j], v[k]);
            poradi[j] = static_cast<uint32_t>(j);
            j = k;
        }
        poradi[j] = static_cast<uint32_t>(j);
    }
}

}  // namespace

VysledekAkce NaplnSestavu(Database* pDB, const wxString& strDotaz, const PopisSestavy& popis,
                          JmenaSestavy& jmena, NaplnenaSestava& sestava) {
    sestava = NaplnenaSestava();
    // The search's rows are read in any order and sorted here (see PoradiVysledkuHledani).
    wxString strBezRazeni;
    const bool bRadit = popis.nDruh == SESTAVA_HLEDANI.nDruh && DotazBezRazeni(strDotaz, strBezRazeni);
    bool bPrazdny = false;
    const uint32_t nKod = naplneni::Projdi([&] {
        CSetVeci veci(pDB);
        CSetSkupina skupiny(pDB);
        CSetMisto mistnosti(pDB);
        CSetLide lide(pDB);
        if (!naplneni::OtevriVeci(veci, bRadit ? strBezRazeni : strDotaz)) {
            // Returning here makes Projdi report 0, as a full pass does, so the flag is what tells
            // an empty result apart.
            bPrazdny = true;
            return;
        }
        while (!veci.IsEOF()) {
            PolozkaSestavy& p = NovaPolozka(sestava.polozky);
            p.nIdVeci = veci.m_ID_VECI_VECI;
            p.nIdSkupina = veci.m_ID_SKUPINA_VECI;
            p.strNazev = veci.m_NAZEV;
            p.strInvc = veci.m_INVC;
            p.dCena = veci.m_CENA;
            p.nPorizeno = veci.m_DATUM_PORIZENI;
            // A discarded asset gets no room or employee, and neither is looked up, so a missing
            // row there cannot stop the fill. The group is read for both kinds.
            if (veci.m_VYRAZENO) {
                p.nVyrazeno = veci.m_DATUM_VYRAZENI;
            } else {
                p.nIdMisto = veci.m_ID_MISTO_VECI;
                p.nIdLide = veci.m_ID_LIDE_VECI;
                Nacti(lide, jmena.zamestnanci, kLidePodleKlice, p.nIdLide, 5, [](const CSetLide& s) {
                    return ZaznamZamestnance{s.m_ID_LIDE_LIDE, s.m_JMENO, s.m_PRIJMENI, s.m_KOD};
                });
                Nacti(mistnosti, jmena.mistnosti, kMistoPodleKlice, p.nIdMisto, 16, [](const CSetMisto& s) {
                    return ZaznamCiselniku{s.m_ID_MISTO_MISTO, s.m_NAZEV, s.m_POPIS};
                });
            }
            NactiSkupinu(skupiny, jmena.skupiny, p.nIdSkupina);
            if (veci.m_VYRAZENO) {
                ++sestava.nVyrazenych;
                sestava.dVyrazene += p.dCena;
            } else {
                ++sestava.nPlatnych;
                sestava.dPlatne += p.dCena;
            }
            veci.MoveNext();
        }
        veci.Close();
        if (bRadit) {
            Preskup(sestava.polozky, PoradiVysledkuHledani(sestava.polozky));
            return;
        }
        // The list shows each row read above the ones read before it, so it runs backwards to the query.
        for (size_t i = 0, j = sestava.polozky.size(); i + 1 < j; ++i, --j)
            Vymen(sestava.polozky[i], sestava.polozky[j - 1]);
    });
    if (bPrazdny) {
        sestava.strVysledek = kZadnyMajetek;
        return {};
    }
    if (!nKod) {
        sestava.strVysledek =
            TextVysledku(popis, sestava.nPlatnych, sestava.dPlatne, sestava.nVyrazenych, sestava.dVyrazene);
        return {};
    }
    // Drops the rows and totals gathered before the failure, and with them names cached by earlier
    // fills.
    sestava = NaplnenaSestava();
    jmena.Vymaz();
    return SelhaniDatabaze(nKod);
}
