#pragma once

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <vector>

// Measures what a print job draws, in printer pixels, on a context of its own: one unit is one pixel
// of a font made for the printer, whatever context then draws the page. So the preview (a screen-sized
// bitmap), the paper and a test lay out a page alike.
class MeridloTisku {
public:
    MeridloTisku();
    MeridloTisku(const MeridloTisku&) = delete;
    MeridloTisku& operator=(const MeridloTisku&) = delete;

    // The width of a line of text in the font.
    int Sirka(const wxFont& pismo, const wxString& strText);
    // Line height (text height and external leading) and the average character width of the font.
    int Radek(const wxFont& pismo);
    int PrumernyZnak(const wxFont& pismo);

    // The text as it fits nSirka in the font: whole, or shortened at its end with "…".
    wxString Zkrat(const wxFont& pismo, const wxString& strText, int nSirka);

    // The width of the widest of nTextu texts in the font, `text(i)` giving the i-th. A column of a
    // long register has many; each is summed from the widths of its characters, measured once each,
    // and the widest by that sum is measured whole as well.
    int Nejsirsi(const wxFont& pismo, size_t nTextu, const std::function<const wxString&(size_t)>& text);

private:
    void Vyber(const wxFont& pismo);

    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
    wxFont m_pismo;
};

class wxDC;

// How many times wider than the layout measured it `dc` draws a text in `pismo`, a font made for the
// printer: GTK's printer context takes a pixel size for points of the screen and so enlarges every
// font by the screen's resolution over 72, and the preview's small bitmap rounds letters to its own
// pixels. 1 where the two agree (a test's bitmap at the printer's resolution).
double ZvetseniPismaNa(wxDC& dc, const wxFont& pismo);

// `pismo` with its size divided by `k`, so that on a context that enlarges it `k` times it comes out
// as measured; `pismo` itself when `k` is 1 or the font has no size to change.
wxFont PismoZmensene(const wxFont& pismo, double k);

// The fonts a job's pages hand their contexts, each made smaller by as much as the context enlarges it
// (the two above). A job keeps one for its whole print, so each font is measured once for each
// resolution its pages are drawn at (paper: one; the preview: one for each zoom) and every page gets
// the same font, instead of a measurement per font on every page. A font is known by its identity (the
// job's own font or a copy of it), so the job makes its fonts once, in its begin step.
class PismaKontextu {
public:
    // The font to set on `dc` for `pismo`.
    wxFont Pismo(wxDC& dc, const wxFont& pismo);
    // Forgets every font (the job's end step).
    void Uvolni() { m_pisma.clear(); }

private:
    // What a font's enlargement on a context depends on.
    struct Rozliseni {
        double dMeritkoX = 1;
        double dMeritkoY = 1;
        wxSize ppi;
        wxSize velikost;
        bool operator==(const Rozliseni&) const = default;
    };
    struct Zmensene {
        Rozliseni rozliseni;
        wxFont puvodni;
        wxFont zmensene;
    };
    std::vector<Zmensene> m_pisma;
};
