#pragma once

#include <wx/string.h>

#include <cstdint>
#include <vector>

#include "core/VysledekAkce.h"
#include "reports/RadkySouctu.h"

class Database;

// What a fill of the summary list produced.
struct NaplnenySoucet {
    std::vector<RadekSouctu> radky;  // in the list's order: the reverse of the query's
    int32_t nPocet = 0;              // every piece, once
    double dCelkem = 0;              // their prices
    wxString strVysledek;            // the result band
};

// Runs a summary query ("SELECT * FROM VECI ... ORDER BY VECI.NAZEV DESC, VECI.CENA DESC,
// VECI.DATUM_PORIZENI DESC, VECI.ID_SKUPINA_VECI") and folds neighbouring records into one row while
// they share the group, the name byte for byte, the price exactly and the acquisition date, so that a
// row's breakdown lists exactly its count. The group of every row is read into `skupiny` by key when it
// is not there yet. On failure the error (78 a row's group is missing, 11 a database error reading a
// group, 79 any other database error, 52 out of memory) comes back with `soucet` and `skupiny` emptied.
// Shows nothing.
VysledekAkce NaplnSoucet(Database* pDB, const wxString& strDotaz, SkupinySouctu& skupiny,
                         NaplnenySoucet& soucet);
