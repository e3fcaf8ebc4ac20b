// The report view's fill and sort over a register of PocetMajetku() valid assets, each side by side with
// the least a program could do for the same result:
// - the fill against a bare sqlite3_step loop over the same query that builds the same rows and reads
//   each distinct group, room and employee once by key;
// - sorting by "Název" against std::stable_sort on ICU sort keys worked out once per row.
// Both should stay within 1.5x.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "BenchRegistr.h"
#include "HolaSestava.h"
#include "core/Stavarn2App.h"
#include "platform/db/Database.h"
#include "reports/NaplnSestavy.h"
#include "reports/RadkySestavy.h"

// The program library expects its application object.
wxIMPLEMENT_APP_NO_MAIN(CStavarn2App);

namespace {

const char* const kDotaz = "SELECT * FROM VECI WHERE NOT VECI.VYRAZENO ORDER BY VECI.INVC DESC";
// The same query as the recordsets run it, with the binary tie-break they add to the ORDER BY, so that
// both sides get the same plan (the register's index on INVC carries that second term).
const char* const kHolyDotaz =
    "SELECT * FROM VECI WHERE NOT VECI.VYRAZENO ORDER BY VECI.INVC DESC, VECI.INVC COLLATE BINARY DESC";

// PocetMajetku() valid assets over 12 groups, 40 rooms and 25 employees, with names that differ early
// and late, accents and "ch" included, so the Czech rules have work to do.
bench::OtevrenyRegistr& Reg() {
    static bench::OtevrenyRegistr reg([](Database& db) {
        bench::VlozSkupiny(db);
        bench::VlozMistaALidi(db);
        bench::VlozMajetek(
            db, std::string("i, ") + bench::kInvc + ", 10.0 + i % 977, " + bench::kPestryNazev +
                    ", 20240101 + i % 28, -1, 1 + i % 40, 1 + i % 25, 'nákup', 1 + i % 12, NULL, 0");
    });
    return reg;
}

void BM_NaplnSestavu(benchmark::State& state) {
    PopisSestavy popis;
    popis.bPlatne = true;
    popis.szPaticka = L"Nalezeno celkem %d kusů v hodnotě %.2f Kč";
    for (auto _ : state) {
        JmenaSestavy jmena;  // a new view: every name is read once
        NaplnenaSestava sestava;
        const VysledekAkce v = NaplnSestavu(&Reg().Db(), kDotaz, popis, jmena, sestava);
        if (!v.Ok()) state.SkipWithError(("fill failed: " + std::to_string(v.nChyba)).c_str());
        benchmark::DoNotOptimize(sestava.polozky.data());
    }
    state.SetItemsProcessed(state.iterations() * bench::PocetMajetku());
}

void BM_HolySqliteStep(benchmark::State& state) {
    sqlite3* db = Reg().Db().Handle();
    for (auto _ : state) bench::HoleNaplnSestavu(db, kHolyDotaz);
    state.SetItemsProcessed(state.iterations() * bench::PocetMajetku());
}

// The rows and names of one fill, which both sorts start from.
struct Naplneno {
    JmenaSestavy jmena;
    NaplnenaSestava sestava;
};

const Naplneno& Radky() {
    static const Naplneno n = [] {
        Naplneno n;
        NaplnSestavu(&Reg().Db(), kDotaz, PopisSestavy{}, n.jmena, n.sestava);
        return n;
    }();
    return n;
}

void BM_SeradPodleNazvu(benchmark::State& state) {
    const Naplneno& n = Radky();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<PolozkaSestavy> radky = n.sestava.polozky;
        state.ResumeTiming();
        long nVybrana = 0;
        SeradRadkySestavy(radky, 1, 0, n.jmena, nVybrana);
        benchmark::DoNotOptimize(radky.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n.sestava.polozky.size()));
}

// ICU's Czech rules at their default strength, as the pickers use them: each row's key once, then a
// stable sort of the rows by their keys.
void BM_StableSortIcuKlice(benchmark::State& state) {
    const Naplneno& n = Radky();
    UErrorCode err = U_ZERO_ERROR;
    UCollator* collator = ucol_open("cs", &err);
    std::vector<UChar> utf16;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<PolozkaSestavy> radky = n.sestava.polozky;
        state.ResumeTiming();
        std::vector<std::string> klice(radky.size());
        for (size_t i = 0; i < radky.size(); ++i) {
            const wxString& nazev = radky[i].strNazev;
            utf16.resize(nazev.length() * 2 + 1);
            int32_t delka = 0;
            UErrorCode e = U_ZERO_ERROR;
            u_strFromUTF32(utf16.data(), static_cast<int32_t>(utf16.size()), &delka,
                           reinterpret_cast<const UChar32*>(static_cast<const wchar_t*>(nazev.wc_str())),
                           static_cast<int32_t>(nazev.length()), &e);
            uint8_t buf[256];
            const int32_t k = ucol_getSortKey(collator, utf16.data(), delka, buf, sizeof buf);
            klice[i].assign(reinterpret_cast<const char*>(buf),
                            static_cast<size_t>(std::min<int32_t>(k, 256)));
        }
        std::vector<size_t> poradi(radky.size());
        std::iota(poradi.begin(), poradi.end(), size_t{0});
        std::stable_sort(poradi.begin(), poradi.end(),
                         [&](size_t a, size_t b) { return klice[a] < klice[b]; });
        std::vector<PolozkaSestavy> serazene;
        serazene.reserve(radky.size());
        for (size_t i : poradi) serazene.push_back(std::move(radky[i]));
        benchmark::DoNotOptimize(serazene.data());
    }
    ucol_close(collator);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n.sestava.polozky.size()));
}

BENCHMARK(BM_NaplnSestavu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HolySqliteStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeradPodleNazvu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StableSortIcuKlice)->Unit(benchmark::kMillisecond);

}  // namespace

// Like the other benchmarks of the program library, without starting wx: the application object it
// links would want a display.
int main(int argc, char** argv) {
    return SpustBenchmarkyBezWx(argc, argv, [] { Radky(); });
}
