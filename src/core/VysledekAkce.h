#pragma once

#include <cstdint>

// What an action of the logic (a check, a look-up, a write) ended with, for the window that ran it to
// show: the error, the field it is about or the one the focus goes to next, whether the window gives the
// action up, and the key of the row the action found or wrote. The logic shows nothing itself.
struct VysledekAkce {
    uint32_t nChyba = 0;     // the error code to show; 0: done
    int nPole = 0;           // the field, in the terms of the action that returns it; 0: none
    bool bZobrazit = false;  // the values changed and go back to the controls
    bool bKonec = false;     // the action cannot go on (a database failure): a dialog ends, a form is cleared
    int32_t nId = -1;        // the key of the row the action found or wrote

    bool Ok() const { return nChyba == 0; }
};

// An error the user can mend, about the field nPole: the window keeps the action open.
inline VysledekAkce Odmitnuto(uint32_t nChyba, int nPole = 0) {
    return {.nChyba = nChyba, .nPole = nPole};
}

// A failure of the database: the window gives the action up.
inline VysledekAkce SelhaniDatabaze(uint32_t nChyba) {
    return {.nChyba = nChyba, .bKonec = true};
}
