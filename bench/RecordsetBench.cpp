// Reading the whole asset list through CSetVeci against a bare sqlite3_step loop over the same query
// that reads the same twelve columns into the same types. The recordset should stay within 1.5x.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "BenchRegistr.h"
#include "data/RegisterSchema.h"
#include "data/SetVeci.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

namespace {

// Every tenth asset is discarded, so kQuery returns 90,000 of these rows.
constexpr int kRows = 100000;
// Both benchmarks run this same text. SELECT * yields the columns in table order, which the bare
// loop relies on when it reads them by position.
const char* const kQuery = "SELECT * FROM VECI WHERE NOT VECI.VYRAZENO ORDER BY VECI.INVC";

// A register of kRows assets in a temporary directory, removed at the end.
class BigRegister {
public:
    BigRegister() {
        const wxString path = wxString::FromUTF8(m_adresar.Soubor("stavarn.mdb"));
        CreateRegisterFile(path);
        m_db.Open(path, RegisterTables());
        Fill();
    }
    ~BigRegister() { m_db.Close(); }
    Database& Db() { return m_db; }

private:
    void Fill() {
        const char* names[] = {"Stůl kancelářský", "Židle otočná",      "Skříň policová", "Počítač",
                               "Monitor 24\"",     "Tiskárna laserová", "Lednice",        "Věšák",
                               "Křeslo",           "Čistička vzduchu"};
        const char* ways[] = {"nákup", "dar", "převod", "leasing"};
        // The numbers 1 to kRows are shuffled so that inventory order differs from insertion
        // order, while each number still occurs once. The fixed seed repeats the same data on
        // every run of a given build.
        std::vector<int> order(kRows);
        std::iota(order.begin(), order.end(), 1);
        std::mt19937 rng(42);
        std::shuffle(order.begin(), order.end(), rng);

        // One transaction for all the inserts; otherwise SQLite would commit each row separately
        // and the fill would take far longer.
        m_db.BeginTrans();
        Statement st(m_db.Handle(),
                     "INSERT INTO VECI VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
        for (int i = 0; i < kRows; ++i) {
            const bool discarded = i % 10 == 0;
            char invc[32];
            // Zero padding makes text order equal numeric order: 42 becomes INV-000042, and the
            // largest number, 100000, just fills the six digits.
            std::snprintf(invc, sizeof invc, "INV-%06d", order[i]);
            const std::string name = std::string(names[i % 10]) + " " + std::to_string(i % 97);
            sqlite3_stmt* s = st.Get();
            sqlite3_bind_int(s, 1, i + 1);
            // SQLite must copy this text and the name, because both buffers are locals that end
            // with this pass. The literals bound below live as long as the program, so
            // SQLITE_STATIC spares the copy.
            sqlite3_bind_text(s, 2, invc, -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(s, 3, 100.0 + (i % 5000) * 1.25);
            sqlite3_bind_text(s, 4, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(s, 5, 20000101 + (i % 28));
            sqlite3_bind_int(s, 6, discarded ? 20231231 : -1);
            sqlite3_bind_int(s, 7, discarded ? -1 : 1 + i % 40);
            sqlite3_bind_int(s, 8, discarded ? -1 : 1 + i % 25);
            sqlite3_bind_text(s, 9, ways[i % 4], -1, SQLITE_STATIC);
            sqlite3_bind_int(s, 10, 1 + i % 12);
            // The null is bound explicitly because sqlite3_reset alone keeps earlier bindings, and
            // the previous row's note would carry over.
            if (i % 3)
                sqlite3_bind_text(s, 11, "poznámka k majetku", -1, SQLITE_STATIC);
            else
                sqlite3_bind_null(s, 11);
            sqlite3_bind_int(s, 12, discarded ? 1 : 0);
            st.Step();
            // SQLite refuses new bindings on a statement that has been stepped but not reset, so
            // this must come before the next pass.
            st.Reset();
        }
        m_db.CommitTrans();
        // Gathered after the rows are in, so that the planner's statistics describe the full table
        // for both benchmarks.
        m_db.Execute("ANALYZE");
    }

    bench::Adresar m_adresar;  // first, so that it is removed after the connection closed
    Database m_db;
};

// Built on the first call and then shared, so both benchmarks read the same data over the same
// connection.
BigRegister& Register() {
    static BigRegister reg;
    return reg;
}

// What a reader does with a row, so that nothing is optimised away.
struct Sink {
    double sum = 0;
    size_t chars = 0;
    int64_t ints = 0;
    void Row(int32_t id, const wxString& invc, double cena, const wxString& nazev, int32_t dp, int32_t dv,
             int32_t m, int32_t l, const wxString& nab, int32_t sk, const wxString& pozn, bool vyr) {
        sum += cena;
        chars += invc.length() + nazev.length() + nab.length() + pozn.length();
        // One row's sum, about 20 million, fits 32 bits, but the total does not: 90,000 dates near
        // 20000101 add up to about 1.8e12, hence the 64-bit field.
        ints += id + dp + dv + m + l + sk + (vyr ? 1 : 0);
    }
};

void BM_RecordsetRead(benchmark::State& state) {
    // Fetched ahead of the timed loop, so even a first call that fills the register here would not
    // be measured.
    Database& db = Register().Db();
    int64_t rows = 0;
    for (auto _ : state) {
        Sink sink;
        // Constructed and opened inside the loop, so the timing covers running the query as well
        // as reading its rows.
        CSetVeci rs(&db);
        rs.Open(kQuery);
        while (!rs.IsEOF()) {
            sink.Row(rs.m_ID_VECI_VECI, rs.m_INVC, rs.m_CENA, rs.m_NAZEV, rs.m_DATUM_PORIZENI,
                     rs.m_DATUM_VYRAZENI, rs.m_ID_MISTO_VECI, rs.m_ID_LIDE_VECI, rs.m_NABYTI,
                     rs.m_ID_SKUPINA_VECI, rs.m_POZNAMKA, rs.m_VYRAZENO);
            rs.MoveNext();
            ++rows;
        }
        benchmark::DoNotOptimize(sink);
    }
    // The count runs over all iterations, as the library expects a total when it works out items
    // per second.
    state.SetItemsProcessed(rows);
}

wxString Text(sqlite3_stmt* s, int c) {
    // The text is fetched before its byte count, so that the count applies to the UTF-8 form. A
    // NULL column gives a null pointer and ends as an empty string.
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
    const int n = sqlite3_column_bytes(s, c);
    return t && n ? wxString::FromUTF8(t, static_cast<size_t>(n)) : wxString();
}

void BM_BareStepRead(benchmark::State& state) {
    Database& db = Register().Db();
    int64_t rows = 0;
    for (auto _ : state) {
        Sink sink;
        // Prepared anew in each iteration, to match the recordset that is opened anew in the other
        // benchmark.
        Statement st(db.Handle(), kQuery);
        sqlite3_stmt* s = st.Get();
        int32_t id, dp, dv, m, l, sk;
        double cena;
        wxString invc, nazev, nab, pozn;
        bool vyr;
        while (st.Step()) {
            // Column indexes are one less than the INSERT's parameter numbers: the price was bound
            // as ?3 and is read from column 2.
            id = sqlite3_column_int(s, 0);
            invc = Text(s, 1);
            cena = sqlite3_column_double(s, 2);
            nazev = Text(s, 3);
            dp = sqlite3_column_int(s, 4);
            dv = sqlite3_column_int(s, 5);
            m = sqlite3_column_int(s, 6);
            l = sqlite3_column_int(s, 7);
            nab = Text(s, 8);
            sk = sqlite3_column_int(s, 9);
            pozn = Text(s, 10);
            vyr = sqlite3_column_int(s, 11) != 0;
            sink.Row(id, invc, cena, nazev, dp, dv, m, l, nab, sk, pozn, vyr);
            ++rows;
        }
        benchmark::DoNotOptimize(sink);
    }
    state.SetItemsProcessed(rows);
}

BENCHMARK(BM_RecordsetRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareStepRead)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return SpustBenchmarky(argc, argv, [] { Register(); });
}
