#pragma once

#include <wx/string.h>

#include <cstdint>
#include <vector>

#include "data/Cena.h"
#include "reports/ObsahTiskuSestavy.h"
#include "reports/PolozkaSestavy.h"

// The report list's rows: their texts, their order and the widths of the columns.

constexpr int kSloupcuSestavy = 8;
// The list's column widths as the columns are made.
constexpr int kZakladniSirkySestavy[kSloupcuSestavy] = {80, 160, 80, 80, 80, 100, 80, 80};

// The text of a column of a row: on screen the employee column names the employee ("PRIJMENI JMENO"),
// on paper (`bNaPapir`) it holds the KOD. A key missing from the caches shows an empty name.
wxString TextRadkuSestavy(const PolozkaSestavy& p, long nSloupec, const JmenaSestavy& jmena,
                          bool bNaPapir = false);
// The same text into `text`, which keeps its room: an export of many cells allocates once.
void TextRadkuSestavy(wxString& text, const PolozkaSestavy& p, long nSloupec, const JmenaSestavy& jmena,
                      bool bNaPapir = false);

// <0 when a goes first, 0 when equal, >0 when b goes first under a sort key: a column (0 to 7) as a
// heading click sorts it, or -1, the grouping of a print by employee (valid rows by employee and, for
// one employee, by nPosledniSloupec, the column the list was last sorted by; then the discarded rows by
// nPosledniSloupec). Texts compare in the Czech order of the code lists' pickers. Under -1 two employees
// of the same name stay apart, ordered by their keys, so that each group holds one employee's assets.
int CompareRadkySestavy(const PolozkaSestavy& a, const PolozkaSestavy& b, int nKlic, int nPosledniSloupec,
                        const JmenaSestavy& jmena);

// Sorts the rows ascending by CompareRadkySestavy; equal rows keep their order. `nVybrana` (a row index
// or -1) comes back as that row's new index.
void SeradRadkySestavy(std::vector<PolozkaSestavy>& radky, int nKlic, int nPosledniSloupec,
                       const JmenaSestavy& jmena, long& nVybrana);

// The rows as a print copies them: in the given order, the paper's texts, the grouping key and price,
// and every employee the rows name.
void RadkyTiskuSestavy(const std::vector<PolozkaSestavy>& radky, const JmenaSestavy& jmena,
                       ObsahTiskuSestavy& obsah);

// Where the report or summary view puts its list and how wide the columns are at a size of the view.
constexpr int kMaxSloupcuSeznamu = 8;
struct RozvrzeniSeznamu {
    int x = 0, y = 0, cx = 0, cy = 0;      // the list, between the two bands
    int anSirky[kMaxSloupcuSeznamu] = {};  // the first nSloupcu are the list's columns
};
constexpr int kOkrajSestavy = 10;  // around the list
constexpr int kVyskaPasu = 16;     // the title band above it and the result band below

// At view size cx x cy with the base widths of nSloupcu columns (read from the list at the first real
// size): the list sits inside the margin between the bands; a list wider than the base widths and 18
// pixels spreads the extra width over the columns in proportion, rounded half up, the last column
// taking what is left; a narrower one gives every column its base width.
RozvrzeniSeznamu SpocitejRozvrzeniSeznamu(int cx, int cy, const int* anZaklad, int nSloupcu);
// The report list's eight columns.
inline RozvrzeniSeznamu RozvrzeniSeznamuSestavy(int cx, int cy, const int (&anZaklad)[kSloupcuSestavy]) {
    return SpocitejRozvrzeniSeznamu(cx, cy, anZaklad, kSloupcuSestavy);
}
