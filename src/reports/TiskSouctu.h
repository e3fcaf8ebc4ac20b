#pragma once

#include "platform/print/Tisk.h"
#include "reports/ObsahTiskuSouctu.h"

class CView;
class PlatnoTisku;

// The print job of a summary (print kind 2), made with the view that prints and its own copy of what
// it prints. Pages are laid out in the bands of a plain report: user name, title, column headings, a
// rule, the rows, a rule and the footer, with the result band after the last row.
class CTiskSouctu : public KrokyTisku {
public:
    CTiskSouctu(CView* pView, ObsahTiskuSouctu obsah);
    ~CTiskSouctu() override;
    CTiskSouctu(const CTiskSouctu&) = delete;
    CTiskSouctu& operator=(const CTiskSouctu&) = delete;

    // Adds the print-dialog flags and runs the view's print dialog.
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    // InitPrintLayout and CalcPageCount; 0 pages when a font cannot be made or one row and the result
    // band do not fit between the rules.
    void OnBeginPrinting(wxDC* pDC, CPrintInfo* pInfo) override;
    // Draws page pInfo->m_nCurPage.
    void OnPrint(wxDC* pDC, CPrintInfo* pInfo) override;
    // FreePrintLayout.
    void OnEndPrinting(wxDC* pDC, CPrintInfo* pInfo) override;

    const ObsahTiskuSouctu& Obsah() const { return m_obsah; }

private:
    CView* m_pView;
    ObsahTiskuSouctu m_obsah;
};
