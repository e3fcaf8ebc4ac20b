/*
 * Measures printed text on a private one-pixel memory context and corrects fonts for contexts that
 * draw them at another size. Layout asks MeridloTisku for widths; at drawing time
 * PismaKontextu::Pismo has ZvetseniPismaNa compare the target context with such a measurement,
 * PismoZmensene divides the font size by the ratio, and the result is cached.
 */
#include "platform/print/MeridloTisku.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/print/SloupceTisku.h"

MeridloTisku::MeridloTisku() : m_bitmap(1, 1, 24), m_dc(m_bitmap) {}

void MeridloTisku::Vyber(const wxFont& pismo) {
    // IsSameAs compares the shared font data, not the attributes, so an equal font built
    // separately is set again.
    if (m_pismo.IsSameAs(pismo) && m_pismo.IsOk() == pismo.IsOk()) return;
    m_pismo = pismo;
    m_dc.SetFont(pismo.IsOk() ? pismo : *wxNORMAL_FONT);
}

int MeridloTisku::Sirka(const wxFont& pismo, const wxString& strText) {
    if (strText.empty()) return 0;
    Vyber(pismo);
    wxCoord w = 0, h = 0;
    m_dc.GetTextExtent(strText, &w, &h);
    return w;
}

int MeridloTisku::Radek(const wxFont& pismo) {
    Vyber(pismo);
    wxCoord w = 0, h = 0, descent = 0, leading = 0;
    m_dc.GetTextExtent("Ag", &w, &h, &descent, &leading);
    // The height already includes the descent, so only the leading is added.
    return h + leading;
}

int MeridloTisku::PrumernyZnak(const wxFont& pismo) {
    Vyber(pismo);
    return m_dc.GetCharWidth();
}

wxString MeridloTisku::Zkrat(const wxFont& pismo, const wxString& strText, int nSirka) {
    return ZkratTextTisku(strText, nSirka, [&](const wxString& s) { return Sirka(pismo, s); });
}

int MeridloTisku::Nejsirsi(const wxFont& pismo, size_t nTextu,
                           const std::function<const wxString&(size_t)>& text) {
    std::unordered_map<wxUniChar::value_type, int> znaky;
    int nNejsirsi = 0;
    size_t nKtery = nTextu;
    for (size_t i = 0; i < nTextu; ++i) {
        int nSoucet = 0;
        for (wxUniChar c : text(i)) {
            // "Anna" costs three measurements, the second n coming from the map.
            auto [it, novy] = znaky.try_emplace(c.GetValue(), 0);
            if (novy) it->second = Sirka(pismo, wxString(c));
            nSoucet += it->second;
        }
        // The first text is taken even when its sum is 0; on a tie the earlier one stays.
        if (nKtery == nTextu || nSoucet > nNejsirsi) {
            nNejsirsi = nSoucet;
            nKtery = i;
        }
    }
    if (nKtery == nTextu) return 0;
    // Kerning can make the whole text differ from its sum: a sum of 50 and a whole width of 47
    // give 50.
    return std::max(nNejsirsi, Sirka(pismo, text(nKtery)));
}

namespace {

// Letters of every width, the digits of prices and dates, and Czech accents.
const wxString kVzorovyText = wxString::FromUTF8("Inventární číslo 1000000.00 31.12.2023 ŽŠČŘĎŤŇ mmwil");

}  // namespace

double ZvetseniPismaNa(wxDC& dc, const wxFont& pismo) {
    if (!pismo.IsOk()) return 1;
    MeridloTisku meridlo;
    const int nZmerena = meridlo.Sirka(pismo, kVzorovyText);
    wxCoord w = 0, h = 0;
    const wxFont puvodni = dc.GetFont();
    dc.SetFont(pismo);
    dc.GetTextExtent(kVzorovyText, &w, &h);
    dc.SetFont(puvodni.IsOk() ? puvodni : wxNullFont);
    if (nZmerena <= 0 || w <= 0) return 1;
    const double k = double(w) / nZmerena;
    // A difference under 0.2 % becomes exactly 1, which PismoZmensene tests for: 1001 / 1000
    // leaves the font alone, 150 / 100 gives 1.5.
    return std::abs(k - 1) < 0.002 ? 1 : k;
}

wxFont PismoZmensene(const wxFont& pismo, double k) {
    // Written as a negation, the test also turns away NaN.
    if (k == 1 || !(k > 0) || !pismo.IsOk()) return pismo;
    const wxString strPopis = pismo.GetNativeFontInfoDesc();
    // The size is the description's last word: "Sans Bold 30px" with k = 1.5 becomes "Sans Bold
    // 20.000px".
    const int nMezera = strPopis.Find(' ', true);
    if (nMezera == wxNOT_FOUND) return pismo;
    wxString strVelikost = strPopis.Mid(nMezera + 1);
    const bool bPixely = strVelikost.EndsWith("px", &strVelikost);
    double dVelikost = 0;
    if (!strVelikost.ToCDouble(&dVelikost) || dVelikost <= 0) return pismo;
    // A fraction of a pixel: a whole number would be up to half a pixel off in every letter.
    const wxString strNovy =
        strPopis.Left(nMezera + 1) + wxString::FromCDouble(dVelikost / k, 3) + (bPixely ? "px" : "");
    wxFont mensi;
    if (!mensi.SetNativeFontInfo(strNovy) || !mensi.IsOk()) return pismo;
    return mensi;
}

wxFont PismaKontextu::Pismo(wxDC& dc, const wxFont& pismo) {
    Rozliseni r;
    dc.GetUserScale(&r.dMeritkoX, &r.dMeritkoY);
    r.ppi = dc.GetPPI();
    r.velikost = dc.GetSize();
    for (const Zmensene& z : m_pisma)
        if (z.rozliseni == r && z.puvodni.IsSameAs(pismo)) return z.zmensene;
    // The entry's reference to the original font keeps its data alive, so no later font can take
    // over its identity.
    m_pisma.push_back({r, pismo, PismoZmensene(pismo, ZvetseniPismaNa(dc, pismo))});
    return m_pisma.back().zmensene;
}
