#include "reports/SestavaView.h"

#include <wx/dcclient.h>

#include <algorithm>

#include "core/Chyba.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "core/TiskoveUlohy.h"
#include "platform/controls/WaitCursor.h"
#include "platform/help/Help.h"
#include "reports/DlgObsahSestavy.h"
#include "reports/NaplnSestavy.h"
#include "reports/RadkySestavy.h"
#include "reports/TiskSestavy.h"

namespace {

struct Sloupec {
    const wxChar* szNadpis;
    wxListColumnFormat zarovnani;
};

const Sloupec kSloupce[kSloupcuSestavy] = {
    {L"Inv. č.", wxLIST_FORMAT_LEFT},       {L"Název", wxLIST_FORMAT_LEFT},
    {L"Cena [Kč]", wxLIST_FORMAT_RIGHT},    {L"Skupina", wxLIST_FORMAT_LEFT},
    {L"Umístění", wxLIST_FORMAT_LEFT},      {L"Odpovídá", wxLIST_FORMAT_LEFT},
    {L"Pořízeno dne", wxLIST_FORMAT_RIGHT}, {L"Vyřazeno dne", wxLIST_FORMAT_RIGHT},
};

// A page of the list for the page commands.
constexpr long kStrana = 40;

}  // namespace

wxColour BarvaZColorref(uint32_t nColorref) {
    return wxColour(nColorref & 0xFF, (nColorref >> 8) & 0xFF, (nColorref >> 16) & 0xFF);
}

CSestavaView::CSestavaView(wxWindow* parent, wxWindowID id)
    : CView(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN),
      m_fontPasu(wxFontInfo(10).FaceName("Arial").Bold()) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_list = new CSeznamPolozek<PolozkaSestavy>(this, IDC_SEZNAM_SESTAVY, wxDefaultSize);
    for (int i = 0; i < kSloupcuSestavy; ++i)
        m_list->AppendColumn(kSloupce[i].szNadpis, kSloupce[i].zarovnani, kZakladniSirkySestavy[i]);
    m_list->NastavText(
        [this](const PolozkaSestavy& p, long nSloupec) { return TextRadkuSestavy(p, nSloupec, m_jmena); });

    Bind(wxEVT_PAINT, &CSestavaView::OnPaint, this);
    Bind(wxEVT_SIZE, &CSestavaView::OnSize, this);
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent&) { m_list->SetFocus(); });
    m_list->Bind(wxEVT_LIST_COL_CLICK, &CSestavaView::OnColumnclickList, this);
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CSestavaView::OnDblclkList, this);
    for (int nId : {ID_NAV_ZACATEK, ID_NAV_KONEC, ID_NAV_STRANKA_VZAD, ID_NAV_STRANKA_VPRED, ID_NAV_PREDCHOZI,
                    ID_NAV_DALSI}) {
        Bind(wxEVT_MENU, &CSestavaView::OnNavigace, this, nId);
        Bind(wxEVT_UPDATE_UI, &CSestavaView::OnUpdateNavigace, this, nId);
    }
    Bind(wxEVT_MENU, &CSestavaView::OnSestavaTisk, this, ID_TISK_SESTAVA);
    Bind(wxEVT_MENU, &CSestavaView::OnSestavaTisk, this, ID_TISK_ZOBRAZENE);
    Bind(wxEVT_MENU, &CSestavaView::OnSestavaNahled, this, ID_NAHLED_SESTAVA);
    for (int nId : {ID_TISK_SESTAVA, ID_TISK_ZOBRAZENE, ID_NAHLED_SESTAVA})
        Bind(
            wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(true); }, nId);
    BindHelpContext(this, HELP_SESTAVY);
}

CSestavaView::~CSestavaView() = default;

bool CSestavaView::ObsahSestavy() {
    CDlgObsahSestavy dlg(nullptr);
    dlg.NastavParametry(&m_nastaveniTisku, &m_popis);
    if (dlg.ShowModal() != IDOK) return false;
    wxGetApp().m_nDruhTisku = TISK_SESTAVA;
    // Grouping by employee shows on screen too, and stays after the print.
    if (m_nastaveniTisku.bPodleZamestnance) SeradSeznam(-1);
    return true;
}

