// The inventory-marks dialog over a register of PocetMajetku() valid assets, each side by side with the
// least a program could do for the same result:
// - loading the source list against a bare sqlite3_step loop over the same query joined to the group,
//   room and employee names, building the same rows and names;
// - adding every loaded asset to a print list that already holds them all against a bare loop over a
//   hash set of the keys.
// Both should stay within 2x.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <unordered_set>
#include <vector>

#include "BenchMain.h"
#include "BenchRegistr.h"
#include "labels/ZnackyLogika.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

namespace {

// Every asset of the register, by acquisition period; the bare side's ORDER BY carries the binary
// tie-break that the recordsets add, so that both get the same plan.
const char* const kHolyDotaz =
    "SELECT VECI.ID_VECI_VECI, VECI.INVC, VECI.NAZEV, VECI.ID_SKUPINA_VECI, VECI.ID_MISTO_VECI, "
    "VECI.ID_LIDE_VECI, SKUPINA.NAZEV, MISTO.NAZEV, LIDE.KOD FROM VECI "
    "JOIN SKUPINA ON SKUPINA.ID_SKUPINA_SKUPINA = VECI.ID_SKUPINA_VECI "
    "JOIN MISTO ON MISTO.ID_MISTO_MISTO = VECI.ID_MISTO_VECI "
    "JOIN LIDE ON LIDE.ID_LIDE_LIDE = VECI.ID_LIDE_VECI "
    "WHERE NOT VECI.VYRAZENO AND VECI.DATUM_PORIZENI >= 20240101 AND VECI.DATUM_PORIZENI <= 20241231 "
    "ORDER BY VECI.INVC DESC, VECI.INVC COLLATE BINARY DESC";

// PocetMajetku() valid assets over 12 groups, 40 rooms and 25 employees.
bench::OtevrenyRegistr& Reg() {
    static bench::OtevrenyRegistr reg([](Database& db) {
        bench::VlozSkupiny(db);
        bench::VlozMistaALidi(db);
        bench::VlozMajetek(db, std::string("i, ") + bench::kInvc +
                                   ", 10.0, 'Psací stůl ' || i, 20240101 + i % 28, "
                                   "-1, 1 + i % 40, 1 + i % 25, 'nákup', 1 + i % 12, NULL, 0");
    });
    return reg;
}

void BM_NaplnSeznam(benchmark::State& state) {
    const wxString strDotaz = DotazZnacek(REZIM_OBDOBI, 20240101, 20241231);
    for (auto _ : state) {
        NazvyZnacek nazvy;  // a new dialog: every name is read once
        std::vector<PolozkaTisku> polozky;
        const VysledekAkce v = NaplnZnacky(&Reg().Db(), strDotaz, nazvy, polozky, [] {});
        if (!v.Ok() || polozky.size() != size_t(bench::PocetMajetku()))
            state.SkipWithError(("fill failed: " + std::to_string(v.nChyba)).c_str());
        benchmark::DoNotOptimize(polozky.data());
    }
    state.SetItemsProcessed(state.iterations() * bench::PocetMajetku());
}

void BM_HolySqliteStepSJmeny(benchmark::State& state) {
    sqlite3* db = Reg().Db().Handle();
    for (auto _ : state) {
        NazvyZnacek nazvy;
        std::vector<PolozkaTisku> polozky;
        Statement veci(db, kHolyDotaz);
        sqlite3_stmt* s = veci.Get();
        while (veci.Step()) {
            PolozkaTisku p;
            p.nIdVeci = sqlite3_column_int(s, 0);
            p.strInvc = bench::Text(s, 1);
            p.strNazev = bench::Text(s, 2);
            p.nIdSkupina = sqlite3_column_int(s, 3);
            p.nIdMisto = sqlite3_column_int(s, 4);
            p.nIdLide = sqlite3_column_int(s, 5);
            if (!nazvy.skupiny.count(p.nIdSkupina))
                nazvy.skupiny.emplace(p.nIdSkupina, CNazevId{bench::Text(s, 6), p.nIdSkupina});
            if (!nazvy.mistnosti.count(p.nIdMisto))
                nazvy.mistnosti.emplace(p.nIdMisto, CNazevId{bench::Text(s, 7), p.nIdMisto});
            if (!nazvy.zamestnanci.count(p.nIdLide))
                nazvy.zamestnanci.emplace(p.nIdLide, CNazevId{bench::Text(s, 8), p.nIdLide});
            polozky.push_back(std::move(p));
        }
        std::reverse(polozky.begin(), polozky.end());
        benchmark::DoNotOptimize(polozky.data());
    }
    state.SetItemsProcessed(state.iterations() * bench::PocetMajetku());
}

// The loaded source list, every row selected.
struct Zdroj {
    std::vector<PolozkaTisku> polozky;
    std::vector<long> vybrane;
};

const Zdroj& Nacteno() {
    static const Zdroj z = [] {
        Zdroj z;
        NazvyZnacek nazvy;
        NaplnZnacky(&Reg().Db(), DotazZnacek(REZIM_OBDOBI, 20240101, 20241231), nazvy, z.polozky);
        z.vybrane.resize(z.polozky.size());
        std::iota(z.vybrane.begin(), z.vybrane.end(), 0L);
        return z;
    }();
    return z;
}

void BM_PridejDoPlnehoTisku(benchmark::State& state) {
    const Zdroj& z = Nacteno();
    std::vector<PolozkaTisku> tisk = z.polozky;
    std::unordered_set<int32_t> klice = KliceTisku(tisk);
    for (auto _ : state) {
        const VysledekAkce v = PridejDoTisku(z.polozky, z.vybrane, tisk, klice);
        if (!v.Ok() || tisk.size() != z.polozky.size()) state.SkipWithError("the print list changed");
        benchmark::DoNotOptimize(tisk.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(z.vybrane.size()));
}

void BM_HolaHashovaMnozina(benchmark::State& state) {
    const Zdroj& z = Nacteno();
    std::vector<PolozkaTisku> tisk = z.polozky;
    std::unordered_set<int32_t> klice;
    for (const PolozkaTisku& p : tisk) klice.insert(p.nIdVeci);
    for (auto _ : state) {
        for (long i : z.vybrane) {
            const PolozkaTisku& p = z.polozky[static_cast<size_t>(i)];
            if (klice.insert(p.nIdVeci).second) tisk.push_back(p);
        }
        benchmark::DoNotOptimize(tisk.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(z.vybrane.size()));
}

BENCHMARK(BM_NaplnSeznam)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HolySqliteStepSJmeny)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PridejDoPlnehoTisku)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HolaHashovaMnozina)->Unit(benchmark::kMillisecond);

}  // namespace

// Only the logic is linked; wx's strings need no start.
int main(int argc, char** argv) {
    return SpustBenchmarkyBezWx(argc, argv, [] { Nacteno(); });
}
