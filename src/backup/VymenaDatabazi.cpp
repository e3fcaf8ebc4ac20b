#include "backup/VymenaDatabazi.h"

#include <wx/filefn.h>

#include "data/LabelSchema.h"
#include "data/RegisterSchema.h"
#include "data/SchemaCheck.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

bool JeCelaDatabaze(const wxString& strSoubor, bool bRegistr) {
    try {
        Database db;
        db.Open(strSoubor, bRegistr ? RegisterTables() : LabelTables());
        if (!(bRegistr ? RegisterMatchesSchema(db) : LabelsMatchSchema(db))) return false;
        // The full check: a flipped byte in a row that the quick check passes breaks an index.
        Statement kontrola(db.Handle(), "PRAGMA integrity_check");
        if (!kontrola.Step() || kontrola.ColumnText(0) != "ok") return false;
        // One row "ok" is all a sound file gives.
        return !kontrola.Step();
    } catch (const DbException&) {
        return false;
    }
}

bool PracovniKopieJsouDatabaze(const wxString& strAdresar) {
    const wxString registr = CestaPracovni(strAdresar, true);
    if (!JeCelaDatabaze(registr, true) || !JeCelaDatabaze(CestaPracovni(strAdresar, false), false))
        return false;
    // Renamed into place unchanged, it is the register the open after the swap finds.
    RememberCheckedFile(registr);
    return true;
}

void SmazPracovniKopie(const wxString& strAdresar) {
    for (bool bRegistr : {true, false}) {
        const wxString cesta = CestaPracovni(strAdresar, bRegistr);
        if (wxFileExists(cesta)) wxRemoveFile(cesta);
    }
}
