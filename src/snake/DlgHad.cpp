/*
 * Runs the snake game in a dialog: m_hra keeps the board, the score and the record, while the
 * dialog supplies the timer, keys, drawing, sounds and files. A step comes from the timer or from
 * an arrow key and passes through OnTimer, which either repaints the board or goes to KonecHry.
 * Painting reads the state of m_hra and changes nothing in it. OnOK sets the buttons for play and
 * Necinny sets them back, so each way out of a running game that keeps the dialog open must end in
 * Necinny.
 */
#include "snake/DlgHad.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>

#include "core/Chyba.h"
#include "core/Stavarn2App.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/controls/ShadeButton.h"
#include "snake/SouborRekordu.h"

namespace {

constexpr int kSirkaDesky = CHraHad::kSloupcu * CDlgHad::kBunka;  // 560
constexpr int kVyskaDesky = CHraHad::kRadku * CDlgHad::kBunka;    // 352
constexpr unsigned kIkonaHudba = 226;
constexpr unsigned kIkonaRekord = 227;

const wxColour kBarvaHad(0, 0, 192);
const wxColour kBarvaPozadi(192, 192, 192);

// Turns a column and row of the board into its square in the dialog's client area; cell (0, 0)
// starts at kOkraj from both edges.
wxRect BunkaNaObrazovce(int x, int y) {
    return wxRect(CDlgHad::kOkraj + CDlgHad::kBunka * x, CDlgHad::kOkraj + CDlgHad::kBunka * y,
                  CDlgHad::kBunka, CDlgHad::kBunka);
}

// The 32 x 32 pictures of the food (232) and the bonuses (228 to 231: values 1, 3, 6, 10).
wxBitmap Obrazek(const wxColour& barva, const wxString& text) {
    wxBitmap bitmap(32, 32);
    wxMemoryDC dc(bitmap);
    // The same grey as the empty board, so the corners around the ellipse blend into it.
    dc.SetBackground(wxBrush(kBarvaPozadi));
    dc.Clear();
    dc.SetPen(wxPen(barva.ChangeLightness(60), 2));
    dc.SetBrush(wxBrush(barva));
    dc.DrawEllipse(2, 2, 28, 28);
    if (!text.empty()) {
        dc.SetFont(wxFontInfo(wxSize(0, 14)).Bold());
        dc.SetTextForeground(*wxBLACK);
        dc.DrawLabel(text, wxRect(0, 0, 32, 32), wxALIGN_CENTRE);
    }
    // The bitmap must be released from the memory DC before it is returned and drawn elsewhere.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

const wxString kKonec = wxString::FromUTF8("                    Konec!                    \n\nSCORE: %d");
const wxString kNovyRekord =
    wxString::FromUTF8("                    Nový rekord!                    \n\nSCORE: %d");
const wxString kGratulujeme =
    wxString::FromUTF8("          Gratulujeme Vám, pokořili jste možnosti programu!          \n\nSCORE: %d");
const wxString kRekordniSkore =
    wxString::FromUTF8("                              Rekordní skóre je: %d                              ");

void Informace(const wxString& text) {
    QVMessageBox(nullptr, text, QVMB_INFORMATION, QVMB_OK);
}

}  // namespace

CDlgNacitaniMelodie::CDlgNacitaniMelodie(wxWindow* parent)
    : wxDialog(parent, IDD, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxBORDER_RAISED) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Malý moment, načítám melodii...")), 0,
               wxALL, 16);
    SetSizerAndFit(sizer);
    CentreOnParent();
}

