#pragma once

#include <wx/font.h>
#include <wx/string.h>

#include <span>

#include "platform/print/Tisk.h"
#include "reports/LogFont.h"
#include "reports/PlatnoTisku.h"
#include "reports/RozvrzeniSestavy.h"

class wxDC;

// What the plain pages of a report and of a summary share: the four fonts made for the printer and
// measured, the frame of every page (user name, title, column headings, two rules, footer), a table row
// and the result band. Only the columns differ between the two.

// The font a print uses for a record of the settings, at the printer's resolution: its height in
// pixels is the size in points times the printer's pixels per inch over 72. An invalid font when the
// record cannot make one.
wxFont PismoTiskarny(const LogFont& lf, int nPpi);

// Makes the four fonts for the printer of `info` and measures them and the page on `dc` (the context's
// own font is put back). False, with no font left behind, when one of them cannot be made.
bool PripravPismaTisku(wxDC& dc, const CPrintInfo& info, const LogFont& lfZahlavi, const LogFont& lfRadky,
                       const LogFont& lfTitulek, const LogFont& lfPaticka, wxFont (&pisma)[POCET_PISEM],
                       MiryTisku& m);

// One line of a table at y, nVyska high: every printed column's text in its text box, aligned as its
// column. The three spans run over the same columns.
void KresliRadekTabulky(PlatnoTisku& platno, std::span<const SloupecTisku> sloupce,
                        std::span<const wxString> texty, std::span<const ZarovnaniTisku> zarovnani, int y,
                        int nVyska);

// The frame of page nStrana of nStran: the user name and the title centred, the printed columns'
// headings, the two rules across the page and the footer with today's date and the page number.
void KresliRamecStrany(PlatnoTisku& platno, const RozvrzeniSestavy& r, const wxString& strJmeno,
                       const wxString& strTitulek, std::span<const SloupecTisku> sloupce,
                       std::span<const wxString> nadpisy, std::span<const ZarovnaniTisku> zarovnani,
                       unsigned nStrana, unsigned nStran);

// A line of the footer's font centred across the page, g below y, nVyska high: the result band.
void KresliVysledek(PlatnoTisku& platno, const RozvrzeniSestavy& r, const wxString& strText, int y,
                    int nVyska);
