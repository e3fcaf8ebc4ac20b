#pragma once

#include <wx/string.h>

#include <vector>

#include "labels/PolozkaTisku.h"
#include "reports/LogFont.h"

// What a print of inventory marks reads (print kind 8): the calibration, the style of a label, the
// assets to print and the geometry of the sheet. Lengths in millimetres.
struct ParametryTiskuStitku {
    double dKalibraceX = 0;  // the calibration's X minus 20
    double dKalibraceY = 0;  // the calibration's Y minus 20
    double dRamA = 0;        // the style's inset from the label's left and right edges
    double dRamB = 0;        // the style's inset from the label's top and bottom edges
    LogFont lfZahlavi;
    LogFont lfStitek;
    bool bStinovat = false;
    bool bVnejsiRam = false;
    bool bVnitrniRam = false;
    bool bTiskZahlavi = false;
    bool bTiskZapati = false;
    wxString strZahlavi;
    wxString strZapati;
    // The print list's rows in the order it shows them; a job copies their inventory numbers when it
    // is made, so the list may change or go while a preview is open.
    const std::vector<PolozkaTisku>* pSeznam = nullptr;
    long N = 0;    // labels in a row
    long M = 0;    // rows on a sheet
    double A = 0;  // left margin
    double D = 0;  // top margin
    double B = 0;  // label width
    double E = 0;  // label height
    double C = 0;  // horizontal gap
    double F = 0;  // vertical gap
};
