// Moving every valid asset of a group of 20,000 to another group: "Vybrat vše", the arrow and "Použít"
// as the move dialog does them (the selection, the move of the rows to the other list, and a select and
// an update by key per asset through the recordsets, in one transaction), against a hand-written
// partition of two vectors and one prepared bare UPDATE by key per asset in one transaction. The dialog
// should stay within 3 times the bare run.
#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

#include "BenchRegistr.h"
#include "codelists/Presun.h"
#include "core/Stavarn2App.h"
#include "platform/db/Database.h"

// The program library expects its application object.
wxIMPLEMENT_APP_NO_MAIN(CStavarn2App);

namespace {

using namespace bench;

constexpr int kVeSkupine = 20000;

// Groups 1 and 2: the first kVeSkupine assets in group 1, the rest in group 2.
void NaplnSkupiny(const std::string& soubor) {
    NaplnRegistr(soubor);
    sqlite3* db = OtevriHole(soubor);
    Proved(db, "INSERT INTO SKUPINA VALUES (2, 'Stroje', '', 1)");
    Proved(
        db,
        ("UPDATE VECI SET ID_SKUPINA_VECI = 2 WHERE ID_VECI_VECI > " + std::to_string(kVeSkupine)).c_str());
    sqlite3_close(db);
}

// Puts the moved assets back into group 1, outside the timing.
void Obnov(sqlite3* db) {
    Proved(
        db,
        ("UPDATE VECI SET ID_SKUPINA_VECI = 1 WHERE ID_VECI_VECI <= " + std::to_string(kVeSkupine)).c_str());
}

void PresunDialogem(benchmark::State& state) {
    Adresar adresar;
    const std::string soubor = adresar.Soubor("stavarn.mdb");
    NaplnSkupiny(soubor);
    Database db;
    db.Open(wxString::FromUTF8(soubor), RegisterTables());
    size_t nPresunuto = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Obnov(db.Handle());
        std::vector<PolozkaPresunu> levy, pravy;
        if (!NactiStranu(&db, kPresunSkupin, wxString::FromUTF8("Nábytek"), levy).Ok() ||
            !NactiStranu(&db, kPresunSkupin, "Stroje", pravy).Ok())
            state.SkipWithError("the sides did not load");
        state.ResumeTiming();
        std::vector<long> vybrane(levy.size());
        std::iota(vybrane.begin(), vybrane.end(), 0L);
        PresunPolozky(levy, vybrane, pravy);
        if (!ZapisPresun(&db, kPresunSkupin, levy, 1, pravy, 2).Ok()) state.SkipWithError("the write failed");
        nPresunuto = vybrane.size();
    }
    state.counters["moved"] = static_cast<double>(nPresunuto);
}

void HolyPresun(benchmark::State& state) {
    Adresar adresar;
    const std::string soubor = adresar.Soubor("stavarn.mdb");
    NaplnSkupiny(soubor);
    sqlite3* db = OtevriHole(soubor);
    struct Radek {
        int32_t nVlastnik, nId;
    };
    std::vector<Radek> puvodni;
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(
            db, "SELECT ID_SKUPINA_VECI, ID_VECI_VECI FROM VECI WHERE ID_SKUPINA_VECI = 1 AND NOT VYRAZENO",
            -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            puvodni.push_back({sqlite3_column_int(st, 0), sqlite3_column_int(st, 1)});
        sqlite3_finalize(st);
    }
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "UPDATE VECI SET ID_SKUPINA_VECI = ?1 WHERE ID_VECI_VECI = ?2", -1, &st, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        Obnov(db);
        std::vector<Radek> levy = puvodni, pravy;
        state.ResumeTiming();
        std::vector<Radek> zustava;
        for (const Radek& r : levy) pravy.push_back(r);
        levy.swap(zustava);
        Proved(db, "BEGIN");
        for (const Radek& r : pravy) {
            if (r.nVlastnik == 2) continue;
            sqlite3_bind_int(st, 1, 2);
            sqlite3_bind_int(st, 2, r.nId);
            if (sqlite3_step(st) != SQLITE_DONE) state.SkipWithError("the update failed");
            sqlite3_reset(st);
        }
        Proved(db, "COMMIT");
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    state.counters["moved"] = static_cast<double>(puvodni.size());
}

}  // namespace

BENCHMARK(PresunDialogem)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(HolyPresun)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
