/*
 * Lays out and draws the parts a printed report page and a summary page have in common.
 * PripravPismaTisku comes first: it makes the four fonts and fills the measures the page layout
 * needs. NejsirsiCisla then measures the right-aligned columns and PrizpusobSloupce widens them by
 * the result. The Kresli functions draw afterwards, fitting nearly every text through `sazba`
 * before handing it to the canvas. Since fitting and drawing go through different objects, the
 * font selected on the canvas has to be the one named to Zkrat.
 */
#include "reports/PasyStrany.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "core/Datum.h"
#include "platform/print/SloupceTisku.h"

// Builds an ordinary font from the record first, then rewrites the size at the end of its textual
// description and makes the final font from that text. Every failure on the way ends in
// wxNullFont, so callers test IsOk.
wxFont PismoTiskarny(const LogFont& lf, int nPpi) {
    // Tenths of a point to pixels of the character height, rounded as the page arithmetic rounds.
    const int64_t nPixelu = (static_cast<int64_t>(lf.lfHeight) * nPpi * 2 + 720) / 1440;
    // The upper half of the formula is in 64 bits, so a large height cannot overflow before this
    // check. A height of 120 at 600 ppi gives (144000 + 720) / 1440 = 100 pixels; a height of 1 at
    // 300 ppi gives 0 and is refused.
    if (lf.lfHeight <= 0 || nPpi <= 0 || nPixelu <= 0 || nPixelu > 1000000) return wxNullFont;
    wxFontInfo info(10);
    // The size of 10 is only a placeholder, replaced below.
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
    // Searched from the end, because a face name may hold spaces itself: "Times New Roman 10"
    // becomes "Times New Roman 100px".
    const int nMezera = strPopis.Find(' ', true);
    if (nMezera == wxNOT_FOUND) return wxNullFont;
    strPopis = strPopis.Left(nMezera + 1) + wxString::Format("%lldpx", static_cast<long long>(nPixelu));
    wxFont pismo;
    if (!pismo.SetNativeFontInfo(strPopis) || !pismo.IsOk()) return wxNullFont;
    return pismo;
}

bool PripravPismaTisku(MeridloTisku& meridlo, const CPrintInfo& info, const LogFont& lfZahlavi,
                       const LogFont& lfRadky, const LogFont& lfTitulek, const LogFont& lfPaticka,
                       wxFont (&pisma)[POCET_PISEM], MiryTisku& m) {
    // Font heights follow the vertical resolution, while the centimetre below follows the
    // horizontal one.
    const int nPpiY = info.m_ppi.GetHeight();
    pisma[PISMO_TITULEK] = PismoTiskarny(lfTitulek, nPpiY);
    pisma[PISMO_RADKY] = PismoTiskarny(lfRadky, nPpiY);
    pisma[PISMO_PATICKA] = PismoTiskarny(lfPaticka, nPpiY);
    pisma[PISMO_ZAHLAVI] = PismoTiskarny(lfZahlavi, nPpiY);
    // All four fonts are checked before anything is measured, so on failure `m` keeps its old
    // contents and the caller never holds a partly made set.
    for (const wxFont& pismo : pisma) {
        if (!pismo.IsOk()) {
            for (wxFont& p : pisma) p = wxNullFont;
            return false;
        }
    }
    m = MiryTisku{};
    m.W = info.m_velikostStrany.GetWidth();
    m.H = info.m_velikostStrany.GetHeight();
    m.Lt = meridlo.Radek(pisma[PISMO_TITULEK]);
    m.Lh = meridlo.Radek(pisma[PISMO_ZAHLAVI]);
    m.Lu = meridlo.Radek(pisma[PISMO_PATICKA]);
    m.Lr = meridlo.Radek(pisma[PISMO_RADKY]);
    m.ar = meridlo.PrumernyZnak(pisma[PISMO_RADKY]);
    m.cm = ZaokrouhliNahoru(info.m_ppi.GetWidth() / 2.54);
    return true;
}

std::vector<int> NejsirsiCisla(const SazbaTisku& sazba, std::span<const wxString> nadpisy,
                               std::span<const ZarovnaniTisku> zarovnani, size_t nRadku,
                               const std::function<const wxString&(size_t, size_t)>& text) {
    std::vector<int> v(nadpisy.size(), 0);
    for (size_t j = 0; j < nadpisy.size(); ++j) {
        // Columns that are not right-aligned keep the 0 they were created with.
        if (zarovnani[j] != ZarovnaniTisku::Vpravo) continue;
        // The lambda names its reference return type, since a deduced one would copy the string of
        // every row measured.
        const int nRadky = sazba.meridlo.Nejsirsi(sazba.pisma[PISMO_RADKY], nRadku,
                                                  [&](size_t i) -> const wxString& { return text(i, j); });
        // Heading and rows are measured each in its own font, so a short number under a long
        // heading still gets the heading's width.
        v[j] = std::max(nRadky, sazba.meridlo.Sirka(sazba.pisma[PISMO_ZAHLAVI], nadpisy[j]));
    }
    return v;
}

