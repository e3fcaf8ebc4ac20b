// A part-match search of the search view over kPocetMajetku generated assets (every tenth discarded):
// the form's check with its group look-up, the query it builds and the report view's fill, side by side
// with a bare loop that runs the same query through sqlite3_step (the same like()), looks the group up
// by name and reads each distinct group, room and employee once by key. Two searches: one name part that
// every valid asset has, and one that a thousand have, where the scan with like() is most of the work.
// Both should stay within 1.5x.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "BenchRegistr.h"
#include "core/Stavarn2App.h"
#include "data/RegisterSchema.h"
#include "platform/db/Database.h"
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
const int64_t kNalezeno[] = {90000, 1000};

class Registr {
public:
    Registr() {
        const std::string soubor = m_adresar.Soubor("stavarn.mdb");
        bench::NaplnRegistr(soubor);
        m_db.Open(wxString::FromUTF8(soubor), RegisterTables());
        m_db.Execute("ANALYZE");
    }
    ~Registr() { m_db.Close(); }
    Database& Db() { return m_db; }

private:
    bench::Adresar m_adresar;  // first, so that it is removed after the connection closed
    Database m_db;
};

Registr& Reg() {
    static Registr reg;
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
    if (nRadku != kNalezeno[state.range(0)]) state.SkipWithError("another number of assets was found");
    state.SetItemsProcessed(state.iterations() * bench::kPocetMajetku);
}

wxString Text(sqlite3_stmt* s, int c) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
    const int n = sqlite3_column_bytes(s, c);
    return t && n ? wxString::FromUTF8(t, static_cast<size_t>(n)) : wxString();
}

// One keyed read of a name table's row into a cache, on a statement prepared once.
template <class Zaznam, class Kopie>
void NactiHole(sqlite3_stmt* s, std::unordered_map<int32_t, Zaznam>& cache, int32_t klic, Kopie kopie) {
    if (cache.count(klic)) return;
    sqlite3_bind_int(s, 1, klic);
    if (sqlite3_step(s) == SQLITE_ROW) cache.emplace(klic, kopie(s));
    sqlite3_reset(s);
}

void BM_HolySqliteStep(benchmark::State& state) {
    sqlite3* db = Reg().Db().Handle();
    int64_t nRadku = 0;
    for (auto _ : state) {
        Statement hledani(db, "SELECT ID_SKUPINA_SKUPINA FROM SKUPINA WHERE NAZEV = ? AND UKAZOVAT");
        sqlite3_bind_text(hledani.Get(), 1, "Nábytek", -1, SQLITE_STATIC);
        if (!hledani.Step()) state.SkipWithError("no group");
        benchmark::DoNotOptimize(sqlite3_column_int(hledani.Get(), 0));

        JmenaSestavy jmena;
        std::vector<PolozkaSestavy> polozky;
        int32_t nPlatnych = 0;
        double dPlatne = 0;
        Statement veci(db, kHoleDotazy[state.range(0)]);
        Statement lide(db, "SELECT * FROM LIDE WHERE ID_LIDE_LIDE = ?");
        Statement misto(db, "SELECT * FROM MISTO WHERE ID_MISTO_MISTO = ?");
        Statement skupina(db, "SELECT * FROM SKUPINA WHERE ID_SKUPINA_SKUPINA = ?");
        sqlite3_stmt* s = veci.Get();
        while (veci.Step()) {
            PolozkaSestavy p;
            p.nIdVeci = sqlite3_column_int(s, 0);
            p.strInvc = Text(s, 1);
            p.dCena = sqlite3_column_double(s, 2);
            p.strNazev = Text(s, 3);
            p.nPorizeno = sqlite3_column_int(s, 4);
            p.nIdMisto = sqlite3_column_int(s, 6);
            p.nIdLide = sqlite3_column_int(s, 7);
            p.nIdSkupina = sqlite3_column_int(s, 9);
            NactiHole(lide.Get(), jmena.zamestnanci, p.nIdLide, [](sqlite3_stmt* r) {
                return ZaznamZamestnance{sqlite3_column_int(r, 0), Text(r, 2), Text(r, 3), Text(r, 1)};
            });
            NactiHole(misto.Get(), jmena.mistnosti, p.nIdMisto, [](sqlite3_stmt* r) {
                return ZaznamCiselniku{sqlite3_column_int(r, 0), Text(r, 1), Text(r, 2)};
            });
            NactiHole(skupina.Get(), jmena.skupiny, p.nIdSkupina, [](sqlite3_stmt* r) {
                return ZaznamCiselniku{sqlite3_column_int(r, 0), Text(r, 1), Text(r, 2)};
            });
            ++nPlatnych;
            dPlatne += p.dCena;
            polozky.push_back(std::move(p));
        }
        std::reverse(polozky.begin(), polozky.end());
        const wxString vysledek =
            wxString::Format(L"Nalezeno celkem %d kusů v hodnotě %.2f Kč", nPlatnych, dPlatne);
        nRadku = static_cast<int64_t>(polozky.size());
        benchmark::DoNotOptimize(polozky.data());
        benchmark::DoNotOptimize(vysledek.length());
    }
    if (nRadku != kNalezeno[state.range(0)]) state.SkipWithError("another number of assets was found");
    state.SetItemsProcessed(state.iterations() * bench::kPocetMajetku);
}

BENCHMARK(BM_Vyhledani)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HolySqliteStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

// Like the other benchmarks of the program library, without starting wx: the application object it
// links would want a display.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Reg();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
