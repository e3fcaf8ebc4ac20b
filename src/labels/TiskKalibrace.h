#pragma once

#include <array>
#include <cstdint>

#include "platform/print/Tisk.h"

class CView;
class PlatnoTisku;

// What print kind 7 reads: where the pattern's corner goes, x then y in millimetres from the printable
// area's corner.
using ParametryKalibrace = std::array<int32_t, 2>;

// The print job of the calibration pattern (print kind 7): one page with a square of 2 × 2 inches, its
// border 0.2 mm thick, and a line of text in it. The user measures where its corner landed on paper.
class CTiskKalibrace : public KrokyTisku {
public:
    CTiskKalibrace(CView* pView, int32_t xMm, int32_t yMm);

    // Adds the print-dialog flags and runs the view's print dialog.
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    // One page.
    void OnBeginPrinting(wxDC* pDC, CPrintInfo* pInfo) override;
    // Draws the pattern at the printer's resolution.
    void OnPrint(wxDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(wxDC* pDC, CPrintInfo* pInfo) override;

    // The pattern on any canvas at a resolution (tests record it); nothing when the square does not fit
    // the device's coordinates.
    void KresliVzor(PlatnoTisku& platno, wxSize ppi) const;

    int32_t XMm() const { return m_xMm; }
    int32_t YMm() const { return m_yMm; }

private:
    CView* m_pView;
    int32_t m_xMm;
    int32_t m_yMm;
};
