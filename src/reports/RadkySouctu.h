#pragma once

#include <wx/string.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "reports/ObsahTiskuSouctu.h"
#include "reports/PolozkaSestavy.h"

// The summary list's rows: one run of like assets each, their texts, their order.

// One row of the summary list: the assets of one group with one name (byte for byte), one price
// (exactly) and one acquisition date.
struct RadekSouctu {
    int32_t nIdSkupina = -1;  // ID_SKUPINA_VECI of the run
    wxString strNazev;        // NAZEV of the run
    double dCena = 0;         // CENA of one piece
    double dCelkem = 0;       // the sum of the run's prices
    int32_t nPocet = 0;       // pieces in the run, at least 1
    int32_t nPorizeno = -1;   // DATUM_PORIZENI of the run, YYYYMMDD
};

// The summary view's group names by key, read by key (hidden groups too) and kept for the view's life.
using SkupinySouctu = std::unordered_map<int32_t, ZaznamCiselniku>;

constexpr int kSloupcuSouctu = 6;
// The list's column widths as the columns are made: name, price, count, total, group, date.
constexpr int kZakladniSirkySouctu[kSloupcuSouctu] = {191, 80, 80, 100, 100, 100};

// The text of a column of a row as the list shows it: the name, the price "%.2f", the count, the total
// "%.2f", the group's cached name (empty for a key not in the cache) and the acquisition date.
wxString TextRadkuSouctu(const RadekSouctu& r, long nSloupec, const SkupinySouctu& skupiny);
// The same text into `text`, which keeps its room.
void TextRadkuSouctu(wxString& text, const RadekSouctu& r, long nSloupec, const SkupinySouctu& skupiny);

// <0, 0 or >0 as row a goes before, with or after row b under a column: the name and the group name
// in the Czech order of the code lists, the price, count, total and date as numbers.
int PorovnejRadky(const RadekSouctu& a, const RadekSouctu& b, int nSloupec, const SkupinySouctu& skupiny);

// Sorts ascending by PorovnejRadky; equal rows keep their order, `nVybrana` follows its row.
void SeradRadkySouctu(std::vector<RadekSouctu>& radky, int nSloupec, const SkupinySouctu& skupiny,
                      long& nVybrana);

// The rows as a print copies them: in the given order, with the list's texts.
std::vector<RadekTiskuSouctu> RadkyTiskuSouctu(const std::vector<RadekSouctu>& radky,
                                               const SkupinySouctu& skupiny);
