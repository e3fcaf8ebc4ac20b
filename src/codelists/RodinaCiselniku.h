#pragma once

#include <wx/string.h>

#include <cstdint>

#include "data/SetIDS.h"

class Database;
class Recordset;

// The error codes of one code list (groups, rooms, employees).
struct ChybyCiselniku {
    uint32_t nPrazdne;           // a required field is empty
    uint32_t nExistuje;          // the key text belongs to a live row
    uint32_t nDatabaze;          // any database failure
    uint32_t nHledanyPrazdny;    // change: the look-up text is empty
    uint32_t nNenalezeno;        // no live row has the key text
    uint32_t nOdstranitPrazdny;  // remove: the key text is empty
    uint32_t nOdmitnuto;         // remove: assets that are not discarded refer to the row
};

// What the windows of a code list need to know of it. Data only: the selection dialog that a code list
// opens is chosen beside the dialogs (NalistovatCiselnik), so that logic using a family links no window.
struct InfoRodiny {
    const char* szTabulka;      // "SKUPINA"
    const char* szKlic;         // the key column, "ID_SKUPINA_SKUPINA"
    const char* szKlicText;     // the key text, unique among live rows: "NAZEV", "KOD"
    const char* szSloupecVeci;  // the column of VECI that refers to a row: "ID_SKUPINA_VECI"
    const char* szPodleKlice;   // the look-up of a row by key, `kSkupinaPodleKlice`
    unsigned nIkona;
    int nHelp;
    ChybyCiselniku chyby;
};

// One code list: its table through the recordset class `Set`, and the fields `Pole` that its new and
// change dialogs edit.
template <class Set, class Pole>
struct RodinaCiselniku {
    using Sada = Set;
    using Udaje = Pole;

    InfoRodiny info;
    int32_t Set::*pKlic;
    int32_t CSetIDS::*pCitac;   // the counter in IDS that new keys come from
    wxString Pole::*pKlicText;  // the key text among the fields
    // What an add or a change writes from the fields, and what a look-up reads into them.
    void (*pfnZapis)(Set& set, const Pole& pole);
    void (*pfnNacti)(const Set& set, Pole& pole);
    // Further columns of a new row; may be null.
    void (*pfnNovy)(Set& set);
    // Further columns of the row being hidden; may be null.
    void (*pfnPriSkryti)(Set& set);
    // What else hiding the row with this key changes, inside the same transaction; may be null.
    void (*pfnSkrytiJinde)(Database* pDB, int32_t nKlic);
};

// "SELECT * FROM SKUPINA WHERE SKUPINA.NAZEV = '...' AND UKAZOVAT", the text's quotes doubled.
wxString DotazZivy(const InfoRodiny& info, const wxString& strText);
// "SELECT * FROM SKUPINA WHERE SKUPINA.ID_SKUPINA_SKUPINA=7": hidden rows too.
wxString DotazPodleKlice(const InfoRodiny& info, int32_t nKlic);
// "SELECT * FROM VECI WHERE VECI.ID_SKUPINA_VECI=7 AND NOT VYRAZENO".
wxString DotazNevyrazenych(const InfoRodiny& info, int32_t nKlic);
// "SELECT * FROM SKUPINA WHERE SKUPINA.UKAZOVAT ORDER BY SKUPINA.NAZEV DESC", for the selection dialog.
wxString DotazSeznamu(const InfoRodiny& info);

// Opens the query; true when it found a row.
bool Najdi(Recordset& set, const wxString& strSql);

// Sets a key column of every row of the open recordset, from its current row on.
template <class Set>
void Prepis(Set& set, int32_t Set::*pSloupec, int32_t nHodnota) {
    while (!set.IsEOF()) {
        set.Edit();
        set.*pSloupec = nHodnota;
        set.Update();
        set.MoveNext();
    }
}
