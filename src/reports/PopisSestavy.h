#pragma once

#include <wx/string.h>

#include <cstdint>

// A plain report: which totals its band shows, its footer format and title, its printed columns (inventory
// number, name, price, group, room, employee, acquisition date, discard date) and its kind. Copied by value.
struct PopisSestavy {
    bool bPlatne = false;
    bool bVyrazene = false;
    bool bPodleZamestnance = false;
    wxString szPaticka;
    wxString szTitulek;  // at most 255 characters
    bool abSloupce[8] = {};
    int32_t nDruh = 0;
};

extern const PopisSestavy SESTAVA_MISTNOST;
extern const PopisSestavy SESTAVA_ZAMESTNANEC;
extern const PopisSestavy SESTAVA_SKUPINA;
extern const PopisSestavy SESTAVA_PORIZENO;
extern const PopisSestavy SESTAVA_VYRAZENO;
extern const PopisSestavy SESTAVA_VSE_PLATNE;
extern const PopisSestavy SESTAVA_VSE_VYRAZENE;
extern const PopisSestavy SESTAVA_HLEDANI;
extern const PopisSestavy SESTAVA_CENA_SKUPINA;
extern const PopisSestavy SESTAVA_CENA;

// A summary: its title, its printed columns (name, price of one piece, total value, count, group,
// acquisition date) and its kind. Copied by value.
struct PopisSouctu {
    wxString szTitulek;  // at most 255 characters
    bool abSloupce[6] = {};
    int32_t nDruh = 0;
};

extern const PopisSouctu SOUCET_MISTNOST;
extern const PopisSouctu SOUCET_ZAMESTNANEC;
extern const PopisSouctu SOUCET_SKUPINA;
extern const PopisSouctu SOUCET_PORIZENO;
extern const PopisSouctu SOUCET_VYRAZENO;
extern const PopisSouctu SOUCET_VSE_PLATNE;
extern const PopisSouctu SOUCET_VSE_VYRAZENE;
extern const PopisSouctu SOUCET_CENA_SKUPINA;
extern const PopisSouctu SOUCET_CENA;

// The longest title a descriptor holds; a completed title is cut there.
constexpr size_t kMaxTitulek = 255;
