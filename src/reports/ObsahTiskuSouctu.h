#pragma once

#include <wx/string.h>

#include <vector>

#include "reports/NastaveniTiskuSouctu.h"

// One row of a printed summary, with the texts as the list shows them, in the list's column order:
// name, price, count, total, group name, acquisition date.
struct RadekTiskuSouctu {
    wxString texty[6];
};

// Everything a summary print reads, copied from the summary view when the print is made, so that
// emptying or refilling the view's list cannot touch a print or preview that is running.
struct ObsahTiskuSouctu {
    std::vector<RadekTiskuSouctu> radky;  // in the list's order at the time of the copy
    int anSirky[6] = {};                  // on-screen column widths, in the list's column order
    int anZakladniSirky[6] = {191, 80, 80, 100, 100, 100};  // the widths the columns were made with
    NastaveniTiskuSouctu nastaveni;
    wxString strJmeno;     // the user name of the settings
    wxString strVysledek;  // the view's result band
};
