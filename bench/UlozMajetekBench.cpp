// Storing one new asset through the new-asset page's store, in a register of 100,000 assets, against a
// bare SQLite insert and commit of the same row on a connection set up as the register's (journal mode
// DELETE, exclusive locking, the Czech collation). The store should stay within 1.5 times the bare insert.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/HistorieZaznamu.h"
#include "core/Stavarn2App.h"
#include "data/RegisterSchema.h"
#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "records/NovyMajetek.h"

// The store's history hand-off lives in the program library, which expects its application object.
wxIMPLEMENT_APP_NO_MAIN(CStavarn2App);

namespace {

constexpr int kPocetMajetku = 100000;

class Adresar {
public:
    Adresar() {
        std::string vzor = (std::filesystem::temp_directory_path() / "stavarin-bench-XXXXXX").string();
        if (!mkdtemp(vzor.data())) throw std::runtime_error("mkdtemp failed");
        m_cesta = vzor;
    }
    ~Adresar() {
        std::error_code ec;
        std::filesystem::remove_all(m_cesta, ec);
    }
    std::string Soubor(const char* jmeno) const { return (m_cesta / jmeno).string(); }

private:
    std::filesystem::path m_cesta;
};

void Proved(sqlite3* db, const char* sql) {
    char* chyba = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &chyba) != SQLITE_OK) {
        const std::string text = chyba ? chyba : "?";
        sqlite3_free(chyba);
        throw std::runtime_error(text);
    }
}

// A register of the program's schema with one group, room and employee and kPocetMajetku assets.
void NaplnRegistr(const std::string& soubor) {
    CreateRegisterFile(wxString::FromUTF8(soubor));
    sqlite3* db = nullptr;
    sqlite3_open_v2(soubor.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    RegisterCzechRules(db);
    Proved(db, "BEGIN");
    Proved(db, "INSERT INTO SKUPINA VALUES (1, 'Nábytek', 'Stoly a židle', 1)");
    Proved(db, "INSERT INTO MISTO VALUES (1, 'Kancelář 12', '', 1, 1)");
    Proved(db, "INSERT INTO LIDE VALUES (1, 'JN', 'Jan', 'Novák', 0, 0, 0, 0, 0, NULL, -1, NULL, NULL, 1)");
    Proved(
        db,
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
        "INSERT INTO VECI SELECT i, printf('INV-%06d', i), i * 10.0, 'Psací stůl ' || i, 20240305, -1, 1, 1, "
        "'nákup', 1, NULL, i % 10 = 0 FROM n");
    Proved(db,
           "UPDATE IDS SET ID_INVC_FIRSTFREE = 100001, ID_LIDE_FIRSTFREE = 2, ID_MISTO_FIRSTFREE = 2, "
           "ID_SKUPINA_FIRSTFREE = 2");
    Proved(db, "COMMIT");
    sqlite3_close(db);
}

void UlozeniStrankou(benchmark::State& state) {
    Adresar adresar;
    const std::string soubor = adresar.Soubor("stavarn.mdb");
    NaplnRegistr(soubor);
    Database db;
    db.Open(wxString::FromUTF8(soubor), RegisterTables());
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
    int n = 0;
    for (auto _ : state) {
        m.m_strInvc = wxString::Format("NOVY-%d", ++n);
        const VysledekAkce v = novy::UlozMajetek(&db, m, historie);
        if (v.nChyba != 0) state.SkipWithError("the store failed");
    }
    state.counters["assets"] = kPocetMajetku;
}

void HoleVlozeni(benchmark::State& state) {
    Adresar adresar;
    const std::string soubor = adresar.Soubor("stavarn.mdb");
    NaplnRegistr(soubor);
    sqlite3* db = nullptr;
    sqlite3_open_v2(soubor.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    RegisterCzechRules(db);
    Proved(db, "PRAGMA locking_mode=EXCLUSIVE");
    Proved(db, "PRAGMA journal_mode=DELETE");
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO VECI (ID_VECI_VECI, INVC, CENA, NAZEV, DATUM_PORIZENI, DATUM_VYRAZENI, "
                       "ID_MISTO_VECI, ID_LIDE_VECI, NABYTI, ID_SKUPINA_VECI, POZNAMKA, VYRAZENO) "
                       "VALUES (?1, ?2, 1500.0, 'Psací stůl', 20240305, -1, 1, 1, 'nákup', 1, 'dubový', 0)",
                       -1, &st, nullptr);
    int n = 0;
    for (auto _ : state) {
        ++n;
        const std::string invc = "NOVY-" + std::to_string(n);
        Proved(db, "BEGIN");
        sqlite3_bind_int(st, 1, kPocetMajetku + n);
        sqlite3_bind_text(st, 2, invc.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) != SQLITE_DONE) state.SkipWithError("the insert failed");
        sqlite3_reset(st);
        Proved(db, "COMMIT");
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    state.counters["assets"] = kPocetMajetku;
}

}  // namespace

BENCHMARK(UlozeniStrankou)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(HoleVlozeni)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

BENCHMARK_MAIN();
