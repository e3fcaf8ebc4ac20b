#pragma once

#include <array>

#include "reports/ObsahTiskuSouctu.h"
#include "reports/TiskTabulky.h"

// The print job of a summary (print kind 2), made with the view that prints (its print dialog is the
// one thing the job asks of it, in the prepare step) and its own copy of what it prints, so that
// nothing the view does afterwards reaches a running print or preview. Pages are laid out in the bands
// of a plain report: user name, title, column headings, a rule, the rows, a rule and the footer, with
// the result band after the last row.
class CTiskSouctu : public CTiskTabulky {
public:
    CTiskSouctu(CView* pView, ObsahTiskuSouctu obsah);
    ~CTiskSouctu() override;
    CTiskSouctu(const CTiskSouctu&) = delete;
    CTiskSouctu& operator=(const CTiskSouctu&) = delete;

    // InitPrintLayout (the fonts, the page and its columns, the same on every page) and CalcPageCount;
    // 0 pages when a font cannot be made or one row and the result band do not fit between the rules.
    void OnBeginPrinting(wxDC* pDC, CPrintInfo* pInfo) override;
    // FreePrintLayout.
    void OnEndPrinting(wxDC* pDC, CPrintInfo* pInfo) override;

    void KresliStranu(PlatnoTisku& platno, unsigned nStrana) override;

    const ObsahTiskuSouctu& Obsah() const { return m_obsah; }

    bool InitPrintLayout(wxDC* pDC, const CPrintInfo* pInfo);
    unsigned CalcPageCount();
    void CalcColumnPositions();
    void FreePrintLayout();

private:
    ObsahTiskuSouctu m_obsah;

    std::array<SloupecTisku, 6> m_sloupce{};
};
