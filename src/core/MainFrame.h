#pragma once

#include <wx/accel.h>
#include <wx/frame.h>
#include <wx/gdicmn.h>

#include "core/View.h"
#include "core/ViewSwitchRequest.h"

class wxStatusBar;
class wxTextCtrl;
class wxToolBar;

// Kept for the whole run beside the frame: the maximized state around view switches.
extern bool g_bMaxNyni;
extern bool g_bMaxZadavani;
extern bool g_bSestavaZobrazena;

// How the frame is to be shown after a switch.
enum class StavZobrazeni { Maximalizovat, Obnovit, Ponechat };

// Records the frame's state at a switch to `newKind` and says how to show it (the report-view setting
// `nSestava` 1 asks for full screen).
StavZobrazeni ZaznamenejPrepnuti(int32_t newKind, bool bMaximalizovanoNyni, int32_t nSestava);

// Where the frame starts on a screen of the given size.
wxRect UmisteniRamu(int sirkaObrazovky, int vyskaObrazovky);

// Where a modeless dialog goes over the main window: centred, integer division.
wxPoint StredNad(const wxRect& hlavni, const wxSize& dialog);

// Whether edit command `id` (undo to select all) applies to the edit that has the focus.
bool EditCommandEnabled(int id, const wxTextCtrl& edit);

class CMainFrame : public wxFrame {
public:
    static constexpr int kSirka = 710;
    static constexpr int kVyska = 590;

    CMainFrame();
    ~CMainFrame() override;

    // Creates the window with its menu, toolbar and status bar, placed on the screen of the given size.
    bool Create(const wxSize& obrazovka);

    void SwitchView(const ViewSwitchRequest& request);
    void EnableFrameUI(bool bEnable);

    CView* GetActiveView() const { return m_pActiveView; }
    void SetActiveView(CView* pView) { m_pActiveView = pView; }

    wxStatusBar* m_wndStatusBar = nullptr;
    wxToolBar* m_wndToolBar = nullptr;

protected:
    bool TryBefore(wxEvent& event) override;

private:
    void CreateMenu();
    void CreateToolBar128();
    bool IsFromView(const wxEvent& event) const;
    // Whether the command's state handlers (the shown view's first) leave it enabled.
    bool PrikazPovolen(int id);
    void OnCharHook(wxKeyEvent& event);
    // F10 and Alt with a letter; true when the key did something.
    bool KlavesaNabidky(const wxKeyEvent& event);

    void OnNastaveniProgramu(wxCommandEvent& event);
    void OnUzamceni(wxCommandEvent& event);
    void OnKonec(wxCommandEvent& event);
    void OnNapoveda(wxCommandEvent& event);
    void OnSeznamTemat(wxCommandEvent& event);
    void OnOProgramu(wxCommandEvent& event);
    // The commands installed in the registry (CRegistr::PrikazRamu); others go on.
    void OnPrikazRamu(wxCommandEvent& event);
    void OnUpdatePrikazRamu(wxUpdateUIEvent& event);
    void OnPanelNastroju(wxCommandEvent& event);
    void OnStavovyRadek(wxCommandEvent& event);
    void OnUpdatePanelNastroju(wxUpdateUIEvent& event);
    void OnUpdateStavovyRadek(wxUpdateUIEvent& event);
    void OnUpdateVzdy(wxUpdateUIEvent& event);
    void OnUpdateBezObsluhy(wxUpdateUIEvent& event);

    void OnEditZpet(wxCommandEvent& event);
    void OnEditVyjmout(wxCommandEvent& event);
    void OnEditKopirovat(wxCommandEvent& event);
    void OnEditVlozit(wxCommandEvent& event);
    void OnEditOdstranit(wxCommandEvent& event);
    void OnEditVybratVse(wxCommandEvent& event);
    void OnUpdateEdit(wxUpdateUIEvent& event);

    void OnIdle(wxIdleEvent& event);

    // The frame's keyboard accelerators; matched by OnCharHook, not given to the toolkit, which would run
    // a command whatever its state.
    wxAcceleratorTable m_akceleratory;
    CView* m_pActiveView = nullptr;
    bool m_bForwarding = false;
    wxString m_strZamky[3];
};

// The program's main window, or null before it exists.
CMainFrame* GetMainFrame();
