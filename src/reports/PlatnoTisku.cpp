/*
 * Implements the drawing canvas on a wxDC. The constructor remembers the context's font and sets a
 * black pen and transparent text background, and the destructor puts the font back, so the context
 * must outlive the canvas. Both ways of choosing a font meet in Nastav, and the text methods
 * measure and draw with whichever font was chosen last.
 */
#include "reports/PlatnoTisku.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>

#include <cstdint>

namespace {

// Invalid fonts for canvases given no set of four: the reference member must bind to something
// that outlives every canvas.
const wxFont kBezPisem[POCET_PISEM];

}  // namespace

PlatnoDC::PlatnoDC(wxDC& dc, const wxFont (&pisma)[POCET_PISEM], PismaKontextu& zmensena)
    : m_dc(dc), m_pisma(pisma), m_puvodniPismo(dc.GetFont()), m_zmensena(zmensena) {
    m_dc.SetPen(*wxBLACK_PEN);
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    m_dc.SetTextForeground(*wxBLACK);
}

// m_vlastni is not constructed yet at this point; only a reference to it is passed on, and the
// constructor called does not use it before it exists.
PlatnoDC::PlatnoDC(wxDC& dc, const wxFont (&pisma)[POCET_PISEM]) : PlatnoDC(dc, pisma, m_vlastni) {}

PlatnoDC::PlatnoDC(wxDC& dc, PismaKontextu& zmensena) : PlatnoDC(dc, kBezPisem, zmensena) {}

PlatnoDC::PlatnoDC(wxDC& dc) : PlatnoDC(dc, kBezPisem, m_vlastni) {}

PlatnoDC::~PlatnoDC() {
    m_dc.SetFont(m_puvodniPismo.IsOk() ? m_puvodniPismo : wxNullFont);
    m_dc.SetPen(wxNullPen);
}

// An invalid font bypasses the fitting and goes to the context as it is.
void PlatnoDC::Nastav(const wxFont& pismo) {
    m_dc.SetFont(pismo.IsOk() ? m_zmensena.Pismo(m_dc, pismo) : pismo);
}

void PlatnoDC::VyberPismo(PismoTisku nPismo) {
    Nastav(m_pisma[nPismo]);
}

void PlatnoDC::Text(const wxString& strText, const RamecTisku& ramec, ZarovnaniTisku zarovnani) {
    // A column narrower than its margin has no room for text.
    if (ramec.Prazdny() || strText.empty()) return;
    wxCoord w = 0;
    wxCoord h = 0;
    m_dc.GetTextExtent(strText, &w, &h);
    int x = ramec.left;
    // In a box from 100 to 480, a text 60 wide starts at 420 when right-aligned and at 260 when
    // centred.
    if (zarovnani == ZarovnaniTisku::Vpravo)
        x = ramec.right - w;
    else if (zarovnani == ZarovnaniTisku::Stred)
        x = ramec.left + (ramec.right - ramec.left - w) / 2;
    m_dc.DrawText(strText, x, ramec.top);
}

void PlatnoDC::Cara(int x1, int x2, int y) {
    m_dc.DrawLine(x1, y, x2, y);
}

void PlatnoDC::NastavPismo(const wxFont& pismo) {
    Nastav(pismo);
}

void PlatnoDC::TextNaStred(const wxString& strText, const RamecTisku& ramec) {
    if (ramec.Prazdny() || strText.empty()) return;
    wxCoord w = 0;
    wxCoord h = 0;
    m_dc.GetTextExtent(strText, &w, &h);
    // In 64 bits: a box may lie near the end of the coordinates.
    const int64_t x = ramec.left + (int64_t(ramec.right) - ramec.left - w) / 2;
    const int64_t y = ramec.top + (int64_t(ramec.bottom) - ramec.top - h) / 2;
    // A text larger than its box is cut evenly on both sides: 140 wide in a box from 0 to 100
    // starts at -20. The clipping ends with this object's scope.
    wxDCClipper clip(m_dc, wxRect(ramec.left, ramec.top, ramec.right - ramec.left, ramec.bottom - ramec.top));
    m_dc.DrawText(strText, wxCoord(x), wxCoord(y));
}

void PlatnoDC::SvislaCara(int x, int y1, int y2) {
    m_dc.DrawLine(x, y1, x, y2);
}

void PlatnoDC::Vypln(const RamecTisku& ramec, const wxColour& barva) {
    if (ramec.Prazdny()) return;
    const wxPen pero = m_dc.GetPen();
    const wxBrush stetec = m_dc.GetBrush();
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_dc.SetBrush(wxBrush(barva));
    m_dc.DrawRectangle(ramec.left, ramec.top, ramec.right - ramec.left, ramec.bottom - ramec.top);
    // Restored because the transparent pen would otherwise make the lines drawn later invisible.
    m_dc.SetBrush(stetec.IsOk() ? stetec : *wxTRANSPARENT_BRUSH);
    m_dc.SetPen(pero.IsOk() ? pero : *wxBLACK_PEN);
}
