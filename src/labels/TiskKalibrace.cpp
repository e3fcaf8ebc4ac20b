#include "labels/TiskKalibrace.h"

#include <wx/dc.h>

#include "core/View.h"
#include "labels/RozvrzeniStitku.h"
#include "reports/PlatnoTisku.h"
#include "reports/TiskSestavy.h"

CTiskKalibrace::CTiskKalibrace(CView* pView, int32_t xMm, int32_t yMm)
    : m_pView(pView), m_xMm(xMm), m_yMm(yMm) {}

bool CTiskKalibrace::OnPreparePrinting(CPrintInfo* pInfo) {
    pInfo->m_nFlags |= PD_NOSELECTION | PD_NOPAGENUMS | PD_NONETWORKBUTTON;
    // The pattern shows where the paper's corner lies for this printer: it is measured from there.
    pInfo->m_bOdRohuPapiru = true;
    return m_pView ? m_pView->DoPreparePrinting(pInfo) : false;
}

void CTiskKalibrace::OnBeginPrinting(wxDC*, CPrintInfo* pInfo) {
    pInfo->SetMaxPage(1);
}

void CTiskKalibrace::OnPrint(wxDC* pDC, CPrintInfo* pInfo) {
    if (!pDC) return;
    PlatnoDC platno(*pDC);
    KresliVzor(platno, pInfo->m_ppi);
}

void CTiskKalibrace::OnEndPrinting(wxDC*, CPrintInfo*) {}

void CTiskKalibrace::KresliVzor(PlatnoTisku& platno, wxSize ppi) const {
    VzorKalibrace v;
    if (!SpocitejVzorKalibrace(m_xMm, m_yMm, ppi, v)) return;
    const RamecTisku& c = v.ctverec;
    // Ten points of Arial at the printer's resolution.
    const wxFont pismo = PismoTiskarny(VychoziPismo("Arial", 100, 400), ppi.GetHeight());
    // A font that cannot be made costs just the caption; the square, which is what gets measured,
    // is still drawn.
    if (pismo.IsOk()) {
        platno.NastavPismo(pismo);
        platno.TextNaStred(wxString::FromUTF8("Toto je kalibrační obrazec"), c);
    }
    // Horizontal lines are stacked by the vertical thickness and grow inwards, so the outer edge
    // stays on the computed corner. With ty = 5 they cover top to top + 4 and bottom - 4 to
    // bottom.
    for (int i = 0; i < v.ty; ++i) {
        platno.Cara(c.left, c.right, c.top + i);
        platno.Cara(c.left, c.right, c.bottom - i);
    }
    for (int i = 0; i < v.tx; ++i) {
        platno.SvislaCara(c.left + i, c.top, c.bottom);
        platno.SvislaCara(c.right - i, c.top, c.bottom);
    }
}
