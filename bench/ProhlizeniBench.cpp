// Showing the browse page over 100,000 assets (its recordset opened on the valid assets in number order,
// the last row, then the shown asset's group, room and employee by key), against a bare SQLite loop over
// the same query that keeps every row, then the same three reads by key. Target: within 1.5 times.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchMain.h"
#include "BenchRegistr.h"
#include "core/Stavarn2App.h"
#include "data/SetVeci.h"
#include "platform/db/Database.h"
#include "records/Prohlizeni.h"

// The program library expects its application object.
wxIMPLEMENT_APP_NO_MAIN(CStavarn2App);

namespace {

using namespace bench;

struct Registr {
    Registr() { NaplnRegistr(soubor); }
    Adresar adresar;
    std::string soubor = adresar.Soubor("stavarn.mdb");
};

Registr& Soubor() {
    static Registr r;
    return r;
}

void ZobrazeniStranky(benchmark::State& state) {
    Database db;
    db.Open(wxString::FromUTF8(Soubor().soubor), RegisterTables());
    for (auto _ : state) {
        std::unique_ptr<CSetVeci> pSet = prohlizeni::Otevrit(&db);
        ProhlizenyMajetek m;
        const VysledekAkce v = prohlizeni::ZobrazZaznam(&db, *pSet, m);
        if (!v.Ok()) state.SkipWithError("the row was not shown");
        benchmark::DoNotOptimize(m.m_strJmenoOdpovedneho);
    }
    db.Close();
}

struct Radek {
    int64_t id, misto, lide, skupina, datum, vyrazeni;
    double cena;
    std::string invc, nazev, nabyti, poznamka;
    bool vyrazeno;
};

std::string Text(sqlite3_stmt* st, int i) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    return t ? t : std::string();
}

// One row by key, as a prepared statement; its texts.
std::string Precist(sqlite3* db, const char* sql, int64_t klic) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    sqlite3_bind_int64(st, 1, klic);
    std::string out;
    if (sqlite3_step(st) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(st); ++i) out += Text(st, i);
    sqlite3_finalize(st);
    return out;
}

void HolySqlite(benchmark::State& state) {
    sqlite3* db = OtevriHole(Soubor().soubor);
    for (auto _ : state) {
        std::vector<Radek> radky;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, prohlizeni::kDotaz, -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            radky.push_back({sqlite3_column_int64(st, 0), sqlite3_column_int64(st, 6),
                             sqlite3_column_int64(st, 7), sqlite3_column_int64(st, 9),
                             sqlite3_column_int64(st, 4), sqlite3_column_int64(st, 5),
                             sqlite3_column_double(st, 2), Text(st, 1), Text(st, 3), Text(st, 8),
                             Text(st, 10), sqlite3_column_int(st, 11) != 0});
        sqlite3_finalize(st);
        const Radek& posledni = radky.back();
        std::string s = Precist(db, "SELECT * FROM SKUPINA WHERE ID_SKUPINA_SKUPINA = ?", posledni.skupina);
        s += Precist(db, "SELECT * FROM MISTO WHERE ID_MISTO_MISTO = ?", posledni.misto);
        s += Precist(db, "SELECT * FROM LIDE WHERE ID_LIDE_LIDE = ?", posledni.lide);
        benchmark::DoNotOptimize(s);
    }
    sqlite3_close(db);
}

BENCHMARK(ZobrazeniStranky)->Unit(benchmark::kMillisecond);
BENCHMARK(HolySqlite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return SpustBenchmarky(argc, argv, [] { Soubor(); });
}
