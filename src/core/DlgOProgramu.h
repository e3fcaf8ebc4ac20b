#pragma once

#include <wx/colour.h>
#include <wx/font.h>

#include <vector>

#include "core/Dialog.h"
#include "platform/audio/Zvuk.h"
#include "platform/time/Casovac.h"

class CxShadeButton;

// The fonts of the about box and their line heights (character height plus external leading), made on
// the first drawing of the run. The application owns them and frees them before the toolkit ends.
struct PismaOProgramu {
    wxFont m_font14;
    wxFont m_font12;
    int m_nH14 = 0;
    int m_nH12 = 0;
};

// One item of the scrolling credits: a line of text centred in the text area, or a separator of three
// one-pixel lines at m_nY, m_nY + 1 and m_nY + 2.
struct PrvekTitulku {
    bool m_bCara = false;
    wxString m_strText;
    bool m_b14 = false;  // the 14-point font, else the 12-point one
    bool m_bModra = false;
    int m_nY = 0;
    int m_nVyska = 0;
};

// The about box, dialog 100: credits scroll up a framed panel in a loop while demo.dat plays.
class CDlgOProgramu : public CDialog {
public:
    static constexpr int IDD = 100;
    static constexpr int kCasovac = 1;
    static constexpr int kPeriodaMs = 80;

    CDlgOProgramu(wxWindow* parent = nullptr);
    ~CDlgOProgramu() override;

    // The framed panel and the area the text is drawn and clipped in, for a client rectangle.
    static wxRect Panel(const wxRect& klient);
    static wxRect TextovaOblast(const wxRect& klient);
    // The credits from the first line's top `nPozice` down, for the given line heights and user name.
    static std::vector<PrvekTitulku> Titulky(int nPozice, int nH14, int nH12, const wxString& strJmeno);

    // Background, panel and the three-pixel red frame over the whole client area.
    bool OnEraseBkgnd(wxDC& dc);
    // The credits at m_nPozice, clipped to the text area.
    void DrawTitulky(wxDC& dc);

    void OnTimer(wxTimerEvent& event);
    void OnMciNotify(wxCommandEvent& event);
    void OnOK();
    void OnCancel();

    int32_t m_nStart = 250;
    int32_t m_nKonec = -420;
    int32_t m_nPozice = 250;
    bool m_bHudba = false;

private:
    void OnInitDialog();
    void OnPaint(wxPaintEvent& event);
    // Opens demo.dat and plays it; m_bHudba says whether both worked.
    void SpustHudbu();
    void ZastavHudbu();

    CxShadeButton* m_btnOK = nullptr;
    CCasovac m_casovac;
    CMidiSekvence m_hudba;
};
