#pragma once

#include <wx/string.h>

#include <cstdint>
#include <unordered_map>

// One row of the report list: an asset as the fill read it. After the fill a row counts as discarded by
// its discard date alone.
struct PolozkaSestavy {
    int32_t nIdVeci = -1;     // ID_VECI_VECI
    int32_t nIdMisto = -1;    // ID_MISTO_VECI; -1 for a discarded asset
    int32_t nIdSkupina = -1;  // ID_SKUPINA_VECI
    int32_t nIdLide = -1;     // ID_LIDE_VECI; -1 for a discarded asset
    wxString strNazev;        // NAZEV
    wxString strInvc;         // INVC
    double dCena = 0;         // CENA
    int32_t nPorizeno = -1;   // DATUM_PORIZENI, YYYYMMDD
    int32_t nVyrazeno = -1;   // DATUM_VYRAZENI for a discarded asset; -1 for a valid one

    bool JeVyrazena() const { return nVyrazeno != -1; }
};

// The names the report rows show, cached by key.
struct ZaznamZamestnance {
    int32_t nId = -1;
    wxString strJmeno;     // JMENO
    wxString strPrijmeni;  // PRIJMENI
    wxString strKod;       // KOD
};

struct ZaznamCiselniku {
    int32_t nId = -1;
    wxString strNazev;  // NAZEV
    wxString strPopis;  // POPIS
};

// The report view's three name caches. Each group, room and employee is read once, by key and hidden
// ones too, and kept for the life of the view: a later rename shows only after a failed fill, which is
// the one thing that empties them.
struct JmenaSestavy {
    std::unordered_map<int32_t, ZaznamZamestnance> zamestnanci;
    std::unordered_map<int32_t, ZaznamCiselniku> skupiny;
    std::unordered_map<int32_t, ZaznamCiselniku> mistnosti;

    void Vymaz() {
        zamestnanci.clear();
        skupiny.clear();
        mistnosti.clear();
    }
    bool JePrazdne() const { return zamestnanci.empty() && skupiny.empty() && mistnosti.empty(); }
};
