#pragma once

// Deadlines for tests, so that a fault that makes a test wait fails it with a message instead of hanging
// the run until ctest's timeout kills a whole shard without naming the test.

#include <chrono>
#include <cstdio>
#include <string>

// A point in time some way ahead.
class Deadline {
public:
    explicit Deadline(std::chrono::milliseconds after) : m_end(std::chrono::steady_clock::now() + after) {}
    bool Passed() const { return std::chrono::steady_clock::now() >= m_end; }
    // What is left, at least zero.
    std::chrono::milliseconds Left() const;

private:
    std::chrono::steady_clock::time_point m_end;
};

// How long a wait in a test may last before the test fails.
constexpr std::chrono::seconds kWaitDeadline{30};

// Reads the pipe to its end into `out`; false when it did not end within the deadline.
bool ReadPipe(FILE* pipe, std::string& out, std::chrono::milliseconds deadline = kWaitDeadline);

// Installs the listener that ends the process, naming the test, when one test runs longer than
// STV_TEST_DEADLINE seconds (default 300): a hang then names its test instead of timing out the shard.
void InstallTestDeadline();
