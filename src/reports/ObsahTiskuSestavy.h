#pragma once

#include <wx/string.h>

#include <cstdint>
#include <map>
#include <vector>

#include "reports/NastaveniTiskuSestavy.h"

// One row of a printed report, with the texts as paper shows them (the employee column holds the code).
struct RadekTiskuSestavy {
    wxString texty[8];
    int32_t nZamestnanec = -1;  // the grouping key; -1 for a discarded asset
    double dCena = 0;
};

// The employee a group's closing line names.
struct ZamestnanecTisku {
    wxString strJmeno;
    wxString strPrijmeni;
    wxString strKod;
};

// Everything a report print reads, copied from the view when the print is made, so that emptying or
// refilling the view's list cannot touch a print or preview that is running.
struct ObsahTiskuSestavy {
    std::vector<RadekTiskuSestavy> radky;  // in the list's order at the time of the copy
    int anSirky[8] = {};                   // on-screen column widths
    int anZakladniSirky[8] = {80, 160, 80, 80, 80, 100, 80, 80};  // the widths the columns were made with
    NastaveniTiskuSestavy nastaveni;
    wxString strJmeno;                                // the user name of the settings
    wxString strVysledek;                             // the view's result band
    std::map<int32_t, ZamestnanecTisku> zamestnanci;  // by employee key
};
