#pragma once

#include <wx/accel.h>

#include <cstddef>

// The main frame's commands, each declared once: where it stands in the menus, its texts, its keys and
// its toolbar icon. The frame builds its menu bar, toolbar and accelerator table from them.

// A key of the accelerator table: wxACCEL_* flags and a key code; {0, 0} is none.
struct KlavesaPrikazu {
    int nPriznaky = 0;
    int nKod = 0;
};

struct DeklaracePrikazu {
    // The menu path, top menu first, submenus after '>'; empty for a command on the toolbar only.
    const char* szMisto = "";
    // 0 declares a separator at that place.
    int nId = 0;
    // The item's text with its &, and after a tab the shortcut the item shows.
    const char* szText = nullptr;
    const char* szStav = nullptr;    // the status text, or none
    const char* szTip = nullptr;     // the toolbar tooltip, or none
    const char* szIkona = nullptr;   // the toolbar icon, a wxArtProvider id, or none
    bool bZaskrtavaci = false;       // a check item
    KlavesaPrikazu klavesy[2] = {};  // the accelerator table's keys for the command
};

// The commands in the order of the menus.
const DeklaracePrikazu* DeklaracePrikazuRamu(size_t& nPocet);
// The command of an id, or null.
const DeklaracePrikazu* NajdiDeklaraciPrikazu(int nId);
// The toolbar's buttons in their order, 0 for a separator.
const int* TlacitkaPaneluNastroju(size_t& nPocet);
