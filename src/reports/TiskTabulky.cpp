/*
 * Hands the print dialog to the view and sends a laid-out page through a DC canvas to the derived
 * job's KresliStranu.
 */
#include "reports/TiskTabulky.h"

#include "core/View.h"

bool CTiskTabulky::OnPreparePrinting(CPrintInfo* pInfo) {
    pInfo->m_nFlags |= PD_NOSELECTION | PD_NOPAGENUMS | PD_NONETWORKBUTTON;
    return m_pView ? m_pView->DoPreparePrinting(pInfo) : false;
}

void CTiskTabulky::OnPrint(wxDC* pDC, CPrintInfo* pInfo) {
    if (!pDC || !m_bRozvrzeno) return;
    PlatnoDC platno(*pDC, m_pisma, m_pismaKontextu);
    KresliStranu(platno, pInfo->m_nCurPage);
}
