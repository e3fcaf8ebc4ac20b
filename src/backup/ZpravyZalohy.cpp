/*
 * Carries a worker's results, progress and questions to its dialog as queued events. Each send
 * tests m_pDialog under m_zamek, so once Odpoj has returned nothing more is queued to that dialog.
 * Results and progress do not wait, while Dotaz blocks the worker on a future. The callbacks made
 * by Spojeni hold this, so the box must outlive whoever uses them.
 */
#include "backup/ZpravyZalohy.h"

#include "platform/controls/QVMessageBox.h"

wxDEFINE_EVENT(EVT_ZALOHA_HOTOVO, ZalohaEvent);
wxDEFINE_EVENT(EVT_ZALOHA_PRERUSENA, ZalohaEvent);
wxDEFINE_EVENT(EVT_ZALOHA_CHYBA, ZalohaEvent);
wxDEFINE_EVENT(EVT_ZALOHA_POKROK, ZalohaEvent);
wxDEFINE_EVENT(EVT_ZALOHA_DOTAZ, ZalohaEvent);

ZalohaEvent::ZalohaEvent(wxEventType typ, int nZprava, uint32_t wParam, uint32_t lParam)
    : wxEvent(0, typ), m_nZprava(nZprava), m_wParam(wParam), m_lParam(lParam) {}

namespace {

wxEventType TypZpravy(int nZprava) {
    switch (nZprava) {
        case WM_ZALOHA_HOTOVO:
            return EVT_ZALOHA_HOTOVO;
        case WM_ZALOHA_PRERUSENA:
            return EVT_ZALOHA_PRERUSENA;
        case WM_ZALOHA_CHYBA:
            return EVT_ZALOHA_CHYBA;
        case WM_ZALOHA_POKROK:
            return EVT_ZALOHA_POKROK;
        default:
            return EVT_ZALOHA_DOTAZ;
    }
}

}  // namespace

void CSchrankaZalohy::Odpoj() {
    std::lock_guard<std::mutex> zamek(m_zamek);
    m_pDialog = nullptr;
}

void CSchrankaZalohy::Vysledek(int nZprava, uint32_t nKod) {
    std::lock_guard<std::mutex> zamek(m_zamek);
    // wxQueueEvent may be called from a worker thread and takes over the event, so nothing is
    // deleted here.
    if (m_pDialog) wxQueueEvent(m_pDialog, new ZalohaEvent(TypZpravy(nZprava), nZprava, nKod));
}

void CSchrankaZalohy::Pokrok(uint32_t celkem, uint32_t hotovo) {
    std::lock_guard<std::mutex> zamek(m_zamek);
    if (m_pDialog)
        wxQueueEvent(m_pDialog, new ZalohaEvent(EVT_ZALOHA_POKROK, WM_ZALOHA_POKROK, celkem, hotovo));
}

int CSchrankaZalohy::Dotaz(const wxString& text, int kind, unsigned flags) {
    const int odmitnuti = flags == QVMB_OKCANCEL ? QVMB_IDCANCEL : QVMB_IDNO;
    auto dotaz = std::make_shared<DotazVlakna>();
    // Clone makes a deep copy, so the two threads share no string data.
    dotaz->text = text.Clone();
    dotaz->kind = kind;
    dotaz->flags = flags;
    // The future must be taken now, because the question is moved into the event below.
    std::future<int> odpoved = dotaz->odpoved.get_future();
    {
        // The lock covers only the queueing. Held during the wait, it would block the dialog in
        // Odpoj while the worker waits for that same dialog.
        std::lock_guard<std::mutex> zamek(m_zamek);
        if (!m_pDialog) return odmitnuti;
        auto* event = new ZalohaEvent(EVT_ZALOHA_DOTAZ, WM_ZALOHA_DOTAZ);
        // The worker keeps no reference of its own. When the last event holding the question is
        // destroyed unanswered, the promise breaks and the wait ends with an exception.
        event->m_pDotaz = std::move(dotaz);
        wxQueueEvent(m_pDialog, event);
    }
    try {
        return odpoved.get();
    } catch (const std::future_error&) {
        // The dialog went without answering.
        return odmitnuti;
    }
}

SpojeniVlakna CSchrankaZalohy::Spojeni(const std::atomic<bool>* pPrerusit) {
    SpojeniVlakna s;
    s.pPrerusit = pPrerusit;
    s.pokrok = [this](uint32_t celkem, uint32_t hotovo) { Pokrok(celkem, hotovo); };
    s.dotaz = [this](const wxString& text, int kind, unsigned flags) { return Dotaz(text, kind, flags); };
    return s;
}
