// A part-match search of the search view over PocetMajetku() generated assets (every tenth discarded):
// the form's check with its group look-up, the query it builds and the report view's fill, side by side
// with a bare loop that runs the same query through sqlite3_step (the same like()), looks the group up
// by name and reads each distinct group, room and employee once by key. Two searches: one name part that
// every valid asset has, and one that a thousand have, where the scan with like() is most of the work.
// Both should stay within 1.5x. The bare loop leaves the sort by inventory number to SQLite, as the query
// says; the program's fill runs the query without its ORDER BY and sorts the rows itself, so SQLite may
// also read them another way (the analysed register's plan for the ORDER BY walks the inventory-number
// index, the one without it reads the table in its order).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

#include "BenchMain.h"
#include "BenchRegistr.h"
#include "HolaSestava.h"
#include "core/Stavarn2App.h"
#include "platform/db/Statement.h"
#include "reports/NaplnSestavy.h"
#include "reports/Vyhledavani.h"

// The program library expects its application object.
wxIMPLEMENT_APP_NO_MAIN(CStavarn2App);

namespace {

// The typed name parts, as the user types them.
const char* const kCasti[] = {"STŮL", "stůl 12"};
// The query the form builds for each, with the binary tie-break the recordsets add to the ORDER BY.
const char* const kHoleDotazy[] = {
    "SELECT * FROM VECI WHERE 1 AND NAZEV LIKE '*STŮL*' AND ID_SKUPINA_VECI = 1 AND NOT VYRAZENO ORDER BY "
    "INVC DESC, INVC COLLATE BINARY DESC",
    "SELECT * FROM VECI WHERE 1 AND NAZEV LIKE '*stůl 12*' AND ID_SKUPINA_VECI = 1 AND NOT VYRAZENO ORDER BY "
    "INVC DESC, INVC COLLATE BINARY DESC",
};
// How many each finds: the valid assets (every tenth is discarded) whose number after "stůl " is in it.
int64_t Nalezeno(int64_t nCast) {
    int64_t n = 0;
    for (int i = 1; i <= bench::PocetMajetku(); ++i)
        if (i % 10 != 0 && (nCast == 0 || std::to_string(i).rfind("12", 0) == 0)) ++n;
    return n;
}

bench::OtevrenyRegistr& Reg() {
    static bench::OtevrenyRegistr reg;
    return reg;
}

void BM_Vyhledani(benchmark::State& state) {
    const wxString cast = wxString::FromUTF8(kCasti[state.range(0)]);
    int64_t nRadku = 0;
    for (auto _ : state) {
        ClenoveVyhledavani f;
        VychoziHledani(f);
        f.m_bPresneNazev = false;
        f.m_strNazev = cast;
        f.m_strSkupina = wxString::FromUTF8("Nábytek");
        if (!ZkontrolujHledani(&Reg().Db(), f).Ok()) state.SkipWithError("the form was refused");
        f.m_strSql = DotazHledani(f);
        JmenaSestavy jmena;  // the report view of a search fills its caches afresh
        NaplnenaSestava sestava;
        const VysledekAkce v = NaplnSestavu(&Reg().Db(), f.m_strSql, PopisHledani(f), jmena, sestava);
        if (!v.Ok()) state.SkipWithError(("fill failed: " + std::to_string(v.nChyba)).c_str());
        nRadku = static_cast<int64_t>(sestava.polozky.size());
        benchmark::DoNotOptimize(sestava.polozky.data());
    }
    if (nRadku != Nalezeno(state.range(0))) state.SkipWithError("another number of assets was found");
    state.SetItemsProcessed(state.iterations() * bench::PocetMajetku());
}

void BM_HolySqliteStep(benchmark::State& state) {
    sqlite3* db = Reg().Db().Handle();
    int64_t nRadku = 0;
    for (auto _ : state) {
        Statement hledani(db, "SELECT ID_SKUPINA_SKUPINA FROM SKUPINA WHERE NAZEV = ? AND UKAZOVAT");
        sqlite3_bind_text(hledani.Get(), 1, "Nábytek", -1, SQLITE_STATIC);
        if (!hledani.Step()) state.SkipWithError("no group");
        benchmark::DoNotOptimize(sqlite3_column_int(hledani.Get(), 0));

        nRadku = static_cast<int64_t>(bench::HoleNaplnSestavu(db, kHoleDotazy[state.range(0)]));
    }
    if (nRadku != Nalezeno(state.range(0))) state.SkipWithError("another number of assets was found");
    state.SetItemsProcessed(state.iterations() * bench::PocetMajetku());
}

BENCHMARK(BM_Vyhledani)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HolySqliteStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

// Like the other benchmarks of the program library, without starting wx: the application object it
// links would want a display.
int main(int argc, char** argv) {
    return SpustBenchmarkyBezWx(argc, argv, [] { Reg(); });
}
