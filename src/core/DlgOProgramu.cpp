/*
 * Shows credits that scroll upward in a framed panel while music plays. Each timer tick moves
 * m_nPozice and invalidates the text area; painting then lays out all the credits from that
 * position with Titulky and draws them clipped to the area. When the music ends, an event starts
 * it again. The timer and the music both report to the dialog, so they are stopped when it ends
 * and again in its destructor.
 */
#include "core/DlgOProgramu.h"

#include <sqlite3.h>
#include <unicode/uvernum.h>
#include <wx/dcbuffer.h>
#include <wx/filename.h>
#include <wx/version.h>

#include "core/Stavarn2App.h"
#include "platform/controls/ShadeButton.h"

namespace {

const wxColour kPozadi(0, 112, 0);
const wxColour kPanel(255, 255, 200);
const wxColour kRam(255, 0, 0);
const wxColour kModra(0, 0, 255);
const wxColour kCerna(0, 0, 0);

constexpr int kSirka = 400;
constexpr int kVyska = 320;

// Made on the first drawing of the run and kept by the application.
PismaOProgramu& Pisma(wxDC& dc) {
    std::unique_ptr<PismaOProgramu>& pisma = wxGetApp().m_pPismaOProgramu;
    // Measuring text needs a device context, so the fonts and their line heights are made here and
    // not in the constructor.
    if (!pisma) {
        pisma = std::make_unique<PismaOProgramu>();
        pisma->m_font14 = wxFont(wxFontInfo(14).FaceName("Times New Roman"));
        pisma->m_font12 = wxFont(wxFontInfo(12).FaceName("Times New Roman"));
        wxCoord w = 0, h = 0, descent = 0, leading = 0;
        dc.GetTextExtent("Xg", &w, &h, &descent, &leading, &pisma->m_font14);
        // The height h already includes the descent; adding the external leading gives the
        // distance from one line to the next.
        pisma->m_nH14 = h + leading;
        dc.GetTextExtent("Xg", &w, &h, &descent, &leading, &pisma->m_font12);
        pisma->m_nH12 = h + leading;
    }
    return *pisma;
}

wxString Verze(int a, int b, int c) {
    return wxString::Format("%d.%d.%d", a, b, c);
}

}  // namespace

CDlgOProgramu::CDlgOProgramu(wxWindow* parent)
    : CDialog(parent, IDD, wxString::FromUTF8("O tomto programu..."), 0), m_casovac(this, kCasovac) {
    // Painting covers the whole client area through a buffer, so the system must not erase the
    // background first; wxAutoBufferedPaintDC requires this style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetClientSize(kSirka, kVyska);
    m_btnOK = NovyShadeButton(this, IDOK, "OK", CxShadeButton::kIconPotvrdit);
    const wxSize velikost = m_btnOK->GetBestSize();
    // Centres the button in the 40 pixels left under the panel, which span y 260 to 300. With a
    // button 24 high, y is 320 - 20 - 32 = 268, so it ends at 292 and its middle is at 280.
    m_btnOK->SetSize((kSirka - velikost.x) / 2, kVyska - 20 - (40 + velikost.y) / 2, velikost.x, velikost.y);
    m_btnOK->SetDefault();
    Centre();

    // The button keeps its place: a dialog with a single child would stretch it over the client area.
    Bind(wxEVT_SIZE, [this](wxSizeEvent&) { Refresh(false); });
    Bind(wxEVT_PAINT, &CDlgOProgramu::OnPaint, this);
    Bind(wxEVT_TIMER, &CDlgOProgramu::OnTimer, this, kCasovac);
    Bind(EVT_KONEC_HUDBY, &CDlgOProgramu::OnMciNotify, this);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, IDOK);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
    // No button here carries IDCANCEL, so Esc is caught directly. Other keys must be skipped on,
    // or they would not reach the button and the dialog's navigation.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE)
            OnCancel();
        else
            event.Skip();
    });
    // Runs last: it focuses the button and starts the timer and the music, whose events need the
    // bindings above.
    OnInitDialog();
}

