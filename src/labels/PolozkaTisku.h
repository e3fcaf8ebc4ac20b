#pragma once

#include <wx/string.h>

#include <cstdint>

// An asset in the lists of the inventory-marks dialog: its inventory number and name, and the keys its
// other columns are named by.
struct PolozkaTisku {
    wxString strInvc;
    wxString strNazev;
    int32_t nIdSkupina = -1;
    int32_t nIdMisto = -1;
    int32_t nIdLide = -1;
    int32_t nIdVeci = -1;
};
