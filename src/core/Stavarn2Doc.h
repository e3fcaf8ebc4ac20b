#pragma once

#include "platform/db/Database.h"

// The one document: it owns the connection to the register for the whole run.
class CStavarn2Doc {
public:
    // Opens stavarn.mdb in the program directory exclusively; a failure shows error 2 and leaves the
    // connection closed (the caller then ends the start-up).
    explicit CStavarn2Doc(const wxString& strAdresar);
    ~CStavarn2Doc();

    // The register file of a program directory.
    static wxString CestaRegistru(const wxString& strAdresar);

    Database m_db;
};