// Covers a dialog destroyed without going through OnOK. After OnOK this repeats without effect,
// since ZastavHudbu returns when m_bHudba is false.
CDlgOProgramu::~CDlgOProgramu() {
    m_casovac.Stop();
    ZastavHudbu();
}

void CDlgOProgramu::OnInitDialog() {
    m_btnOK->SetFocus();
    m_casovac.Start(kPeriodaMs);
    SpustHudbu();
}

void CDlgOProgramu::SpustHudbu() {
    const wxString soubor = wxFileName(wxGetApp().m_strAdresar, "demo.dat").GetFullPath();
    // Hraj is tried only if the file opened. m_bHudba is true only when both succeeded; otherwise
    // the player is closed and the dialog runs silent, with no message.
    m_bHudba = m_hudba.Otevri(soubor) && m_hudba.Hraj(this);
    if (!m_bHudba) m_hudba.Zavri();
}

void CDlgOProgramu::ZastavHudbu() {
    if (!m_bHudba) return;
    m_hudba.Zastav();
    m_hudba.Zavri();
    m_bHudba = false;
}

// A client area of 400 x 320 gives a panel at (20, 20) of 360 x 240; the 40 taken off the height
// leave room for the button.
wxRect CDlgOProgramu::Panel(const wxRect& klient) {
    wxRect r = klient;
    r.Deflate(20);
    r.height -= 40;
    return r;
}

// Lies 10 pixels inside the panel on each side, so scrolling text does not touch the frame: 400 x
// 320 gives (30, 30) and 340 x 220.
wxRect CDlgOProgramu::TextovaOblast(const wxRect& klient) {
    wxRect r = klient;
    r.Deflate(30);
    r.height -= 40;
    return r;
}

// Lays out all the credits from top to bottom, with y as the running position that starts at
// nPozice. Nothing is drawn or clipped here, so elements may lie above or below the visible area.
// The order of the calls is the order on screen.
std::vector<PrvekTitulku> CDlgOProgramu::Titulky(int nPozice, int nH14, int nH12, const wxString& strJmeno) {
    std::vector<PrvekTitulku> prvky;
    int y = nPozice;
    auto radek = [&](const wxString& text, bool b14, bool bModra) {
        const int vyska = b14 ? nH14 : nH12;
        prvky.push_back({false, text, b14, bModra, y, vyska});
        y += vyska;
    };
    // The separator is three pixels high but y moves only to its last row: from y = 100 with a gap
    // of 10 it covers 110 to 112 and y becomes 112. The spacing added after a separator counts
    // from there.
    auto cara = [&](int odstup) {
        y += odstup;
        prvky.push_back({true, wxString(), false, false, y, 3});
        y += 2;  // the separator's last line
    };

    radek("Stavarin 2.10", true, true);
    radek(wxString::FromUTF8("Evidence dlouhodobého majetku organizace"), false, true);
    cara(10);
    y += 11;
    radek(wxString::FromUTF8("Program je napsán v jazyce C++ s knihovnami"), false, false);
    radek(wxString::Format("wxWidgets %s, SQLite %s",
                           Verze(wxMAJOR_VERSION, wxMINOR_VERSION, wxRELEASE_NUMBER), SQLITE_VERSION),
          false, false);
    radek(wxString::Format("ICU %s, %s", U_ICU_VERSION, VerzeZvukoveKnihovny()), false, false);
    y += nH12;
    const int popisek = y;
    radek(wxString::FromUTF8("Tato kopie programu patří uživateli:"), false, true);
    // Replaces the step made by the label: the name starts one large line height below the label's
    // top, though the label itself is in the small font.
    y = popisek + nH14;
    radek(strJmeno, true, false);
    cara(10);
    y += 10;
    radek(wxString::FromUTF8("Kontakt:"), false, true);
    radek(wxString::FromUTF8("S dotazy k programu se obracejte na jeho správce"), false, false);
    radek(wxString::FromUTF8("ve vaší organizaci."), false, false);
    return prvky;
}

