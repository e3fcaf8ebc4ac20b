#pragma once

#include <wx/scrolwin.h>

#include <functional>
#include <map>
#include <utility>

#include "core/ViewSwitchRequest.h"
#include "platform/print/Tisk.h"

// What the main frame needs of each of its four views.
//
// Printing: every view routes wxID_PRINT to OnFilePrint. The four print steps below serve the print
// jobs of kinds 4 to 9 (core/TiskoveUlohy.h) and refuse every other kind. A view with a print kind of
// its own (the report view 1, the summary view 2) overrides all four, serves its kind in each and hands
// every other kind to CView's step, reading wxGetApp().m_nDruhTisku afresh in each:
//
//     bool CSestavaView::OnPreparePrinting(CPrintInfo* pInfo) {
//         if (wxGetApp().m_nDruhTisku != TISK_SESTAVA) return CView::OnPreparePrinting(pInfo);
//         // make the kind's job, copying what it prints; a refused preparation deletes it again
//         pInfo->m_nFlags |= PD_NOSELECTION | PD_NOPAGENUMS | PD_NONETWORKBUTTON;
//         return DoPreparePrinting(pInfo);
//     }
//     void CSestavaView::OnBeginPrinting(wxDC* pDC, CPrintInfo* pInfo) {
//         if (wxGetApp().m_nDruhTisku != TISK_SESTAVA) return CView::OnBeginPrinting(pDC, pInfo);
//         ...  // fonts, layout, pInfo->SetMaxPage(n); n == 0 prints and previews nothing
//     }
//     // OnPrint draws pInfo->m_nCurPage; OnEndPrinting frees the job; both hand other kinds on.
//
// Such a view keeps its own kind's job itself (the application's slots hold kinds 4 to 9 only). End
// runs once after every prepare that returned true, also when begin never ran (the printer was gone).
//
// Its print commands set m_nDruhTisku to its kind and call OnFilePrint() or DoFilePrintPreview() on
// itself; the preview's print button sends wxID_PRINT to the view, which prints the same kind again.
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

    // The print steps: the base serves the print jobs that every view drives (kinds 4 to 9); the
    // report and summary views add their own kind.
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

// Creates the view of a kind as a child of the frame; each view kind registers its maker once.
using ViewMaker = std::function<CView*(wxWindow* parent, wxWindowID id)>;
void RegisterViewKind(int32_t kind, ViewMaker maker);
bool IsViewKindRegistered(int32_t kind);
// Takes a kind's maker away again (tests that stand in a view of their own).
void UnregisterViewKind(int32_t kind);
CView* MakeView(int32_t kind, wxWindow* parent, wxWindowID id);
// Registers every view the program has; the application defines it (src/ProgramViews.cpp), as only it
// knows the views of every subsystem.
void RegisterProgramViews();
