#include "platform/audio/Zvuk.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <wx/app.h>

#include <atomic>
#include <cstring>
#include <filesystem>

wxDEFINE_EVENT(EVT_KONEC_HUDBY, wxCommandEvent);

void DorucKonecHudby(uint64_t nHrani);

namespace {

// The eat sound and the like keep to one channel, so that a new one cuts the last short.
constexpr int kKanal = 0;

// The number of the play that the mixer's end hook may announce, 0 while none may be. Written on the
// interface thread, read by the hook on the audio thread.
std::atomic<uint64_t> g_nHrani{0};
uint64_t g_nPosledniHrani = 0;
CMidiSekvence* g_pHrajici = nullptr;  // interface thread only
int g_nOtevrenych = 0;

// Runs on the audio thread, inside the mixer: it may only post.
void SDLCALL KonecHudbyVMixeru() {
    const uint64_t nHrani = g_nHrani.load();
    if (nHrani == 0) return;
    if (wxAppConsole* app = wxAppConsole::GetInstance())
        app->CallAfter([nHrani] { DorucKonecHudby(nHrani); });
}

struct Zarizeni {
    VysledekZvuku vysledek;
    bool otevreno = false;

    Zarizeni() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            vysledek = VysledekZvuku::Chyba(SDL_GetError());
            return;
        }
        Mix_Init(MIX_INIT_MID);
        std::error_code ec;
        if (std::filesystem::exists("/usr/share/sounds/sf2/TimGM6mb.sf2", ec))
            Mix_SetSoundFonts("/usr/share/sounds/sf2/TimGM6mb.sf2");
        if (std::filesystem::exists("/etc/timidity/timgm6mb.cfg", ec))
            Mix_SetTimidityCfg("/etc/timidity/timgm6mb.cfg");
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
            vysledek = VysledekZvuku::Chyba(Mix_GetError());
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        Mix_HookMusicFinished(&KonecHudbyVMixeru);
        otevreno = true;
    }
    ~Zarizeni() {
        if (!otevreno) return;
        g_nHrani = 0;
        Mix_HookMusicFinished(nullptr);
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

}  // namespace

VysledekZvuku OtevriZvukoveZarizeni() {
    static Zarizeni zarizeni;
    return zarizeni.vysledek;
}

// On the interface thread: the end of play `nHrani` reaches its window unless the sequence has been
// stopped, closed or played again since.
void DorucKonecHudby(uint64_t nHrani) {
    if (nHrani != g_nHrani.load() || !g_pHrajici || g_pHrajici->m_nHrani != nHrani) return;
    CMidiSekvence* sekvence = g_pHrajici;
    g_pHrajici = nullptr;
    g_nHrani = 0;
    sekvence->m_nHrani = 0;
    wxEvtHandler* okno = sekvence->m_pOkno.get();
    sekvence->m_pOkno = nullptr;
    if (!okno) return;
    wxCommandEvent konec(EVT_KONEC_HUDBY);
    okno->ProcessEvent(konec);
}

void CMidiSekvence::Uvolneni::operator()(_Mix_Music* p) const {
    Mix_FreeMusic(p);
    --g_nOtevrenych;
}

CMidiSekvence::~CMidiSekvence() {
    Zavri();
}

VysledekZvuku CMidiSekvence::Otevri(const wxString& strSoubor) {
    Zavri();
    if (VysledekZvuku zarizeni = OtevriZvukoveZarizeni(); !zarizeni) return zarizeni;
    // A sequencer plays Standard MIDI files only; the mixer would take anything named .mid.
    SDL_RWops* rw = SDL_RWFromFile(strSoubor.utf8_str(), "rb");
    if (!rw) return VysledekZvuku::Chyba(SDL_GetError());
    char hlavicka[4] = {};
    if (SDL_RWread(rw, hlavicka, 1, 4) != 4 || std::memcmp(hlavicka, "MThd", 4) != 0) {
        SDL_RWclose(rw);
        return VysledekZvuku::Chyba("not a MIDI file");
    }
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    Mix_Music* hudba = Mix_LoadMUSType_RW(rw, MUS_MID, 1);
    if (!hudba) return VysledekZvuku::Chyba(Mix_GetError());
    m_pHudba.reset(hudba);
    ++g_nOtevrenych;
    return {};
}

VysledekZvuku CMidiSekvence::Hraj(wxEvtHandler* pOkno) {
    if (!m_pHudba) return VysledekZvuku::Chyba("no sequence is open");
    // Whatever plays now is cut off silently: only this play may announce its end.
    if (g_pHrajici) g_pHrajici->Zastav();
    g_nHrani = 0;
    Mix_HaltMusic();
    m_nHrani = ++g_nPosledniHrani;
    m_pOkno = pOkno;
    g_pHrajici = this;
    g_nHrani = m_nHrani;
    if (Mix_PlayMusic(m_pHudba.get(), 1) != 0) {
        Zastav();
        return VysledekZvuku::Chyba(Mix_GetError());
    }
    return {};
}

void CMidiSekvence::Zastav() {
    if (m_nHrani == 0) return;
    // The hook must see no play before the mixer halts, or the halt would be announced as an end.
    g_nHrani = 0;
    g_pHrajici = nullptr;
    m_nHrani = 0;
    m_pOkno = nullptr;
    Mix_HaltMusic();
}

void CMidiSekvence::Zavri() {
    Zastav();
    m_pHudba.reset();
}

bool CMidiSekvence::Hraje() const {
    return m_nHrani != 0;
}

int CMidiSekvence::PocetOtevrenych() {
    return g_nOtevrenych;
}

CZvukZPameti::~CZvukZPameti() {
    Uvolni();
}

VysledekZvuku CZvukZPameti::Nastav(const std::vector<uint8_t>& data) {
    Uvolni();
    if (VysledekZvuku zarizeni = OtevriZvukoveZarizeni(); !zarizeni) return zarizeni;
    if (data.empty()) return VysledekZvuku::Chyba("no sound data");
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    if (!rw) return VysledekZvuku::Chyba(SDL_GetError());
    m_pZvuk = Mix_LoadWAV_RW(rw, 1);
    if (!m_pZvuk) return VysledekZvuku::Chyba(Mix_GetError());
    return {};
}

VysledekZvuku CZvukZPameti::Hraj() {
    if (!m_pZvuk) return VysledekZvuku::Chyba("no sound");
    if (Mix_PlayChannel(kKanal, m_pZvuk, 0) < 0) return VysledekZvuku::Chyba(Mix_GetError());
    return {};
}

void CZvukZPameti::Zastav() {
    if (m_pZvuk) Mix_HaltChannel(kKanal);
}

void CZvukZPameti::Uvolni() {
    if (!m_pZvuk) return;
    Mix_HaltChannel(kKanal);
    Mix_FreeChunk(m_pZvuk);
    m_pZvuk = nullptr;
}

std::string VerzeZvukoveKnihovny() {
    return "SDL2_mixer " + std::to_string(SDL_MIXER_MAJOR_VERSION) + "." +
           std::to_string(SDL_MIXER_MINOR_VERSION) + "." + std::to_string(SDL_MIXER_PATCHLEVEL);
}
