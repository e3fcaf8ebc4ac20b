#pragma once

#include <wx/event.h>
#include <wx/string.h>

#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>

#include "backup/SpojeniVlakna.h"

// The messages between a full backup or restore worker and its dialog. The results and the progress are
// queued; a question waits in the worker until the dialog has answered it.
constexpr int WM_ZALOHA_HOTOVO = 0x400 + 1102;     // the run ended complete
constexpr int WM_ZALOHA_PRERUSENA = 0x400 + 1103;  // the run was cancelled
constexpr int WM_ZALOHA_CHYBA = 0x400 + 1104;      // the run failed; wParam the error code
constexpr int WM_ZALOHA_POKROK = 0x400 + 1105;     // wParam the total, lParam the bytes done
constexpr int WM_ZALOHA_DOTAZ = 0x400 + 1106;      // a question of the worker

// A question of a worker: the dialog shows it and sets the button pressed.
struct DotazVlakna {
    wxString text;
    int kind = 0;
    unsigned flags = 0;
    std::promise<int> odpoved;
};

class ZalohaEvent : public wxEvent {
public:
    ZalohaEvent(wxEventType typ, int nZprava, uint32_t wParam = 0, uint32_t lParam = 0);
    wxEvent* Clone() const override { return new ZalohaEvent(*this); }

    int m_nZprava;
    uint32_t m_wParam;
    uint32_t m_lParam;
    std::shared_ptr<DotazVlakna> m_pDotaz;  // WM_ZALOHA_DOTAZ only
};

wxDECLARE_EVENT(EVT_ZALOHA_HOTOVO, ZalohaEvent);
wxDECLARE_EVENT(EVT_ZALOHA_PRERUSENA, ZalohaEvent);
wxDECLARE_EVENT(EVT_ZALOHA_CHYBA, ZalohaEvent);
wxDECLARE_EVENT(EVT_ZALOHA_POKROK, ZalohaEvent);
wxDECLARE_EVENT(EVT_ZALOHA_DOTAZ, ZalohaEvent);

// The worker's way to its dialog. The dialog disconnects it before it goes, so that a worker still
// running never reaches a window that is gone: its questions are then answered "no" / cancel and its
// messages dropped.
class CSchrankaZalohy {
public:
    explicit CSchrankaZalohy(wxEvtHandler* pDialog) : m_pDialog(pDialog) {}

    void Odpoj();
    // Queues one of the three results (with the error code for WM_ZALOHA_CHYBA).
    void Vysledek(int nZprava, uint32_t nKod = 0);
    void Pokrok(uint32_t celkem, uint32_t hotovo);
    // Asks the dialog and waits for the answer.
    int Dotaz(const wxString& text, int kind, unsigned flags);

    // The copying's view of this box and of the cancel flag.
    SpojeniVlakna Spojeni(const std::atomic<bool>* pPrerusit);

private:
    std::mutex m_zamek;
    wxEvtHandler* m_pDialog;
};
