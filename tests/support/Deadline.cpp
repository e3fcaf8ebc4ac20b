/*
 * Bounds how long a test may wait, in two ways. ReadPipe measures one wait against a Deadline on
 * the steady clock and reports a timeout to its caller. InstallTestDeadline adds a gtest listener
 * that sets an end time as a test starts, while a detached thread polls that shared state under
 * its mutex and ends the process once the time has passed.
 */
#include "Deadline.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

std::chrono::milliseconds Deadline::Left() const {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(m_end - std::chrono::steady_clock::now());
    // A passed deadline gives 0 and not a negative count, because poll() in ReadPipe would take a
    // negative timeout as a wait without end.
    return left.count() > 0 ? left : std::chrono::milliseconds(0);
}

bool ReadPipe(FILE* pipe, std::string& out, std::chrono::milliseconds deadline) {
    const Deadline end(deadline);
    const int fd = fileno(pipe);
    char buf[4096];
    while (true) {
        pollfd p{fd, POLLIN, 0};
        // The time left is worked out again on each pass, so neither signals nor a writer that
        // trickles bytes can stretch the whole wait: 10 s into a 30 s deadline, poll gets about
        // 20000 ms.
        const int ready = poll(&p, 1, static_cast<int>(end.Left().count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return true;
        out.append(buf, static_cast<size_t>(n));
    }
}

namespace {

// One thread watches the running test; it outlives every test, so it is never joined. What it reads is
// shared with it, so that gtest deleting the listener at the end of the process leaves it nothing
// freed to read.
class TestWatchdog : public ::testing::EmptyTestEventListener {
public:
    explicit TestWatchdog(std::chrono::seconds limit) : m_state(std::make_shared<State>(limit)) {
        std::thread([state = m_state] { Watch(*state); }).detach();
    }

    void OnTestStart(const ::testing::TestInfo& info) override {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->name = std::string(info.test_suite_name()) + "." + info.name();
        m_state->end = std::chrono::steady_clock::now() + m_state->limit;
        m_state->running = true;
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->running = false;
    }

private:
    struct State {
        explicit State(std::chrono::seconds l) : limit(l) {}
        const std::chrono::seconds limit;
        std::mutex mutex;
        std::string name;
        std::chrono::steady_clock::time_point end;
        bool running = false;
    };

    static void Watch(State& s) {
        while (true) {
            // The sleep comes before the lock, so OnTestStart and OnTestEnd are not held up by it.
            // A test can overrun its limit by about a second before it is noticed.
            std::this_thread::sleep_for(std::chrono::seconds(1));
            std::lock_guard<std::mutex> lock(s.mutex);
            if (s.running && std::chrono::steady_clock::now() >= s.end) {
                std::fprintf(stderr, "\n[ DEADLINE ] %s ran longer than %lld s and was stopped\n",
                             s.name.c_str(), static_cast<long long>(s.limit.count()));
                std::fflush(stderr);
                // _Exit runs no destructors or atexit handlers, which might block on something the
                // hung test still holds.
                std::_Exit(3);
            }
        }
    }

    std::shared_ptr<State> m_state;
};

}  // namespace

void InstallTestDeadline() {
    long seconds = 300;
    if (const char* env = std::getenv("STV_TEST_DEADLINE")) seconds = std::atol(env);
    // atol gives 0 for text that is not a number, so such a value, like 0 itself, leaves the tests
    // without a limit.
    if (seconds <= 0) return;
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestWatchdog(std::chrono::seconds(seconds)));
}
