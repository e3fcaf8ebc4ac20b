#pragma once

#include <wx/scrolwin.h>

#include <functional>
#include <map>

#include "core/ViewSwitchRequest.h"

// What the main frame needs of each of its four views.
class CView : public wxScrolledWindow {
public:
    using wxScrolledWindow::wxScrolledWindow;

    virtual int32_t GetKind() const = 0;
    // Every switch to the view starts it afresh (first page, new query, reset form).
    virtual void Reinitialize(const ViewSwitchRequest& request) = 0;
    // Where the focus goes once the view is shown.
    virtual void FocusAfterSwitch() = 0;
};

// Creates the view of a kind as a child of the frame; each view kind registers its maker once.
using ViewMaker = std::function<CView*(wxWindow* parent, wxWindowID id)>;
void RegisterViewKind(int32_t kind, ViewMaker maker);
bool IsViewKindRegistered(int32_t kind);
CView* MakeView(int32_t kind, wxWindow* parent, wxWindowID id);
// Registers every view the program has; the application defines it (src/ProgramViews.cpp), as only it
// knows the views of every subsystem.
void RegisterProgramViews();
