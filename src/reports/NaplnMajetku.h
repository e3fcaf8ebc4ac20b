#pragma once

#include <wx/string.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <new>
#include <vector>

#include "core/VysledekAkce.h"
#include "data/NazvyPodleKlice.h"
#include "data/SetLide.h"
#include "data/SetMisto.h"
#include "data/SetSkupina.h"
#include "data/SetVeci.h"
#include "platform/db/DbException.h"

// The fill of the card and marks dialogs' data lists: the assets of a load's query, each with the names
// of the group, room and employee it points at. What the two keep differs on purpose, and `Sloupce` says
// it:
//   static Polozka Radek(const CSetVeci&)                   the list's row of an asset;
//   static ... Skupina(const CSetSkupina&, int32_t nKlic)   the cached name of a group, and so Mistnost
//                                                           (CSetMisto) and Zamestnanec (CSetLide);
//   static constexpr uint32_t kChybiRadek, kChybaDatabaze   a code-list row missing, a database error.
// `Nazvy` has the caches skupiny, mistnosti and zamestnanci, by key, and Vymaz().
//
// Runs the query and makes the rows, in the list's order (the reverse of the query's); each name is read
// by key when it is not cached yet, without regard to UKAZOVAT. `prekresli` runs after every 1000th row.
// On failure (kChybiRadek, 52 out of memory, kChybaDatabaze) `polozky` and `nazvy` come back empty.
template <class Sloupce, class Polozka, class Nazvy>
VysledekAkce NaplnMajetek(Database* pDB, const wxString& strDotaz, Nazvy& nazvy,
                          std::vector<Polozka>& polozky, const std::function<void()>& prekresli) {
    // Where the fill stopped: the code it reports.
    struct Selhani {
        uint32_t nKod;
    };
    auto nactiNazev = [](auto& set, auto& cache, const char* szDotaz, int32_t nKlic, auto nazev) {
        bool bNalezen = false;
        try {
            bNalezen =
                NactiPodleKlice(set, cache, szDotaz, nKlic, [&](const auto& s) { return nazev(s, nKlic); });
        } catch (const DbException&) {
            throw Selhani{Sloupce::kChybaDatabaze};
        }
        if (!bNalezen) throw Selhani{Sloupce::kChybiRadek};
    };

    polozky.clear();
    uint32_t nKod = 0;
    try {
        CSetVeci veci(pDB);
        CSetSkupina skupiny(pDB);
        CSetMisto mistnosti(pDB);
        CSetLide lide(pDB);
        try {
            // Each row is read once, into the list.
            veci.OpenForwardOnly(strDotaz);
            long nRadek = 0;
            while (!veci.IsEOF()) {
                if (++nRadek % 1000 == 0 && prekresli) prekresli();
                Polozka p = Sloupce::Radek(veci);
                nactiNazev(skupiny, nazvy.skupiny, kSkupinaPodleKlice, veci.m_ID_SKUPINA_VECI,
                           Sloupce::Skupina);
                nactiNazev(mistnosti, nazvy.mistnosti, kMistoPodleKlice, veci.m_ID_MISTO_VECI,
                           Sloupce::Mistnost);
                nactiNazev(lide, nazvy.zamestnanci, kLidePodleKlice, veci.m_ID_LIDE_VECI,
                           Sloupce::Zamestnanec);
                polozky.push_back(std::move(p));
                veci.MoveNext();
            }
            veci.Close();
        } catch (const DbException&) {
            veci.Close();
            nKod = Sloupce::kChybaDatabaze;
        } catch (const Selhani& s) {
            veci.Close();
            nKod = s.nKod;
        }
        if (!nKod) {
            // Each row went to the top of the list, so the list shows the query backwards.
            std::reverse(polozky.begin(), polozky.end());
            return {};
        }
    } catch (const std::bad_alloc&) {
        nKod = 52;
    }
    polozky.clear();
    nazvy.Vymaz();
    return SelhaniDatabaze(nKod);
}
