#pragma once

// The program's main frame for the window tests of the program, as it starts: shown, with the entry view
// active and filling it. The views must have been registered (RegisterProgramViews).

#include <gtest/gtest.h>

#include "GuiTestApp.h"
#include "core/MainFrame.h"
#include "core/Resource.h"
#include "core/View.h"

template <class Pohled>
void OtevriHlavniOkno(CMainFrame*& frame, Pohled*& zadavani) {
    frame = new CMainFrame;
    ASSERT_TRUE(frame->Create(wxSize(1024, 768)));
    zadavani = static_cast<Pohled*>(Registr().VytvorPohled(VIEW_ZADAVANI, frame, ID_PRVNI_PANEL));
    frame->SetActiveView(zadavani);
    zadavani->SetSize(frame->GetClientSize());
    frame->Show();
    PumpEvents();
}
