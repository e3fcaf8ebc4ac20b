#pragma once

#include <wx/font.h>

#include <array>
#include <cstddef>

#include "platform/print/Tisk.h"
#include "reports/ObsahTiskuSouctu.h"
#include "reports/PlatnoTisku.h"
#include "reports/RozvrzeniSestavy.h"

class CView;

// The print job of a summary (print kind 2), made with the view that prints (its print dialog is the
// one thing the job asks of it, in the prepare step) and its own copy of what it prints, so that
// nothing the view does afterwards reaches a running print or preview. Pages are laid out in the bands
// of a plain report: user name, title, column headings, a rule, the rows, a rule and the footer, with
// the result band after the last row.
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
    // Draws page pInfo->m_nCurPage; a page outside the count draws nothing.
    void OnPrint(wxDC* pDC, CPrintInfo* pInfo) override;
    // FreePrintLayout.
    void OnEndPrinting(wxDC* pDC, CPrintInfo* pInfo) override;

    // The same page on any canvas (tests record it); the begin step must have succeeded.
    void KresliStranu(PlatnoTisku& platno, unsigned nStrana);

    // The layout of the running print; null outside begin and end or when the layout does not fit.
    const RozvrzeniSestavy* Rozvrzeni() const { return m_bRozvrzeno ? &m_rozvrzeni : nullptr; }
    unsigned PocetStran() const { return m_nStran; }
    // The rows on each page but the last: as many as fit on the first.
    size_t RadkuNaStranu() const { return m_N; }
    const ObsahTiskuSouctu& Obsah() const { return m_obsah; }

    bool InitPrintLayout(wxDC* pDC, const CPrintInfo* pInfo);
    unsigned CalcPageCount();
    void CalcColumnPositions();
    void FreePrintLayout();

private:
    CView* m_pView;
    ObsahTiskuSouctu m_obsah;

    wxFont m_pisma[POCET_PISEM];
    bool m_bRozvrzeno = false;
    RozvrzeniSestavy m_rozvrzeni;
    std::array<SloupecTisku, 6> m_sloupce{};
    size_t m_N = 0;
    unsigned m_nStran = 0;
    int m_y = 0;
};
