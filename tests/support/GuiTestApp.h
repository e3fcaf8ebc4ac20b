#pragma once

#include <chrono>
#include <functional>

// Starts wx on the display for an application object already set with wxApp::SetInstance, runs every
// test and shuts wx down again. After each test the toolkit is put back as it was (windows, hooks, the
// wait cursor), failing the test that left something behind.
int RunGuiTests(int argc, char** argv);

// Turns failed wx assertions into test failures (every test program).
void FailOnWxAsserts();

// Lets pending events (CallAfter, queued events, idle handlers) run, as the main loop would; fails the
// test when events keep coming past kWaitDeadline. Window test programs only.
void PumpEvents();

// Pumps events until `done` holds (a dialog has opened, a timer has fired); fails the test and returns
// false when it does not hold within the deadline.
bool PumpUntil(const std::function<bool()>& done,
               std::chrono::milliseconds deadline = std::chrono::seconds(30));
