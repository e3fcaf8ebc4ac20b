// Storing one new asset through the new-asset page's store, in a register of 100,000 assets, against a
// bare SQLite insert and commit of the same row on a connection set up as the register's (journal mode
// DELETE, exclusive locking, the Czech collation). The store should stay within 1.3 times the bare
// insert in CPU time.
#include <benchmark/benchmark.h>

#include "BenchRegistr.h"
#include "core/HistorieZaznamu.h"
#include "core/Stavarn2App.h"
#include "platform/db/Database.h"
#include "records/NovyMajetek.h"

// The store's history hand-off lives in the program library, which expects its application object.
wxIMPLEMENT_APP_NO_MAIN(CStavarn2App);

namespace {

using namespace bench;

// Each side's register, made once for all its runs: a million assets take a while to generate. The
// numbers of the new assets go on from run to run.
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

void UlozeniStrankou(benchmark::State& state) {
    Database db;
    db.Open(wxString::FromUTF8(Registr(0)), RegisterTables());
    CHistorieZaznamu historie;
    historie.m_pDB = &db;

    NovyMajetek m;
    m.m_strNazev = wxString::FromUTF8("Psací stůl");
    m.m_strNabyti = wxString::FromUTF8("nákup");
    m.m_strPoznamka = wxString::FromUTF8("dubový");
    m.m_strSkupina = wxString::FromUTF8("Nábytek");
    m.m_strMistnost = wxString::FromUTF8("Kancelář 12");
    m.m_strKodOdpovedneho = "JN";
    m.m_strJmenoOdpovedneho = wxString::FromUTF8("Jan Novák");
    m.m_dCena = 1500.0;
    m.m_nDatum = 20240305;
    m.m_nIdSkupina = m.m_nIdMisto = m.m_nIdLide = 1;
    static int n = 0;
    for (auto _ : state) {
        m.m_strInvc = wxString::Format("NOVY-%d", ++n);
        const VysledekAkce v = novy::UlozMajetek(&db, m, historie);
        if (v.nChyba != 0) state.SkipWithError("the store failed");
    }
    db.Close();
    state.counters["assets"] = PocetMajetku();
}

void HoleVlozeni(benchmark::State& state) {
    sqlite3* db = OtevriHole(Registr(1));
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO VECI (ID_VECI_VECI, INVC, CENA, NAZEV, DATUM_PORIZENI, DATUM_VYRAZENI, "
                       "ID_MISTO_VECI, ID_LIDE_VECI, NABYTI, ID_SKUPINA_VECI, POZNAMKA, VYRAZENO) "
                       "VALUES (?1, ?2, 1500.0, 'Psací stůl', 20240305, -1, 1, 1, 'nákup', 1, 'dubový', 0)",
                       -1, &st, nullptr);
    static int n = 0;
    for (auto _ : state) {
        ++n;
        const std::string invc = "NOVY-" + std::to_string(n);
        Proved(db, "BEGIN");
        sqlite3_bind_int(st, 1, PocetMajetku() + n);
        sqlite3_bind_text(st, 2, invc.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) != SQLITE_DONE) state.SkipWithError("the insert failed");
        sqlite3_reset(st);
        Proved(db, "COMMIT");
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    state.counters["assets"] = PocetMajetku();
}

}  // namespace

BENCHMARK(UlozeniStrankou)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(HoleVlozeni)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

BENCHMARK_MAIN();
