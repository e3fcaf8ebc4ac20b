#pragma once

#include <wx/string.h>

#include "reports/LogFont.h"
#include "reports/PopisSestavy.h"

// How a summary is printed: its title, the printed columns in the descriptor's order (name, price of
// one piece, total, count, group, acquisition date) and the four fonts (column headings, rows, title,
// and the user name, footer and result band).
struct NastaveniTiskuSouctu {
    wxString strTitulek;
    bool abSloupce[6] = {};
    LogFont lfZahlavi;
    LogFont lfRadky;
    LogFont lfTitulek;
    LogFont lfPaticka;
};

// The settings every fill of the summary view starts from: title and columns from the descriptor, the
// fonts at their defaults.
inline NastaveniTiskuSouctu VychoziNastaveniTiskuSouctu(const PopisSouctu& popis) {
    NastaveniTiskuSouctu n;
    n.strTitulek = popis.szTitulek;
    for (int i = 0; i < 6; ++i) n.abSloupce[i] = popis.abSloupce[i];
    n.lfZahlavi = VychoziPismo("Arial", 120, 700);
    n.lfRadky = VychoziPismo("Times New Roman", 100, 400);
    n.lfTitulek = VychoziPismo("Times New Roman", 140, 700);
    n.lfPaticka = VychoziPismo("Arial", 120, 400);
    return n;
}
