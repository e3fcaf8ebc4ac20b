#pragma once

#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/VysledekAkce.h"
#include "labels/ParametryTiskuStitku.h"
#include "labels/PolozkaTisku.h"
#include "reports/DotazMajetku.h"

class Database;

// What the inventory-marks dialog decides without a window: the asset queries of its loads, filling its
// lists with the names they show, the print list's keys, and its reads and writes of the label database.
// Nothing here shows anything; the dialog shows the errors returned.

// A name of a code-list row read by its key.
struct CNazevId {
    wxString strNazev;
    int32_t nId = -1;
};
// Names by key, read once each and then served from here (hidden rows too).
using CMapNazvu = std::unordered_map<int32_t, CNazevId>;

// The three caches of the lists' group, room and employee columns.
struct NazvyZnacek {
    CMapNazvu skupiny;      // NAZEV
    CMapNazvu mistnosti;    // NAZEV
    CMapNazvu zamestnanci;  // KOD

    void Vymaz() {
        skupiny.clear();
        mistnosti.clear();
        zamestnanci.clear();
    }
};

// Load modes (m_nRezim) and their queries: the card dialog loads the same assets the same way.
constexpr int REZIM_ZADNY = RezimMajetku::Zadny;
constexpr int REZIM_OBDOBI = RezimMajetku::Obdobi;
constexpr int REZIM_SKUPINA = RezimMajetku::Skupina;
constexpr int REZIM_MISTNOST = RezimMajetku::Mistnost;
constexpr int REZIM_ZAMESTNANEC = RezimMajetku::Zamestnanec;
inline wxString DotazZnacek(int nRezim, int32_t nPrvni, int32_t nDruhy = 0) {
    return DotazMajetku(nRezim, nPrvni, nDruhy);
}

// Runs the query and makes the source list's rows, in the list's order (the reverse of the query's); the
// group, room and employee of each row are read into `nazvy` by key when they are not there yet, without
// regard to UKAZOVAT. `prekresli` runs after every 1000th row. On failure (89 a code-list row is missing,
// 52 out of memory, 90 a database error) `polozky` and `nazvy` come back empty.
VysledekAkce NaplnZnacky(Database* pDB, const wxString& strDotaz, NazvyZnacek& nazvy,
                         std::vector<PolozkaTisku>& polozky, const std::function<void()>& prekresli = {});

// The text of a list column: inventory number, name, then the cached group name, room name and employee
// code (empty when not cached).
wxString TextZnacky(const PolozkaTisku& p, long nSloupec, const NazvyZnacek& nazvy);
// <0, 0, >0 by the texts of a column, in the Czech order the pickers use.
int PorovnejZnacky(const PolozkaTisku& a, const PolozkaTisku& b, int nSloupec, const NazvyZnacek& nazvy);

// The ID_VECI_VECI of every row of the print list.
std::unordered_set<int32_t> KliceTisku(const std::vector<PolozkaTisku>& tisk);
// Appends copies of the chosen source rows (ascending indices) that the print list does not hold yet,
// keeping `klice` the print list's keys. 52 when memory runs out; the rows added so far stay.
VysledekAkce PridejDoTisku(const std::vector<PolozkaTisku>& zdroj, const std::vector<long>& vybrane,
                           std::vector<PolozkaTisku>& tisk, std::unordered_set<int32_t>& klice);

// The first KALIBRACE row. An empty table and a database error are both 90.
struct KalibraceZnacek {
    bool bKalibrovano = false;
    double dX = 0;
    double dY = 0;
};
VysledekAkce NactiKalibraciZnacek(Database* pDb, KalibraceZnacek& kalibrace);

// The live types and styles a combo offers: NactiZiveTypy and NactiZiveStyly (labels/TypyStitku.h).

// Hides a live type or style in a transaction of its own: 89 when it is not live any more, 90 on a
// database error; nothing is changed then.
VysledekAkce SkryjTypStitku(Database* pDb, int32_t nKlic);
VysledekAkce SkryjStylStitku(Database* pDb, int32_t nKlic);

// The block's sheet geometry from the type of the key, hidden or not: 90 when it cannot be read, 89 for
// a type with N or M below 1, which could not lay out a sheet.
VysledekAkce NactiTypDoBloku(Database* pDb, int32_t nKlic, ParametryTiskuStitku& blok);
// The block's look from the style of the key, hidden or not: 90 when it cannot be read.
VysledekAkce NactiStylDoBloku(Database* pDb, int32_t nKlic, ParametryTiskuStitku& blok);
