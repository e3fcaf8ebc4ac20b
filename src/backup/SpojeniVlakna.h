#pragma once

#include <wx/string.h>

#include <atomic>
#include <cstdint>
#include <functional>

// What the copying of a backup or restore needs of whoever runs it: the cancel flag it reads around
// every block, where the progress goes, and who answers its questions (kind and button set of
// QVMessageBox; the answer is the button pressed).
struct SpojeniVlakna {
    const std::atomic<bool>* pPrerusit = nullptr;
    std::function<void(uint32_t celkem, uint32_t hotovo)> pokrok;
    std::function<int(const wxString& text, int kind, unsigned flags)> dotaz;

    bool Preruseno() const { return pPrerusit && pPrerusit->load(); }
    void Pokrok(uint32_t celkem, uint32_t hotovo) const {
        if (pokrok) pokrok(celkem, hotovo);
    }
    int Dotaz(const wxString& text, int kind, unsigned flags) const {
        return dotaz ? dotaz(text, kind, flags) : 1;
    }
};
