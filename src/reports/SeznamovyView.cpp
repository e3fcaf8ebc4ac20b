/*
 * Draws the two bands around a derived view's list, fits the list between them and handles moving
 * through its rows and exporting it to HTML. The derived constructor registers the list with
 * NastavSeznam after this constructor has bound the events, so the focus, size and navigation
 * handlers check for a missing list. Navigation acts on the selection held by the list control
 * itself, and no copy of it is kept here. For an export the derived view supplies the title and
 * cell texts, and ExportujDoHtml adds the headings and result band.
 */
#include "reports/SeznamovyView.h"

#include <wx/dcclient.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/listctrl.h>

#include <algorithm>

#include "core/Chyba.h"
#include "core/Resource.h"
#include "platform/controls/WaitCursor.h"
#include "reports/RadkySestavy.h"

namespace {

// A page of the list for the page commands.
constexpr long kStrana = 40;

// The search starts before row 0 and gives the first selected row, or -1 when none is selected.
long Vybrana(const wxListCtrl& seznam) {
    return seznam.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

}  // namespace

// Red is the lowest byte: 0xC8FFFF gives red 255, green 255 and blue 200.
wxColour BarvaZColorref(uint32_t nColorref) {
    return wxColour(nColorref & 0xFF, (nColorref >> 8) & 0xFF, (nColorref >> 16) & 0xFF);
}

CSeznamovyView::CSeznamovyView(wxWindow* parent, wxWindowID id)
    : CView(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN),
      m_fontPasu(wxFontInfo(10).FaceName("Arial").Bold()) {
    // With this style the system does not erase the background, so KresliPasy has to clear the
    // whole client area before it draws.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CSeznamovyView::OnPaint, this);
    Bind(wxEVT_SIZE, &CSeznamovyView::OnSize, this);
    // The view passes the keyboard focus on to the list, so that keys work on its rows.
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent&) {
        if (m_pSeznam) m_pSeznam->SetFocus();
    });
    for (int nId : {ID_NAV_ZACATEK, ID_NAV_KONEC, ID_NAV_STRANKA_VZAD, ID_NAV_STRANKA_VPRED, ID_NAV_PREDCHOZI,
                    ID_NAV_DALSI}) {
        Bind(wxEVT_MENU, &CSeznamovyView::OnNavigace, this, nId);
        Bind(wxEVT_UPDATE_UI, &CSeznamovyView::OnUpdateNavigace, this, nId);
    }
}

void CSeznamovyView::NastavSeznam(wxListCtrl* pSeznam) {
    m_pSeznam = pSeznam;
}

void CSeznamovyView::KresliPasy(wxDC& dc, const wxSize& klient) const {
    const wxColour modra = BarvaZColorref(kBarvaPasuSestavy);
    const wxColour zluta = BarvaZColorref(kBarvaTextuSestavy);
    dc.SetBackground(wxBrush(zluta));
    dc.Clear();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(modra));
    const wxRect titulek(0, 0, klient.x, kVyskaPasu);
    // The result band is measured from the bottom edge. In a view lower than two bands it overlaps
    // the title band and covers it, being drawn later.
    const wxRect vysledek(0, klient.y - kVyskaPasu, klient.x, kVyskaPasu);
    dc.DrawRectangle(titulek);
    dc.DrawRectangle(vysledek);
    dc.SetFont(m_fontPasu);
    dc.SetTextForeground(zluta);
    dc.SetTextBackground(modra);
    dc.DrawLabel(TitulekPasu(), titulek, wxALIGN_CENTER_HORIZONTAL | wxALIGN_TOP);
    dc.DrawLabel(m_strVysledek, vysledek, wxALIGN_CENTER_HORIZONTAL | wxALIGN_BOTTOM);
}

void CSeznamovyView::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    KresliPasy(dc, GetClientSize());
}

void CSeznamovyView::OnSize(wxSizeEvent& event) {
    event.Skip();
    const wxSize klient = GetClientSize();
    // A size of 0 by 0 is skipped; taking it as the first real size would compute a layout for a
    // view that has no room yet.
    if (!m_pSeznam || (klient.x == 0 && klient.y == 0)) return;
    const int nSloupcu = std::min(m_pSeznam->GetColumnCount(), kMaxSloupcuSeznamu);
    // The widths are remembered once, and later layouts start from them and not from the widths
    // the previous layout set, so repeated resizing does not build up rounding errors. Widths the
    // user has dragged are replaced at the next resize.
    if (m_anZakladniSirky.empty()) {
        for (int i = 0; i < nSloupcu; ++i) m_anZakladniSirky.push_back(m_pSeznam->GetColumnWidth(i));
    }
    // Guards both arrays: no more columns are set than have a remembered width, and nSloupcu is
    // already capped at kMaxSloupcuSeznamu.
    const int nZakladu = std::min(nSloupcu, static_cast<int>(m_anZakladniSirky.size()));
    const RozvrzeniSeznamu r =
        SpocitejRozvrzeniSeznamu(klient.x, klient.y, m_anZakladniSirky.data(), nZakladu);
    m_pSeznam->SetSize(r.x, r.y, r.cx, r.cy);
    for (int i = 0; i < nZakladu; ++i) m_pSeznam->SetColumnWidth(i, r.anSirky[i]);
    Refresh();
}