bool CDlgOProgramu::OnEraseBkgnd(wxDC& dc) {
    const wxRect klient(GetClientSize());
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(kPozadi));
    dc.DrawRectangle(klient);
    wxRect panel = Panel(klient);
    dc.SetBrush(wxBrush(kPanel));
    dc.DrawRectangle(panel);
    dc.SetPen(wxPen(kRam, 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // Three one-pixel outlines, each a pixel further in, make a frame three pixels thick that
    // stays within the panel.
    for (int i = 0; i < 3; ++i) {
        dc.DrawRectangle(panel);
        panel.Deflate(1);
    }
    return true;
}

void CDlgOProgramu::DrawTitulky(wxDC& dc) {
    const PismaOProgramu& pisma = Pisma(dc);
    const wxRect oblast = TextovaOblast(wxRect(GetClientSize()));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(kPanel));
    dc.DrawRectangle(oblast);
    // Limits drawing to the text area until the end of the method, so lines entering or leaving
    // are cut at its edge and do not run over the frame.
    wxDCClipper orez(dc, oblast);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetPen(*wxBLACK_PEN);
    for (const PrvekTitulku& p :
         Titulky(m_nPozice, pisma.m_nH14, pisma.m_nH12, wxGetApp().m_nastaveni.m_strJmeno)) {
        if (p.m_bCara) {
            // Three rows match the height Titulky gives a separator. DrawLine leaves out its end
            // point, so the + 1 makes the margins equal: for an area from x 30 to 369 the line
            // covers 70 to 329, 40 pixels from either side.
            for (int i = 0; i < 3; ++i)
                dc.DrawLine(oblast.GetLeft() + 40, p.m_nY + i, oblast.GetRight() + 1 - 40, p.m_nY + i);
            continue;
        }
        // An empty user name draws nothing, but Titulky has already kept its line, so the text
        // below does not move up.
        if (p.m_strText.empty()) continue;
        dc.SetFont(p.m_b14 ? pisma.m_font14 : pisma.m_font12);
        dc.SetTextForeground(p.m_bModra ? kModra : kCerna);
        dc.DrawLabel(p.m_strText, wxRect(oblast.x, p.m_nY, oblast.width, p.m_nVyska), wxALIGN_CENTRE);
    }
}

void CDlgOProgramu::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    // The background goes first because it fills the whole client area and would cover the
    // credits.
    OnEraseBkgnd(dc);
    DrawTitulky(dc);
}

void CDlgOProgramu::OnTimer(wxTimerEvent&) {
    --m_nPozice;
    // On reaching m_nKonec the credits jump back to m_nStart within the same tick. Only the text
    // area is then invalidated, without erasing, so the frame and the button are not redrawn at
    // every step.
    if (m_nPozice <= m_nKonec) m_nPozice = m_nStart;
    RefreshRect(TextovaOblast(wxRect(GetClientSize())), false);
}

void CDlgOProgramu::OnMciNotify(wxCommandEvent&) {
    // The finished playback is closed before SpustHudbu opens the file again, so the music repeats
    // from its beginning for as long as the dialog is open.
    if (m_bHudba) {
        m_hudba.Zastav();
        m_hudba.Zavri();
        m_bHudba = false;
    }
    SpustHudbu();
}

void CDlgOProgramu::OnOK() {
    // Stopped before ending because EndDialog may only hide the dialog, and the timer and music
    // would then go on until it is destroyed.
    m_casovac.Stop();
    ZastavHudbu();
    EndDialog(IDOK);
}

// There is nothing to discard, so Esc and the close button also end with IDOK.
void CDlgOProgramu::OnCancel() {
    OnOK();
}
