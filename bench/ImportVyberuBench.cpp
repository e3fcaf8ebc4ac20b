// The import of a selected-data file of 100,000 assets in one group into an empty register: the file read
// through the readers and merged in one transaction (keys drawn from IDS, every number looked up), against
// a bare prepared look-up by INVC plus insert per asset in one transaction on a connection set up as the
// register's. The import should stay within 2 times the bare loop. The merge alone, of what was read, is
// measured apart.
#include <memory>

#include "../tests/backup/logic/StavitelVyberu.h"
#include "BenchMain.h"
#include "BenchRegistr.h"
#include "backup/CteniVyberu.h"
#include "backup/ImportVyberu.h"
#include "core/Stavarn2App.h"
#include "data/RegisterSchema.h"
#include "platform/db/Database.h"

// The program library expects its application object.
wxIMPLEMENT_APP_NO_MAIN(CStavarn2App);

namespace {

using namespace bench;

std::unique_ptr<Adresar> g_adresar;
ObsahVyberu g_obsah;

std::string Soubor() {
    return g_adresar->Soubor("Zaloha.sts");
}

void Priprav() {
    g_adresar = std::make_unique<Adresar>();
    g_obsah.m_zahlavi.datum = 20250101;
    g_obsah.m_mapSkupiny[0] = ZaznamCiselniku(0, wxString::FromUTF8("Nábytek"), "Stoly a židle");
    g_obsah.m_mapMistnosti[0] = ZaznamCiselniku(0, wxString::FromUTF8("Kancelář 12"));
    g_obsah.m_mapZamestnanci[0] = ZaznamZamestnance(0, "JN", "Jan", wxString::FromUTF8("Novák"));
    for (int i = 1; i <= PocetMajetku(); ++i) {
        CRecMajetek r = ZaznamMajetku(Invc(i), 0, 0, 0, i * 10.0);
        r.strNazev = wxString::Format(wxString::FromUTF8("Psací stůl %d"), i);
        r.strNabyti = wxString::FromUTF8("nákup");
        g_obsah.m_vecMajetek.push_back(r);
    }
    StavitelVyberu().Vse(g_obsah).Uloz(Soubor());
}

// A fresh empty register for each run, made outside the measured time.
std::string PrazdnyRegistr(benchmark::State& state, int n) {
    state.PauseTiming();
    const std::string soubor = g_adresar->Soubor(("stavarn" + std::to_string(n) + ".mdb").c_str());
    std::filesystem::remove(soubor);
    CreateRegisterFile(wxString::FromUTF8(soubor));
    state.ResumeTiming();
    return soubor;
}

void Import(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        const std::string soubor = PrazdnyRegistr(state, ++n);
        Database db;
        db.Open(wxString::FromUTF8(soubor), RegisterTables());
        ObsahVyberu obsah;
        CVstupVyberu f;
        if (!f.Otevri(wxString::FromUTF8(Soubor())) || !CtiVyber(f, obsah, {}).Ok())
            state.SkipWithError("the file was not read");
        f.Zavri();
        if (!ZapisDoDatabaze(&db, obsah, kPreskocit, {}).Ok()) state.SkipWithError("the merge failed");
        db.Close();
    }
    state.counters["assets"] = PocetMajetku();
}
BENCHMARK(Import)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void Slouceni(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        const std::string soubor = PrazdnyRegistr(state, ++n);
        state.PauseTiming();
        ObsahVyberu obsah = g_obsah;
        Database db;
        db.Open(wxString::FromUTF8(soubor), RegisterTables());
        state.ResumeTiming();
        if (!ZapisDoDatabaze(&db, obsah, kPreskocit, {}).Ok()) state.SkipWithError("the merge failed");
        db.Close();
    }
}
BENCHMARK(Slouceni)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The same rows with the key counted in the loop, the group, room and employee keys 1.
void HolaVlozeni(benchmark::State& state) {
    struct Radek {
        std::string invc, nazev, nabyti;
        double cena;
    };
    std::vector<Radek> radky;
    for (const CRecMajetek& r : g_obsah.m_vecMajetek)
        radky.push_back(
            {r.strInvc.utf8_string(), r.strNazev.utf8_string(), r.strNabyti.utf8_string(), r.dCena});
    int n = 0;
    for (auto _ : state) {
        const std::string soubor = PrazdnyRegistr(state, ++n);
        sqlite3* db = OtevriHole(soubor);
        sqlite3_stmt* hledej = nullptr;
        sqlite3_stmt* vloz = nullptr;
        sqlite3_prepare_v2(db, "SELECT ID_VECI_VECI FROM VECI WHERE INVC = ?1", -1, &hledej, nullptr);
        sqlite3_prepare_v2(
            db,
            "INSERT INTO VECI (ID_VECI_VECI, INVC, CENA, NAZEV, DATUM_PORIZENI, DATUM_VYRAZENI, "
            "ID_MISTO_VECI, ID_LIDE_VECI, NABYTI, ID_SKUPINA_VECI, POZNAMKA, VYRAZENO) "
            "VALUES (?1, ?2, ?3, ?4, 20240305, -1, 1, 1, ?5, 1, NULL, 0)",
            -1, &vloz, nullptr);
        Proved(db, "BEGIN");
        int nKlic = 0;
        for (const Radek& r : radky) {
            sqlite3_bind_text(hledej, 1, r.invc.data(), static_cast<int>(r.invc.size()), SQLITE_STATIC);
            const bool bNalezeno = sqlite3_step(hledej) == SQLITE_ROW;
            sqlite3_reset(hledej);
            if (bNalezeno) continue;
            sqlite3_bind_int(vloz, 1, ++nKlic);
            sqlite3_bind_text(vloz, 2, r.invc.data(), static_cast<int>(r.invc.size()), SQLITE_STATIC);
            sqlite3_bind_double(vloz, 3, r.cena);
            sqlite3_bind_text(vloz, 4, r.nazev.data(), static_cast<int>(r.nazev.size()), SQLITE_STATIC);
            sqlite3_bind_text(vloz, 5, r.nabyti.data(), static_cast<int>(r.nabyti.size()), SQLITE_STATIC);
            if (sqlite3_step(vloz) != SQLITE_DONE) state.SkipWithError("the insert failed");
            sqlite3_reset(vloz);
        }
        Proved(db, "COMMIT");
        sqlite3_finalize(hledej);
        sqlite3_finalize(vloz);
        sqlite3_close(db);
    }
    state.counters["assets"] = PocetMajetku();
}
BENCHMARK(HolaVlozeni)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    const int rc = SpustBenchmarky(argc, argv, Priprav);
    g_adresar.reset();
    return rc;
}
