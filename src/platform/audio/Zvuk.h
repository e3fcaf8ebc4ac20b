#pragma once

// The program's sound on SDL2_mixer: one device for the run, a MIDI sequence played once with an end
// notification, and a short sound played from memory. Nothing here shows anything: a failure is a
// result the caller reads and may ignore.

#include <wx/event.h>
#include <wx/string.h>
#include <wx/weakref.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct _Mix_Music;
struct Mix_Chunk;

// What an audio call did: `ok`, or the reason it failed.
struct VysledekZvuku {
    bool ok = true;
    std::string chyba;

    static VysledekZvuku Chyba(std::string text) { return {false, std::move(text)}; }
    explicit operator bool() const { return ok; }
};

// Sent to the window that started a sequence when the sequence has played to its end. It always
// arrives on the interface thread, and never after the sequence was stopped or closed.
wxDECLARE_EVENT(EVT_KONEC_HUDBY, wxCommandEvent);

// Opens the sound device on first use and keeps it for the run; later calls give the first result.
// The General MIDI sound font installed with the program is chosen for MIDI.
VysledekZvuku OtevriZvukoveZarizeni();

// One MIDI sequence (the sequencer commands open, play notify, stop, close). Only one sequence plays
// at a time: playing one stops any other without an end notification.
class CMidiSekvence {
public:
    CMidiSekvence() = default;
    ~CMidiSekvence();
    CMidiSekvence(const CMidiSekvence&) = delete;
    CMidiSekvence& operator=(const CMidiSekvence&) = delete;

    VysledekZvuku Otevri(const wxString& strSoubor);
    // Plays the open sequence once from the start; `pOkno` gets EVT_KONEC_HUDBY at its end.
    VysledekZvuku Hraj(wxEvtHandler* pOkno);
    // Stops playing; announces no end. Nothing when it does not play.
    void Zastav();
    // Stops and frees the sequence; nothing when none is open.
    void Zavri();

    bool JeOtevrena() const { return m_pHudba != nullptr; }
    bool Hraje() const;

    // Sequences open in the whole program.
    static int PocetOtevrenych();

private:
    friend void DorucKonecHudby(uint64_t nHrani);
    struct Uvolneni {
        void operator()(_Mix_Music* p) const;
    };
    std::unique_ptr<_Mix_Music, Uvolneni> m_pHudba;
    wxWeakRef<wxEvtHandler> m_pOkno;
    uint64_t m_nHrani = 0;  // this sequence's play number while it plays, else 0
};

// A sound file held in memory (a WAV), played asynchronously on its own channel; a new play replaces
// the one still sounding.
class CZvukZPameti {
public:
    CZvukZPameti() = default;
    ~CZvukZPameti();
    CZvukZPameti(const CZvukZPameti&) = delete;
    CZvukZPameti& operator=(const CZvukZPameti&) = delete;

    // Decodes the file's bytes (the device must open); a buffer that is no sound leaves it empty.
    VysledekZvuku Nastav(const std::vector<uint8_t>& data);
    VysledekZvuku Hraj();
    void Zastav();
    // Stops and frees the sound; nothing when there is none.
    void Uvolni();
    bool JeNacten() const { return m_pZvuk != nullptr; }

private:
    Mix_Chunk* m_pZvuk = nullptr;
};

// The mixer library's name and version as built, for the about box.
std::string VerzeZvukoveKnihovny();
