#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "data/VymenaSouboru.h"

// Another copy of the program in its restore: a child process that holds the swap's lock until it is told
// to let go, or is killed.
class DrzitelZamku {
public:
    explicit DrzitelZamku(const wxString& strAdresar) {
        int drzi[2], pust[2];
        EXPECT_EQ(::pipe(drzi), 0);
        EXPECT_EQ(::pipe(pust), 0);
        fflush(nullptr);
        m_pid = fork();
        if (m_pid == 0) {
            ::close(drzi[0]);
            ::close(pust[1]);
            ZamekVymeny zamek(strAdresar);
            const char c = zamek.Drzeny() ? '1' : '0';
            if (::write(drzi[1], &c, 1) != 1) _exit(1);
            char x;
            // Returns when the parent writes or closes its end.
            if (::read(pust[0], &x, 1) < 0) _exit(1);
            zamek.Uvolni();
            _exit(0);
        }
        ::close(drzi[1]);
        ::close(pust[0]);
        m_pust = pust[1];
        char c = 0;
        EXPECT_EQ(::read(drzi[0], &c, 1), 1);
        ::close(drzi[0]);
        m_bDrzi = c == '1';
    }
    ~DrzitelZamku() { Pust(); }
    bool Drzi() const { return m_bDrzi; }
    void Pust() {
        if (m_pust < 0) return;
        ::close(m_pust);
        m_pust = -1;
        Cekej();
    }
    void Zabij() {
        ::kill(m_pid, SIGKILL);
        Cekej();
        ::close(m_pust);
        m_pust = -1;
    }

private:
    void Cekej() {
        int status = 0;
        EXPECT_EQ(waitpid(m_pid, &status, 0), m_pid);
    }
    pid_t m_pid = -1;
    int m_pust = -1;
    bool m_bDrzi = false;
};