// m_hra draws its random numbers from std::rand, which OnInitDialog seeds before a game can start.
// The buttons and the score label are placed by hand under the board, and OnInitDialog comes last
// because it uses them.
CDlgHad::CDlgHad(wxWindow* parent)
    : CDialog(parent, IDD, "Had", 0), m_hra([] { return std::rand(); }), m_casovac(this, kCasovac) {
    // Required by wxAutoBufferedPaintDC in OnPaint. The system no longer erases the background, so
    // KresliVse has to fill the whole client area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    const int dole = kOkraj + kVyskaDesky + 5 + 14;
    m_btnHudba = NovyShadeButton(this, IDC_HUDBA, "Hudba", kIkonaHudba);
    m_btnStart = NovyShadeButton(this, IDOK, "Start", CxShadeButton::kIconPotvrdit);
    m_btnStorno = NovyShadeButton(this, IDCANCEL, "Storno", CxShadeButton::kIconStorno);
    m_btnRekord = NovyShadeButton(this, IDC_REKORD, "Rekord", kIkonaRekord);
    auto* popisek = new wxStaticText(this, wxID_ANY, "SCORE:");
    m_stSkore = new wxStaticText(this, IDC_SKORE, "0", wxDefaultPosition, wxSize(90, -1));
    int x = 15;
    int vyska = 0;
    for (wxWindow* w : {static_cast<wxWindow*>(m_btnHudba), static_cast<wxWindow*>(m_btnStart),
                        static_cast<wxWindow*>(m_btnStorno), static_cast<wxWindow*>(m_btnRekord)}) {
        // A button is at least 100 pixels wide and grows with its label. x moves on by the real
        // width plus 8, so a long label pushes the rest of the row right instead of overlapping
        // it.
        const wxSize s(std::max(100, w->GetBestSize().x), w->GetBestSize().y);
        w->SetSize(x, dole, s.x, s.y);
        x += s.x + 8;
        vyska = std::max(vyska, s.y);
    }
    const wxSize sp = popisek->GetBestSize();
    popisek->SetPosition(wxPoint(x + 8, dole + (vyska - sp.y) / 2));
    m_stSkore->SetPosition(wxPoint(x + 16 + sp.x, dole + (vyska - sp.y) / 2));
    // The frame's right bar ends at pixel 584, so a width of 600 leaves 15 pixels on the right, as
    // on the left. A wider button row enlarges the dialog.
    SetClientSize(std::max(600, x + 16 + sp.x + 90), dole + vyska + 14);
    Centre();

    Bind(wxEVT_PAINT, &CDlgHad::OnPaint, this);
    Bind(wxEVT_TIMER, &CDlgHad::OnTimer, this, kCasovac);
    Bind(EVT_KONEC_HUDBY, &CDlgHad::OnMciNotify, this);
    Bind(wxEVT_BUTTON, &CDlgHad::OnRekord, this, IDC_REKORD);
    Bind(wxEVT_BUTTON, &CDlgHad::OnHudba, this, IDC_HUDBA);
    Bind(wxEVT_BUTTON, &CDlgHad::OnOK, this, IDOK);
    Bind(wxEVT_BUTTON, &CDlgHad::OnCancel, this, IDCANCEL);
    Bind(wxEVT_CHAR_HOOK, &CDlgHad::OnCharHook, this);
    // Closing the window acts as the "Storno" button: during a game it only stops the game, and a
    // second close ends the dialog.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
        wxCommandEvent storno(wxEVT_BUTTON, IDCANCEL);
        OnCancel(storno);
    });
    OnInitDialog();
}

// OnCancel cleans up before it ends the dialog, but a full board ends it from KonecHry without
// doing so; that case is covered here.
CDlgHad::~CDlgHad() {
    m_casovac.Stop();
    Uklid();
}

void CDlgHad::OnInitDialog() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    m_btnStart->SetDefault();
    m_btnStart->SetFocus();
    NastavSkore(0);
    NactiRekord();
    NactiZvuk();
    m_ikonaJidlo = Obrazek(wxColour(220, 30, 30), wxEmptyString);
    static const char* const kHodnoty[4] = {"1", "3", "6", "10"};
    static const wxColour kBarvy[4] = {wxColour(120, 200, 120), wxColour(240, 220, 60),
                                       wxColour(250, 160, 40), wxColour(200, 120, 240)};
    // The order 1, 3, 6, 10 is the one Kresli relies on when it turns a bonus value into an index
    // from 0 to 3.
    for (int i = 0; i < 4; ++i) m_ikonyBonus[i] = Obrazek(kBarvy[i], kHodnoty[i]);
    if (!VytvorStetce()) {
        CChyba::Zobraz(52);
        // The dialog ends as soon as it runs.
        CallAfter([this] { EndDialog(IDCANCEL); });
        return;
    }
    // Puts the board into its idle state before the first paint.
    m_hra.Vyprazdni();
}