void CSestavaView::OnSestavaTisk(wxCommandEvent&) {
    if (ObsahSestavy()) OnFilePrint();
}

void CSestavaView::OnSestavaNahled(wxCommandEvent&) {
    if (ObsahSestavy()) DoFilePrintPreview();
}

bool CSestavaView::OnPreparePrinting(CPrintInfo* pInfo) {
    if (wxGetApp().m_nDruhTisku != TISK_SESTAVA) return CView::OnPreparePrinting(pInfo);
    m_pTiskSestavy = std::make_unique<CTiskSestavy>(this, ObsahTisku());
    if (m_pTiskSestavy->OnPreparePrinting(pInfo)) return true;
    m_pTiskSestavy.reset();
    return false;
}

void CSestavaView::OnBeginPrinting(wxDC* pDC, CPrintInfo* pInfo) {
    if (wxGetApp().m_nDruhTisku != TISK_SESTAVA) return CView::OnBeginPrinting(pDC, pInfo);
    if (m_pTiskSestavy) m_pTiskSestavy->OnBeginPrinting(pDC, pInfo);
}

void CSestavaView::OnPrint(wxDC* pDC, CPrintInfo* pInfo) {
    if (wxGetApp().m_nDruhTisku != TISK_SESTAVA) return CView::OnPrint(pDC, pInfo);
    if (m_pTiskSestavy) m_pTiskSestavy->OnPrint(pDC, pInfo);
}

void CSestavaView::OnEndPrinting(wxDC* pDC, CPrintInfo* pInfo) {
    if (wxGetApp().m_nDruhTisku != TISK_SESTAVA) return CView::OnEndPrinting(pDC, pInfo);
    if (m_pTiskSestavy) m_pTiskSestavy->OnEndPrinting(pDC, pInfo);
    m_pTiskSestavy.reset();
}

void CSestavaView::Reinitialize(const ViewSwitchRequest& request) {
    if (request.pSql) NastavDotaz(*request.pSql);
    if (request.pPopis) NastavPopis(*static_cast<const PopisSestavy*>(request.pPopis));
    Prepocitat();
}

void CSestavaView::FocusAfterSwitch() {
    m_list->SetFocus();
}

void CSestavaView::VyprazdniSeznam() {
    m_list->Nastav({});
}

bool CSestavaView::Prepocitat() {
    m_strVysledek.clear();
    m_nastaveniTisku = VychoziNastaveniTisku(m_popis);
    m_nPlatnych = m_nVyrazenych = 0;
    m_dPlatne = m_dVyrazene = 0;
    m_list->Nastav({});

    NaplnenaSestava sestava;
    const VysledekAkce v =
        SCekanim([&] { return NaplnSestavu(wxGetApp().m_pDB, m_strDotaz, m_popis, m_jmena, sestava); });
    if (!v.Ok()) {
        VymazSestavu();
        Refresh();
        CChyba chyba;
        chyba.SetKod(v.nChyba);
        chyba.Zobraz();
        return false;
    }
    m_nPlatnych = sestava.nPlatnych;
    m_nVyrazenych = sestava.nVyrazenych;
    m_dPlatne = sestava.dPlatne;
    m_dVyrazene = sestava.dVyrazene;
    m_strVysledek = sestava.strVysledek;
    m_list->Nastav(std::move(sestava.polozky));
    if (m_list->GetItemCount() > 0) m_list->Vyber(0);
    Refresh();
    return true;
}

void CSestavaView::VymazSestavu() {
    m_list->Nastav({});
    m_jmena.Vymaz();
}

void CSestavaView::SeradSeznam(int nKlic) {
    long nVybrana = m_list->Vybrana();
    m_list->Uprav(
        [&](std::vector<PolozkaSestavy>& radky) { SeradRadkySestavy(radky, nKlic, m_jmena, nVybrana); });
    m_list->Vyber(nVybrana);
}

