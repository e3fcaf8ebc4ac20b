/*
 * Turns label and sheet dimensions in millimetres into pixel rectangles and splits a print list
 * into sheets. A caller gets the sheet count, then each sheet's slice of the list, then the
 * rectangles of each label by its position on that sheet. Nothing is kept between calls, and
 * impossible input gives zero, an empty result or false. Coordinates stay in double until they
 * pass the range check.
 */
#include "labels/RozvrzeniStitku.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace {

// A value that a drawn coordinate may take; NaN and infinities are not.
bool VMezich(double v) {
    return std::isfinite(v) && v > -double(kMezSouradnic) && v < double(kMezSouradnic);
}

bool VMezich(std::initializer_list<double> hodnoty) {
    return std::all_of(hodnoty.begin(), hodnoty.end(), [](double v) { return VMezich(v); });
}

// The edges must have passed VMezich first: converting a double outside int's range is undefined.
RamecTisku Ramec(double l, double t, double r, double b) {
    return {int(l), int(t), int(r), int(b)};
}

}  // namespace

double PxZMm(double dMm, int nRozliseni) {
    return std::trunc(dMm * nRozliseni / 25.4 + 0.5);
}

// At least one pixel, so that a line does not vanish at low resolution: 0.1 mm at 72 dpi rounds to
// 0 and becomes 1.
int TloustkaCary(int nRozliseni) {
    const double px = PxZMm(0.1, nRozliseni);
    // A resolution no printer has would give lines thicker than any label.
    return int(std::clamp(px, 1.0, 1000.0));
}

int64_t StitkuNaArch(long N, long M) {
    // A stored type holds 32-bit counts; anything else is no type at all.
    if (N < 1 || M < 1 || N > INT32_MAX || M > INT32_MAX) return 0;
    // Widened before multiplying, since long may have 32 bits and the product can need more.
    return int64_t(N) * int64_t(M);
}

int64_t PocetArchu(int64_t nPolozek, long N, long M) {
    const int64_t nNaArch = StitkuNaArch(N, M);
    if (nNaArch <= 0 || nPolozek <= 0) return 0;
    // Rounds up without a sum that could overflow: 25 items at 24 per sheet give 24 / 24 + 1 = 2.
    return (nPolozek - 1) / nNaArch + 1;
}

// Sheets count from 1, items from 0: sheet 2 of 25 items at 24 per sheet starts at item 24 and
// holds 1.
PolozkyArchu PolozkyNaArchu(int64_t nArch, int64_t nPolozek, long N, long M) {
    const int64_t nNaArch = StitkuNaArch(N, M);
    if (nArch < 1 || nNaArch <= 0 || nArch > PocetArchu(nPolozek, N, M)) return {};
    const int64_t nPrvni = (nArch - 1) * nNaArch;
    return {nPrvni, std::min(nNaArch, nPolozek - nPrvni)};
}

int64_t VyskaPasu(int64_t nVnitrniVyska, bool bZahlavi, bool bZapati) {
    if (bZahlavi && bZapati) return int64_t(std::trunc(0.25 * double(nVnitrniVyska) + 0.5));
    if (bZahlavi || bZapati) return int64_t(std::trunc(0.35 * double(nVnitrniVyska) + 0.5));
    return 0;
}

bool SpocitejObdelnikyStitku(const ParametryTiskuStitku& p, wxSize ppi, int64_t k, ObdelnikyStitku& o) {
    o = ObdelnikyStitku{};
    if (p.N < 1 || k < 0) return false;
    const int rx = ppi.GetWidth();
    const int ry = ppi.GetHeight();
    // Labels fill row by row: with N = 3, k = 7 is row 2, column 1, both from zero. M is not
    // consulted, so k must count from the sheet's start.
    const int64_t nRadek = k / p.N;
    const int64_t nSloupec = k % p.N;
    const double x = double(nSloupec) * (p.C + p.B) + p.A - p.dKalibraceX;
    const double y = double(nRadek) * (p.F + p.E) + p.D - p.dKalibraceY;

    // Every sum in double: exact for whole numbers far beyond the coordinates' range.
    const double sl = PxZMm(x, rx);
    const double st = PxZMm(y, ry);
    // The rounded width is added to the rounded left edge, so labels have equal pixel size in
    // every column.
    const double sr = sl + PxZMm(p.B, rx);
    const double sb = st + PxZMm(p.E, ry);
    double vl = sl, vt = st, vr = sr, vb = sb;
    if (p.bStinovat || p.bVnejsiRam || p.bVnitrniRam) {
        const double a = PxZMm(p.dRamA, rx);
        const double b = PxZMm(p.dRamB, ry);
        vl += a;
        vr -= a;
        vt += b;
        vb -= b;
    }
    // Must precede the int64_t conversions below, which need finite values in range.
    if (!VMezich({sl, st, sr, sb, vl, vt, vr, vb})) return false;

    const int64_t h = VyskaPasu(int64_t(vb) - int64_t(vt), p.bTiskZahlavi, p.bTiskZapati);
    const double tt = p.bTiskZahlavi ? vt + double(h) : vt;
    const double tb = p.bTiskZapati ? vb - double(h) : vb;
    const double zb = vt + double(h);
    const double pt = vb - double(h);
    if (!VMezich({tt, tb, zb, pt})) return false;

    o.stitek = Ramec(sl, st, sr, sb);
    o.vnitrni = Ramec(vl, vt, vr, vb);
    o.text = Ramec(vl, tt, vr, tb);
    if (p.bTiskZahlavi) o.zahlavi = Ramec(vl, vt, vr, zb);
    if (p.bTiskZapati) o.zapati = Ramec(vl, pt, vr, vb);
    return true;
}

bool SpocitejVzorKalibrace(int32_t xMm, int32_t yMm, wxSize ppi, VzorKalibrace& v) {
    v = VzorKalibrace{};
    const int64_t dx = ppi.GetWidth();
    const int64_t dy = ppi.GetHeight();
    // The product of the two integers first, as the page arithmetic does.
    const double l = std::trunc(double(int64_t(xMm) * dx) / 25.4 + 0.5);
    const double t = std::trunc(double(int64_t(yMm) * dy) / 25.4 + 0.5);
    // Twice the dots per inch: the square's sides are two inches on both axes, even when the
    // resolutions differ.
    const double r = l + 2.0 * double(dx);
    const double b = t + 2.0 * double(dy);
    if (!VMezich({l, t, r, b})) return false;
    v.ctverec = Ramec(l, t, r, b);
    v.tx = int(std::clamp(std::trunc(double(dx) * 0.2 / 25.4 + 0.5), 1.0, 1000.0));
    v.ty = int(std::clamp(std::trunc(double(dy) * 0.2 / 25.4 + 0.5), 1.0, 1000.0));
    return true;
}
