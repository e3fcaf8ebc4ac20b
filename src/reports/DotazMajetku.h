#pragma once

#include <wx/string.h>

#include <cstdint>

// The loads of the card and marks dialogs: which parameter dialog a load runs and the assets it asks for.

// Load modes.
struct RezimMajetku {
    static constexpr int Zadny = -1;
    static constexpr int Obdobi = 0;
    static constexpr int Skupina = 1;
    static constexpr int Mistnost = 2;
    static constexpr int Zamestnanec = 3;
};

// The assets a load asks for, not discarded, descending by inventory number: by acquisition dates
// nPrvni..nDruhy (YYYYMMDD), or by the group, room or employee key nPrvni. Empty for another mode.
wxString DotazMajetku(int nRezim, int32_t nPrvni, int32_t nDruhy = 0);
