// What a user waits for in the program on a big register: the part-match search of the search view and
// the all-valid report, each the program's own steps (the form's check, its query, the report's fill)
// on a connection just opened, as after the program's start, so that nothing of the register is in
// the connection's cache yet. One run each by default.
//
// The register is NaplnRegistr's (STAVARIN_BENCH_ASSETS assets, inventory numbers in random order),
// made in a temporary directory; STAVARIN_BENCH_REGISTER names a file to keep it in between runs (made
// when missing, reused as it is otherwise).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "BenchMain.h"
#include "BenchRegistr.h"
#include "core/Stavarn2App.h"
#include "data/RegisterSchema.h"
#include "platform/db/Database.h"
#include "reports/DotazySestav.h"
#include "reports/NaplnSestavy.h"
#include "reports/Vyhledavani.h"

// The program library expects its application object.
wxIMPLEMENT_APP_NO_MAIN(CStavarn2App);

namespace {

std::unique_ptr<bench::Adresar> g_adresar;
std::string g_soubor;

void Priprav() {
    if (const char* soubor = std::getenv("STAVARIN_BENCH_REGISTER")) {
        g_soubor = soubor;
        if (std::filesystem::exists(g_soubor)) return;
    } else {
        g_adresar = std::make_unique<bench::Adresar>();
        g_soubor = g_adresar->Soubor("stavarn.mdb");
    }
    bench::NaplnRegistr(g_soubor);
}

// One fill after a fresh open; `dotaz` and `popis` as the view has them.
template <class Priprava>
void Naplneni(benchmark::State& state, Priprava priprava) {
    size_t nRadku = 0;
    for (auto _ : state) {
        Database db;
        db.Open(wxString::FromUTF8(g_soubor), RegisterTables());
        wxString dotaz;
        PopisSestavy popis;
        if (!priprava(db, dotaz, popis)) state.SkipWithError("the form was refused");
        JmenaSestavy jmena;
        NaplnenaSestava sestava;
        if (!NaplnSestavu(&db, dotaz, popis, jmena, sestava).Ok()) state.SkipWithError("the fill failed");
        nRadku = sestava.polozky.size();
        benchmark::DoNotOptimize(sestava.polozky.data());
        state.PauseTiming();
        db.Close();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(nRadku);
}

// A part of the name in the one group, as a user types it into the search form: one that every asset has,
// and one that about one in a hundred has.
const char* const kCasti[] = {"STŮL", "stůl 12"};

void BM_HledaniCastiNazvu(benchmark::State& state) {
    const wxString cast = wxString::FromUTF8(kCasti[state.range(0)]);
    Naplneni(state, [&](Database& db, wxString& dotaz, PopisSestavy& popis) {
        ClenoveVyhledavani f;
        VychoziHledani(f);
        f.m_bPresneNazev = false;
        f.m_strNazev = cast;
        f.m_strSkupina = wxString::FromUTF8("Nábytek");
        if (!ZkontrolujHledani(&db, f).Ok()) return false;
        dotaz = DotazHledani(f);
        popis = PopisHledani(f);
        return true;
    });
}

// "Zobrazení / Sestava / Vše nevyřazené".
void BM_SestavaVsePlatne(benchmark::State& state) {
    Naplneni(state, [](Database&, wxString& dotaz, PopisSestavy& popis) {
        size_t n = 0;
        const RadekPrikazu* radky = RadkyPrikazu(n);
        for (size_t i = 0; i < n; ++i)
            if (radky[i].radek == RadekSestavy::VsePlatne) popis = *radky[i].pSestava;
        dotaz = DotazSestavy(RadekSestavy::VsePlatne, ParametrySestavy{});
        return true;
    });
}

// The memory of the all-valid report: the heap in use at its peak during the fill (sampled every
// millisecond) and what the filled report holds once done, each over the heap in use before; their ratio
// is what a user's machine must have to spare beyond what the report keeps.
void BM_PametSestavy(benchmark::State& state) {
    for (auto _ : state) {
        Database db;
        db.Open(wxString::FromUTF8(g_soubor), RegisterTables());
        const wxString dotaz = DotazSestavy(RadekSestavy::VsePlatne, ParametrySestavy{});
        size_t n = 0;
        const RadekPrikazu* radky = RadkyPrikazu(n);
        PopisSestavy popis;
        for (size_t i = 0; i < n; ++i)
            if (radky[i].radek == RadekSestavy::VsePlatne) popis = *radky[i].pSestava;
        const size_t nPred = mallinfo2().uordblks;
        std::atomic<bool> bKonec{false};
        std::atomic<size_t> nVrchol{nPred};
        std::thread mereni([&] {
            while (!bKonec) {
                const size_t u = mallinfo2().uordblks;
                if (u > nVrchol) nVrchol = u;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        JmenaSestavy jmena;
        NaplnenaSestava sestava;
        const bool bOk = NaplnSestavu(&db, dotaz, popis, jmena, sestava).Ok();
        bKonec = true;
        mereni.join();
        if (!bOk) state.SkipWithError("the fill failed");
        const size_t nPo = mallinfo2().uordblks;
        const double dDrzi = static_cast<double>(nPo - nPred);
        state.counters["held_MB"] = dDrzi / 1e6;
        state.counters["peak_MB"] = static_cast<double>(std::max(nVrchol.load(), nPo) - nPred) / 1e6;
        state.counters["peak_per_held"] = static_cast<double>(std::max(nVrchol.load(), nPo) - nPred) / dDrzi;
        state.PauseTiming();
        db.Close();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_HledaniCastiNazvu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_SestavaVsePlatne)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PametSestavy)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

// Like the other benchmarks of the program library, without starting wx: the application object it
// links would want a display.
int main(int argc, char** argv) {
    const int rc = SpustBenchmarkyBezWx(argc, argv, Priprav);
    g_adresar.reset();
    return rc;
}