wxString CDlgHad::Soubor(const char* jmeno) const {
    return wxFileName(wxGetApp().m_strAdresar, jmeno).GetFullPath();
}

void CDlgHad::NactiRekord() {
    m_hra.SetRekord(CtiRekord(std::string(Soubor("Snakerec.dat").fn_str())));
}

void CDlgHad::UlozRekord() {
    // A record that cannot be saved is only lost for the next run.
    ZapisRekord(std::string(Soubor("Snakerec.dat").fn_str()), m_hra.Rekord());
}

// Reads the file whole, in binary mode so that no byte is translated. A missing file returns early
// and m_zvukJidla is not filled.
void CDlgHad::NactiZvuk() {
    std::ifstream in(std::string(Soubor("eatitem.dat").fn_str()), std::ios::binary);
    if (!in) return;
    const std::vector<uint8_t> data{std::istreambuf_iterator<char>(in), {}};
    // A sound that cannot be read or decoded leaves the game silent.
    if (!in.bad()) m_zvukJidla.Nastav(data);
}

bool CDlgHad::VytvorStetce() {
    m_pStetecHad = std::make_unique<wxBrush>(kBarvaHad);
    m_pStetecPozadi = std::make_unique<wxBrush>(kBarvaPozadi);
    m_pStetecRam = std::make_unique<wxBrush>(*wxBLACK);
    return m_pStetecHad->IsOk() && m_pStetecPozadi->IsOk();
}

void CDlgHad::NastavSkore(int nSkore) {
    m_stSkore->SetLabel(wxString::Format("%d", nSkore).Left(20));
}

// Switches the buttons to play. The focus leaves "Start" before that button is disabled, since a
// disabled button cannot keep it and the arrow keys need a focused window in the dialog. Disabling
// "Start" also bars a second game during the first.
void CDlgHad::OnOK(wxCommandEvent&) {
    NastavSkore(0);
    m_btnStorno->SetLabel("Stop");
    m_btnStorno->SetFocus();
    m_btnStart->Enable(false);
    m_btnRekord->Enable(false);
    NovaHra();
}

void CDlgHad::NovaHra() {
    const CHraHad::Vysledek vysledek = m_hra.NovaHra();
    NastavSkore(0);
    // A game can be over before its first step. The buttons are already set for play by then, so
    // it takes the normal way through KonecHry, and the timer is not started.
    if (vysledek != CHraHad::Vysledek::Pokracuje) {
        KonecHry(vysledek);
        return;
    }
    m_casovac.Start(m_hra.Interval());
    PrekresliDesku();
}

// Called by the timer and directly by OnCharHook. The test drops a tick that arrives when no game
// runs.
void CDlgHad::OnTimer(wxTimerEvent&) {
    if (!m_hra.Hraje()) return;
    const CHraHad::VysledekKroku krok = m_hra.Krok();
    if (krok.vysledek != CHraHad::Vysledek::Pokracuje) {
        KonecHry(krok.vysledek);
        return;
    }
    if (krok.snedl) {
        NastavSkore(m_hra.Skore());
        m_zvukJidla.Hraj();
    }
    PrekresliDesku();
}

// The score and the record flag are read before Necinny empties the game. The record is written
// after the player closes the box. A full board ends the dialog with IDOK; other endings return to
// the idle state, ready for another start.
void CDlgHad::KonecHry(CHraHad::Vysledek vysledek) {
    // Nothing may step the finished game while its box is up.
    m_casovac.Stop();
    const int skore = m_hra.Skore();
    if (vysledek == CHraHad::Vysledek::PlnaDeska) {
        Informace(wxString::Format(kGratulujeme, skore));
        if (m_hra.NovyRekord()) UlozRekord();
        Necinny();
        EndDialog(IDOK);
        return;
    }
    Informace(wxString::Format(m_hra.NovyRekord() ? kNovyRekord : kKonec, skore));
    if (m_hra.NovyRekord()) UlozRekord();
    Necinny();
}

