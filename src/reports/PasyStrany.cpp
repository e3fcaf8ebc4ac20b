/*
 * Prepares the fonts and measurements of a printed page and draws the parts that page is made of.
 * PripravPismaTisku comes first: it fills the fonts and the measures in MiryTisku, and the drawing
 * functions then take their positions from a finished RozvrzeniSestavy. They draw through
 * PlatnoTisku and name a font by its index, so the canvas must hold the same fonts that were
 * measured. The selected font is shared state: KresliRadekTabulky uses whichever is current, while
 * the frame and the result band leave the footer font selected.
 */
#include "reports/PasyStrany.h"

#include <wx/dc.h>

#include <cstdint>

#include "core/Datum.h"

namespace {

// Line height (text height and external leading) and average character width of a font on the DC.
struct MiraPisma {
    int L = 0;
    int a = 0;
};

// Leaves `pismo` selected on the context, so the caller has to put the old font back. The height
// already includes the descent; only the leading is added.
MiraPisma Zmer(wxDC& dc, const wxFont& pismo) {
    dc.SetFont(pismo);
    wxCoord w = 0;
    wxCoord h = 0;
    wxCoord descent = 0;
    wxCoord leading = 0;
    dc.GetTextExtent("Ag", &w, &h, &descent, &leading);
    return {h + leading, dc.GetCharWidth()};
}

}  // namespace

// The height is in tenths of a point. For 100 at 300 pixels per inch the sum is (60000 + 720) /
// 1440 = 42 pixels, where plain truncation of 41.67 would give 41.
wxFont PismoTiskarny(const LogFont& lf, int nPpi) {
    // Tenths of a point to pixels of the character height, rounded as the page arithmetic rounds.
    const int64_t nPixelu = (static_cast<int64_t>(lf.lfHeight) * nPpi * 2 + 720) / 1440;
    // A tiny height can round to nothing: 1 at 72 pixels per inch gives 864 / 1440 = 0, and no
    // font is made.
    if (lf.lfHeight <= 0 || nPpi <= 0 || nPixelu <= 0 || nPixelu > 1000000) return wxNullFont;
    // The 10 points only serve to get a valid description; the size is replaced below.
    wxFontInfo info(10);
    info.FaceName(NahradniPismo(lf.lfFaceName))
        .Weight(lf.lfWeight > 0 ? lf.lfWeight : wxFONTWEIGHT_NORMAL)
        .Italic(lf.lfItalic)
        .Underlined(lf.lfUnderline)
        .Strikethrough(lf.lfStrikeOut);
    const wxFont vzor(info);
    if (!vzor.IsOk()) return wxNullFont;
    // A size in points would be drawn by the resolution of whatever context draws it (the screen's
    // for a preview); an absolute size is in the context's own units, which the print machinery makes
    // printer pixels. The size is the description's last word.
    wxString strPopis = vzor.GetNativeFontInfoDesc();
    // Searching from the end keeps the spaces inside a face name: "Times New Roman Bold 10"
    // becomes "Times New Roman Bold 42px".
    const int nMezera = strPopis.Find(' ', true);
    if (nMezera == wxNOT_FOUND) return wxNullFont;
    strPopis = strPopis.Left(nMezera + 1) + wxString::Format("%lldpx", static_cast<long long>(nPixelu));
    wxFont pismo;
    if (!pismo.SetNativeFontInfo(strPopis) || !pismo.IsOk()) return wxNullFont;
    return pismo;
}

