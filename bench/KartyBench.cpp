// The inventory-card dialog over a register of PocetMajetku() valid assets, each side by side with the
// least a program could do for the same result:
// - loading the data list by period against a bare sqlite3_step loop over the same query, with one keyed
//   read per distinct group, room and employee, building the same rows and names (within 1.5x);
// - "Vybrat vše" and the add button, the whole data list into an empty print list and again into the
//   full one, against a bare loop over a hash set of the keys (within 2x).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <unordered_set>
#include <vector>

#include "BenchMain.h"
#include "BenchRegistr.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "reports/KartyLogika.h"

namespace {

// The load's query as the recordsets run it, with the binary tie-break they add to the ORDER BY.
const char* const kHolyDotaz =
    "SELECT * FROM VECI WHERE NOT VECI.VYRAZENO AND VECI.DATUM_PORIZENI >=20240101 AND "
    "VECI.DATUM_PORIZENI <= 20241231 ORDER BY VECI.INVC DESC, VECI.INVC COLLATE BINARY DESC";

// PocetMajetku() valid assets over 12 groups, 40 rooms and 25 employees.
bench::OtevrenyRegistr& Reg() {
    static bench::OtevrenyRegistr reg([](Database& db) {
        bench::VlozSkupiny(db);
        bench::VlozMistaALidi(db);
        bench::VlozMajetek(
            db,
            "i, printf('INV-%06d', (i * 7919) % 100003), 10.0 + i, 'Psací stůl ' || i, 20240101 + i % 28, "
            "-1, 1 + i % 40, 1 + i % 25, 'nákup', 1 + i % 12, 'pozn. ' || i, 0");
    });
    return reg;
}

void BM_NaplnKarty(benchmark::State& state) {
    const wxString strDotaz = DotazKaret(RezimKaret::Obdobi, 20240101, 20241231);
    for (auto _ : state) {
        NazvyKaret nazvy;  // a new dialog: every name is read once
        std::vector<PolozkaKarty> polozky;
        const VysledekAkce v = NaplnKarty(&Reg().Db(), strDotaz, nazvy, polozky, [] {});
        if (!v.Ok() || polozky.size() != size_t(bench::PocetMajetku()))
            state.SkipWithError(("fill failed: " + std::to_string(v.nChyba)).c_str());
        benchmark::DoNotOptimize(polozky.data());
    }
    state.SetItemsProcessed(state.iterations() * bench::PocetMajetku());
}

void BM_HolySqliteStepSKlici(benchmark::State& state) {
    sqlite3* db = Reg().Db().Handle();
    for (auto _ : state) {
        NazvyKaret nazvy;
        std::vector<PolozkaKarty> polozky;
        Statement veci(db, kHolyDotaz);
        Statement skupina(db, "SELECT NAZEV FROM SKUPINA WHERE ID_SKUPINA_SKUPINA = ?");
        Statement misto(db, "SELECT NAZEV FROM MISTO WHERE ID_MISTO_MISTO = ?");
        Statement lide(db, "SELECT PRIJMENI, JMENO FROM LIDE WHERE ID_LIDE_LIDE = ?");
        sqlite3_stmt* s = veci.Get();
        while (veci.Step()) {
            PolozkaKarty p;
            p.nIdVeci = sqlite3_column_int(s, 0);
            p.strInvc = bench::Text(s, 1);
            p.dCena = sqlite3_column_double(s, 2);
            p.strNazev = bench::Text(s, 3);
            p.nDatumPorizeni = sqlite3_column_int(s, 4);
            p.nIdMisto = sqlite3_column_int(s, 6);
            p.nIdLide = sqlite3_column_int(s, 7);
            p.strNabyti = bench::Text(s, 8);
            p.nIdSkupina = sqlite3_column_int(s, 9);
            p.strPoznamka = bench::Text(s, 10);
            bench::NactiHole(skupina.Get(), nazvy.skupiny, p.nIdSkupina,
                             [](sqlite3_stmt* r) { return bench::Text(r, 0); });
            bench::NactiHole(misto.Get(), nazvy.mistnosti, p.nIdMisto,
                             [](sqlite3_stmt* r) { return bench::Text(r, 0); });
            bench::NactiHole(lide.Get(), nazvy.zamestnanci, p.nIdLide,
                             [](sqlite3_stmt* r) { return bench::Text(r, 0) + " " + bench::Text(r, 1); });
            polozky.push_back(std::move(p));
        }
        std::reverse(polozky.begin(), polozky.end());
        if (polozky.size() != size_t(bench::PocetMajetku())) state.SkipWithError("the bare loop lost rows");
        benchmark::DoNotOptimize(polozky.data());
    }
    state.SetItemsProcessed(state.iterations() * bench::PocetMajetku());
}

// The loaded data list, every row selected ("Vybrat vše").
struct Zdroj {
    std::vector<PolozkaKarty> polozky;
    std::vector<long> vybrane;
};

const Zdroj& Nacteno() {
    static const Zdroj z = [] {
        Zdroj z;
        NazvyKaret nazvy;
        NaplnKarty(&Reg().Db(), DotazKaret(RezimKaret::Obdobi, 20240101, 20241231), nazvy, z.polozky);
        z.vybrane.resize(z.polozky.size());
        std::iota(z.vybrane.begin(), z.vybrane.end(), 0L);
        return z;
    }();
    return z;
}

// range(0): 0 an empty print list, every asset added; 1 a full one, none added.
void BM_PridejKarty(benchmark::State& state) {
    const Zdroj& z = Nacteno();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<PolozkaKarty> tisk = state.range(0) ? z.polozky : std::vector<PolozkaKarty>{};
        std::unordered_set<int32_t> klice = KliceKaret(tisk);
        state.ResumeTiming();
        const VysledekAkce v = PridejKarty(z.polozky, z.vybrane, tisk, klice);
        if (!v.Ok() || tisk.size() != z.polozky.size()) state.SkipWithError("the print list is wrong");
        benchmark::DoNotOptimize(tisk.data());
        state.PauseTiming();
        tisk = {};
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(z.vybrane.size()));
}

void BM_HolaHashovaMnozina(benchmark::State& state) {
    const Zdroj& z = Nacteno();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<PolozkaKarty> tisk = state.range(0) ? z.polozky : std::vector<PolozkaKarty>{};
        std::unordered_set<int32_t> klice;
        for (const PolozkaKarty& p : tisk) klice.insert(p.nIdVeci);
        state.ResumeTiming();
        for (long i : z.vybrane) {
            const PolozkaKarty& p = z.polozky[static_cast<size_t>(i)];
            if (klice.insert(p.nIdVeci).second) tisk.push_back(p);
        }
        benchmark::DoNotOptimize(tisk.data());
        state.PauseTiming();
        tisk = {};
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(z.vybrane.size()));
}

BENCHMARK(BM_NaplnKarty)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HolySqliteStepSKlici)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PridejKarty)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HolaHashovaMnozina)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

// Only the logic is linked; wx's strings need no start.
int main(int argc, char** argv) {
    return SpustBenchmarkyBezWx(argc, argv, [] { Nacteno(); });
}
