#include "platform/print/SloupceTisku.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Splits `nCelkem` among the parts in proportion to their weights, rounding by the running sum so
// that the parts add up to `nCelkem` exactly.
std::vector<int64_t> Rozdel(int64_t nCelkem, const std::vector<int64_t>& vahy) {
    std::vector<int64_t> dily(vahy.size(), 0);
    int64_t nSoucet = 0;
    for (int64_t v : vahy) nSoucet += v;
    if (nSoucet <= 0 || nCelkem <= 0) return dily;
    int64_t nPredchozi = 0, nBezici = 0;
    for (size_t i = 0; i < vahy.size(); ++i) {
        nBezici += vahy[i];
        // In 128 bits: widths times widths may not fit 64 on a page of absurd size.
        const int64_t nKonec = static_cast<int64_t>((static_cast<__int128>(nCelkem) * nBezici * 2 + nSoucet) /
                                                    (2 * static_cast<__int128>(nSoucet)));
        dily[i] = nKonec - nPredchozi;
        nPredchozi = nKonec;
    }
    return dily;
}

}  // namespace

void RozsirCeleSloupce(std::span<SloupecTisku> sloupce, std::span<const int> anNejsirsi,
                       std::span<const bool> abCely) {
    const size_t n = sloupce.size();
    std::vector<int64_t> chybi(n, 0), dary(n, 0);
    int64_t nChybi = 0, nTexty = 0;
    for (size_t i = 0; i < n; ++i) {
        const SloupecTisku& s = sloupce[i];
        if (!s.bTisknout) continue;
        if (abCely[i]) {
            const int64_t nOdstup = int64_t(s.nSirka) - (s.xKonecTextu - s.x);
            chybi[i] = std::max<int64_t>(0, std::max(anNejsirsi[i], 0) + nOdstup - s.nSirka);
            nChybi += chybi[i];
        } else {
            dary[i] = std::max(s.nSirka, 0);
            nTexty += dary[i];
        }
    }
    if (nChybi == 0) return;
    // What the texts give, and how the whole columns share it when it is less than they lack.
    const int64_t nDar = std::min(nChybi, nTexty);
    const std::vector<int64_t> ubytek = Rozdel(nDar, dary);
    const std::vector<int64_t> pridavek = nDar == nChybi ? chybi : Rozdel(nDar, chybi);
    int x = n ? sloupce[0].x : 0;
    for (size_t i = 0; i < n; ++i) {
        SloupecTisku& s = sloupce[i];
        const int nOdstup = s.nSirka - (s.xKonecTextu - s.x);
        s.nSirka = static_cast<int>(s.nSirka + pridavek[i] - ubytek[i]);
        s.x = x;
        s.xKonecTextu = s.x + s.nSirka - nOdstup;
        x += s.nSirka;
    }
}

wxString ZkratTextTisku(const wxString& strText, int nSirka,
                        const std::function<int(const wxString&)>& sirka) {
    if (strText.empty() || sirka(strText) <= nSirka) return strText;
    const wxString strTecky = wxString::FromUTF8("…");
    auto zkraceny = [&](size_t nZnaku) {
        wxString s = strText.Left(nZnaku);
        s.Trim(true);
        return s + strTecky;
    };
    if (sirka(strTecky) > nSirka) return wxString();
    // The longest beginning that fits with the dots: widths grow with the characters taken.
    size_t nOd = 0, nDo = strText.length() - 1;
    while (nOd < nDo) {
        const size_t nStred = (nOd + nDo + 1) / 2;
        if (sirka(zkraceny(nStred)) <= nSirka)
            nOd = nStred;
        else
            nDo = nStred - 1;
    }
    return zkraceny(nOd);
}
