#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/print/SloupceTisku.h"

// The arithmetic of a printed code list (print kinds 4 to 6), in printer pixels: the bands of a page,
// the rows a page holds, the page count and the columns. It depends on numbers only.

// What the page and the three fonts measure.
struct MiryCiselniku {
    int W = 0;      // page width
    int P = 0;      // page height
    int T = 0;      // title line height (height and external leading)
    int H = 0;      // heading line height
    int R = 0;      // row line height
    int w = 0;      // average character width of the row font
    int nPpiY = 0;  // vertical resolution
};

struct RozvrzeniCiselniku {
    MiryCiselniku m;
    int yNadpisy = 0;   // column headings
    int yHorni = 0;     // upper rule
    int yPrvni = 0;     // first row
    int yDolni = 0;     // lower rule
    int yPaticka = 0;   // footer band, to the page's bottom
    int nTloustka = 0;  // lines in a rule (half a millimetre)
    size_t nNaStranu = 1;
};

// The bands for the measures. A page too small for one row between the rules still holds one, so that
// every row is printed.
RozvrzeniCiselniku SpocitejRozvrzeniCiselniku(const MiryCiselniku& m);

// Pages for nPolozek rows, nNaStranu a page (at least 1): 0 for no rows.
unsigned PocetStranCiselniku(size_t nPolozek, size_t nNaStranu);

// The rows page p (from 1) holds: from nPrvni, nPocet of them.
struct RadkyStrany {
    size_t nPrvni = 0;
    size_t nPocet = 0;
};
RadkyStrany RadkyStranyCiselniku(unsigned p, size_t nNaStranu, size_t nPolozek);

// The columns of kind 4 or 5 (name, description) or 6 (code, first name, surname) across page width W,
// w the row font's average character width: two average characters between columns. Empty for any
// other kind.
std::vector<SloupecTisku> SloupceCiselniku(int32_t nDruh, int W, int w);
