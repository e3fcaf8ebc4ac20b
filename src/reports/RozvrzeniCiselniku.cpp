/*
 * Turns font and page measures into the bands of a code list page, then splits rows into pages and
 * the width into columns. The rows per page found by SpocitejRozvrzeniCiselniku feed both
 * PocetStranCiselniku and RadkyStranyCiselniku, which must be given the same number or rows would
 * be lost or repeated.
 */
#include "reports/RozvrzeniCiselniku.h"

#include <algorithm>

#include "core/TiskoveUlohy.h"

namespace {

// Half up, cut toward zero, as the page arithmetic rounds.
int Zaokrouhli(double x) {
    return static_cast<int>(x + 0.5);
}

SloupecTisku Sloupec(int x1, int x2) {
    SloupecTisku s;
    s.x = x1;
    s.nSirka = std::max(0, x2 - x1);
    s.xKonecTextu = std::max(x1, x2);
    s.bTisknout = true;
    return s;
}

}  // namespace

RozvrzeniCiselniku SpocitejRozvrzeniCiselniku(const MiryCiselniku& m) {
    RozvrzeniCiselniku r;
    r.m = m;
    r.yNadpisy = static_cast<int>(m.T + 0.2 * m.H);
    r.yHorni = Zaokrouhli(m.T + 1.5 * m.H);
    r.yPrvni = Zaokrouhli(m.T + 1.7 * m.H);
    r.yDolni = Zaokrouhli(m.P - 1.8 * m.H);
    r.yPaticka = Zaokrouhli(m.P - 1.3 * m.H);
    r.nTloustka = Zaokrouhli(m.nPpiY * 0.5 / 25.4);
    // With T=40, H=30, P=3000 and R=40, yPrvni is 91 and yDolni 2946, which leaves 2846 pixels and
    // so 71 rows.
    const int nMisto = static_cast<int>(r.yDolni + 0.5 - r.yPrvni - 0.3 * m.H);
    const int nRadku = m.R > 0 ? nMisto / m.R : 0;
    r.nNaStranu = static_cast<size_t>(std::max(1, nRadku));
    return r;
}

unsigned PocetStranCiselniku(size_t nPolozek, size_t nNaStranu) {
    nNaStranu = std::max<size_t>(1, nNaStranu);
    const size_t nStran = nPolozek / nNaStranu + (nPolozek % nNaStranu ? 1 : 0);
    // The toolkit numbers pages with an int; no code list comes near it.
    return static_cast<unsigned>(std::min<size_t>(nStran, 0x7FFFFFFF));
}

// For 45 rows at 20 a page, page 3 starts at row 40 and holds 5; page 4 gets nPrvni 45 and no
// rows.
RadkyStrany RadkyStranyCiselniku(unsigned p, size_t nNaStranu, size_t nPolozek) {
    nNaStranu = std::max<size_t>(1, nNaStranu);
    RadkyStrany r;
    if (p == 0) return r;
    r.nPrvni = std::min(nPolozek, static_cast<size_t>(p - 1) * nNaStranu);
    r.nPocet = std::min(nPolozek, r.nPrvni + nNaStranu) - r.nPrvni;
    return r;
}

// For kind 6 with W=1000 and w=10 the columns span 0 to 250, 270 to 625 and 645 to 1000.
std::vector<SloupecTisku> SloupceCiselniku(int32_t nDruh, int W, int w) {
    switch (nDruh) {
        case TISK_SKUPINY:
        case TISK_MISTNOSTI: {
            const int x1 = static_cast<int>(0.3 * W);
            return {Sloupec(0, x1), Sloupec(x1 + 2 * w, W)};
        }
        case TISK_ZAMESTNANCI: {
            const int x1 = static_cast<int>(0.25 * W);
            const int x2 = static_cast<int>(0.625 * W);
            return {Sloupec(0, x1), Sloupec(x1 + 2 * w, x2), Sloupec(x2 + 2 * w, W)};
        }
    }
    return {};
}
