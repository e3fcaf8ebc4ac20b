#pragma once

#include <wx/bitmap.h>
#include <wx/brush.h>

#include <memory>

#include "core/Dialog.h"
#include "platform/audio/Zvuk.h"
#include "platform/time/Casovac.h"
#include "snake/HraHad.h"

class CxShadeButton;
class wxStaticText;

// The wait box shown while the music loads, dialog 225: no caption, one line of text.
class CDlgNacitaniMelodie : public wxDialog {
public:
    static constexpr int IDD = 225;
    explicit CDlgNacitaniMelodie(wxWindow* parent);
};

// The snake game, dialog 224. The rules are CHraHad's; the dialog runs its timer, takes the arrow keys,
// draws the board, keeps the record file and plays the sounds of the program directory.
class CDlgHad : public CDialog {
public:
    static constexpr int IDD = 224;
    static constexpr int IDC_REKORD = 1137;
    static constexpr int IDC_SKORE = 1138;
    static constexpr int IDC_HUDBA = 1139;
    static constexpr int kCasovac = 1;

    // The board and its frame in client pixels.
    static constexpr int kOkraj = 20;
    static constexpr int kBunka = 16;

    explicit CDlgHad(wxWindow* parent = nullptr);
    ~CDlgHad() override;

    // Draws the board cells, the food and the bonus (the frame is OnPaint's).
    void Kresli(wxDC& dc);
    // The frame and the board, as the paint handler draws them.
    void KresliVse(wxDC& dc);

    void OnTimer(wxTimerEvent& event);
    void OnMciNotify(wxCommandEvent& event);
    void OnRekord(wxCommandEvent& event);
    void OnHudba(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    // The game; the tests read its state and may give it their own random numbers.
    CHraHad m_hra;
    bool m_bHudba = false;

private:
    void OnInitDialog();
    void OnPaint(wxPaintEvent& event);
    void OnCharHook(wxKeyEvent& event);

    void NactiRekord();
    void UlozRekord();
    void NactiZvuk();
    bool VytvorStetce();
    void NovaHra();
    // The end of a game by collision or a full board: the box, the record, the idle board.
    void KonecHry(CHraHad::Vysledek vysledek);
    // Back to idle after a game: "Storno", score 0, "Start" and "Rekord" enabled, the board drawn.
    void Necinny();
    void NastavSkore(int nSkore);
    // Brushes, sounds and music released; safe to run again.
    void Uklid();
    void SpustHudbu();
    void ZastavHudbu();
    wxString Soubor(const char* jmeno) const;
    void PrekresliDesku();

    CxShadeButton* m_btnHudba = nullptr;
    CxShadeButton* m_btnStart = nullptr;
    CxShadeButton* m_btnStorno = nullptr;
    CxShadeButton* m_btnRekord = nullptr;
    wxStaticText* m_stSkore = nullptr;

    std::unique_ptr<wxBrush> m_pStetecHad;
    std::unique_ptr<wxBrush> m_pStetecPozadi;
    std::unique_ptr<wxBrush> m_pStetecRam;
    wxBitmap m_ikonaJidlo;
    wxBitmap m_ikonyBonus[4];

    CCasovac m_casovac;
    CMidiSekvence m_hudba;
    CZvukZPameti m_zvukJidla;
};
