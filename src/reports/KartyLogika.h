#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/VysledekAkce.h"
#include "reports/DotazMajetku.h"

class Database;

// What the inventory-card dialog and its print job decide without a window: the asset queries of the
// loads, filling the data list with the names it shows, adding to the print list, and the arithmetic of
// the card pages. Nothing here shows anything; the dialog shows the errors returned.

// One asset in the lists of the card dialog: what its card prints and the keys its names come from.
struct PolozkaKarty {
    wxString strInvc;
    wxString strNazev;
    wxString strPoznamka;
    wxString strNabyti;
    double dCena = 0;
    int32_t nDatumPorizeni = 0;  // YYYYMMDD
    int32_t nIdSkupina = -1;
    int32_t nIdMisto = -1;
    int32_t nIdLide = -1;
    int32_t nIdVeci = -1;
};

// The dialog's three caches of names by key: each row is read once and served from here, hidden rows
// too. The one place the card dialog keeps names.
struct NazvyKaret {
    std::unordered_map<int32_t, wxString> skupiny;      // NAZEV
    std::unordered_map<int32_t, wxString> mistnosti;    // NAZEV
    std::unordered_map<int32_t, wxString> zamestnanci;  // PRIJMENI, a blank, JMENO

    void Vymaz() {
        skupiny.clear();
        mistnosti.clear();
        zamestnanci.clear();
    }
    // The cached name of the key; empty when it is not there.
    static wxString Nazev(const std::unordered_map<int32_t, wxString>& cache, int32_t nKlic) {
        auto it = cache.find(nKlic);
        return it == cache.end() ? wxString() : it->second;
    }
};

// Load modes (m_nRezim) and their queries: the marks dialog loads the same assets the same way.
using RezimKaret = RezimMajetku;
inline wxString DotazKaret(int nRezim, int32_t nPrvni, int32_t nDruhy = 0) {
    return DotazMajetku(nRezim, nPrvni, nDruhy);
}

// Runs the query and makes the data list's rows, in the list's order (the reverse of the query's); the
// group, room and employee of each row are read into `nazvy` by key when they are not there yet, without
// regard to UKAZOVAT. `prekresli` runs after every 1000th row. On failure (116 a code-list row is
// missing, 52 out of memory, 117 a database error) `polozky` and `nazvy` come back empty.
VysledekAkce NaplnKarty(Database* pDB, const wxString& strDotaz, NazvyKaret& nazvy,
                        std::vector<PolozkaKarty>& polozky, const std::function<void()>& prekresli = {});

// The text of a list column: inventory number, name, then the cached group, room and employee names.
wxString TextKarty(const PolozkaKarty& p, long nSloupec, const NazvyKaret& nazvy);
// <0, 0, >0 by the texts of a column, in the Czech order; another column compares equal.
int PorovnejKarty(const PolozkaKarty& a, const PolozkaKarty& b, int nSloupec, const NazvyKaret& nazvy);

// The ID_VECI_VECI of every row of the print list.
std::unordered_set<int32_t> KliceKaret(const std::vector<PolozkaKarty>& tisk);
// Appends copies of the chosen data rows (ascending indices) that the print list does not hold yet,
// keeping `klice` the print list's keys. 52 when memory runs out; the rows added so far stay.
VysledekAkce PridejKarty(const std::vector<PolozkaKarty>& zdroj, const std::vector<long>& vybrane,
                         std::vector<PolozkaKarty>& tisk, std::unordered_set<int32_t>& klice);

// Two cards a page: the pages of n cards, and the first card and the number of cards of page nStrana
// (from 1).
unsigned PocetStranKaret(size_t nKaret);
struct KartyStrany {
    size_t nPrvni = 0;
    size_t nPocet = 0;
};
KartyStrany KartyNaStrane(unsigned nStrana, size_t nKaret);

// The printed texts of a price ("1234.50", whatever the locale) and an acquisition date (" 5. 3.1998").
wxString CenaKarty(double dCena);
wxString DatumKarty(int32_t nDatum);

// round(x): x + 0.5 cut toward zero.
inline int ZaokrouhliKartu(double x) {
    return static_cast<int>(x + 0.5);
}

// What a card's layout is measured from, in printer pixels: the page, its resolution, and the character
// width and line height of the title (A), heading (B) and text (C) fonts.
struct MiryKaret {
    int W = 0;
    int H = 0;
    int nPpiX = 0;
    int nPpiY = 0;
    int wA = 0, hA = 0;
    int wB = 0, hB = 0;
    int wC = 0, hC = 0;
};

constexpr int kRadkuTabulky = 14;

// Where one card is drawn: its frame, the hand-over table, the five field rows and the text columns.
struct GeometrieKarty {
    int nLeva = 0, nHorni = 0, nPrava = 0, nDolni = 0;  // the card's frame
    int nVnitrniLeva = 0, nVnitrniPrava = 0;
    int nHorniTabulky = 0, nDolniTabulky = 0, nHlavickaDole = 0;
    int nCaraTitulku = 0;
    int nPulMmX = 0, nPulMmY = 0, nCtvrtMmX = 0, nCtvrtMmY = 0;  // line thicknesses in device lines
    int anRadky[5] = {};                                         // y of the field rows
    int xPopisek = 0, xStred = 0, xDvojtecka = 0, xDruhaDvojtecka = 0, xHodnota = 0;
    int anSloupce[5] = {};  // x of the table's inner column lines
    int nVyskaRadku = 0;    // of a table row, 1 at least

    // The card has room for its table below the fields and inside its frame.
    bool Vejde() const;
};

// The card on the left half of the page (bPrava false) or on the right.
GeometrieKarty SpocitejKartu(const MiryKaret& m, bool bPrava);