// Undoes what OnOK set: the label is "Storno" again, the score 0, and "Start" and "Rekord" are
// enabled.
void CDlgHad::Necinny() {
    m_hra.Vyprazdni();
    PrekresliDesku();
    m_btnStorno->SetLabel("Storno");
    NastavSkore(0);
    m_btnStart->Enable(true);
    m_btnRekord->Enable(true);
}

// One button with two roles. During a game it stops play without a message and without saving a
// record; when idle it cleans up and closes the dialog.
void CDlgHad::OnCancel(wxCommandEvent&) {
    if (m_hra.Hraje()) {
        m_casovac.Stop();
        m_hra.Zastav();
        Necinny();
        return;
    }
    Uklid();
    EndDialog(IDCANCEL);
}

// With the brushes gone, Kresli returns at once and KresliVse skips the frame, so a paint that
// comes late uses no deleted brush.
void CDlgHad::Uklid() {
    m_pStetecHad.reset();
    m_pStetecPozadi.reset();
    m_pStetecRam.reset();
    m_zvukJidla.Uvolni();
    ZastavHudbu();
}

void CDlgHad::OnRekord(wxCommandEvent&) {
    Informace(wxString::Format(kRekordniSkore, m_hra.Rekord()));
}

// The waiting window is shown without a modal loop and disappears when this method returns. Update
// paints it at once, as no paint event is handled while the melody loads. m_bHudba becomes true
// only if both opening and playing succeed; otherwise the music is closed again.
void CDlgHad::SpustHudbu() {
    CDlgNacitaniMelodie cekani(this);
    cekani.Show();
    cekani.Update();
    m_bHudba = m_hudba.Otevri(Soubor("backsnd.dat")) && m_hudba.Hraj(this);
    if (!m_bHudba) m_hudba.Zavri();
}

void CDlgHad::ZastavHudbu() {
    if (!m_bHudba) return;
    m_hudba.Zastav();
    m_hudba.Zavri();
    m_bHudba = false;
}

void CDlgHad::OnHudba(wxCommandEvent&) {
    if (m_bHudba)
        ZastavHudbu();
    else
        SpustHudbu();
}

// Repeats the melody by closing and opening it again when it ends. A notice that comes after the
// user switched the music off finds m_bHudba false and must not restart it.
void CDlgHad::OnMciNotify(wxCommandEvent&) {
    if (!m_bHudba) return;
    m_hudba.Zavri();
    SpustHudbu();
}

// Sees keys before the focused button does. smer stays 0 for a key that is not an arrow, so the
// direction constants must not be 0. Arrows outside a game are passed on and move the focus as
// usual.
void CDlgHad::OnCharHook(wxKeyEvent& event) {
    int smer = 0;
    switch (event.GetKeyCode()) {
        case WXK_LEFT:
            smer = CHraHad::VLEVO;
            break;
        case WXK_RIGHT:
            smer = CHraHad::VPRAVO;
            break;
        case WXK_UP:
            smer = CHraHad::NAHORU;
            break;
        case WXK_DOWN:
            smer = CHraHad::DOLU;
            break;
    }
    if (smer == 0 || !m_hra.Hraje()) {
        // Esc outside the arrows' handling ends the dialog as "Storno" does.
        if (event.GetKeyCode() == WXK_ESCAPE) {
            wxCommandEvent storno(wxEVT_BUTTON, IDCANCEL);
            OnCancel(storno);
            return;
        }
        event.Skip();
        return;
    }
    // Consumed: the toolkit would move the focus between the buttons.
    m_hra.Otoc(smer);
    // A turn is followed by a step at once rather than at the next tick. With the timer stopped,
    // as while the end box is up, no step may be made.
    if (!m_casovac.IsRunning()) return;
    m_casovac.Stop();
    wxTimerEvent krok = m_casovac.Udalost();
    OnTimer(krok);
    // The step may have ended the game, and then the timer must stay stopped. Otherwise a full
    // interval is counted from this step, so no old tick follows close behind it.
    if (m_hra.Hraje()) m_casovac.Start(m_hra.Interval());
}

