#pragma once

#include <wx/string.h>

#include <cstdint>

#include "reports/PopisSestavy.h"

// The nine rows of the report menus: each asks for one parameter (or none), completes the title of its
// report and of its summary, and builds their queries over VECI. A row is the same for the plain report
// and for the summary; only the descriptor and the query's order differ.
enum class RadekSestavy {
    Mistnost,
    Skupina,
    Zamestnanec,
    Porizeno,
    Vyrazeno,
    VseVyrazene,
    VsePlatne,
    CenaSkupina,
    Cena
};

// What the row's parameter dialog handed back; a row reads only its own fields.
struct ParametrySestavy {
    wxString strNazev;  // the room or group name as typed; the employee's code as typed
    wxString strJmeno;  // the employee's stored names
    wxString strPrijmeni;
    int32_t nId = -1;             // the room, group or employee
    int32_t nOd = -1, nDo = -1;   // dates, YYYYMMDD
    double dOd = 0.0, dDo = 0.0;  // prices in Kč
};

// One row: its two commands, the kinds of its report and summary, and its condition on VECI.
struct RadekPrikazu {
    RadekSestavy radek;
    int nIdSestavy;  // the plain report's command id
    int nIdSouctu;   // the summary's command id
    const PopisSestavy* pSestava;
    const PopisSouctu* pSoucet;
};

// The row of a command id (plain or summary), or null.
const RadekPrikazu* NajdiRadekPrikazu(int nId);
// All nine rows, in the order of the menus' definition.
const RadekPrikazu* RadkyPrikazu(size_t& nPocet);

// The descriptor's title completed with the parameters and cut at kMaxTitulek characters.
wxString DoplnTitulek(RadekSestavy radek, const wxString& strTitulek, const ParametrySestavy& p);

// The row's condition with its values put in (numbers in the C locale).
wxString PodminkaSestavy(RadekSestavy radek, const ParametrySestavy& p);
// The plain report's query, ascending inventory numbers shown from a descending query.
wxString DotazSestavy(RadekSestavy radek, const ParametrySestavy& p);
// The summary's query.
wxString DotazSouctu(RadekSestavy radek, const ParametrySestavy& p);
// The summary's detail-query format: the condition's values are in, the placeholders of one summary
// row (the name, the price's two neighbours below and above, the group, the acquisition date) stay for
// DoplnDotazPodrobnosti.
wxString DotazPodrobnostiSouctu(RadekSestavy radek, const ParametrySestavy& p);
// The detail query of one summary row: the format filled with the name (single quotes doubled), the two
// doubles next to the price (so that the query finds that price exactly), the group key and the
// acquisition date, numbers in the C locale.
wxString DoplnDotazPodrobnosti(const wxString& strVzor, const wxString& strNazev, double dCena,
                               int32_t nIdSkupina, int32_t nPorizeno);
// A double as "%.17g" prints it, in the C locale: read back, it is the same double. An infinity is a
// literal that SQLite reads as one.
wxString SqlPresne(double d);

// Puts the values into a format, one for each conversion ("%s", "%d", "%.02f" ...) in order; "%%"
// stands for a percent sign. The values are texts already formatted by the caller.
wxString DoplnVzor(const wxString& strVzor, std::initializer_list<wxString> hodnoty);
// A price as "%.02f" prints it, in the C locale.
wxString FormatCena(double d);
