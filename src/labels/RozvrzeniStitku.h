#pragma once

// The arithmetic of a sheet of labels and of the calibration pattern, in printer pixels of the default
// mapping with the origin at the printable area's corner. Lengths come in millimetres and may be
// anything a stored type, style or calibration holds: every sum is formed in double or 64 bits, and a
// box that does not fit the device's coordinates is reported as such instead of wrapping round.

#include <wx/gdicmn.h>

#include <cstdint>

#include "labels/ParametryTiskuStitku.h"
#include "reports/PlatnoTisku.h"

// The coordinates a drawn box may take. The toolkit draws through cairo, which holds a coordinate in 24.8
// fixed point: from 2^24 on, a line or a text wraps round onto the page. Below 2^22, a box and the text
// in it stay clear of that (at 600 dpi it is 177 m of paper).
constexpr int64_t kMezSouradnic = int64_t(1) << 22;

// px(v) = v × resolution ÷ 25.4 + 0.5, truncated toward zero (the product first, then the division).
double PxZMm(double dMm, int nRozliseni);

// A line's thickness: the larger of 1 and px(0.1 mm).
int TloustkaCary(int nRozliseni);

// Labels on one sheet, N × M; 0 for a type with N or M below 1.
int64_t StitkuNaArch(long N, long M);

// Sheets for nPolozek labels: rounded up; 0 when nothing fits a sheet or nothing is to print.
int64_t PocetArchu(int64_t nPolozek, long N, long M);

// The items of sheet nArch (from 1): the first index and how many, in list order.
struct PolozkyArchu {
    int64_t nPrvni = 0;
    int64_t nPocet = 0;
};
PolozkyArchu PolozkyNaArchu(int64_t nArch, int64_t nPolozek, long N, long M);

// The five boxes of one label: the label, the inner box (inset when shading or a frame is on), the
// text, the header band and the footer band (empty when that band is off).
struct ObdelnikyStitku {
    RamecTisku stitek;
    RamecTisku vnitrni;
    RamecTisku text;
    RamecTisku zahlavi;
    RamecTisku zapati;
};

// The boxes of the label with index k on its sheet (row by row, left to right) at the resolution
// `ppi` (x, y). False, and nothing drawn, when any box leaves the coordinates (or N is below 1).
bool SpocitejObdelnikyStitku(const ParametryTiskuStitku& p, wxSize ppi, int64_t k, ObdelnikyStitku& o);

// The band height from the inner box's height: a quarter with both bands, 0.35 with one, 0 without.
int64_t VyskaPasu(int64_t nVnitrniVyska, bool bZahlavi, bool bZapati);

// The calibration pattern: a square of 2 × 2 inches whose corner lies xMm, yMm from the printable area's
// corner, and its border's thicknesses (0.2 mm). False when the square leaves the coordinates.
struct VzorKalibrace {
    RamecTisku ctverec;
    int tx = 1;
    int ty = 1;
};
bool SpocitejVzorKalibrace(int32_t xMm, int32_t yMm, wxSize ppi, VzorKalibrace& v);
