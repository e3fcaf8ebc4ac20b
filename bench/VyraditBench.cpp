// "Vyřadit" of 1,000 listed assets in a register of STAVARIN_BENCH_ASSETS, through the discard page's walk
// (an update by key per asset on a statement kept prepared, in one transaction), against one prepared bare
// SQLite UPDATE by key per asset in one transaction. The page should stay within 1.3 times the bare run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "BenchRegistr.h"
#include "core/Stavarn2App.h"
#include "platform/db/Database.h"
#include "records/Vyrazeni.h"

// The program library expects its application object.
wxIMPLEMENT_APP_NO_MAIN(CStavarn2App);

namespace {

using namespace bench;

constexpr int kVyrazovanych = 1000;
constexpr int32_t kDatum = 20250101;

// The listed assets: spread over the register, none discarded yet.
std::vector<int32_t> Klice() {
    std::vector<int32_t> klice;
    const int32_t nKrok = std::max(1, PocetMajetku() / (kVyrazovanych * 9 / 8));
    for (int32_t id = 1; static_cast<int>(klice.size()) < kVyrazovanych; id += nKrok) {
        if (id > PocetMajetku()) throw std::runtime_error("too few assets to discard");
        if (id % 10 != 0) klice.push_back(id);
    }
    return klice;
}

// Makes the listed assets valid again between the runs, outside the timing.
void Obnov(sqlite3* db, const std::vector<int32_t>& klice) {
    Proved(db, "BEGIN");
    for (int32_t id : klice) {
        const std::string sql =
            "UPDATE VECI SET VYRAZENO = 0, DATUM_VYRAZENI = -1, ID_MISTO_VECI = 1, "
            "ID_LIDE_VECI = 1 WHERE ID_VECI_VECI = " +
            std::to_string(id);
        Proved(db, sql.c_str());
    }
    Proved(db, "COMMIT");
}

// Each side's register, made once for all its runs: a million assets take a while to generate.
const std::string& Registr(int nStrana) {
    static Adresar adresar;
    static std::string soubory[2];
    std::string& soubor = soubory[nStrana];
    if (soubor.empty()) {
        soubor = adresar.Soubor(nStrana ? "hole.mdb" : "stavarn.mdb");
        NaplnRegistr(soubor);
    }
    return soubor;
}

void VyrazeniStrankou(benchmark::State& state) {
    Database db;
    db.Open(wxString::FromUTF8(Registr(0)), RegisterTables());
    const std::vector<int32_t> klice = Klice();
    std::vector<PolozkaVyrazeni> seznam;
    for (int32_t id : klice) seznam.push_back({id, 1, 1, 20240305, Invc(id), "Stůl", "Nábytek", "Kancelář"});
    for (auto _ : state) {
        state.PauseTiming();
        Obnov(db.Handle(), klice);
        std::vector<PolozkaVyrazeni> s = seznam;
        state.ResumeTiming();
        const VysledekAkce v = vyrazeni::Vyradit(&db, s, kDatum);
        if (v.nChyba != 0 || !s.empty()) state.SkipWithError("the discard failed");
    }
    db.Close();
    state.counters["assets"] = PocetMajetku();
}

void HolyUpdate(benchmark::State& state) {
    sqlite3* db = OtevriHole(Registr(1));
    const std::vector<int32_t> klice = Klice();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        db,
        "UPDATE VECI SET VYRAZENO = 1, DATUM_VYRAZENI = ?1, ID_LIDE_VECI = -1, ID_MISTO_VECI = -1 "
        "WHERE ID_VECI_VECI = ?2",
        -1, &st, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        Obnov(db, klice);
        state.ResumeTiming();
        Proved(db, "BEGIN");
        for (size_t i = klice.size(); i-- > 0;) {
            sqlite3_bind_int(st, 1, kDatum);
            sqlite3_bind_int(st, 2, klice[i]);
            if (sqlite3_step(st) != SQLITE_DONE) state.SkipWithError("the update failed");
            sqlite3_reset(st);
        }
        Proved(db, "COMMIT");
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    state.counters["assets"] = PocetMajetku();
}

}  // namespace

BENCHMARK(VyrazeniStrankou)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(HolyUpdate)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
