#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/string.h>

#include "GuiTestApp.h"

void FailOnWxAsserts() {
    // A failed wx assertion would open a dialog and hang the test; make it a test failure instead.
    wxSetAssertHandler(
        [](const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg) {
            ADD_FAILURE_AT(file.utf8_str().data(), line)
                << "wx assertion " << cond.utf8_str().data() << " in " << func.utf8_str().data() << ": "
                << msg.utf8_str().data();
        });
}
