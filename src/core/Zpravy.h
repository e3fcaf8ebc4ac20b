#pragma once

#include <wx/event.h>

// After a move dialog has rewritten assets it tells the shown view what moved; the entry view hands it
// to its active page. The result travels back in the event.
constexpr int WM_MAJETEK_PRESUNUT = 0x400 + 1101;
constexpr int PRESUN_SKUPIN = 1;
constexpr int PRESUN_MISTNOSTI = 2;
constexpr int PRESUN_ODPOVEDNOSTI = 3;

class MajetekPresunutEvent : public wxEvent {
public:
    MajetekPresunutEvent(int nDruh = 0, long lParam = 0);
    wxEvent* Clone() const override { return new MajetekPresunutEvent(*this); }

    int m_nDruh;  // PRESUN_SKUPIN, PRESUN_MISTNOSTI or PRESUN_ODPOVEDNOSTI
    long m_lParam;
    long m_lVysledek = 0;
};

wxDECLARE_EVENT(EVT_MAJETEK_PRESUNUT, MajetekPresunutEvent);

// Sends the notice synchronously to a window and returns its result.
long PosliMajetekPresunut(wxWindow* pOkno, int nDruh, long lParam = 0);
