#include "labels/StylyStitku.h"

#include <new>

#include "data/StitkyKalibraceSet.h"
#include "data/StitkyVzhledSet.h"
#include "labels/RadekStitku.h"
#include "platform/controls/QVSyntax.h"
#include "platform/db/SqlText.h"

namespace styly {

namespace {

// The fourteen columns of one font, in the table's order.
struct SloupcePisma {
    // Pointers to members let one reader and one writer serve both fonts: rs.*c.height is the
    // header's or the label's height, depending on the table passed in.
    int32_t CStitkyVzhledSet::*height;
    int32_t CStitkyVzhledSet::*width;
    int32_t CStitkyVzhledSet::*escapement;
    int32_t CStitkyVzhledSet::*orientation;
    int32_t CStitkyVzhledSet::*weight;
    uint8_t CStitkyVzhledSet::*italic;
    uint8_t CStitkyVzhledSet::*underline;
    uint8_t CStitkyVzhledSet::*strikeout;
    uint8_t CStitkyVzhledSet::*charset;
    uint8_t CStitkyVzhledSet::*outprecision;
    uint8_t CStitkyVzhledSet::*clipprecision;
    uint8_t CStitkyVzhledSet::*quality;
    uint8_t CStitkyVzhledSet::*pitchandfamily;
    wxString CStitkyVzhledSet::*facename;
};

using V = CStitkyVzhledSet;
// Filled by position, so the entries must follow the order of SloupcePisma. The first five share
// one type and the next eight another; a swap inside either group would still compile and mix up
// the columns.
constexpr SloupcePisma kZahlavi{
    &V::m_FHEADER_HEIGHT,         &V::m_FHEADER_WIDTH,         &V::m_FHEADER_ESCAPEMENT,
    &V::m_FHEADER_ORIENTATION,    &V::m_FHEADER_WEIGHT,        &V::m_FHEADER_ITALIC,
    &V::m_FHEADER_UNDERLINE,      &V::m_FHEADER_STRIKEOUT,     &V::m_FHEADER_CHARSET,
    &V::m_FHEADER_OUTPRECISION,   &V::m_FHEADER_CLIPPRECISION, &V::m_FHEADER_QUALITY,
    &V::m_FHEADER_PITCHANDFAMILY, &V::m_FHEADER_FACENAME};
constexpr SloupcePisma kStitek{
    &V::m_FSTITEK_HEIGHT,         &V::m_FSTITEK_WIDTH,         &V::m_FSTITEK_ESCAPEMENT,
    &V::m_FSTITEK_ORIENTATION,    &V::m_FSTITEK_WEIGHT,        &V::m_FSTITEK_ITALIC,
    &V::m_FSTITEK_UNDERLINE,      &V::m_FSTITEK_STRIKEOUT,     &V::m_FSTITEK_CHARSET,
    &V::m_FSTITEK_OUTPRECISION,   &V::m_FSTITEK_CLIPPRECISION, &V::m_FSTITEK_QUALITY,
    &V::m_FSTITEK_PITCHANDFAMILY, &V::m_FSTITEK_FACENAME};

// The three flag columns are bytes in the row; comparing with 0 makes any nonzero value, 255 as
// well as 1, count as on.
LogFont CtiPismo(const V& rs, const SloupcePisma& c) {
    LogFont lf;
    lf.lfHeight = rs.*c.height;
    lf.lfWidth = rs.*c.width;
    lf.lfEscapement = rs.*c.escapement;
    lf.lfOrientation = rs.*c.orientation;
    lf.lfWeight = rs.*c.weight;
    lf.lfItalic = rs.*c.italic != 0;
    lf.lfUnderline = rs.*c.underline != 0;
    lf.lfStrikeOut = rs.*c.strikeout != 0;
    lf.lfCharSet = rs.*c.charset;
    lf.lfOutPrecision = rs.*c.outprecision;
    lf.lfClipPrecision = rs.*c.clipprecision;
    lf.lfQuality = rs.*c.quality;
    lf.lfPitchAndFamily = rs.*c.pitchandfamily;
    lf.lfFaceName = JmenoPisma(rs.*c.facename);
    return lf;
}

// The reverse of CtiPismo. The face name is cut here as well as on reading, so a longer name
// chosen in the dialog never reaches the row.
void ZapisPismo(V& rs, const SloupcePisma& c, const LogFont& lf) {
    rs.*c.height = lf.lfHeight;
    rs.*c.width = lf.lfWidth;
    rs.*c.escapement = lf.lfEscapement;
    rs.*c.orientation = lf.lfOrientation;
    rs.*c.weight = lf.lfWeight;
    rs.*c.italic = lf.lfItalic ? 1 : 0;
    rs.*c.underline = lf.lfUnderline ? 1 : 0;
    rs.*c.strikeout = lf.lfStrikeOut ? 1 : 0;
    rs.*c.charset = lf.lfCharSet;
    rs.*c.outprecision = lf.lfOutPrecision;
    rs.*c.clipprecision = lf.lfClipPrecision;
    rs.*c.quality = lf.lfQuality;
    rs.*c.pitchandfamily = lf.lfPitchAndFamily;
    rs.*c.facename = JmenoPisma(lf.lfFaceName);
}

// Normalises while it copies: a value whose check box is off is replaced by its neutral form,
// whatever the struct still holds. With A = 3 left over and no frame or shading on, the row gets A
// = 0.
void Vypln(V& rs, const StylStitku& s) {
    const bool bPas = s.m_bTiskZahlavi || s.m_bTiskZapati;
    // Both bands are drawn in the header font, so a footer alone is enough to keep the chosen one.
    ZapisPismo(rs, kZahlavi, bPas ? s.m_lfZahlavi : VychoziPismoZahlavi());
    ZapisPismo(rs, kStitek, s.m_lfStitek);
    const bool bRamecek = Ramecek(s);
    rs.m_A = bRamecek ? s.m_A : 0;
    rs.m_B = bRamecek ? s.m_B : 0;
    rs.m_TEXT_ZAHLAVI = s.m_bTiskZahlavi ? s.m_strZahlavi : wxString();
    rs.m_TEXT_ZAPATI = s.m_bTiskZapati ? s.m_strZapati : wxString();
    rs.m_NAZEV = s.m_strNazev;
    rs.m_VNITRNI_RAM = s.m_bVnitrniRam;
    rs.m_VNEJSI_RAM = s.m_bVnejsiRam;
    rs.m_STINOVAT = s.m_bStinovat;
    rs.m_TISK_ZAHLAVI = s.m_bTiskZahlavi;
    rs.m_TISK_ZAPATI = s.m_bTiskZapati;
    // Each save marks the row as live; NactiZiveStyly lists just the rows with this flag set.
    rs.m_UKAZOVAT = true;
}

// Trim changes the string it is called on, hence the copy. Both ends are trimmed, and a text of
// blanks alone comes out empty, which the checks for missing texts rely on.
wxString Orezany(const wxString& s) {
    wxString t = s;
    t.Trim(true).Trim(false);
    return t;
}

}  // namespace

LogFont VychoziPismoZahlavi() {
    return VychoziPismo("Times New Roman", 90, 400);
}

LogFont VychoziPismoStitku() {
    return VychoziPismo("Arial", 120, 700);
}

// A name of 40 characters keeps its first 31; one of 31 or fewer passes unchanged.
wxString JmenoPisma(const wxString& strJmeno) {
    return strJmeno.length() > kMaxJmenoPisma ? strJmeno.Left(kMaxJmenoPisma) : strJmeno;
}

LogFont PismoZahlavi(const CStitkyVzhledSet& rs) {
    return CtiPismo(rs, kZahlavi);
}

LogFont PismoStitku(const CStitkyVzhledSet& rs) {
    return CtiPismo(rs, kStitek);
}

StylStitku NovyStyl() {
    StylStitku s;
    s.m_lfZahlavi = VychoziPismoZahlavi();
    s.m_lfStitek = VychoziPismoStitku();
    return s;
}

bool Ramecek(const StylStitku& s) {
    return s.m_bStinovat || s.m_bVnitrniRam || s.m_bVnejsiRam;
}

// Derived afresh from the check boxes, so it has to be asked again after each change, including
// those PoZmenePasu makes by itself.
Povoleni Povolene(const StylStitku& s) {
    return {.bPismoZahlavi = s.m_bTiskZahlavi || s.m_bTiskZapati,
            .bZahlavi = s.m_bTiskZahlavi,
            .bZapati = s.m_bTiskZapati,
            .bRozmery = Ramecek(s)};
}

// Expects the clicked box's new state to be in s already. Turning a band on changes nothing here.
void PoZmenePasu(StylStitku& s, bool bZahlavi) {
    const bool bZapnuto = bZahlavi ? s.m_bTiskZahlavi : s.m_bTiskZapati;
    if (bZapnuto) return;
    (bZahlavi ? s.m_strZahlavi : s.m_strZapati).clear();
    // With the other band still on, the shared header font, the shading and the inner frame stay
    // in use, so clearing the one text is all there is to do.
    if (s.m_bTiskZahlavi || s.m_bTiskZapati) return;
    s.m_bStinovat = false;
    s.m_bVnitrniRam = false;
    s.m_lfZahlavi = VychoziPismoZahlavi();
    // Has to follow the two resets above: the insets survive just when the outer frame is still
    // on, and that shows only once shading and the inner frame are off.
    PoZmeneRamu(s);
}

// Clears texts and values together, so that a later check cannot meet an old number behind an
// empty field.
void PoZmeneRamu(StylStitku& s) {
    if (Ramecek(s)) return;
    s.m_strA.clear();
    s.m_strB.clear();
    s.m_A = s.m_B = 0;
}

VysledekAkce NactiStyl(Database* pDB, int32_t nKlic, StylStitku& s) {
    if (nKlic == -1) {
        s = NovyStyl();
        return {.bZobrazit = true};
    }
    try {
        V rs(pDB);
        rs.Open(DotazZivehoStylu(nKlic));
        if (rs.IsEmpty()) return SelhaniDatabaze(89);
        StylStitku n;
        n.m_strNazev = rs.m_NAZEV;
        n.m_strZahlavi = rs.m_TEXT_ZAHLAVI;
        n.m_strZapati = rs.m_TEXT_ZAPATI;
        n.m_bTiskZahlavi = rs.m_TISK_ZAHLAVI;
        n.m_bTiskZapati = rs.m_TISK_ZAPATI;
        n.m_bStinovat = rs.m_STINOVAT;
        n.m_bVnitrniRam = rs.m_VNITRNI_RAM;
        n.m_bVnejsiRam = rs.m_VNEJSI_RAM;
        n.m_A = rs.m_A;
        n.m_B = rs.m_B;
        if (Ramecek(n)) {
            n.m_strA = wxString::Format("%.2f", n.m_A);
            n.m_strB = wxString::Format("%.2f", n.m_B);
        }
        n.m_lfZahlavi = PismoZahlavi(rs);
        n.m_lfStitek = PismoStitku(rs);
        s = n;
        return {.bZobrazit = true, .nId = nKlic};
    } catch (const DbException&) {
        return SelhaniDatabaze(90);
    }
}

VysledekAkce Zkontroluj(Database* pDB, int32_t nKlic, StylStitku& s) {
    for (wxString* t : {&s.m_strA, &s.m_strB, &s.m_strZahlavi, &s.m_strZapati, &s.m_strNazev})
        *t = Orezany(*t);
    if (Ramecek(s)) {
        if (!ParseQVDouble(s.m_strA, s.m_A)) return Odmitnuto(95, IDC_A);
        if (!ParseQVDouble(s.m_strB, s.m_B)) return Odmitnuto(95, IDC_B);
        if (s.m_A < 0) return Odmitnuto(95, IDC_A);
        if (s.m_B < 0) return Odmitnuto(95, IDC_B);
    }
    if (s.m_bTiskZahlavi && s.m_strZahlavi.empty()) return Odmitnuto(96, IDC_ZAHLAVI);
    if (s.m_bTiskZapati && s.m_strZapati.empty()) return Odmitnuto(97, IDC_ZAPATI);
    if (s.m_strNazev.empty()) return Odmitnuto(93, IDC_NAZEV);
    if (nKlic != -1) return {};
    try {
        // Hidden styles too: a hidden name is never given again.
        V rs(pDB);
        rs.Open("SELECT * FROM VZHLED WHERE VZHLED.NAZEV='" + SqlQuote(s.m_strNazev) + "'");
        if (!rs.IsEmpty()) return Odmitnuto(94, IDC_NAZEV);
    } catch (const DbException&) {
        return SelhaniDatabaze(90);
    }
    return {};
}

// UlozRadekStitku gets what is particular to styles: the live-row query, the key column, the
// counter for new keys and the step that fills the row. The label types are saved through the same
// helper.
VysledekAkce Uloz(Database* pDB, int32_t nKlic, const StylStitku& s) {
    return UlozRadekStitku(pDB, nKlic, DotazZivehoStylu(nKlic), &V::m_ID_VZHLED_VZHLED,
                           &CStitkyKalibraceSet::m_ID_VZHLED_FIRSTFREE, [&](V& rs) { Vypln(rs, s); });
}

wxString PrepisCislo(const wxString& strText) {
    double d;
    return ParseQVDouble(strText, d) ? wxString::Format("%.2f", d) : strText;
}

}  // namespace styly
