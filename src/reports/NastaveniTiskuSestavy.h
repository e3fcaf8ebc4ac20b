#pragma once

#include <wx/string.h>

#include <cstdint>

#include "reports/LogFont.h"
#include "reports/PopisSestavy.h"

// How a plain report is printed: grouped by employee or not, its title, the printed columns (in the
// order of the report list's columns) and the four fonts (column headings, rows, title, and the user
// name, footer, result band and closing lines).
struct NastaveniTiskuSestavy {
    bool bPodleZamestnance = false;
    wxString strTitulek;
    bool abSloupce[8] = {};
    LogFont lfZahlavi;
    LogFont lfRadky;
    LogFont lfTitulek;
    LogFont lfPaticka;
};

// The settings every fill of the report view starts from: grouping, columns and title from the
// descriptor, the fonts at their defaults.
inline NastaveniTiskuSestavy VychoziNastaveniTisku(const PopisSestavy& popis) {
    NastaveniTiskuSestavy n;
    n.bPodleZamestnance = popis.bPodleZamestnance;
    n.strTitulek = popis.szTitulek;
    for (int i = 0; i < 8; ++i) n.abSloupce[i] = popis.abSloupce[i];
    n.lfZahlavi = VychoziPismo("Arial", 120, 700);
    n.lfRadky = VychoziPismo("Times New Roman", 100, 400);
    n.lfTitulek = VychoziPismo("Times New Roman", 140, 700);
    n.lfPaticka = VychoziPismo("Arial", 120, 400);
    return n;
}
