#pragma once

#include <wx/string.h>

#include <cstdint>
#include <vector>

#include "core/VysledekAkce.h"

class Database;

// A row of a list to choose a label type or style from: its name and key.
struct NazevStitku {
    wxString strNazev;
    int32_t nKlic = -1;
};

// The live rows of a list query ("SELECT * FROM STITKY WHERE STITKY.UKAZOVAT" or the styles' twin) in the
// order it returns them, for the managers' lists and the marks dialog's combos. A database failure gives
// 90 with bKonec and leaves `seznam` empty.
VysledekAkce NactiZiveTypy(Database* pDB, std::vector<NazevStitku>& seznam);
VysledekAkce NactiZiveStyly(Database* pDB, std::vector<NazevStitku>& seznam);

// The values of the label-type dialog (201): the fields' texts as typed and, after a check, their values
// in millimetres and counts.
struct TypStitku {
    wxString m_strNazev;
    wxString m_strA, m_strB, m_strC, m_strD, m_strE, m_strF;
    wxString m_strM, m_strN;
    double m_A = 0, m_B = 0, m_C = 0, m_D = 0, m_E = 0, m_F = 0;
    int32_t m_M = 0, m_N = 0;
};

// The decisions of the label-type dialog; the results name the field the focus goes to.
namespace typy {

constexpr int IDC_NAZEV = 1004;
constexpr int IDC_A = 1160;
constexpr int IDC_C = 1161;
constexpr int IDC_B = 1162;
constexpr int IDC_N = 1163;
constexpr int IDC_D = 1165;
constexpr int IDC_F = 1166;
constexpr int IDC_E = 1167;
constexpr int IDC_M = 1168;
constexpr unsigned kMaxCislo = 8;
constexpr unsigned kMaxNazev = 64;

// What a new type shows: "0.00" in A to F, "0" in M and N, no name.
TypStitku NovyTyp();

// The live type of the key into the texts ("%.2f", "%d", the name as stored); key -1 reads nothing.
// 89 when it is no longer live, 90 when the database fails; both end the dialog (bKonec).
VysledekAkce NactiTyp(Database* pDB, int32_t nKlic, TypStitku& t);

// Checks the texts in the dialog's order and fills the values; the name is trimmed. 93 names the field at
// fault, 94 a new type's name that any type has (hidden ones too), 90 a failed look-up (the dialog stays).
VysledekAkce Zkontroluj(Database* pDB, int32_t nKlic, TypStitku& t);

// Stores checked values in one transaction: a new type (key -1) takes its key from ID_STITKY_FIRSTFREE,
// which grows by one; nId is the key stored. An edited type must still be live (89). A database failure
// rolls everything back (90). Both failures end the dialog (bKonec).
VysledekAkce Uloz(Database* pDB, int32_t nKlic, const TypStitku& t);

// Enter in a field: a number in A to F is shown as "%.2f", in M or N as "%d"; any other text is left.
wxString PrepisCislo(int nPole, const wxString& strText);

}  // namespace typy
