#pragma once

#include <wx/gdicmn.h>

#include <cstdint>

class wxDC;
class wxPrintData;
class wxWindow;

// Print-dialog flags that every print step adds: no selection, no page numbers, no network button.
constexpr uint32_t PD_NOSELECTION = 0x4;
constexpr uint32_t PD_NOPAGENUMS = 0x8;
constexpr uint32_t PD_NONETWORKBUTTON = 0x200000;

// What the print machinery tells the four print steps of one print or preview: the framework's print
// information. Pages are drawn in printer pixels: the machinery scales the device context so that one
// logical unit is one pixel of the printer, whatever the context (paper, preview, a test's memory DC).
struct CPrintInfo {
    bool m_bPreview = false;  // a preview, not paper
    bool m_bContinuePrinting = true;
    uint32_t m_nFlags = 0;    // print-dialog flags added by the prepare step
    unsigned m_nCurPage = 1;  // the page the print step draws, from 1
    wxSize m_velikostStrany;  // page width and height in printer pixels (HORZRES, VERTRES)
    wxSize m_ppi{600, 600};   // printer pixels per inch (LOGPIXELSX, LOGPIXELSY)

    void SetMinPage(unsigned n) { m_nMinPage = n; }
    void SetMaxPage(unsigned n) { m_nMaxPage = n; }
    unsigned GetMinPage() const { return m_nMinPage; }
    unsigned GetMaxPage() const { return m_nMaxPage; }

private:
    unsigned m_nMinPage = 1;
    unsigned m_nMaxPage = 0xFFFF;
};

// The four print steps, in the framework's order: prepare before anything is printed (false refuses
// the print), begin once, a page at a time, end once.
class KrokyTisku {
public:
    virtual ~KrokyTisku() = default;
    virtual bool OnPreparePrinting(CPrintInfo* pInfo) = 0;
    virtual void OnBeginPrinting(wxDC* pDC, CPrintInfo* pInfo) = 0;
    virtual void OnPrint(wxDC* pDC, CPrintInfo* pInfo) = 0;
    virtual void OnEndPrinting(wxDC* pDC, CPrintInfo* pInfo) = 0;
};
