#pragma once

#include <wx/scrolwin.h>

#include <utility>

#include "core/Registr.h"
#include "core/ViewSwitchRequest.h"
#include "platform/print/Tisk.h"

// What the main frame needs of each of its four views.
//
// Printing: every view routes wxID_PRINT to OnFilePrint. Its print steps serve whatever kind
// `m_nDruhTisku` names through the job registered for it (core/Registr.h), made in the prepare step from
// `m_pParametryTisku` and freed in the end step; a kind without a job, or whose job refuses the
// parameters, prints nothing and shows no dialog. End runs once after every prepare that returned true,
// also when begin never ran (the printer was gone).
//
// A view's print commands set m_nDruhTisku and m_pParametryTisku and call OnFilePrint() or
// DoFilePrintPreview() on itself; the preview's print button sends wxID_PRINT to the view, which prints
// the same kind again.
class CView : public wxScrolledWindow, public KrokyTisku {
public:
    template <typename... Args>
    explicit CView(Args&&... args) : wxScrolledWindow(std::forward<Args>(args)...) {
        NavazTisk();
    }

    virtual int32_t GetKind() const = 0;
    // Every switch to the view starts it afresh (first page, new query, reset form).
    virtual void Reinitialize(const ViewSwitchRequest& request) = 0;
    // Where the focus goes once the view is shown.
    virtual void FocusAfterSwitch() = 0;

    // Empties the view's list before the view is left (the report and summary views); the others have none.
    virtual void VyprazdniSeznam() {}
    // The kind (`nDruh`) of the report or summary the view shows; 0 for a view that shows none.
    virtual int32_t ZobrazenyDruh() const { return 0; }

    // The print steps, driving the registered job of the kind asked for.
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(wxDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(wxDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(wxDC* pDC, CPrintInfo* pInfo) override;

    // The framework's print and preview of this view, on the application's printer settings; nothing
    // happens while a preview is open.
    void OnFilePrint();
    void DoFilePrintPreview();
    // The print dialog for a prepare step: shown when printing (false when the user refuses it), not
    // shown for a preview (true).
    bool DoPreparePrinting(CPrintInfo* pInfo);

private:
    void NavazTisk();
};
