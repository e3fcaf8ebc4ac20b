#include "GuiTestApp.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include <clocale>

void FailOnWxAsserts() {
    // A failed wx assertion would open a dialog and hang the test; make it a test failure instead.
    wxSetAssertHandler(
        [](const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg) {
            ADD_FAILURE_AT(file.utf8_str().data(), line)
                << "wx assertion " << cond.utf8_str().data() << " in " << func.utf8_str().data() << ": "
                << msg.utf8_str().data();
        });
}

int RunGuiTests(int argc, char** argv) {
    if (!wxEntryStart(argc, argv)) return 2;
    // As the program does at its start: UTF-8 characters, the rest of the locale "C".
    std::setlocale(LC_CTYPE, "C.UTF-8");
    FailOnWxAsserts();
    int rc;
    {
        // An event loop must exist for CallAfter and modal dialogs to behave as in the program.
        wxEventLoop loop;
        wxEventLoopActivator activate(&loop);
        rc = RUN_ALL_TESTS();
    }
    wxEntryCleanup();
    return rc;
}

void PumpEvents() {
    for (int i = 0; i < 5; ++i) {
        if (wxTheApp) wxTheApp->ProcessPendingEvents();
        wxEventLoopBase* loop = wxEventLoopBase::GetActive();
        if (loop)
            while (loop->Pending()) loop->Dispatch();
        if (wxTheApp) wxTheApp->ProcessIdle();
    }
}
