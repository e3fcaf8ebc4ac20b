#pragma once

#include <wx/app.h>
#include <wx/utils.h>

// The wait cursor for the length of a database or file action; nothing when no display is up, so the
// same code serves the logic tests.
class CWaitCursor {
public:
    CWaitCursor() : m_bAktivni(wxTheApp && wxTheApp->IsGUI()) {
        if (m_bAktivni) wxBeginBusyCursor();
    }
    ~CWaitCursor() {
        if (m_bAktivni) wxEndBusyCursor();
    }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    bool m_bAktivni;
};

// Runs an action of the logic, which shows nothing itself, with the wait cursor shown; its result.
template <class Akce>
auto SCekanim(Akce akce) {
    CWaitCursor wait;
    return akce();
}
