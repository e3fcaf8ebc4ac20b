#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>

#include "core/VysledekAkce.h"
#include "reports/LogFont.h"

class CStitkyVzhledSet;
class Database;

// The values of the label-style dialog (206): the five check boxes, the texts as typed, the frame insets
// in millimetres and the two fonts (heights in tenths of a point).
struct StylStitku {
    wxString m_strNazev;
    wxString m_strZahlavi;
    wxString m_strZapati;
    wxString m_strA, m_strB;
    bool m_bTiskZahlavi = false;
    bool m_bTiskZapati = false;
    bool m_bStinovat = false;
    bool m_bVnitrniRam = false;
    bool m_bVnejsiRam = false;
    double m_A = 0, m_B = 0;
    LogFont m_lfZahlavi;
    LogFont m_lfStitek;
};

// The decisions of the label-style dialog; the results name the field the focus goes to.
namespace styly {

constexpr int IDC_PISMO_ZAHLAVI = 1077;
constexpr int IDC_PISMO_STITKU = 1078;
constexpr int IDC_TISK_ZAHLAVI = 1099;
constexpr int IDC_TISK_ZAPATI = 1100;
constexpr int IDC_STINOVAT = 1101;
constexpr int IDC_VNITRNI_RAM = 1102;
constexpr int IDC_VNEJSI_RAM = 1103;
constexpr int IDC_NAZEV = 1004;
constexpr int IDC_ZAHLAVI = 1107;
constexpr int IDC_A = 1160;
constexpr int IDC_B = 1162;
constexpr int IDC_ZAPATI = 1170;
constexpr unsigned kMaxText = 64;
constexpr unsigned kMaxCislo = 8;
// The printing code keeps a face name in a field of 32 characters with its terminator.
constexpr size_t kMaxJmenoPisma = 31;

// Times New Roman, 9 points, normal; Arial, 12 points, bold; both Central European.
LogFont VychoziPismoZahlavi();
LogFont VychoziPismoStitku();

// A face name as a font record can hold it: at most kMaxJmenoPisma characters.
wxString JmenoPisma(const wxString& strJmeno);

// The header and label fonts of a VZHLED row, the face names cut by JmenoPisma.
LogFont PismoZahlavi(const CStitkyVzhledSet& rs);
LogFont PismoStitku(const CStitkyVzhledSet& rs);

// A new style: the default fonts, every box off, every text empty.
StylStitku NovyStyl();

// Shading, inner frame or outer frame: the insets A and B are needed.
bool Ramecek(const StylStitku& s);

// Which controls the check boxes leave enabled.
struct Povoleni {
    bool bPismoZahlavi;  // 1077, and "Stínovat" and "Vnitřní rám" with it
    bool bZahlavi;       // the header text
    bool bZapati;        // the footer text
    bool bRozmery;       // A and B
};
Povoleni Povolene(const StylStitku& s);

// After the header box (bZahlavi) or the footer box was clicked: a band turned off empties its text; the
// last band turned off also clears shading and the inner frame and resets the header font, and without
// the outer frame empties A and B.
void PoZmenePasu(StylStitku& s, bool bZahlavi);
// After one of the three frame boxes was clicked: with none on, A and B are emptied.
void PoZmeneRamu(StylStitku& s);

// The live style of the key; key -1 gives a new style. 89 when it is no longer live, 90 when the
// database fails; both end the dialog. A and B show "%.2f" only with a frame. Face names are cut to
// kMaxJmenoPisma.
VysledekAkce NactiStyl(Database* pDB, int32_t nKlic, StylStitku& s);

// Trims the texts and checks them in the dialog's order: 95 (A, B with a frame), 96, 97, 93 (the name),
// 94 for a new style's name that any style has (hidden ones too). A failed look-up is 90 and ends the
// dialog.
VysledekAkce Zkontroluj(Database* pDB, int32_t nKlic, StylStitku& s);

// Stores checked values in one transaction, as Zkontroluj left them: without a band the default header
// font and no texts, without a frame A = B = 0. A new style (key -1) takes its key from
// ID_VZHLED_FIRSTFREE; nId is the key stored. 89 for an edited style no longer live, 90 for a database
// failure; both roll back and end the dialog.
VysledekAkce Uloz(Database* pDB, int32_t nKlic, const StylStitku& s);

// Enter in A or B holding a number shows it as "%.2f"; other texts are left.
wxString PrepisCislo(const wxString& strText);

}  // namespace styly
