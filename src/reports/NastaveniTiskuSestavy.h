#pragma once

#include <wx/string.h>

#include <cstdint>

#include "reports/PopisSestavy.h"

// A font as the print settings keep it: its height in tenths of a point. Arial and Times New Roman are
// drawn with the Liberation faces of the same metrics.
struct LogFont {
    wxString lfFaceName;
    int32_t lfHeight = 0;  // tenths of a point
    int32_t lfWeight = 400;
    bool lfItalic = false;
    bool lfUnderline = false;
    bool lfStrikeOut = false;
    uint8_t lfCharSet = 238;
};

// The face that draws a face of the settings: the two faces the settings start with are not installed,
// their Liberation counterparts with the same metrics are.
inline wxString NahradniPismo(const wxString& strFace) {
    if (strFace.CmpNoCase("Arial") == 0) return "Liberation Sans";
    if (strFace.CmpNoCase("Times New Roman") == 0) return "Liberation Serif";
    return strFace;
}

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
    n.lfZahlavi = {"Arial", 120, 700};
    n.lfRadky = {"Times New Roman", 100, 400};
    n.lfTitulek = {"Times New Roman", 140, 700};
    n.lfPaticka = {"Arial", 120, 400};
    return n;
}
