#pragma once

// The least a program could do for a filled report: a bare sqlite3_step loop over the report's query that
// builds the same rows and reads each distinct group, room and employee once by key.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <vector>

#include "BenchRegistr.h"
#include "platform/db/Statement.h"
#include "reports/NaplnSestavy.h"

namespace bench {

// One fill over `dotaz` (the query as the recordsets run it); the number of rows it gave.
inline size_t HoleNaplnSestavu(sqlite3* db, const char* dotaz) {
    JmenaSestavy jmena;
    std::vector<PolozkaSestavy> polozky;
    int32_t nPlatnych = 0;
    double dPlatne = 0;
    Statement veci(db, dotaz);
    Statement lide(db, "SELECT * FROM LIDE WHERE ID_LIDE_LIDE = ?");
    Statement misto(db, "SELECT * FROM MISTO WHERE ID_MISTO_MISTO = ?");
    Statement skupina(db, "SELECT * FROM SKUPINA WHERE ID_SKUPINA_SKUPINA = ?");
    sqlite3_stmt* s = veci.Get();
    while (veci.Step()) {
        PolozkaSestavy p;
        p.nIdVeci = sqlite3_column_int(s, 0);
        p.strInvc = Text(s, 1);
        p.dCena = sqlite3_column_double(s, 2);
        p.strNazev = Text(s, 3);
        p.nPorizeno = sqlite3_column_int(s, 4);
        p.nIdMisto = sqlite3_column_int(s, 6);
        p.nIdLide = sqlite3_column_int(s, 7);
        p.nIdSkupina = sqlite3_column_int(s, 9);
        NactiHole(lide.Get(), jmena.zamestnanci, p.nIdLide, [](sqlite3_stmt* r) {
            return ZaznamZamestnance{sqlite3_column_int(r, 0), Text(r, 2), Text(r, 3), Text(r, 1)};
        });
        NactiHole(misto.Get(), jmena.mistnosti, p.nIdMisto, [](sqlite3_stmt* r) {
            return ZaznamCiselniku{sqlite3_column_int(r, 0), Text(r, 1), Text(r, 2)};
        });
        NactiHole(skupina.Get(), jmena.skupiny, p.nIdSkupina, [](sqlite3_stmt* r) {
            return ZaznamCiselniku{sqlite3_column_int(r, 0), Text(r, 1), Text(r, 2)};
        });
        ++nPlatnych;
        dPlatne += p.dCena;
        polozky.push_back(std::move(p));
    }
    std::reverse(polozky.begin(), polozky.end());
    const wxString vysledek =
        wxString::Format(L"Nalezeno celkem %d kusů v hodnotě %.2f Kč", nPlatnych, dPlatne);
    benchmark::DoNotOptimize(polozky.data());
    benchmark::DoNotOptimize(vysledek.length());
    return polozky.size();
}

}  // namespace bench
