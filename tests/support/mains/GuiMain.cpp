// Test programs for controls: a plain wx application on the (virtual) display.
#include <gtest/gtest.h>
#include <wx/app.h>

#include "GuiTestApp.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    wxApp::SetInstance(new wxApp);
    return RunGuiTests(argc, argv);
}