ObsahTiskuSestavy CSestavaView::ObsahTisku() const {
    ObsahTiskuSestavy obsah;
    RadkyTiskuSestavy(m_list->Polozky(), m_jmena, obsah);
    for (int i = 0; i < kSloupcuSestavy; ++i) obsah.anSirky[i] = m_list->GetColumnWidth(i);
    obsah.nastaveni = m_nastaveniTisku;
    obsah.strJmeno = wxGetApp().m_nastaveni.m_strJmeno;
    obsah.strVysledek = m_strVysledek;
    return obsah;
}

void CSestavaView::KresliPasy(wxDC& dc, const wxSize& klient) const {
    const wxColour modra = BarvaZColorref(kBarvaPasuSestavy);
    const wxColour zluta = BarvaZColorref(kBarvaTextuSestavy);
    dc.SetBackground(wxBrush(zluta));
    dc.Clear();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(modra));
    const wxRect titulek(0, 0, klient.x, kVyskaPasu);
    const wxRect vysledek(0, klient.y - kVyskaPasu, klient.x, kVyskaPasu);
    dc.DrawRectangle(titulek);
    dc.DrawRectangle(vysledek);
    dc.SetFont(m_fontPasu);
    dc.SetTextForeground(zluta);
    dc.SetTextBackground(modra);
    dc.DrawLabel(m_popis.szTitulek, titulek, wxALIGN_CENTER_HORIZONTAL | wxALIGN_TOP);
    dc.DrawLabel(m_strVysledek, vysledek, wxALIGN_CENTER_HORIZONTAL | wxALIGN_BOTTOM);
}

void CSestavaView::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    KresliPasy(dc, GetClientSize());
}

void CSestavaView::OnSize(wxSizeEvent& event) {
    event.Skip();
    const wxSize klient = GetClientSize();
    if (klient.x == 0 && klient.y == 0) return;
    if (!m_bZakladniSirky) {
        m_bZakladniSirky = true;
        for (int i = 0; i < kSloupcuSestavy; ++i) m_anZakladniSirky[i] = m_list->GetColumnWidth(i);
    }
    const RozvrzeniSeznamu r = RozvrzeniSeznamuSestavy(klient.x, klient.y, m_anZakladniSirky);
    m_list->SetSize(r.x, r.y, r.cx, r.cy);
    for (int i = 0; i < kSloupcuSestavy; ++i) m_list->SetColumnWidth(i, r.anSirky[i]);
    Refresh();
}

void CSestavaView::OnColumnclickList(wxListEvent& event) {
    const int nSloupec = event.GetColumn();
    if (nSloupec < 0 || nSloupec >= kSloupcuSestavy) return;
    SCekanim([&] { SeradSeznam(nSloupec); });
    g_nPosledniSloupec = nSloupec;
}

void CSestavaView::OnDblclkList(wxListEvent& event) {
    long nPolozka = event.GetIndex();
    if (nPolozka < 0) nPolozka = m_list->Vybrana();
    if (nPolozka < 0 || static_cast<size_t>(nPolozka) >= m_list->Polozky().size()) return;
    PodrobnostiMajetku(m_list->Polozky()[static_cast<size_t>(nPolozka)].nIdVeci);
}

void CSestavaView::PodrobnostiMajetku(int32_t) {}

void CSestavaView::OnNavigace(wxCommandEvent& event) {
    const long nVybrana = m_list->Vybrana();
    const long nPosledni = m_list->GetItemCount() - 1;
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
    nNova = std::clamp(nNova, 0L, nPosledni);
    m_list->ZrusVyber();
    m_list->Vyber(nNova);
}

void CSestavaView::OnUpdateNavigace(wxUpdateUIEvent& event) {
    const long nVybrana = m_list->Vybrana();
    const int nId = event.GetId();
    const bool bVzad = nId == ID_NAV_ZACATEK || nId == ID_NAV_PREDCHOZI || nId == ID_NAV_STRANKA_VZAD;
    event.Enable(nVybrana >= 0 && (bVzad ? nVybrana > 0 : nVybrana < m_list->GetItemCount() - 1));
}
