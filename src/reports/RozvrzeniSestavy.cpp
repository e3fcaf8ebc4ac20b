/*
 * Turns font heights, page size and column widths into positions on paper and into a division of
 * rows among pages; nothing is drawn here. SpocitejRozvrzeni has to come first and return true,
 * because the page counters step down its bands with RowFits and FooterFits and place the first
 * row after a page break without testing it. A plain report needs only a page count and the rows
 * per page, from which StranaProsta derives one page, while a grouped report gets a complete page
 * list. Columns are shared out separately, by one routine for both tables.
 */
#include "reports/RozvrzeniSestavy.h"

#include <algorithm>

// Positions run down from the top for the headings and up from H for the footer, so rows get what
// is left between. With Lu 40, Lt 60, Lh 40, Lr 30 and H 3000 the rows start at y0 = 225 and must
// end above yb = 2900.
bool SpocitejRozvrzeni(const MiryTisku& m, bool bPodleZamestnance, RozvrzeniSestavy& r) {
    r = RozvrzeniSestavy{};
    r.m = m;
    r.yu = 0;
    r.yt = ZaokrouhliNahoru(1.5 * m.Lu);
    r.yh = ZaokrouhliNahoru(r.yt + 1.5 * m.Lt);
    r.y1 = ZaokrouhliNahoru(r.yh + 1.5 * m.Lh);
    r.y0 = r.y1 + (m.Lr + 1) / 2;
    r.y2 = m.H - 2 * m.Lu;
    r.g = (m.Lu + 1) / 2;
    r.yf = r.y2 + r.g;
    r.yb = r.y2 - r.g;
    r.F = bPodleZamestnance ? 2 * m.Lu : m.Lu;
    r.nTloustka = ZaokrouhliNahoru(m.cm * 0.05);
    // A font that measures nothing high would put every row on one page: no page to speak of.
    if (m.W <= 0 || m.Lr <= 0 || m.Lu <= 0) return false;
    // Counts one row and the closing together, so a page that passes has room for a first row, and
    // a closing moved to a page of its own fits as well.
    return r.y0 + m.Lr + r.g + r.F < r.yb;
}

// Negative widths count as 0, both in the total and in the shares. The total is taken over printed
// columns only, so switching a column off widens the others.
void RozlozSloupce(int W, int ar, std::span<const bool> abTisk, std::span<const int> anSirky,
                   std::span<const int> anZakladniSirky, size_t nKratky, std::span<SloupecTisku> sloupce) {
    const size_t n = sloupce.size();
    auto soucet = [&](std::span<const int> sirky) {
        int64_t T = 0;
        for (size_t i = 0; i < n; ++i)
            if (abTisk[i]) T += std::max(sirky[i], 0);
        return T;
    };
    // Columns narrowed to nothing on screen still have to share the paper somehow.
    std::span<const int> sirky = anSirky;
    int64_t T = soucet(sirky);
    if (T == 0) {
        sirky = anZakladniSirky;
        T = soucet(sirky);
    }
    int x = 0;
    for (size_t i = 0; i < n; ++i) {
        SloupecTisku& s = sloupce[i];
        s = SloupecTisku{};
        s.bTisknout = abTisk[i];
        s.x = x;
        if (s.bTisknout && T > 0) {
            const int64_t w = std::max(sirky[i], 0);
            // Rounds W * w / T half up in integers; 64 bits keep the product from overflowing.
            // Widths 100 and 200 on 1000 pixels give 333 and 667. Each column is rounded by
            // itself, so the sum can differ from W by a few pixels: three equal columns on 100 get
            // 33 each.
            s.nSirka = static_cast<int>((2 * static_cast<int64_t>(W) * w + T) / (2 * T));
        }
        s.xKonecTextu = s.x + s.nSirka - (i == nKratky ? 2 * ar : ar);
        x += s.nSirka;
    }
}

std::array<SloupecTisku, 8> ComputeColumns(int W, int ar, const bool abSloupce[8], const int anSirky[8],
                                           const int anZakladniSirky[8]) {
    std::array<SloupecTisku, 8> sloupce{};
    RozlozSloupce(W, ar, std::span<const bool>(abSloupce, 8), std::span<const int>(anSirky, 8),
                  std::span<const int>(anZakladniSirky, 8), kSloupecCena, sloupce);
    return sloupce;
}

