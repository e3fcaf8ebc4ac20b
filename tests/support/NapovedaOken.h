#pragma once

// The help page F1 shows in each window of a test program, as one table: a row opens its window as
// the program would, asks for help where its user would (a key in a field, or the toolkit's help
// request), and closes it.

#include <gtest/gtest.h>
#include <wx/event.h>

#include <functional>
#include <span>
#include <vector>

#include "DialogDriver.h"
#include "platform/help/Help.h"

struct NapovedaOkna {
    const char* okno;          // named in a failure
    std::function<void()> f1;  // opens the window, asks for its help once and closes it
    int nKontext;              // the help page the user must see
};

// Every window asks for its own page, once, and opens no viewer.
inline void OverNapovedu(std::span<const NapovedaOkna> okna) {
    for (const NapovedaOkna& o : okna) {
        RecordedHelp help;
        o.f1();
        EXPECT_EQ(help.Contexts(), std::vector<int>{o.nKontext}) << o.okno;
    }
}

// F1 pressed in the control with this id.
inline void StiskniF1(wxWindow* okno, int nId) {
    driver::PressKey(driver::Control<wxWindow>(okno, nId), WXK_F1);
}

// The toolkit's help request for a window, as it comes for F1 where no key handler takes it.
inline void PozadejNapovedu(wxWindow* kde) {
    wxHelpEvent event(wxEVT_HELP, kde->GetId());
    event.SetEventObject(kde);
    kde->GetEventHandler()->ProcessEvent(event);
}
