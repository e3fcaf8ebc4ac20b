// One correction through the corrections page's decisions (load by inventory number, then store), in a
// register of 100,000 assets, against bare SQLite running the same selects with prepared statements and
// one UPDATE in a transaction, on a connection set up as the register's (journal mode DELETE, exclusive
// locking, the Czech collation). The correction should stay within 1.5 times the bare run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "BenchRegistr.h"
#include "core/Stavarn2App.h"
#include "platform/db/Database.h"
#include "records/Opravy.h"

// The program library expects its application object.
wxIMPLEMENT_APP_NO_MAIN(CStavarn2App);

namespace {

using namespace bench;

// The live asset of the n-th correction, spread over the register.
int Cislo(int n) {
    int i = (n * 7919) % PocetMajetku() + 1;
    if (i % 10 == 0) ++i;
    return i > PocetMajetku() ? 1 : i;
}

void OpravaStrankou(benchmark::State& state) {
    Adresar adresar;
    const std::string soubor = adresar.Soubor("stavarn.mdb");
    NaplnRegistr(soubor);
    Database db;
    db.Open(wxString::FromUTF8(soubor), RegisterTables());
    int n = 0;
    for (auto _ : state) {
        OpravaMajetku m;
        m.m_strInvc = Invc(Cislo(++n));
        if (!opravy::NacistMajetek(&db, m).Ok()) state.SkipWithError("the load failed");
        m.m_strPoznamka = wxString::Format("oprava %d", n);
        if (!opravy::ZkontrolujUdaje(m).Ok()) state.SkipWithError("the validation failed");
        if (!opravy::UlozOpravu(&db, m).Ok()) state.SkipWithError("the store failed");
    }
    state.counters["assets"] = PocetMajetku();
}

class Prikaz {
public:
    Prikaz(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &m_st, nullptr) != SQLITE_OK) throw std::runtime_error(sql);
    }
    ~Prikaz() { sqlite3_finalize(m_st); }
    Prikaz(const Prikaz&) = delete;
    Prikaz& operator=(const Prikaz&) = delete;
    sqlite3_stmt* operator*() const { return m_st; }
    // Runs it to its end; the number of rows it gave.
    int Proved() {
        int n = 0;
        while (sqlite3_step(m_st) == SQLITE_ROW) ++n;
        sqlite3_reset(m_st);
        return n;
    }

private:
    sqlite3_stmt* m_st = nullptr;
};

void HolaOprava(benchmark::State& state) {
    Adresar adresar;
    const std::string soubor = adresar.Soubor("stavarn.mdb");
    NaplnRegistr(soubor);
    sqlite3* db = OtevriHole(soubor);
    {
        Prikaz nacti(db, "SELECT * FROM VECI WHERE VECI.INVC=?1 AND NOT VECI.VYRAZENO");
        Prikaz skupina(db, "SELECT * FROM SKUPINA WHERE ID_SKUPINA_SKUPINA=?1");
        Prikaz misto(db, "SELECT * FROM MISTO WHERE ID_MISTO_MISTO=?1");
        Prikaz lide(db, "SELECT * FROM LIDE WHERE ID_LIDE_LIDE=?1");
        Prikaz vyrazeny(db, "SELECT * FROM VECI WHERE VECI.INVC=?1 AND VECI.INVC<>?1 AND VECI.VYRAZENO");
        Prikaz platny(db, "SELECT * FROM VECI WHERE VECI.INVC=?1 AND VECI.INVC<>?1 AND NOT VECI.VYRAZENO");
        Prikaz klic(db, "SELECT * FROM VECI WHERE ID_VECI_VECI=?1");
        Prikaz uloz(
            db,
            "UPDATE VECI SET CENA=?2, DATUM_PORIZENI=20240305, DATUM_VYRAZENI=-1, INVC=?3, NABYTI='nákup', "
            "NAZEV='Psací stůl', POZNAMKA=?4, ID_SKUPINA_VECI=1, VYRAZENO=0, ID_LIDE_VECI=1, "
            "ID_MISTO_VECI=1 WHERE ID_VECI_VECI=?1");
        int n = 0;
        for (auto _ : state) {
            const int i = Cislo(++n);
            const std::string invc = Invc(i), poznamka = "oprava " + std::to_string(n);
            sqlite3_bind_text(*nacti, 1, invc.c_str(), -1, SQLITE_TRANSIENT);
            if (nacti.Proved() != 1) state.SkipWithError("the load failed");
            for (Prikaz* p : {&skupina, &misto, &lide}) {
                sqlite3_bind_int(**p, 1, 1);
                p->Proved();
            }
            for (Prikaz* p : {&vyrazeny, &platny}) {
                sqlite3_bind_text(**p, 1, invc.c_str(), -1, SQLITE_TRANSIENT);
                p->Proved();
            }
            sqlite3_bind_int(*klic, 1, i);
            klic.Proved();
            Proved(db, "BEGIN");
            sqlite3_bind_int(*uloz, 1, i);
            sqlite3_bind_double(*uloz, 2, i * 10.0);
            sqlite3_bind_text(*uloz, 3, invc.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(*uloz, 4, poznamka.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(*uloz) != SQLITE_DONE) state.SkipWithError("the update failed");
            sqlite3_reset(*uloz);
            Proved(db, "COMMIT");
        }
    }
    sqlite3_close(db);
    state.counters["assets"] = PocetMajetku();
}

}  // namespace

BENCHMARK(OpravaStrankou)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(HolaOprava)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

BENCHMARK_MAIN();
