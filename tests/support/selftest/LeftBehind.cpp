// Each case but the last leaves something behind that would break the next test in the process; the
// checker after every test must fail each of them and put the toolkit back, so the last one passes.
// ctest reads the output (tests/CMakeLists.txt).

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/toplevel.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <clocale>

#include "GuiTestApp.h"
#include "platform/controls/Lokalizace.h"
#include "platform/controls/QVMessageBox.h"

TEST(LeftBehind, AFrameShown) {
    (new wxFrame(nullptr, wxID_ANY, "Zbytek"))->Show();
}

TEST(LeftBehind, ADialogNeverShown) {
    new wxDialog(nullptr, wxID_ANY, "Skryty");
}

TEST(LeftBehind, TheWaitCursor) {
    wxBeginBusyCursor();
}

TEST(LeftBehind, TheMessageBoxHook) {
    SetQVMessageBoxHook([](const QVMessageBoxCall&) { return 1; });
}

// Not a fault: a test that drops the program's language set-up, which the next test gets back.
TEST(LeftBehind, TheLanguageSetUp) {
    wxTranslations::Set(nullptr);
    std::setlocale(LC_MESSAGES, "C");
}

TEST(LeftBehind, TheNextTestFindsItAllPutBack) {
    EXPECT_TRUE(wxTranslations::Get());
    EXPECT_STREQ(std::setlocale(LC_MESSAGES, nullptr), "cs_CZ.UTF-8");
    EXPECT_TRUE(wxTopLevelWindows.empty());
    EXPECT_FALSE(wxIsBusy());
    EXPECT_FALSE(SetQVMessageBoxHook(nullptr));
}

TEST(Waits, PumpUntilSeesAQueuedEventAndGivesUpOnWhatNeverComes) {
    bool ran = false;
    wxTheApp->CallAfter([&ran] { ran = true; });
    EXPECT_TRUE(PumpUntil([&ran] { return ran; }));
    EXPECT_NONFATAL_FAILURE(PumpUntil([] { return false; }, std::chrono::milliseconds(50)), "did not happen");
}