void PrizpusobSloupce(std::span<SloupecTisku> sloupce, std::span<const int> anNejsirsi,
                      std::span<const ZarovnaniTisku> zarovnani) {
    // A plain array of bool, because std::vector<bool> packs its bits and cannot be viewed as a
    // span.
    const std::unique_ptr<bool[]> abCele(new bool[sloupce.size()]);
    for (size_t i = 0; i < sloupce.size(); ++i) abCele[i] = zarovnani[i] == ZarovnaniTisku::Vpravo;
    RozsirCeleSloupce(sloupce, anNejsirsi, std::span<const bool>(abCele.get(), sloupce.size()));
}

// Does not select a font: nPismo serves only the fitting, and the caller must already have chosen
// the same one on the canvas.
void KresliRadekTabulky(PlatnoTisku& platno, const SazbaTisku& sazba, PismoTisku nPismo,
                        std::span<const SloupecTisku> sloupce, std::span<const wxString> texty,
                        std::span<const ZarovnaniTisku> zarovnani, int y, int nVyska) {
    for (size_t i = 0; i < sloupce.size(); ++i) {
        const SloupecTisku& s = sloupce[i];
        if (!s.bTisknout) continue;
        // The text is fitted to exactly the box it is drawn in: with x = 100 and xKonecTextu = 480
        // it gets 380 pixels, and a right-aligned number ends at 480.
        platno.Text(sazba.Zkrat(nPismo, texty[i], s.xKonecTextu - s.x), {s.x, y, s.xKonecTextu, y + nVyska},
                    zarovnani[i]);
    }
}

void KresliRamecStrany(PlatnoTisku& platno, const SazbaTisku& sazba, const RozvrzeniSestavy& r,
                       const wxString& strJmeno, const wxString& strTitulek,
                       std::span<const SloupecTisku> sloupce, std::span<const wxString> nadpisy,
                       std::span<const ZarovnaniTisku> zarovnani, unsigned nStrana, unsigned nStran) {
    const int W = r.m.W;
    platno.VyberPismo(PISMO_PATICKA);
    platno.Text(sazba.Zkrat(PISMO_PATICKA, strJmeno, W), {0, r.yu, W, r.yu + r.m.Lu}, ZarovnaniTisku::Stred);
    platno.VyberPismo(PISMO_TITULEK);
    platno.Text(sazba.Zkrat(PISMO_TITULEK, strTitulek, W), {0, r.yt, W, r.yt + r.m.Lt},
                ZarovnaniTisku::Stred);

    platno.VyberPismo(PISMO_ZAHLAVI);
    KresliRadekTabulky(platno, sazba, PISMO_ZAHLAVI, sloupce, nadpisy, zarovnani, r.yh, r.m.Lh);

    // Each rule is built of one-pixel lines going down from its top: a thickness of 3 at y1 = 500
    // covers rows 500 to 502.
    for (int i = 0; i < r.nTloustka; ++i) {
        platno.Cara(0, W, r.y1 + i);
        platno.Cara(0, W, r.y2 + i);
    }

    platno.VyberPismo(PISMO_PATICKA);
    wxString strDnes;
    // The date is read while the page is being drawn, not when the print is prepared.
    FormatOleDate(strDnes, wxDateTime::Today());
    // The date and the page number share one box as wide as the page and are kept apart by
    // alignment alone.
    const RamecTisku paticka{0, r.yf, W, r.yf + r.m.Lu};
    platno.Text(wxString::Format(wxString::FromUTF8("Zpracováno dne %s"), strDnes), paticka,
                ZarovnaniTisku::Vlevo);
    platno.Text(wxString::Format("strana %u / %u", nStrana, nStran), paticka, ZarovnaniTisku::Vpravo);
}

void KresliRadekPresStranu(PlatnoTisku& platno, const SazbaTisku& sazba, const RozvrzeniSestavy& r,
                           const wxString& strText, int y, int nVyska) {
    // Selects the footer font itself and leaves it selected, so a caller going on with table rows
    // must choose their font again.
    platno.VyberPismo(PISMO_PATICKA);
    platno.Text(sazba.Zkrat(PISMO_PATICKA, strText, r.m.W), {0, y, r.m.W, y + nVyska}, ZarovnaniTisku::Stred);
}

void KresliVysledek(PlatnoTisku& platno, const SazbaTisku& sazba, const RozvrzeniSestavy& r,
                    const wxString& strText, int y, int nVyska) {
    // The gap moves the whole box, so the band ends at y + g + nVyska, and that much room has to
    // be free under y.
    KresliRadekPresStranu(platno, sazba, r, strText, y + r.g, nVyska);
}
