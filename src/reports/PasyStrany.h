#pragma once

#include <wx/font.h>
#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "platform/print/MeridloTisku.h"
#include "platform/print/Tisk.h"
#include "reports/LogFont.h"
#include "reports/PlatnoTisku.h"
#include "reports/RozvrzeniSestavy.h"

// What the plain pages of a report and of a summary share: the four fonts made for the printer and
// measured, the frame of every page (user name, title, column headings, two rules, footer), a table row
// and the result band. Only the columns differ between the two.

// The font a print uses for a record of the settings, at the printer's resolution: its height in
// pixels is the size in points times the printer's pixels per inch over 72. An invalid font when the
// record cannot make one.
wxFont PismoTiskarny(const LogFont& lf, int nPpi);

// What fits the texts of a page to their boxes: the context that measures them at the printer's
// resolution and the four fonts of the print.
struct SazbaTisku {
    MeridloTisku& meridlo;
    const wxFont (&pisma)[POCET_PISEM];

    // The text as it fits nSirka in the font: whole, or shortened at its end with "…".
    wxString Zkrat(PismoTisku nPismo, const wxString& strText, int nSirka) const {
        return meridlo.Zkrat(pisma[nPismo], strText, nSirka);
    }
};

// Makes the four fonts for the printer of `info` and measures them and the page on `meridlo`. False,
// with no font left behind, when one of them cannot be made.
bool PripravPismaTisku(MeridloTisku& meridlo, const CPrintInfo& info, const LogFont& lfZahlavi,
                       const LogFont& lfRadky, const LogFont& lfTitulek, const LogFont& lfPaticka,
                       wxFont (&pisma)[POCET_PISEM], MiryTisku& m);

// The widest printed text of each right-aligned column (a number or a date): its heading in the
// headings' font or one of its nRadku rows, `text(i, j)` giving row i's text of column j, in the rows'
// font; 0 for the other columns. The spans run over the same columns.
std::vector<int> NejsirsiCisla(const SazbaTisku& sazba, std::span<const wxString> nadpisy,
                               std::span<const ZarovnaniTisku> zarovnani, size_t nRadku,
                               const std::function<const wxString&(size_t, size_t)>& text);

// The columns spread over the page, with every number and date column widened to its widest text
// (`anNejsirsi`, from NejsirsiCisla) at the cost of the text columns.
void PrizpusobSloupce(std::span<SloupecTisku> sloupce, std::span<const int> anNejsirsi,
                      std::span<const ZarovnaniTisku> zarovnani);

// One line of a table at y, nVyska high, in the font nPismo: every printed column's text in its text
// box, aligned as its column, shortened with "…" where it does not fit. The three spans run over the
// same columns.
void KresliRadekTabulky(PlatnoTisku& platno, const SazbaTisku& sazba, PismoTisku nPismo,
                        std::span<const SloupecTisku> sloupce, std::span<const wxString> texty,
                        std::span<const ZarovnaniTisku> zarovnani, int y, int nVyska);

// The frame of page nStrana of nStran: the user name and the title centred, the printed columns'
// headings, the two rules across the page and the footer with today's date and the page number.
void KresliRamecStrany(PlatnoTisku& platno, const SazbaTisku& sazba, const RozvrzeniSestavy& r,
                       const wxString& strJmeno, const wxString& strTitulek,
                       std::span<const SloupecTisku> sloupce, std::span<const wxString> nadpisy,
                       std::span<const ZarovnaniTisku> zarovnani, unsigned nStrana, unsigned nStran);

// A line of the footer's font centred across the page in (0, y, W, y + nVyska), shortened with "…"
// when it is wider than the page: the result band and the closing lines.
void KresliRadekPresStranu(PlatnoTisku& platno, const SazbaTisku& sazba, const RozvrzeniSestavy& r,
                           const wxString& strText, int y, int nVyska);

// The result band: that line g below y.
void KresliVysledek(PlatnoTisku& platno, const SazbaTisku& sazba, const RozvrzeniSestavy& r,
                    const wxString& strText, int y, int nVyska);
