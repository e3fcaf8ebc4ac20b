#pragma once

#include <wx/string.h>

#include <cstdint>
#include <vector>

#include "codelists/RodinaCiselniku.h"
#include "core/VysledekAkce.h"

class CSetVeci;
class Database;

// One asset in a list of a move dialog. The owner key is the family's column as the register holds it;
// a moved row keeps it until the move is written, so a row moved there and back writes nothing.
struct PolozkaPresunu {
    int32_t m_nVlastnik = -1;
    int32_t m_ID_VECI_VECI = -1;
    wxString m_INVC;
    wxString m_NAZEV;

    // INVC for column 0, NAZEV for column 1.
    wxString Text(long nSloupec) const;
};

// What one of the three move dialogs moves assets between, and how it tells its errors.
struct RodinaPresunu {
    const InfoRodiny* pCiselnik;  // the code list: its table, key text, icon, help and picker
    // The key of the live entry with the key text, -1 when there is none; throws DbException.
    int32_t (*pfnNajdi)(Database* pDB, const wxString& strText);
    int nIdd;
    const wchar_t* szTitulek;
    const wchar_t* szStrana1;  // "Skupina majetku č. &1"
    const wchar_t* szStrana2;
    const wchar_t* szPole;    // "Název", "Kód"
    const wchar_t* szSeznam;  // "Obsahuje majetek", "Odpovídá za"
    int nIdLevy, nIdPravy;    // the key-text edits
    int32_t CSetVeci::*pSloupec;
    uint32_t nPrazdny;     // a side's key text is empty
    uint32_t nNenalezeno;  // no live entry has it
    uint32_t nDbHledani;   // a database failure finding the entry
    uint32_t nNevybrano;   // nothing selected to move
    uint32_t nBezZaznamu;  // a side has no entry
    uint32_t nStejne;      // both sides are the same entry
    uint32_t nDbZapis;     // a database failure writing the moves
    int nDruh;             // the notice's kind, PRESUN_SKUPIN ...
};

extern const RodinaPresunu kPresunSkupin;
extern const RodinaPresunu kPresunMistnosti;
extern const RodinaPresunu kPresunOdpovednosti;

// A database failure reading a side's assets.
constexpr uint32_t kChybaCteniMajetku = 59;

// The side a refused move is about, in VysledekAkce::nPole.
struct StranaPresunu {
    enum : int { Zadna = 0, Leva, Prava };
};

// "SELECT * FROM VECI WHERE VECI.ID_SKUPINA_VECI = 7 AND NOT VECI.VYRAZENO ORDER BY VECI.INVC DESC".
wxString DotazMajetkuStrany(const RodinaPresunu& rodina, int32_t nKlic);

// Loads a side: checks the typed text (trimmed: nPrazdny, 120), finds the live entry (nNenalezeno, which
// leaves the side as it was) and reads its assets that are not discarded into `polozky`, ascending by
// inventory number; nId is the entry's key. A database failure ends with bKonec (nDbHledani or 59) and the
// side is to be cleared; `polozky` is only changed on success.
VysledekAkce NactiStranu(Database* pDB, const RodinaPresunu& rodina, const wxString& strText,
                         std::vector<PolozkaPresunu>& polozky);

// Whether a move may go: something selected (nNevybrano), both sides loaded (nBezZaznamu, about the
// first side without an entry), two different entries (nStejne, about the left side).
VysledekAkce KontrolaPresunu(const RodinaPresunu& rodina, bool bVybrano, int32_t nIdLevy, int32_t nIdPravy);

// Moves the rows at the ascending indices `vybrane` from `zdroj` to the top of `cil`, each above the one
// taken before it, as rows taken one by one and put at the top; the others keep their order.
void PresunPolozky(std::vector<PolozkaPresunu>& zdroj, const std::vector<long>& vybrane,
                   std::vector<PolozkaPresunu>& cil);

// Writes, in one transaction, every row whose owner key is not its side's key, by the asset's key; on
// success the rows' owner keys are their sides' keys. An asset that is no longer there, or any database
// failure, rolls everything back: nDbZapis with bKonec, the rows unchanged.
VysledekAkce ZapisPresun(Database* pDB, const RodinaPresunu& rodina, std::vector<PolozkaPresunu>& levy,
                         int32_t nIdLevy, std::vector<PolozkaPresunu>& pravy, int32_t nIdPravy);

// <0, 0 or >0 by INVC (column 0) or NAZEV (column 1) in the Czech order; other columns compare equal.
int CompareInvcNazev(const PolozkaPresunu& a, const PolozkaPresunu& b, int nSloupec);
// Ascending by a column, rows that compare equal keep their order.
void SeradPolozky(std::vector<PolozkaPresunu>& polozky, int nSloupec, long& nVybrana);
