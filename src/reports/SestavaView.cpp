/*
 * Shows the result of a report query as a list and sends that list to paper, preview or HTML.
 * Reinitialize stores the query and descriptor, and Prepocitat then refills the rows, totals and
 * result band from them. List texts, sorting and output all look names up in the shared m_jmena,
 * so rows and names have to match. A print command first runs the settings dialog, which on OK
 * registers this view's parameters with the application, and then starts the print or preview.
 */
#include "reports/SestavaView.h"

#include "core/Chyba.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "core/TiskoveUlohy.h"
#include "platform/controls/WaitCursor.h"
#include "platform/help/Help.h"
#include "reports/DlgObsahSestavy.h"
#include "reports/DlgPodrobnostiMajetku.h"
#include "reports/NaplnSestavy.h"
#include "reports/RadkySestavy.h"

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

}  // namespace

int g_nPosledniSloupec = 0;

CSestavaView::CSestavaView(wxWindow* parent, wxWindowID id) : CSeznamovyView(parent, id) {
    // The view is the list's parent window, so wxWidgets destroys the list with the view and
    // nothing here deletes it.
    m_list = new CSeznamPolozek<PolozkaSestavy>(this, IDC_SEZNAM_SESTAVY, wxDefaultSize);
    for (int i = 0; i < kSloupcuSestavy; ++i)
        m_list->AppendColumn(kSloupce[i].szNadpis, kSloupce[i].zarovnani, kZakladniSirkySestavy[i]);
    // The callback looks names up in m_jmena at the moment a text is asked for, so the names must
    // stay loaded as long as the list has rows.
    m_list->NastavText(
        [this](const PolozkaSestavy& p, long nSloupec) { return TextRadkuSestavy(p, nSloupec, m_jmena); });
    NastavSeznam(m_list);

    m_list->Bind(wxEVT_LIST_COL_CLICK, &CSestavaView::OnColumnclickList, this);
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CSestavaView::OnDblclkList, this);
    Bind(wxEVT_MENU, &CSestavaView::OnSestavaTisk, this, ID_TISK_SESTAVA);
    // Printing what is displayed goes through the same settings dialog as the report's own print
    // command.
    Bind(wxEVT_MENU, &CSestavaView::OnSestavaTisk, this, ID_TISK_ZOBRAZENE);
    Bind(wxEVT_MENU, &CSestavaView::OnSestavaNahled, this, ID_NAHLED_SESTAVA);
    Bind(wxEVT_MENU, &CSestavaView::OnSestavaHtml, this, ID_SESTAVA_HTML);
    for (int nId : {ID_TISK_SESTAVA, ID_TISK_ZOBRAZENE, ID_NAHLED_SESTAVA, ID_SESTAVA_HTML})
        Bind(
            wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(true); }, nId);
    BindHelpContext(this, HELP_SESTAVY);
}

CSestavaView::~CSestavaView() {
    // A request of kind 1 left behind must not name a view that is gone.
    CStavarn2App& app = wxGetApp();
    // The comparison leaves a request registered by another view alone.
    if (app.m_pParametryTisku == &m_parametryTisku) app.m_pParametryTisku = nullptr;
}

