#pragma once

#include <wx/string.h>

#include <cstdint>
#include <new>
#include <unordered_map>

#include "data/NazvyPodleKlice.h"
#include "data/SetSkupina.h"
#include "data/SetVeci.h"
#include "platform/db/DbException.h"
#include "reports/PolozkaSestavy.h"

// How the fills of a report, a summary and a summary row's pieces walk their query and read the
// code-list rows its records point at.
namespace naplneni {

// Where the fill stopped: the code it reports.
struct Selhani {
    uint32_t nKod;
};

// The code a fill stops with: 0 when `pruchod` went through, 79 for a database error, the code of a
// Selhani it threw, 52 when memory ran out.
template <class Pruchod>
uint32_t Projdi(Pruchod pruchod) {
    try {
        pruchod();
        return 0;
    } catch (const DbException&) {
        return 79;
    } catch (const Selhani& s) {
        return s.nKod;
    } catch (const std::bad_alloc&) {
        return 52;
    }
}

// Opens the fill's query on `veci`, read forward once: the fill keeps what it needs of each row, and
// nothing else holds the rows meanwhile. False, and closed again, when it finds no record.
inline bool OtevriVeci(CSetVeci& veci, const wxString& strDotaz) {
    veci.OpenForwardOnly(strDotaz);
    if (veci.IsEmpty()) {
        veci.Close();
        return false;
    }
    return true;
}

// Reads the row of `nKlic` into the cache unless it is there. A missing row is an integrity failure
// (78); a database error while reading is `nKodChyby`.
template <class Set, class Zaznam, class Kopie>
void Nacti(Set& set, std::unordered_map<int32_t, Zaznam>& cache, const char* szDotaz, int32_t nKlic,
           uint32_t nKodChyby, Kopie kopie) {
    bool bNalezen = false;
    try {
        bNalezen = NactiPodleKlice(set, cache, szDotaz, nKlic, kopie);
    } catch (const DbException&) {
        throw Selhani{nKodChyby};
    }
    if (!bNalezen) throw Selhani{78};
}

// The group of `nKlic`; reading it fails with 11.
inline void NactiSkupinu(CSetSkupina& set, std::unordered_map<int32_t, ZaznamCiselniku>& cache,
                         int32_t nKlic) {
    Nacti(set, cache, kSkupinaPodleKlice, nKlic, 11, [](const CSetSkupina& s) {
        return ZaznamCiselniku{s.m_ID_SKUPINA_SKUPINA, s.m_NAZEV, s.m_POPIS};
    });
}

}  // namespace naplneni