// Only the board is invalidated; the frame, the buttons and the score are left alone.
void CDlgHad::PrekresliDesku() {
    RefreshRect(wxRect(kOkraj, kOkraj, kSirkaDesky, kVyskaDesky), false);
}

void CDlgHad::Kresli(wxDC& dc) {
    if (!m_pStetecHad || !m_pStetecPozadi) return;
    const bool bonus = m_hra.JeBonus();
    // Food and bonus cover two by two cells, named by their top left cell: a block at (4, 7) takes
    // columns 4 and 5 and rows 7 and 8.
    auto vBloku = [](int x, int y, Bunka b) {
        return (x == b.x || x == b.x + 1) && (y == b.y || y == b.y + 1);
    };
    dc.SetPen(*wxTRANSPARENT_PEN);
    const Bunka jidlo = m_hra.Jidlo();
    const Bunka b = m_hra.Bonus();
    for (int x = 0; x < CHraHad::kSloupcu; ++x)
        for (int y = 0; y < CHraHad::kRadku; ++y) {
            // These cells are left to blok below, which covers the whole block; painting them here
            // too would be wasted.
            if (vBloku(x, y, jidlo) || (bonus && vBloku(x, y, b))) continue;
            dc.SetBrush(m_hra.Deska(x, y) ? *m_pStetecHad : *m_pStetecPozadi);
            dc.DrawRectangle(BunkaNaObrazovce(x, y));
        }
    // Without a picture the block is filled with the board's grey. The loop skipped these cells,
    // so when idle they would otherwise show the dialog's background.
    auto blok = [&](Bunka c, const wxBitmap* ikona) {
        if (ikona) {
            dc.DrawBitmap(*ikona, BunkaNaObrazovce(c.x, c.y).GetTopLeft());
        } else {
            dc.SetBrush(*m_pStetecPozadi);
            dc.DrawRectangle(wxRect(BunkaNaObrazovce(c.x, c.y).GetTopLeft(), wxSize(2 * kBunka, 2 * kBunka)));
        }
    };
    const bool hraje = m_hra.Hraje();
    blok(jidlo, hraje ? &m_ikonaJidlo : nullptr);
    if (bonus) {
        // Index 0 serves the value 1 and whatever the switch does not list; 3, 6 and 10 give 1, 2
        // and 3.
        int i = 0;
        switch (m_hra.BonusHodnota()) {
            case 3:
                i = 1;
                break;
            case 6:
                i = 2;
                break;
            case 10:
                i = 3;
                break;
        }
        blok(b, hraje ? &m_ikonyBonus[i] : nullptr);
    }
}

void CDlgHad::KresliVse(wxDC& dc) {
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    if (m_pStetecRam) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(*m_pStetecRam);
        // A rectangle from two points includes both corners, so 15 to 19 is 5 pixels. The bars
        // enclose pixels 20 to 579 and 20 to 371, exactly the 560 by 352 of the board. These
        // numbers are fixed, so a change of kOkraj, kBunka or the board's size must be repeated
        // here.
        dc.DrawRectangle(wxRect(wxPoint(15, 15), wxPoint(584, 19)));
        dc.DrawRectangle(wxRect(wxPoint(15, 372), wxPoint(584, 376)));
        dc.DrawRectangle(wxRect(wxPoint(15, 20), wxPoint(19, 371)));
        dc.DrawRectangle(wxRect(wxPoint(580, 20), wxPoint(584, 371)));
    }
    Kresli(dc);
}

void CDlgHad::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    KresliVse(dc);
}
