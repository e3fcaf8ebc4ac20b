#pragma once

#include <wx/string.h>

#include <cstdint>
#include <vector>

#include "core/VysledekAkce.h"
#include "reports/PolozkaSestavy.h"
#include "reports/PopisSestavy.h"

class Database;

// What a fill of the report list produced.
struct NaplnenaSestava {
    std::vector<PolozkaSestavy> polozky;  // in the list's order: the reverse of the query's
    int32_t nPlatnych = 0;
    int32_t nVyrazenych = 0;
    double dPlatne = 0;
    double dVyrazene = 0;
    wxString strVysledek;  // the result band
};

// The band under an empty report.
extern const wxChar* const kZadnyMajetek;

// Runs a report query ("SELECT * FROM VECI ...") and builds its rows, the counts and values of the valid
// and discarded assets, and the band from the descriptor's footer. The group, room and employee of every
// row are read into `jmena` by key when they are not there yet. On failure the error (78 a referenced row
// is missing, 5 / 16 / 11 a database error reading an employee / room / group, 79 any other database
// error, 52 out of memory) comes back with `sestava` and `jmena` emptied. Shows nothing.
VysledekAkce NaplnSestavu(Database* pDB, const wxString& strDotaz, const PopisSestavy& popis,
                          JmenaSestavy& jmena, NaplnenaSestava& sestava);

// The band of a filled report: the footer format with the totals its flags ask for.
wxString TextVysledku(const PopisSestavy& popis, int32_t nPlatnych, double dPlatne, int32_t nVyrazenych,
                      double dVyrazene);
