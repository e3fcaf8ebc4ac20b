#pragma once

#include <wx/string.h>

#include <cstdint>
#include <vector>

#include "core/VysledekAkce.h"

class Database;

// The pieces of one summary row as the breakdown dialog lists them.

// One piece: its inventory number, its room and responsible employee ("---" for a discarded piece) and
// its discard date (-1 for a piece that is not discarded).
struct PolozkaRozpisu {
    wxString strInvc;
    wxString strMisto;        // the room's NAZEV
    wxString strZamestnanec;  // "PRIJMENI JMENO (KOD)"
    int32_t nVyrazeno = -1;   // DATUM_VYRAZENI, YYYYMMDD

    // Columns 0 to 2 the texts, 3 the discard date ("---" for -1).
    wxString Text(long nSloupec) const;
};

// Runs the detail query of a row (a SELECT on VECI by descending inventory number) and lists its pieces
// in the list's order, ascending inventory numbers. The room and the employee of a valid piece are read
// by key, hidden ones too. On failure the error (78 no piece, or a valid piece's room or employee is
// missing; 79 a database error; 52 out of memory) comes back with `polozky` empty. Shows nothing.
VysledekAkce NaplnRozpis(Database* pDB, const wxString& strDotaz, std::vector<PolozkaRozpisu>& polozky);

// <0, 0 or >0 under a column: the texts of columns 0 to 2 in the Czech order of the code lists, the
// discard date as a number, so that pieces not discarded (-1) come first.
int PorovnejPolozkyRozpisu(const PolozkaRozpisu& a, const PolozkaRozpisu& b, int nSloupec);
// Sorts ascending by a column; equal pieces keep their order, `nVybrana` follows its piece.
void SeradPolozky(std::vector<PolozkaRozpisu>& polozky, int nSloupec, long& nVybrana);
