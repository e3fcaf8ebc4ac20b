/*
 * Checks that the wx application object exists while the tests run.
 */
#include <gtest/gtest.h>

#include "core/Stavarn2App.h"

TEST(Smoke, ApplicationObjectExists) {
    EXPECT_NE(wxTheApp, nullptr);
}
