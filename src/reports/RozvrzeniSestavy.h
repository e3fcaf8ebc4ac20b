#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/print/SloupceTisku.h"

// The arithmetic of a printed report or summary: where its bands lie on a page, how its columns share the
// page width and how its rows fall onto pages. Everything is in printer pixels and depends on numbers only,
// so that paper, preview and tests agree.

// What the page and the four fonts measure: page size, one centimetre across, and the line height
// (text height plus external leading) of each font.
struct MiryTisku {
    int W = 0;
    int H = 0;
    int cm = 0;
    int Lu = 0;  // user name, footer, result band, closing lines
    int Lt = 0;  // title
    int Lh = 0;  // column headings
    int Lr = 0;  // rows
    int ar = 0;  // average character width of the rows font
};

// The bands of a page, worked out once for one print from its measures.
struct RozvrzeniSestavy {
    MiryTisku m;
    int yu = 0;         // user name
    int yt = 0;         // title
    int yh = 0;         // column headings
    int y1 = 0;         // first rule
    int y0 = 0;         // first row
    int y2 = 0;         // second rule
    int g = 0;          // gap around the closing and the footer
    int yf = 0;         // footer
    int yb = 0;         // rows end above this
    int F = 0;          // height of the closing: the result band or the two closing lines
    int nTloustka = 0;  // lines in a rule (half a millimetre)

    // A row fits at y.
    bool RowFits(int y) const { return y + m.Lr < yb; }
    // The closing fits at y.
    bool FooterFits(int y) const { return y + g + F < yb; }
};

// Half up, as the page arithmetic rounds everything it does not cut.
inline int ZaokrouhliNahoru(double x) {
    return static_cast<int>(x + 0.5);
}

// The bands for the measures. False when one row and the closing do not fit between the rules: such a
// layout prints nothing. The closing is two lines high when the rows are grouped by employee.
bool SpocitejRozvrzeni(const MiryTisku& m, bool bPodleZamestnance, RozvrzeniSestavy& r);

// The columns of a table across page width W, in the order given: the printed ones share it in
// proportion to their widths on screen; when those add up to nothing, in proportion to the widths they
// were made with, and when these do too, every column is 0 wide. Columns not printed take no room. The
// text of column nKratky stops two average characters short of its edge, the others' one. All four
// spans are as long as `sloupce`.
void RozlozSloupce(int W, int ar, std::span<const bool> abTisk, std::span<const int> anSirky,
                   std::span<const int> anZakladniSirky, size_t nKratky, std::span<SloupecTisku> sloupce);

constexpr int kSloupecCena = 2;

// The eight columns of a report; the price column is the short one.
std::array<SloupecTisku, 8> ComputeColumns(int W, int ar, const bool abSloupce[8], const int anSirky[8],
                                           const int anZakladniSirky[8]);

// The list column of a summary that holds the count: its text is the short one.
constexpr int kSloupecPocet = 2;
// The flag of each summary list column (name, price, count, total, group, date) among the flags of the
// summary settings, which run name, price, total, count, group, date.
constexpr int kPriznakSloupceSouctu[6] = {0, 1, 3, 2, 4, 5};

// The six columns of a summary in the list's order, from the flags in the settings' order and the
// widths in the list's.
std::array<SloupecTisku, 6> CalcColumnPositions(int W, int ar, const bool abSloupce[6], const int anSirky[6],
                                                const int anZakladniSirky[6]);

// A plain report's page count and N, the rows each page holds (as many as fit on the first).
struct StrankyProste {
    unsigned nStran = 1;
    size_t N = 0;
};
StrankyProste CountPagesPlain(const RozvrzeniSestavy& r, size_t nRadku);

// The rows page p (from 1) of a plain report draws, and whether the result band follows them there.
struct ObsahStranyProste {
    size_t nPrvni = 0;
    size_t nPocet = 0;
    bool bVysledek = false;
};
ObsahStranyProste StranaProsta(unsigned p, size_t N, size_t nRadku);

// One page of a grouped report.
struct StranaSestavy {
    bool bRadky = false;        // the page prints rows
    int32_t nPrvni = -1;        // list index of its first row; -1 on the page of an empty report
    int32_t nPosledni = -1;     // list index of its last row; -1 on the page of an empty report
    bool bZaver = false;        // the group's closing lines are printed here
    int32_t nPocet = 0;         // the group's rows up to the page's last row
    double dHodnota = 0;        // their total price
    int32_t nZamestnanec = -1;  // the group's employee; -1 for the discarded assets and an empty report

    bool operator==(const StranaSestavy&) const = default;
};

// The pages of a report grouped by employee, from the grouping key and price of each row in list order
// (rows of one group are neighbours). Every group starts on a new page, a long group runs on over
// several, and its closing goes under its last row or onto a page of its own.
std::vector<StranaSestavy> CountPagesGrouped(const RozvrzeniSestavy& r, const std::vector<int32_t>& anKlice,
                                             const std::vector<double>& adCeny);
