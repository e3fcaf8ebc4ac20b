#pragma once

#include <sys/resource.h>

#include <csignal>

// Makes every write past `bytes` fail (EFBIG) for the life of the object: a disk that is full, for any
// user, root included. The signal such a write raises is ignored meanwhile, unless `ignoreSignal` is
// false: then it is left as the program set it, and a program that did not ignore it is killed.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes, bool ignoreSignal = true) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = ignoreSignal ? std::signal(SIGXFSZ, SIG_IGN) : std::signal(SIGXFSZ, SIG_DFL);
        if (!ignoreSignal) std::signal(SIGXFSZ, m_oldHandler);
        rlimit lim = m_old;
        lim.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = SIG_DFL;
};
