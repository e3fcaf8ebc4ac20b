// The summary view's fill of the all-valid summary over a register of PocetMajetku() assets, side by side
// with the least a program could do for the same result: a bare sqlite3_step loop over the same query
// that folds the same runs by hand and reads each distinct group once by key. It should stay within
// 1.2x.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "BenchRegistr.h"
#include "core/Stavarn2App.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "reports/DotazySestav.h"
#include "reports/NaplnSouctu.h"

// The program library expects its application object.
wxIMPLEMENT_APP_NO_MAIN(CStavarn2App);

namespace {

// The same query as the recordsets run it, with the binary tie-break they add to the ORDER BY, so that
// both sides get the same plan.
const char* const kHolyDotaz =
    "SELECT * FROM VECI WHERE NOT VECI.VYRAZENO ORDER BY VECI.NAZEV DESC, VECI.CENA DESC, "
    "VECI.DATUM_PORIZENI DESC, VECI.ID_SKUPINA_VECI, VECI.NAZEV COLLATE BINARY DESC";

// PocetMajetku() assets over 12 groups, every twentieth discarded, in about 3000 runs of like pieces:
// names with accents and "ch" that differ early and late, five prices, three acquisition dates.
bench::OtevrenyRegistr& Reg() {
    static bench::OtevrenyRegistr reg([](Database& db) {
        bench::VlozSkupiny(db);
        bench::VlozMajetek(db,
                           std::string("i, ") + bench::kInvc + ", 10.25 + i % 5, " + bench::kPestryNazev +
                               ", 20240101 + i % 3, CASE WHEN i % 20 = 0 THEN 20250101 ELSE -1 END, 1, 1, "
                               "'nákup', 1 + i % 12, NULL, i % 20 = 0");
    });
    return reg;
}

void BM_NaplnSoucet(benchmark::State& state) {
    const wxString dotaz = DotazSouctu(RadekSestavy::VsePlatne, ParametrySestavy{});
    size_t nRadku = 0;
    for (auto _ : state) {
        SkupinySouctu skupiny;  // a new view: every group is read once
        NaplnenySoucet soucet;
        const VysledekAkce v = NaplnSoucet(&Reg().Db(), dotaz, skupiny, soucet);
        if (!v.Ok()) state.SkipWithError(("fill failed: " + std::to_string(v.nChyba)).c_str());
        nRadku = soucet.radky.size();
        benchmark::DoNotOptimize(soucet.radky.data());
    }
    state.counters["rows"] = static_cast<double>(nRadku);
    state.SetItemsProcessed(state.iterations() * bench::PocetMajetku());
}

void BM_HolySqliteStep(benchmark::State& state) {
    sqlite3* db = Reg().Db().Handle();
    size_t nRadku = 0;
    for (auto _ : state) {
        SkupinySouctu skupiny;
        std::vector<RadekSouctu> radky;
        int32_t nPocet = 0;
        double dCelkem = 0;
        Statement veci(db, kHolyDotaz);
        Statement skupina(db, "SELECT * FROM SKUPINA WHERE ID_SKUPINA_SKUPINA = ?");
        sqlite3_stmt* s = veci.Get();
        std::string nazev;  // the run's name as stored, to compare the next records' bytes with
        bool bRadek = veci.Step();
        while (bRadek) {
            RadekSouctu r;
            r.nIdSkupina = sqlite3_column_int(s, 9);
            r.dCena = sqlite3_column_double(s, 2);
            r.nPorizeno = sqlite3_column_int(s, 4);
            nazev.assign(reinterpret_cast<const char*>(sqlite3_column_text(s, 3)),
                         static_cast<size_t>(sqlite3_column_bytes(s, 3)));
            r.strNazev = wxString::FromUTF8(nazev.data(), nazev.size());
            bench::NactiHole(skupina.Get(), skupiny, r.nIdSkupina, [](sqlite3_stmt* k) {
                return ZaznamCiselniku{sqlite3_column_int(k, 0), bench::Text(k, 1), bench::Text(k, 2)};
            });
            for (;;) {
                const double dCena = sqlite3_column_double(s, 2);
                ++r.nPocet;
                r.dCelkem += dCena;
                ++nPocet;
                dCelkem += dCena;
                bRadek = veci.Step();
                if (!bRadek) break;
                const auto nDelka = static_cast<size_t>(sqlite3_column_bytes(s, 3));
                if (sqlite3_column_int(s, 9) != r.nIdSkupina || sqlite3_column_int(s, 4) != r.nPorizeno ||
                    sqlite3_column_double(s, 2) != r.dCena || nDelka != nazev.size() ||
                    std::memcmp(sqlite3_column_text(s, 3), nazev.data(), nDelka) != 0)
                    break;
            }
            radky.push_back(std::move(r));
        }
        std::reverse(radky.begin(), radky.end());
        const wxString vysledek =
            wxString::Format(L"Nalezeno celkem %d kusů v hodnotě %.2f Kč", nPocet, dCelkem);
        nRadku = radky.size();
        benchmark::DoNotOptimize(radky.data());
        benchmark::DoNotOptimize(vysledek.length());
    }
    state.counters["rows"] = static_cast<double>(nRadku);
    state.SetItemsProcessed(state.iterations() * bench::PocetMajetku());
}

BENCHMARK(BM_NaplnSoucet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HolySqliteStep)->Unit(benchmark::kMillisecond);

}  // namespace

// Like the other benchmarks of the program library, without starting wx: the application object it
// links would want a display.
int main(int argc, char** argv) {
    return SpustBenchmarkyBezWx(argc, argv, [] { Reg(); });
}
