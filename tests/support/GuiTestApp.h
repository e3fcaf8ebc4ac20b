#pragma once

// Starts wx on the display for an application object already set with wxApp::SetInstance, runs every
// test and shuts wx down again.
int RunGuiTests(int argc, char** argv);

// Turns failed wx assertions into test failures.
void FailOnWxAsserts();

// Lets pending events (CallAfter, queued events, idle handlers) run, as the main loop would.
void PumpEvents();
