#include "core/View.h"

#include <wx/weakref.h>

#include "core/Registr.h"
#include "core/Stavarn2App.h"
#include "core/TiskoveUlohy.h"

void CView::NavazTisk() {
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnFilePrint(); }, wxID_PRINT);
}

bool CView::OnPreparePrinting(CPrintInfo* pInfo) {
    CStavarn2App& app = wxGetApp();
    std::unique_ptr<KrokyTisku>* slot = Registr().SlotUlohy(app.m_nDruhTisku);
    if (!slot) return false;
    // Whatever the slot held is replaced: a job lives from one prepare step to its end step.
    *slot = Registr().VytvorTiskovouUlohu(app.m_nDruhTisku, this, app.m_pParametryTisku);
    if (!*slot) return false;
    if ((*slot)->OnPreparePrinting(pInfo)) return true;
    slot->reset();
    return false;
}

void CView::OnBeginPrinting(wxDC* pDC, CPrintInfo* pInfo) {
    std::unique_ptr<KrokyTisku>* slot = Registr().SlotUlohy(wxGetApp().m_nDruhTisku);
    if (slot && *slot) (*slot)->OnBeginPrinting(pDC, pInfo);
}

void CView::OnPrint(wxDC* pDC, CPrintInfo* pInfo) {
    std::unique_ptr<KrokyTisku>* slot = Registr().SlotUlohy(wxGetApp().m_nDruhTisku);
    if (slot && *slot) (*slot)->OnPrint(pDC, pInfo);
}

void CView::OnEndPrinting(wxDC* pDC, CPrintInfo* pInfo) {
    std::unique_ptr<KrokyTisku>* slot = Registr().SlotUlohy(wxGetApp().m_nDruhTisku);
    if (!slot || !*slot) return;
    (*slot)->OnEndPrinting(pDC, pInfo);
    slot->reset();
}

void CView::OnFilePrint() {
    SpustTisk(this, this, wxGetApp().GetPrintData(), false);
}

void CView::DoFilePrintPreview() {
    // The preview's print button asks this view for a print of the same kind, once the preview is gone.
    wxWeakRef<CView> view(this);
    // The weak reference turns null if the view is destroyed before the callback runs, which then
    // does nothing. Otherwise wxID_PRINT goes through the view's event handler to the binding made
    // in NavazTisk, which calls OnFilePrint.
    SpustTisk(this, this, wxGetApp().GetPrintData(), true, [view] {
        if (!view) return;
        wxCommandEvent prikaz(wxEVT_MENU, wxID_PRINT);
        prikaz.SetEventObject(view.get());
        view->GetEventHandler()->ProcessEvent(prikaz);
    });
}

bool CView::DoPreparePrinting(CPrintInfo* pInfo) {
    return ZobrazTiskovyDialog(this, pInfo);
}
