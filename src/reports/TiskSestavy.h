#pragma once

#include <wx/font.h>

#include <array>
#include <vector>

#include "platform/print/Tisk.h"
#include "reports/ObsahTiskuSestavy.h"
#include "reports/PasyStrany.h"
#include "reports/PlatnoTisku.h"
#include "reports/RozvrzeniSestavy.h"

class CView;

// The print job of a plain report (print kind 1). It is made with the view that prints (its print
// dialog is the one thing the job asks of it, in the prepare step) and its own copy of what it prints,
// so that nothing the view does afterwards, emptying or refilling its list, reaches a running print or
// preview. Pages are laid out in bands: user name, title, column headings, a rule, the rows, a rule and
// the footer; a plain report ends with the result band, a grouped one closes every employee's group.
class CTiskSestavy : public KrokyTisku {
public:
    CTiskSestavy(CView* pView, ObsahTiskuSestavy obsah);
    ~CTiskSestavy() override;
    CTiskSestavy(const CTiskSestavy&) = delete;
    CTiskSestavy& operator=(const CTiskSestavy&) = delete;

    // Adds the print-dialog flags and runs the view's print dialog.
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    // Makes the fonts for the printer's resolution, lays out the page and counts the pages: 0 pages when
    // a font cannot be made or one row and the closing do not fit between the rules.
    void OnBeginPrinting(wxDC* pDC, CPrintInfo* pInfo) override;
    // Draws page pInfo->m_nCurPage; a page outside the count draws nothing.
    void OnPrint(wxDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(wxDC* pDC, CPrintInfo* pInfo) override;

    // The same page on any canvas (tests record it); the begin step must have succeeded.
    void KresliStranu(PlatnoTisku& platno, unsigned nStrana);

    // The layout of the running print, for those who check it; null outside begin and end or when the
    // layout does not fit.
    const RozvrzeniSestavy* Rozvrzeni() const { return m_bRozvrzeno ? &m_rozvrzeni : nullptr; }
    unsigned PocetStran() const { return m_nStran; }
    // The rows on each page of a plain report.
    size_t RadkuNaStranu() const { return m_N; }
    const std::vector<StranaSestavy>& Strany() const { return m_strany; }
    const ObsahTiskuSestavy& Obsah() const { return m_obsah; }

    bool PreparePrintLayout(wxDC* pDC, const CPrintInfo* pInfo);
    void ReleasePrintLayout();
    unsigned CountPagesPlain();
    unsigned CountPagesGrouped();
    void ComputeColumns();
    void PrintPagePlain(PlatnoTisku& platno, unsigned nStrana);
    void PrintPageGrouped(PlatnoTisku& platno, unsigned nStrana);

private:
    void Radek(PlatnoTisku& platno, const RadekTiskuSestavy& radek);
    void Vysledek(PlatnoTisku& platno, int nVyska);
    void Zaver(PlatnoTisku& platno, const StranaSestavy& strana);
    RamecTisku PresStranu(int nVyska) const { return {0, m_y, m_rozvrzeni.m.W, m_y + nVyska}; }

    CView* m_pView;
    ObsahTiskuSestavy m_obsah;

    wxFont m_pisma[POCET_PISEM];
    bool m_bPisma = false;
    bool m_bRozvrzeno = false;
    RozvrzeniSestavy m_rozvrzeni;
    std::array<SloupecTisku, 8> m_sloupce{};
    size_t m_N = 0;
    unsigned m_nStran = 0;
    std::vector<StranaSestavy> m_strany;
    int m_y = 0;
};
