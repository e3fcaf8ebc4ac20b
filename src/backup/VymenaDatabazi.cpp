/*
 * Puts the restored register and label database in place of the live pair, and brings the old pair
 * back if that fails. VymenDatabaze runs the sequence: safety copies, renames, opening through the
 * caller's otevri, then cleanup or return. The two files are treated as a pair, so one failed
 * rename takes both back. PracovniKopieJsouDatabaze is a separate check that VymenDatabaze does
 * not call, so the caller has to run it beforehand.
 */
#include "backup/VymenaDatabazi.h"

#include <sqlite3.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <cstdio>
#include <memory>

#include "backup/SouborZalohy.h"
#include "backup/ZahlaviZalohy.h"
#include "data/LabelSchema.h"
#include "data/RegisterSchema.h"
#include "platform/db/Database.h"

namespace {

wxString VAdresari(const wxString& strAdresar, const wxString& strPodadresar, const wxString& strJmeno) {
    wxFileName f(strAdresar, strJmeno);
    if (!strPodadresar.empty()) f.AppendDir(strPodadresar);
    return f.GetFullPath();
}

std::string Cesta(const wxString& s) {
    return std::string(s.utf8_str());
}

bool Prejmenuj(const wxString& strZ, const wxString& strNa) {
    return std::rename(Cesta(strZ).c_str(), Cesta(strNa).c_str()) == 0;
}

// Both old files back over the live ones: the register first, the labels only after it.
bool VratStare(const wxString& strAdresar) {
    // Copied rather than renamed, so the .old files still exist if a copy or the later opening
    // fails.
    return KopirujSoubor(CestaStare(strAdresar, true), CestaZive(strAdresar, true)) &&
           KopirujSoubor(CestaStare(strAdresar, false), CestaZive(strAdresar, false));
}

// Called only after otevri has returned true; until then these files are the way back.
void SmazStare(const wxString& strAdresar) {
    wxRemoveFile(CestaStare(strAdresar, true));
    wxRemoveFile(CestaStare(strAdresar, false));
}

}  // namespace

wxString CestaPracovni(const wxString& strAdresar, bool bRegistr) {
    return VAdresari(strAdresar, "Temp", bRegistr ? "stavarn.tmp" : "Labels.tmp");
}

wxString CestaStare(const wxString& strAdresar, bool bRegistr) {
    return VAdresari(strAdresar, "Temp", bRegistr ? "stavarn.old" : "Labels.old");
}

wxString CestaZive(const wxString& strAdresar, bool bRegistr) {
    return VAdresari(strAdresar, wxEmptyString, bRegistr ? "stavarn.mdb" : "Labels.mdb");
}

bool JeCelaDatabaze(const wxString& strSoubor, const std::vector<wxString>& tables) {
    try {
        Database db;
        db.Open(strSoubor, tables);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db.Handle(), "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK)
            return false;
        // Declared after db, so the statement is finalized before the database closes.
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> drzak(st, sqlite3_finalize);
        if (sqlite3_step(st) != SQLITE_ROW) return false;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        // A damaged file gives rows describing the problems instead of the single "ok".
        if (!text || std::string(text) != "ok") return false;
        // One row "ok" is all a sound file gives.
        return sqlite3_step(st) == SQLITE_DONE;
    } catch (const DbException&) {
        return false;
    }
}

bool PracovniKopieJsouDatabaze(const wxString& strAdresar) {
    return JeCelaDatabaze(CestaPracovni(strAdresar, true), RegisterTables()) &&
           JeCelaDatabaze(CestaPracovni(strAdresar, false), LabelTables());
}

bool KopirujSoubor(const wxString& strZdroj, const wxString& strCil) {
    CSouborZalohy zdroj, cil;
    uint64_t delka = 0;
    // The length is taken before copying, to be compared with the bytes actually read.
    if (!zdroj.OtevriProCteni(strZdroj) || !zdroj.Delka(delka) || !cil.VytvorDocasny(strCil)) return false;
    std::unique_ptr<char[]> buf(new char[kVelikostBloku]);
    uint64_t hotovo = 0;
    for (;;) {
        size_t n = 0;
        if (!zdroj.Cti(buf.get(), kVelikostBloku, n)) return false;
        if (n == 0) break;
        if (!cil.Zapis(buf.get(), n)) return false;
        hotovo += n;
    }
    // The source grew or shrank meanwhile. Returning without Dokonci lets the destructor of cil
    // drop the temporary file, and strCil stays as it was.
    if (hotovo != delka) return false;
    return cil.Dokonci();
}

VysledekVymeny VymenDatabaze(const wxString& strAdresar, const std::function<bool()>& otevri) {
    // Both safety copies are attempted; without both nothing is replaced.
    const bool kopieRegistru = KopirujSoubor(CestaZive(strAdresar, true), CestaStare(strAdresar, true));
    const bool kopieStitku = KopirujSoubor(CestaZive(strAdresar, false), CestaStare(strAdresar, false));
    // The live files are untouched here, but otevri has not been called, so this result leaves no
    // database opened by this function.
    if (!kopieRegistru || !kopieStitku) return VysledekVymeny::fatalni;

    // Renamed over the live file, so a crash leaves the old file or the new one, never none.
    const bool prvni = Prejmenuj(CestaPracovni(strAdresar, true), CestaZive(strAdresar, true));
    const bool druhy = Prejmenuj(CestaPracovni(strAdresar, false), CestaZive(strAdresar, false));
    SynchronizujAdresar(strAdresar);
    // otevri runs only when both renames worked; otherwise it could open a new register beside old
    // labels.
    if (prvni && druhy && otevri()) {
        SmazStare(strAdresar);
        return VysledekVymeny::hotovo;
    }
    // Reached also when only one file was replaced. Both are copied back, so the register and
    // labels again come from the same time.
    if (!VratStare(strAdresar) || !otevri()) return VysledekVymeny::fatalni;
    SmazStare(strAdresar);
    return VysledekVymeny::vraceno;
}
