// Test programs that need no display: wx base only.
#include <gtest/gtest.h>
#include <wx/init.h>

#include <clocale>

#include "Deadline.h"
#include "GuiTestApp.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Narrow literals are UTF-8, as under the program's own locale set-up.
    std::setlocale(LC_ALL, "C.UTF-8");
    wxInitializer wx;
    if (!wx.IsOk()) return 2;
    FailOnWxAsserts();
    InstallTestDeadline();
    return RUN_ALL_TESTS();
}