void CSeznamovyView::OnNavigace(wxCommandEvent& event) {
    if (!m_pSeznam) return;
    const long nVybrana = Vybrana(*m_pSeznam);
    const long nPosledni = m_pSeznam->GetItemCount() - 1;
    // Without a selection there is nothing to move from. A selected row also proves that the list
    // is not empty, so nPosledni is at least 0, as the clamp below requires.
    if (nVybrana < 0) return;
    long nNova = nVybrana;
    const int nId = event.GetId();
    if (nId == ID_NAV_ZACATEK)
        nNova = 0;
    else if (nId == ID_NAV_PREDCHOZI)
        nNova = nVybrana - 1;
    else if (nId == ID_NAV_STRANKA_VZAD)
        nNova = nVybrana - kStrana;
    else if (nId == ID_NAV_KONEC)
        nNova = nPosledni;
    else if (nId == ID_NAV_DALSI)
        nNova = nVybrana + 1;
    else if (nId == ID_NAV_STRANKA_VPRED)
        nNova = nVybrana + kStrana;
    // In a list of 100 rows, a page forward from row 70 aims at 110 and lands on 99; a page back
    // from row 10 aims at -30 and lands on 0.
    nNova = std::clamp(nNova, 0L, nPosledni);
    // The only selected row, and the focused one.
    m_pSeznam->SetItemState(-1, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_pSeznam->SetItemState(nNova, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                            wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_pSeznam->EnsureVisible(nNova);
}

void CSeznamovyView::OnUpdateNavigace(wxUpdateUIEvent& event) {
    const long nVybrana = m_pSeznam ? Vybrana(*m_pSeznam) : -1;
    const int nId = event.GetId();
    const bool bVzad = nId == ID_NAV_ZACATEK || nId == ID_NAV_PREDCHOZI || nId == ID_NAV_STRANKA_VZAD;
    // Backward commands need a row above the selected one and forward commands a row below, so a
    // list with one row disables all six. With no list nVybrana is -1, and the first test keeps
    // m_pSeznam from being read.
    event.Enable(nVybrana >= 0 && (bVzad ? nVybrana > 0 : nVybrana < m_pSeznam->GetItemCount() - 1));
}

void CSeznamovyView::ExportujDoHtml(TabulkaHtml tabulka) {
    const wxString strAdresar = wxFileName(wxGetCwd(), "Export").GetFullPath();
    // A directory that cannot be made shows in the dialog, which starts elsewhere.
    if (!wxFileName::DirExists(strAdresar)) wxFileName::Mkdir(strAdresar);
    // No question before a file is replaced: the export writes the whole file anew.
    wxFileDialog dlg(this, wxString::FromUTF8("Zadejte jméno výstupního souboru"), strAdresar, "sestava.html",
                     wxString::FromUTF8("WWW stránky v HTML|*.html"), wxFD_SAVE);
    if (dlg.ShowModal() != wxID_OK) return;
    wxFileName soubor(dlg.GetPath());
    // A name typed without an extension gets one, so "prehled" becomes "prehled.html";
    // "prehled.txt" stays as it is.
    if (!soubor.HasExt()) soubor.SetExt("html");

    tabulka.nadpisy.clear();
    // The headings are taken in column order, the same numbering that `textDo` receives as its
    // column index.
    for (int i = 0; i < m_pSeznam->GetColumnCount(); ++i) {
        wxListItem sloupec;
        sloupec.SetMask(wxLIST_MASK_TEXT);
        m_pSeznam->GetColumn(i, sloupec);
        tabulka.nadpisy.push_back(sloupec.GetText());
    }
    tabulka.strVysledek = m_strVysledek;
    // The wait cursor covers the writing alone; the error is shown after SCekanim has returned.
    if (SCekanim([&] { return ZapisHtmlSestavu(soubor.GetFullPath(), tabulka); })) return;
    CChyba::Zobraz(125);
}
