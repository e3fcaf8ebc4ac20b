#include "GuiTestApp.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/toplevel.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <clocale>
#include <string>
#include <vector>

#include "Deadline.h"
#include "platform/controls/Lokalizace.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/help/Help.h"

namespace {

// Many tests share one process and one display, so each must leave the toolkit as it found it. After
// every test this puts back what a test may leave behind, and fails the test that left it: windows,
// hooks, the wait cursor, the mouse capture. What the program's own start-up and frame set for the run
// (the language, the update-UI mode) is put back silently.
class CleanToolkit : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        FailOnWxAsserts();
        m_locale = std::setlocale(LC_ALL, nullptr);
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        PumpEvents();
        // The help viewer is the program's own frame for the run; the next test opens it afresh.
        CHelp::Get().Close();
        if (CHelp::Get().SetHook(nullptr)) ADD_FAILURE() << "the help hook was left set";
        if (SetQVMessageBoxHook(nullptr)) ADD_FAILURE() << "the message-box hook was left set";
        PumpEvents();

        std::vector<wxWindow*> left;
        for (wxWindow* w : wxTopLevelWindows)
            if (!w->IsBeingDeleted()) left.push_back(w);
        for (wxWindow* w : left) {
            auto* top = dynamic_cast<wxTopLevelWindow*>(w);
            ADD_FAILURE() << "a window was left open: " << w->GetClassInfo()->GetClassName() << " \""
                          << (top ? top->GetTitle() : w->GetLabel()).utf8_str().data() << "\"";
            w->Destroy();
        }
        if (!left.empty()) PumpEvents();

        if (wxWindow* capture = wxWindow::GetCapture()) {
            ADD_FAILURE() << "the mouse was left captured";
            while (wxWindow::GetCapture() == capture) capture->ReleaseMouse();
        }
        if (wxIsBusy()) {
            ADD_FAILURE() << "the wait cursor was left on";
            while (wxIsBusy()) wxEndBusyCursor();
        }
        wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_ALL);
        wxUpdateUIEvent::SetUpdateInterval(0);
        wxIdleEvent::SetMode(wxIDLE_PROCESS_ALL);
        wxTheApp->SetTopWindow(nullptr);
        // Every test runs under the program's own language set-up; one that changed it puts it back.
        std::setlocale(LC_ALL, m_locale.c_str());
        if (!wxTranslations::Get()) NastavLokalizaci();
    }

private:
    std::string m_locale;
};

// Failures found after a test must be recorded before the printer reports the test; gtest calls the
// end of a test on its listeners in reverse order, so the checker goes behind the printer.
void InstallCleanToolkit() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new CleanToolkit);
}

}  // namespace

int RunGuiTests(int argc, char** argv) {
    if (!wxEntryStart(argc, argv)) return 2;
    // As the program does at its start, so that a test sees the texts and buttons a user sees.
    NastavLokalizaci();
    FailOnWxAsserts();
    InstallCleanToolkit();
    InstallTestDeadline();
    int rc;
    {
        // An event loop must exist for CallAfter and modal dialogs to behave as in the program.
        wxEventLoop loop;
        wxEventLoopActivator activate(&loop);
        rc = RUN_ALL_TESTS();
    }
    CHelp::Get().Close();
    wxEntryCleanup();
    return rc;
}

void PumpEvents() {
    // Events that keep coming would hold the test here for good. (A handler that queues itself again
    // through CallAfter keeps wx's own pending-event loop going; the test's deadline names that one.)
    const Deadline end(kWaitDeadline);
    for (int i = 0; i < 5; ++i) {
        if (wxTheApp) wxTheApp->ProcessPendingEvents();
        wxEventLoopBase* loop = wxEventLoopBase::GetActive();
        if (loop)
            while (loop->Pending() && !end.Passed()) loop->Dispatch();
        if (wxTheApp) wxTheApp->ProcessIdle();
        if (end.Passed()) {
            ADD_FAILURE() << "events kept coming for " << kWaitDeadline.count() << " s";
            return;
        }
    }
}

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline) {
    const Deadline end(deadline);
    while (true) {
        PumpEvents();
        if (done()) return true;
        if (end.Passed()) {
            ADD_FAILURE() << "what the test waited for did not happen within " << deadline.count() << " ms";
            return false;
        }
        wxMilliSleep(5);
    }
}
