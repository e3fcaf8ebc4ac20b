// A part-match search of asset names, NAZEV LIKE '*tůl*' through the register's own like(), against
// SQLite's built-in LIKE with '%tůl%' on the same query over the same rows. Ours should stay within 1.3x.
// Both find the same rows: the names differ from the pattern in ASCII letter case only. On a busy machine
// compare medians of --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "BenchMain.h"
#include "BenchRegistr.h"
#include "data/RegisterSchema.h"
#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

namespace {

constexpr int kRows = 100000;

// A register of kRows assets in a temporary directory, removed at the end. It is filled through the
// program's connection and then read through two plain ones: one with the register's rules, the other
// with the collation alone, so that LIKE stays SQLite's own.
class BigRegister {
public:
    BigRegister() {
        const std::string file = m_adresar.Soubor("stavarn.mdb");
        CreateRegisterFile(wxString::FromUTF8(file));
        {
            Database db;
            db.Open(wxString::FromUTF8(file), RegisterTables());
            Fill(db);
        }
        m_ours = OpenReader(file);
        if (RegisterCzechRules(m_ours) != SQLITE_OK) throw std::runtime_error("cannot register the rules");
        m_builtin = OpenReader(file);
        if (sqlite3_create_collation_v2(m_builtin, "CZECH", SQLITE_UTF8, &m_collation, &Compare, nullptr) !=
            SQLITE_OK)
            throw std::runtime_error("cannot register the collation");
    }
    ~BigRegister() {
        sqlite3_close(m_ours);
        sqlite3_close(m_builtin);
    }
    sqlite3* Ours() { return m_ours; }
    sqlite3* Builtin() { return m_builtin; }

private:
    static sqlite3* OpenReader(const std::string& file) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open the register");
        return db;
    }
    static int Compare(void* arg, int na, const void* a, int nb, const void* b) {
        return static_cast<const CzechCollation*>(arg)->Compare(
            std::string_view(static_cast<const char*>(a), static_cast<size_t>(na)),
            std::string_view(static_cast<const char*>(b), static_cast<size_t>(nb)));
    }

    static void Fill(Database& db) {
        const char* names[] = {"Stůl kancelářský", "Židle otočná",      "Skříň policová", "Počítač",
                               "Monitor 24\"",     "Tiskárna laserová", "Lednice",        "Věšák",
                               "Křeslo",           "Stůl jídelní"};
        db.BeginTrans();
        Statement st(db.Handle(),
                     "INSERT INTO VECI VALUES (?1, ?2, 100, ?3, 20000101, -1, 1, 1, 'nákup', 1, NULL, 0)");
        for (int i = 0; i < kRows; ++i) {
            char invc[32];
            std::snprintf(invc, sizeof invc, "INV-%06d", i + 1);
            const std::string name = std::string(names[i % 10]) + " " + std::to_string(i % 97);
            sqlite3_stmt* s = st.Get();
            sqlite3_bind_int(s, 1, i + 1);
            sqlite3_bind_text(s, 2, invc, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 3, name.c_str(), -1, SQLITE_TRANSIENT);
            st.Step();
            st.Reset();
        }
        db.CommitTrans();
        db.Execute("ANALYZE");
    }

    bench::Adresar m_adresar;  // first, so that it is removed after the connection closed
    CzechCollation m_collation;
    sqlite3* m_ours = nullptr;
    sqlite3* m_builtin = nullptr;
};

BigRegister& Register() {
    static BigRegister reg;
    return reg;
}

// Reads the key and the name of every row found, as a list filled from the search would.
void Search(benchmark::State& state, sqlite3* db, const char* sql) {
    int64_t found = 0;
    for (auto _ : state) {
        Statement st(db, sql);
        int64_t bytes = 0;
        found = 0;
        while (st.Step()) {
            ++found;
            bytes += sqlite3_column_int(st.Get(), 0) + sqlite3_column_bytes(st.Get(), 1);
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["found"] = static_cast<double>(found);
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_OurLike(benchmark::State& state) {
    Search(state, Register().Ours(), "SELECT ID_VECI_VECI, NAZEV FROM VECI WHERE NAZEV LIKE '*tůl*'");
}

void BM_BuiltinLike(benchmark::State& state) {
    Search(state, Register().Builtin(), "SELECT ID_VECI_VECI, NAZEV FROM VECI WHERE NAZEV LIKE '%tůl%'");
}

BENCHMARK(BM_OurLike)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuiltinLike)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return SpustBenchmarky(argc, argv, [] { Register(); });
}
