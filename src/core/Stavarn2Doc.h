#pragma once

#include "platform/db/Database.h"

// The one document: it owns the connection to the register for the whole run. The full backup and
// restore close it while they copy the files and open it again afterwards.
class CStavarn2Doc {
public:
    // Opens stavarn.mdb in the program directory exclusively; a failure (a file that is not a register
    // of the program's schema too) shows error 2 and leaves the connection closed (the caller then ends
    // the start-up).
    explicit CStavarn2Doc(const wxString& strAdresar);
    ~CStavarn2Doc();

    // The register file of a program directory.
    static wxString CestaRegistru(const wxString& strAdresar);

    // Closes the connection; every recordset on it is closed first.
    void Zavri();
    // Opens the register of the program directory again, exclusively, and checks it has the schema's
    // tables, columns and counter row (RegisterMatchesSchema), unless it is the file a restore has just
    // checked, unchanged (IsCheckedFile); false (connection closed) when it cannot be opened or does not,
    // and while another copy of the program restores (ZamekVymeny).
    // Shows nothing: the caller reports.
    bool Otevri();

    Database m_db;

private:
    wxString m_strAdresar;
};