std::array<SloupecTisku, 6> CalcColumnPositions(int W, int ar, const bool abSloupce[6], const int anSirky[6],
                                                const int anZakladniSirky[6]) {
    bool abTisk[6];
    // The flags come in the settings' order, so list column 2 (count) reads flag 3 and column 3
    // (total) reads flag 2; the widths need no such translation.
    for (int i = 0; i < 6; ++i) abTisk[i] = abSloupce[kPriznakSloupceSouctu[i]];
    std::array<SloupecTisku, 6> sloupce{};
    RozlozSloupce(W, ar, abTisk, std::span<const int>(anSirky, 6), std::span<const int>(anZakladniSirky, 6),
                  kSloupecPocet, sloupce);
    return sloupce;
}

// N is counted on page one, so a report that fits there has N equal to nRadku. With y0 225, Lr 30,
// yb 2900, g 20 and F 40, 87 rows end at 2835 and the band fits; 88 end at 2865, and a second page
// is added for the band alone.
StrankyProste CountPagesPlain(const RozvrzeniSestavy& r, size_t nRadku) {
    StrankyProste s;
    int y = r.y0;
    for (size_t i = 0; i < nRadku; ++i) {
        if (r.RowFits(y)) {
            y += r.m.Lr;
            if (s.nStran == 1) ++s.N;
        } else {
            ++s.nStran;
            y = r.y0 + r.m.Lr;
        }
    }
    if (!r.FooterFits(y)) ++s.nStran;
    return s;
}

ObsahStranyProste StranaProsta(unsigned p, size_t N, size_t nRadku) {
    ObsahStranyProste o;
    if (p == 0) return o;
    o.nPrvni = static_cast<size_t>(p - 1) * N;
    // On a page added for the band alone nPrvni has reached nRadku; the test keeps the unsigned
    // subtraction from wrapping and gives 0 rows.
    o.nPocet = o.nPrvni < nRadku ? std::min(N, nRadku - o.nPrvni) : 0;
    // The page that holds the last row, or the page after it that the count added for the band.
    o.bVysledek = o.nPrvni + N >= nRadku;
    return o;
}

// One record, s, is filled as rows arrive and stored whenever its page ends. With room for four
// rows, or for two and the closing, a group of three gives a page of rows and a page with only the
// closing, both with nPocet 3.
std::vector<StranaSestavy> CountPagesGrouped(const RozvrzeniSestavy& r, const std::vector<int32_t>& anKlice,
                                             const std::vector<double>& adCeny) {
    std::vector<StranaSestavy> strany;
    if (anKlice.empty()) {
        strany.push_back({false, -1, -1, true, 0, 0, -1});
        return strany;
    }
    // Works on a copy of the page just stored, so the closing page keeps that page's row indices,
    // count and total.
    auto ulozSamotnyZaver = [&strany](StranaSestavy s) {
        s.bRadky = false;
        s.bZaver = true;
        strany.push_back(s);
    };
    StranaSestavy s{true, 0, 0, false, 0, 0, anKlice[0]};
    int y = r.y0;
    for (size_t n = 0; n < anKlice.size(); ++n) {
        const int32_t i = static_cast<int32_t>(n);
        const double dCena = n < adCeny.size() ? adCeny[n] : 0;
        if (anKlice[n] == s.nZamestnanec) {
            if (r.RowFits(y)) {
                y += r.m.Lr;
                ++s.nPocet;
                s.dHodnota += dCena;
                s.nPosledni = i;
            } else {
                strany.push_back(s);
                y = r.y0 + r.m.Lr;
                // Count and value run on over the page break, since the closing states them for
                // the whole group; only the row range starts afresh.
                ++s.nPocet;
                s.dHodnota += dCena;
                s.bRadky = true;
                s.nPrvni = s.nPosledni = i;
                s.bZaver = false;
            }
            continue;
        }
        if (r.FooterFits(y)) {
            s.bZaver = true;
            strany.push_back(s);
        } else {
            strany.push_back(s);
            ulozSamotnyZaver(s);
        }
        // A changed key always breaks the page, and this row is already counted in the new record.
        // A key that came back later would open a second group, hence the need for neighbouring
        // rows.
        y = r.y0 + r.m.Lr;
        s = {true, i, i, false, 1, dCena, anKlice[n]};
    }
    if (r.FooterFits(y)) {
        s.bZaver = true;
        strany.push_back(s);
    } else {
        strany.push_back(s);
        ulozSamotnyZaver(s);
    }
    return strany;
}