bool PripravPismaTisku(wxDC& dc, const CPrintInfo& info, const LogFont& lfZahlavi, const LogFont& lfRadky,
                       const LogFont& lfTitulek, const LogFont& lfPaticka, wxFont (&pisma)[POCET_PISEM],
                       MiryTisku& m) {
    const int nPpiY = info.m_ppi.GetHeight();
    pisma[PISMO_TITULEK] = PismoTiskarny(lfTitulek, nPpiY);
    pisma[PISMO_RADKY] = PismoTiskarny(lfRadky, nPpiY);
    pisma[PISMO_PATICKA] = PismoTiskarny(lfPaticka, nPpiY);
    pisma[PISMO_ZAHLAVI] = PismoTiskarny(lfZahlavi, nPpiY);
    // One unusable font drops all four, and the return comes before `m` is written, so the
    // caller's measures stay as they were.
    for (const wxFont& pismo : pisma) {
        if (!pismo.IsOk()) {
            for (wxFont& p : pisma) p = wxNullFont;
            return false;
        }
    }
    const wxFont puvodni = dc.GetFont();
    m = MiryTisku{};
    m.W = info.m_velikostStrany.GetWidth();
    m.H = info.m_velikostStrany.GetHeight();
    m.Lt = Zmer(dc, pisma[PISMO_TITULEK]).L;
    m.Lh = Zmer(dc, pisma[PISMO_ZAHLAVI]).L;
    m.Lu = Zmer(dc, pisma[PISMO_PATICKA]).L;
    const MiraPisma radky = Zmer(dc, pisma[PISMO_RADKY]);
    m.Lr = radky.L;
    m.ar = radky.a;
    dc.SetFont(puvodni.IsOk() ? puvodni : wxNullFont);
    // Pixels per centimetre come from the horizontal resolution, unlike the font heights, which
    // use the vertical one; 300 gives about 118.1 before rounding.
    m.cm = ZaokrouhliNahoru(info.m_ppi.GetWidth() / 2.54);
    return true;
}

void KresliRadekTabulky(PlatnoTisku& platno, std::span<const SloupecTisku> sloupce,
                        std::span<const wxString> texty, std::span<const ZarovnaniTisku> zarovnani, int y,
                        int nVyska) {
    for (size_t i = 0; i < sloupce.size(); ++i) {
        const SloupecTisku& s = sloupce[i];
        // A column left out still uses up its index, so the texts and alignments must cover the
        // unprinted columns too.
        if (!s.bTisknout) continue;
        platno.Text(texty[i], {s.x, y, s.xKonecTextu, y + nVyska}, zarovnani[i]);
    }
}

void KresliRamecStrany(PlatnoTisku& platno, const RozvrzeniSestavy& r, const wxString& strJmeno,
                       const wxString& strTitulek, std::span<const SloupecTisku> sloupce,
                       std::span<const wxString> nadpisy, std::span<const ZarovnaniTisku> zarovnani,
                       unsigned nStrana, unsigned nStran) {
    const int W = r.m.W;
    platno.VyberPismo(PISMO_PATICKA);
    platno.Text(strJmeno, {0, r.yu, W, r.yu + r.m.Lu}, ZarovnaniTisku::Stred);
    platno.VyberPismo(PISMO_TITULEK);
    platno.Text(strTitulek, {0, r.yt, W, r.yt + r.m.Lt}, ZarovnaniTisku::Stred);

    platno.VyberPismo(PISMO_ZAHLAVI);
    KresliRadekTabulky(platno, sloupce, nadpisy, zarovnani, r.yh, r.m.Lh);

    // A thicker rule is a stack of one-pixel lines growing downwards: thickness 3 at 200 fills
    // rows 200, 201 and 202.
    for (int i = 0; i < r.nTloustka; ++i) {
        platno.Cara(0, W, r.y1 + i);
        platno.Cara(0, W, r.y2 + i);
    }

    platno.VyberPismo(PISMO_PATICKA);
    wxString strDnes;
    FormatOleDate(strDnes, wxDateTime::Today());
    // The date and the page number share this box, one at each edge.
    const RamecTisku paticka{0, r.yf, W, r.yf + r.m.Lu};
    platno.Text(wxString::Format(wxString::FromUTF8("Zpracováno dne %s"), strDnes), paticka,
                ZarovnaniTisku::Vlevo);
    platno.Text(wxString::Format("strana %u / %u", nStrana, nStran), paticka, ZarovnaniTisku::Vpravo);
}

void KresliVysledek(PlatnoTisku& platno, const RozvrzeniSestavy& r, const wxString& strText, int y,
                    int nVyska) {
    platno.VyberPismo(PISMO_PATICKA);
    // The gap moves the whole box without shrinking it: y 500, gap 10 and height 40 give 510 to
    // 550.
    platno.Text(strText, {0, y + r.g, r.m.W, y + r.g + nVyska}, ZarovnaniTisku::Stred);
}
