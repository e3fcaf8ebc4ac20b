#pragma once

#include <wx/scrolwin.h>

#include <functional>
#include <map>

#include "core/ViewSwitchRequest.h"
#include "platform/print/Tisk.h"

// What the main frame needs of each of its four views.
class CView : public wxScrolledWindow, public KrokyTisku {
public:
    using wxScrolledWindow::wxScrolledWindow;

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

    // The framework's print and preview of this view, and its print dialog for a prepare step.
    void OnFilePrint();
    void DoFilePrintPreview();
    bool DoPreparePrinting(CPrintInfo* pInfo);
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
