// Test programs for the program's own windows: its application object is created but not started, so
// each test sets up only what it needs.
#include <gtest/gtest.h>

#include "GuiTestApp.h"
#include "core/Registr.h"
#include "core/Stavarn2App.h"

wxIMPLEMENT_APP_NO_MAIN(CStavarn2App);

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    // As the program's main() does.
    RegisterProgramViews();
    wxApp::SetInstance(new CStavarn2App);
    return RunGuiTests(argc, argv);
}
