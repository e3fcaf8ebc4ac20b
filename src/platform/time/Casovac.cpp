/*
 * Runs each timer on the toolkit's wxTimer or on a hand-moved clock, chosen afresh at every Start.
 * A timer on the clock stands in the clock's list and points back to it; Start, Stop and both
 * destructors keep the two sides in step, and Posun delivers due ticks from that list.
 */
#include "platform/time/Casovac.h"

#include <algorithm>
#include <cassert>

namespace {

CRucniHodiny* g_pHodiny = nullptr;

}  // namespace

CCasovac::CCasovac(wxEvtHandler* pVlastnik, int nId) : m_timer(pVlastnik, nId) {}

CCasovac::~CCasovac() {
    Stop();
}

void CCasovac::Start(int nMs) {
    assert(nMs > 0);
    Stop();
    m_nPerioda = nMs;
    if (CRucniHodiny* hodiny = CRucniHodiny::Aktivni()) {
        m_pHodiny = hodiny;
        m_nDalsi = hodiny->m_nTed + m_nPerioda;
        hodiny->m_casovace.push_back(this);
        return;
    }
    m_timer.Start(nMs);
}

void CCasovac::Stop() {
    if (m_pHodiny) {
        std::vector<CCasovac*>& casovace = m_pHodiny->m_casovace;
        casovace.erase(std::remove(casovace.begin(), casovace.end(), this), casovace.end());
        m_pHodiny = nullptr;
        return;
    }
    m_timer.Stop();
}

bool CCasovac::IsRunning() const {
    return m_pHodiny != nullptr || m_timer.IsRunning();
}

CRucniHodiny::CRucniHodiny() {
    assert(!g_pHodiny);
    g_pHodiny = this;
}

CRucniHodiny::~CRucniHodiny() {
    // Timers may outlive the clock; a pointer left set would lead their next Stop into a destroyed
    // list.
    for (CCasovac* casovac : m_casovace) casovac->m_pHodiny = nullptr;
    g_pHodiny = nullptr;
}

CRucniHodiny* CRucniHodiny::Aktivni() {
    return g_pHodiny;
}

// A 40 ms timer started at 0 and moved on by 100 ticks at 40 and 80; the clock ends at 100, the
// next tick due at 120.
void CRucniHodiny::Posun(std::chrono::milliseconds doba) {
    const int64_t nCil = m_nTed + doba.count();
    while (true) {
        // Looked for afresh after every tick: the handler may have changed the timers.
        CCasovac* pristi = nullptr;
        for (CCasovac* casovac : m_casovace)
            if (casovac->m_nDalsi <= nCil && (!pristi || casovac->m_nDalsi < pristi->m_nDalsi))
                pristi = casovac;
        if (!pristi) break;
        m_nTed = std::max(m_nTed, pristi->m_nDalsi);
        // Set before the event: a handler that restarts the timer keeps its new due time, and one
        // that destroys it leaves nothing to update.
        pristi->m_nDalsi += pristi->m_nPerioda;
        // What the toolkit's timer does when it fires: the owner gets the event.
        pristi->m_timer.Notify();
    }
    m_nTed = std::max(m_nTed, nCil);
}
