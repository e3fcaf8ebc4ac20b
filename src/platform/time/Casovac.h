#pragma once

// The program's timers. A CCasovac ticks its owner with wxEVT_TIMER and its id every period, as a
// wxTimer does, and in the running program it is one. While a CRucniHodiny exists, the timers started
// meanwhile run on that clock instead: time stands still until its owner moves it on, and each timer
// due on the way ticks then, in the order of its due times. That lets a test step a game or an
// animation by exact ticks, and show that a stopped timer stays stopped, without waiting.

#include <wx/timer.h>

#include <chrono>
#include <cstdint>
#include <vector>

class CRucniHodiny;

class CCasovac {
public:
    CCasovac(wxEvtHandler* pVlastnik, int nId);
    ~CCasovac();
    CCasovac(const CCasovac&) = delete;
    CCasovac& operator=(const CCasovac&) = delete;

    // Ticks every `nMs` milliseconds (more than 0) from now until stopped; a running timer starts its
    // period afresh.
    void Start(int nMs);
    // No tick comes after it; nothing when the timer does not run.
    void Stop();
    bool IsRunning() const;
    // A tick's event, for a caller that runs a step at once itself.
    wxTimerEvent Udalost() { return wxTimerEvent(m_timer); }

private:
    friend class CRucniHodiny;
    wxTimer m_timer;
    CRucniHodiny* m_pHodiny = nullptr;  // the hand-moved clock it runs on, while it runs on one
    int64_t m_nPerioda = 0;
    int64_t m_nDalsi = 0;  // the clock's time of the next tick
};

// A clock that moves only when told. One at a time; its timers stop when it goes.
class CRucniHodiny {
public:
    CRucniHodiny();
    ~CRucniHodiny();
    CRucniHodiny(const CRucniHodiny&) = delete;
    CRucniHodiny& operator=(const CRucniHodiny&) = delete;

    // Moves time on by `doba`: every tick due on the way is delivered, each when its time comes (a
    // handler may stop, start or destroy timers, its own too).
    void Posun(std::chrono::milliseconds doba);

    // The clock new timers run on; none in the running program.
    static CRucniHodiny* Aktivni();

private:
    friend class CCasovac;
    int64_t m_nTed = 0;
    std::vector<CCasovac*> m_casovace;  // the running ones, in the order they were started
};