bool CSestavaView::ObsahSestavy() {
    CDlgObsahSestavy dlg(nullptr);
    dlg.NastavParametry(&m_nastaveniTisku, &m_popis);
    if (dlg.ShowModal() != IDOK) return false;
    wxGetApp().m_nDruhTisku = TISK_SESTAVA;
    // The application gets a pointer to a member of this view, not a copy, which is why the
    // destructor has to take it back.
    wxGetApp().m_pParametryTisku = &m_parametryTisku;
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

// A null query or descriptor keeps the one from the previous request. The descriptor has to be set
// before Prepocitat, which derives the default print settings from it.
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

// Totals, band and rows are reset before the query runs, so a failure leaves zeros and not the
// previous report's figures. The print settings return to the descriptor's defaults too, so
// choices made in the dialog last until the next rebuild.
bool CSestavaView::Prepocitat() {
    m_strVysledek.clear();
    m_nastaveniTisku = VychoziNastaveniTisku(m_popis);
    m_nPlatnych = m_nVyrazenych = 0;
    m_dPlatne = m_dVyrazene = 0;
    m_list->Nastav({});

    NaplnenaSestava sestava;
    const VysledekAkce v =
        SCekanim([&] { return NaplnSestavu(wxGetApp().m_pDB, m_strDotaz, m_popis, m_jmena, sestava); });
    // Rows and names are dropped and a repaint is requested before the error is shown. The partial
    // result in `sestava` is discarded with the local variable.
    if (!v.Ok()) {
        VymazSestavu();
        Refresh();
        CChyba::Zobraz(v.nChyba);
        return false;
    }
    m_nPlatnych = sestava.nPlatnych;
    m_nVyrazenych = sestava.nVyrazenych;
    m_dPlatne = sestava.dPlatne;
    m_dVyrazene = sestava.dVyrazene;
    m_strVysledek = sestava.strVysledek;
    m_list->Nastav(std::move(sestava.polozky));
    // An empty report has no row 0 to select.
    if (m_list->GetItemCount() > 0) m_list->Vyber(0);
    Refresh();
    return true;
}

void CSestavaView::VymazSestavu() {
    m_list->Nastav({});
    m_jmena.Vymaz();
}

// The selected index goes into the sort, which moves it along with its row, and is selected again
// afterwards because the rows have changed places under the list.
void CSestavaView::SeradSeznam(int nKlic) {
    long nVybrana = m_list->Vybrana();
    m_list->Uprav([&](std::vector<PolozkaSestavy>& radky) {
        SeradRadkySestavy(radky, nKlic, g_nPosledniSloupec, m_jmena, nVybrana);
    });
    m_list->Vyber(nVybrana);
}

ObsahTiskuSestavy CSestavaView::ObsahTisku() const {
    ObsahTiskuSestavy obsah;
    RadkyTiskuSestavy(m_list->Polozky(), m_jmena, obsah);
    // The current widths are read, so columns the user has dragged wider get a larger share of the
    // paper.
    for (int i = 0; i < kSloupcuSestavy; ++i) obsah.anSirky[i] = m_list->GetColumnWidth(i);
    obsah.nastaveni = m_nastaveniTisku;
    obsah.strJmeno = wxGetApp().m_nastaveni.m_strJmeno;
    obsah.strVysledek = m_strVysledek;
    return obsah;
}

void CSestavaView::OnColumnclickList(wxListEvent& event) {
    const int nSloupec = event.GetColumn();
    if (nSloupec < 0 || nSloupec >= kSloupcuSestavy) return;
    SCekanim([&] { SeradSeznam(nSloupec); });
    // Stored after the sort, so SeradSeznam still sees the column of the click before. Clicking
    // column 2 and then 5 sorts by key 5 with 2 as the previous column.
    g_nPosledniSloupec = nSloupec;
}

void CSestavaView::OnDblclkList(wxListEvent& event) {
    long nPolozka = event.GetIndex();
    // An event without a row index falls back to the selected row; if there is none either, the
    // range check below ends the handler.
    if (nPolozka < 0) nPolozka = m_list->Vybrana();
    if (nPolozka < 0 || static_cast<size_t>(nPolozka) >= m_list->Polozky().size()) return;
    PodrobnostiMajetku(m_list->Polozky()[static_cast<size_t>(nPolozka)].nIdVeci);
}

void CSestavaView::PodrobnostiMajetku(int32_t nIdVeci) {
    CDlgPodrobnostiMajetku dlg(nullptr);
    dlg.SetIdVeci(nIdVeci);
    dlg.ShowModal();
}

void CSestavaView::OnSestavaHtml(wxCommandEvent&) {
    TabulkaHtml tabulka;
    tabulka.strTitulek = m_nastaveniTisku.strTitulek;
    tabulka.nRadku = m_list->Polozky().size();
    // The list's own texts, in its order.
    tabulka.textDo = [this](size_t r, size_t s, wxString& text) {
        TextRadkuSestavy(text, m_list->Polozky()[r], static_cast<long>(s), m_jmena);
    };
    ExportujDoHtml(std::move(tabulka));
}
