// Walking an open recordset of all assets right after one new asset was stored through another
// recordset, against the same walk when nothing was stored. A store touches rows the open set does not
// hold, so the walk after it should stay within 1.3x of the plain walk.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "BenchMain.h"
#include "BenchRegistr.h"
#include "data/NovyKlic.h"
#include "data/RegisterSchema.h"
#include "data/SetIDS.h"
#include "data/SetVeci.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace {

constexpr int kAssets = 100000;

// A register of kAssets assets in a temporary directory, removed at the end.
class BigRegister {
public:
    BigRegister() {
        const wxString path = wxString::FromUTF8(m_adresar.Soubor("stavarn.mdb"));
        CreateRegisterFile(path);
        m_db.Open(path, RegisterTables());
        m_db.Execute(wxString::FromUTF8(
            "BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
            "INSERT INTO VECI SELECT i, printf('INV-%06d', i), i * 10.0, 'Psací stůl ' || (i % 97), "
            "20240305, -1, 1 + i % 40, 1 + i % 25, 'nákup', 1 + i % 12, CASE WHEN i % 3 THEN 'poznámka' END, "
            "0 FROM n; UPDATE IDS SET ID_INVC_FIRSTFREE = 100001; COMMIT"));
    }
    ~BigRegister() { m_db.Close(); }
    Database& Db() { return m_db; }

private:
    bench::Adresar m_adresar;  // first, so that it is removed after the connection closed
    Database m_db;
};

BigRegister& Register() {
    static BigRegister reg;
    return reg;
}

// One new asset as the program stores it: its own recordset, the key from the counter, one transaction.
void StoreOne(Database& db, int n) {
    CSetVeci veci(&db);
    CSetIDS ids(&db);
    veci.Open("SELECT * FROM VECI WHERE VECI.INVC='' AND NOT VECI.VYRAZENO");
    ids.Open();
    Transaction t(&db);
    veci.AddNew();
    veci.m_ID_VECI_VECI = NovyKlic(ids, &CSetIDS::m_ID_INVC_FIRSTFREE);
    veci.m_INVC = wxString::Format("NOVY-%d", n);
    veci.m_NAZEV = wxString::FromUTF8("Židle");
    veci.m_CENA = 250.0;
    veci.m_DATUM_PORIZENI = 20240306;
    veci.m_DATUM_VYRAZENI = -1;
    veci.m_ID_MISTO_VECI = veci.m_ID_LIDE_VECI = veci.m_ID_SKUPINA_VECI = 1;
    veci.Update();
    t.Commit();
}

int64_t Walk(CSetVeci& rs) {
    int64_t sum = 0;
    rs.MoveFirst();
    while (!rs.IsEOF()) {
        sum += rs.m_ID_VECI_VECI + rs.m_DATUM_PORIZENI + static_cast<int64_t>(rs.m_NAZEV.length());
        rs.MoveNext();
    }
    return sum;
}

void Walk(benchmark::State& state, bool store) {
    Database& db = Register().Db();
    CSetVeci rs(&db);
    rs.Open("SELECT * FROM VECI WHERE NOT VECI.VYRAZENO ORDER BY VECI.INVC");
    int n = 0;
    for (auto _ : state) {
        if (store) {
            state.PauseTiming();
            StoreOne(db, ++n);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(Walk(rs));
    }
    state.SetItemsProcessed(state.iterations() * kAssets);
}

void BM_WalkAfterStore(benchmark::State& state) {
    Walk(state, true);
}
void BM_WalkNoStore(benchmark::State& state) {
    Walk(state, false);
}

BENCHMARK(BM_WalkNoStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkAfterStore)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return SpustBenchmarky(argc, argv, [] { Register(); });
}
