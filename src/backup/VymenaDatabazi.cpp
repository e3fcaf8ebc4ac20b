#include "backup/VymenaDatabazi.h"

#include <sqlite3.h>
#include <wx/filefn.h>

#include <memory>
#include <string>

#include "data/LabelSchema.h"
#include "data/RegisterSchema.h"
#include "platform/db/Database.h"

bool JeCelaDatabaze(const wxString& strSoubor, bool bRegistr) {
    try {
        Database db;
        db.Open(strSoubor, bRegistr ? RegisterTables() : LabelTables());
        if (!(bRegistr ? RegisterMatchesSchema(db) : LabelsMatchSchema(db))) return false;
        // The full check: a flipped byte in a row that the quick check passes breaks an index.
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db.Handle(), "PRAGMA integrity_check", -1, &st, nullptr) != SQLITE_OK)
            return false;
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> drzak(st, sqlite3_finalize);
        if (sqlite3_step(st) != SQLITE_ROW) return false;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        if (!text || std::string(text) != "ok") return false;
        // One row "ok" is all a sound file gives.
        return sqlite3_step(st) == SQLITE_DONE;
    } catch (const DbException&) {
        return false;
    }
}

bool PracovniKopieJsouDatabaze(const wxString& strAdresar) {
    return JeCelaDatabaze(CestaPracovni(strAdresar, true), true) &&
           JeCelaDatabaze(CestaPracovni(strAdresar, false), false);
}

void SmazPracovniKopie(const wxString& strAdresar) {
    for (bool bRegistr : {true, false}) {
        const wxString cesta = CestaPracovni(strAdresar, bRegistr);
        if (wxFileExists(cesta)) wxRemoveFile(cesta);
    }
}
