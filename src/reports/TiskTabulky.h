#pragma once

#include <wx/font.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/print/MeridloTisku.h"
#include "platform/print/Tisk.h"
#include "reports/PasyStrany.h"
#include "reports/PlatnoTisku.h"
#include "reports/RozvrzeniSestavy.h"

class CView;

// What the print jobs of a report and of a summary share: the view whose print dialog the prepare step
// runs, the fonts made for the printer, the page layout and count, and a page put on the printer's DC
// through the same drawing a test records on its own canvas.
class CTiskTabulky : public KrokyTisku {
public:
    explicit CTiskTabulky(CView* pView) : m_pView(pView) {}

    // Adds the print-dialog flags and runs the view's print dialog.
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    // Draws page pInfo->m_nCurPage; a page outside the count draws nothing.
    void OnPrint(wxDC* pDC, CPrintInfo* pInfo) override;

    // The same page on any canvas (tests record it); the begin step must have succeeded.
    virtual void KresliStranu(PlatnoTisku& platno, unsigned nStrana) = 0;

    // The layout of the running print, for those who check it; null outside begin and end or when the
    // layout does not fit.
    const RozvrzeniSestavy* Rozvrzeni() const { return m_bRozvrzeno ? &m_rozvrzeni : nullptr; }
    unsigned PocetStran() const { return m_nStran; }
    // The rows on each page of a plain layout but the last: as many as fit on the first.
    size_t RadkuNaStranu() const { return m_N; }

protected:
    // The fonts and the context that measures with them; the begin step makes the context.
    SazbaTisku Sazba() {
        if (!m_pMeridlo) m_pMeridlo = std::make_unique<MeridloTisku>();
        return {*m_pMeridlo, m_pisma};
    }

    CView* m_pView;
    std::unique_ptr<MeridloTisku> m_pMeridlo;
    wxFont m_pisma[POCET_PISEM];
    // The fonts as the page contexts draw them, fitted once for the whole print.
    PismaKontextu m_pismaKontextu;
    std::vector<int> m_anNejsirsi;  // the widest text of each number or date column
    bool m_bRozvrzeno = false;
    RozvrzeniSestavy m_rozvrzeni;
    size_t m_N = 0;
    unsigned m_nStran = 0;
    int m_y = 0;
};
