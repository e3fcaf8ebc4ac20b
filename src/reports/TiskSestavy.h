#pragma once

#include <array>
#include <vector>

#include "reports/ObsahTiskuSestavy.h"
#include "reports/PasyStrany.h"
#include "reports/TiskTabulky.h"

// The print job of a plain report (print kind 1). It is made with the view that prints (its print
// dialog is the one thing the job asks of it, in the prepare step) and its own copy of what it prints,
// so that nothing the view does afterwards, emptying or refilling its list, reaches a running print or
// preview. Pages are laid out in bands: user name, title, column headings, a rule, the rows, a rule and
// the footer; a plain report ends with the result band, a grouped one closes every employee's group.
class CTiskSestavy : public CTiskTabulky {
public:
    CTiskSestavy(CView* pView, ObsahTiskuSestavy obsah);
    ~CTiskSestavy() override;
    CTiskSestavy(const CTiskSestavy&) = delete;
    CTiskSestavy& operator=(const CTiskSestavy&) = delete;

    // Makes the fonts for the printer's resolution, lays out the page and its columns (the same on every
    // page) and counts the pages: 0 pages when a font cannot be made or one row and the closing do not
    // fit between the rules.
    void OnBeginPrinting(wxDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(wxDC* pDC, CPrintInfo* pInfo) override;

    void KresliStranu(PlatnoTisku& platno, unsigned nStrana) override;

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

    ObsahTiskuSestavy m_obsah;

    bool m_bPisma = false;
    std::array<SloupecTisku, 8> m_sloupce{};
    std::vector<StranaSestavy> m_strany;
};
