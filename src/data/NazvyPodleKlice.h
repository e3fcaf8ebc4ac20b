#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/db/Recordset.h"
#include "platform/db/SqlText.h"

// The group, room and employee rows that lists and reports show beside each asset, read by key once
// each and then served from a cache: most assets share a few of them. Hidden rows are read too. The
// details of one asset or employee read their rows by the same queries, without a cache.

// The look-ups by key, each followed by the key.
inline constexpr const char* kVeciPodleKlice = "SELECT * FROM VECI WHERE VECI.ID_VECI_VECI = ";
inline constexpr const char* kSkupinaPodleKlice = "SELECT * FROM SKUPINA WHERE SKUPINA.ID_SKUPINA_SKUPINA = ";
inline constexpr const char* kMistoPodleKlice = "SELECT * FROM MISTO WHERE MISTO.ID_MISTO_MISTO = ";
inline constexpr const char* kLidePodleKlice = "SELECT * FROM LIDE WHERE LIDE.ID_LIDE_LIDE = ";

// The query of `szDotaz` (one of the above) for the row of `nKlic`.
inline wxString DotazPodleKlice(const char* szDotaz, int32_t nKlic) {
    return szDotaz + SqlInt(nKlic);
}

// Opens `set` on the row of `nKlic` with `szDotaz` (one of the above). False when the table has no such
// row; `set` is closed then. A database failure is a DbException, and `set` is closed too.
template <class Set>
bool OtevriPodleKlice(Set& set, const char* szDotaz, int32_t nKlic) {
    try {
        set.Open(DotazPodleKlice(szDotaz, nKlic));
    } catch (...) {
        set.Close();
        throw;
    }
    if (!set.IsEmpty()) return true;
    set.Close();
    return false;
}

// Puts `kopie(set)` of the row of `nKlic` into `cache` unless the cache holds the key already, reading
// the row through `set` with `szDotaz` (one of the above). False when the table has no such row, and
// nothing is cached then. A database failure is a DbException; `set` is closed afterwards either way.
template <class Set, class Zaznam, class Kopie>
bool NactiPodleKlice(Set& set, std::unordered_map<int32_t, Zaznam>& cache, const char* szDotaz, int32_t nKlic,
                     Kopie kopie) {
    if (cache.count(nKlic)) return true;
    struct Zavri {
        Recordset& rs;
        ~Zavri() { rs.Close(); }
    } zavri{set};
    if (!OtevriPodleKlice(set, szDotaz, nKlic)) return false;
    cache.emplace(nKlic, kopie(set));
    return true;
}
