#pragma once

#include <wx/font.h>

#include <cstdint>
#include <vector>

#include "core/View.h"
#include "reports/HtmlSestava.h"

class wxDC;
class wxListCtrl;

// The list of the report and of the summary view.
constexpr int IDC_SEZNAM_SESTAVY = 1034;

// Colours of the two views as the platform's COLORREF writes them, 0x00BBGGRR.
constexpr uint32_t kBarvaPasuSestavy = 0xFF0000;   // blue
constexpr uint32_t kBarvaTextuSestavy = 0xC8FFFF;  // light yellow: the bands' text and the background
wxColour BarvaZColorref(uint32_t nColorref);

// What the report and the summary view share: one list between a blue title band above it and a blue
// result band below it, on a light yellow background. This class draws the bands, lays the list out at
// every size of the view (the base widths are the column widths at the first real size) and runs the
// six navigation commands on the list's single selection. The derived view makes the list, hands it
// over with NastavSeznam and says what the title band shows.
class CSeznamovyView : public CView {
public:
    // Draws the background and both bands for a client area of that size.
    void KresliPasy(wxDC& dc, const wxSize& klient) const;

    // The text of the result band.
    wxString m_strVysledek;

protected:
    CSeznamovyView(wxWindow* parent, wxWindowID id);

    // The list, its columns already made with their base widths; once, from the derived constructor.
    void NastavSeznam(wxListCtrl* pSeznam);
    // The title band's text.
    virtual wxString TitulekPasu() const = 0;
    // Command 32862: asks for a file in Export under the current directory and writes the list there,
    // with `tabulka`'s title and rows and the list's headings and result band; error 125 when the file
    // could not be written.
    void ExportujDoHtml(TabulkaHtml tabulka);

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnNavigace(wxCommandEvent& event);
    void OnUpdateNavigace(wxUpdateUIEvent& event);

    wxListCtrl* m_pSeznam = nullptr;
    std::vector<int> m_anZakladniSirky;  // empty until the first real size
    wxFont m_fontPasu;
};
