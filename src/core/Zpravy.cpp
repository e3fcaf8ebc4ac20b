/*
 * Sends the move notice through a window's event handlers and hands their answer back to the
 * sender; with no window the answer is 0.
 */
#include "core/Zpravy.h"

#include <wx/window.h>

wxDEFINE_EVENT(EVT_MAJETEK_PRESUNUT, MajetekPresunutEvent);

MajetekPresunutEvent::MajetekPresunutEvent(int nDruh, long lParam)
    : wxEvent(0, EVT_MAJETEK_PRESUNUT), m_nDruh(nDruh), m_lParam(lParam) {}

long PosliMajetekPresunut(wxWindow* pOkno, int nDruh, long lParam) {
    if (!pOkno) return 0;
    MajetekPresunutEvent event(nDruh, lParam);
    event.SetEventObject(pOkno);
    // ProcessEvent returns after the handlers have run, so the event can live on the stack.
    pOkno->GetEventHandler()->ProcessEvent(event);
    return event.m_lVysledek;
}
