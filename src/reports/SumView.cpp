/*
 * Shows a summary query as a list, opens the breakdown of one row into its pieces, and sends the
 * list to paper, preview or HTML. A request brings two queries: Prepocitat runs the first to fill
 * the rows, and RozpisRadku completes the second with the values of the chosen row. Group names
 * are kept in m_skupiny, which list texts, sorting and output share, so they have to be loaded as
 * long as there are rows. Printing goes through ObsahSouctu, which registers this view's
 * parameters with the application before the print or preview starts.
 */
#include "reports/SumView.h"

#include "core/Chyba.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "core/TiskoveUlohy.h"
#include "platform/controls/WaitCursor.h"
#include "platform/help/Help.h"
#include "reports/DlgObsahSouctoveSestavy.h"
#include "reports/DlgRozpisKusu.h"
#include "reports/DotazySestav.h"
#include "reports/NaplnSouctu.h"

namespace {

struct Sloupec {
    const wxChar* szNadpis;
    wxListColumnFormat zarovnani;
};

const Sloupec kSloupce[kSloupcuSouctu] = {
    {L"Název", wxLIST_FORMAT_LEFT},   {L"Cena [Kč]", wxLIST_FORMAT_RIGHT},
    {L"Počet", wxLIST_FORMAT_RIGHT},  {L"Celkem [Kč]", wxLIST_FORMAT_RIGHT},
    {L"Skupina", wxLIST_FORMAT_LEFT}, {L"Pořízeno dne", wxLIST_FORMAT_RIGHT},
};

}  // namespace

CSumView::CSumView(wxWindow* parent, wxWindowID id) : CSeznamovyView(parent, id) {
    // The view is the parent window, so wxWidgets destroys the list together with it.
    m_list = new CSeznamPolozek<RadekSouctu>(this, IDC_SEZNAM_SESTAVY, wxDefaultSize);
    for (int i = 0; i < kSloupcuSouctu; ++i)
        m_list->AppendColumn(kSloupce[i].szNadpis, kSloupce[i].zarovnani, kZakladniSirkySouctu[i]);
    // Texts are made on demand from m_skupiny as it is at that moment, so names loaded by a later
    // Prepocitat show without setting the callback again.
    m_list->NastavText(
        [this](const RadekSouctu& r, long nSloupec) { return TextRadkuSouctu(r, nSloupec, m_skupiny); });
    NastavSeznam(m_list);

    m_list->Bind(wxEVT_LIST_COL_CLICK, &CSumView::OnColumnClick, this);
    // A double-click on a row, and Enter on the selected one.
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CSumView::OnDblClk, this);
    Bind(wxEVT_MENU, &CSumView::OnTiskSoucet, this, ID_TISK_SOUCET);
    // The command for printing what is displayed shares the summary's handler, settings dialog
    // included.
    Bind(wxEVT_MENU, &CSumView::OnTiskSoucet, this, ID_TISK_ZOBRAZENE);
    Bind(wxEVT_MENU, &CSumView::OnNahledSoucet, this, ID_NAHLED_SOUCET);
    Bind(wxEVT_MENU, &CSumView::OnSestavaHtml, this, ID_SESTAVA_HTML);
    for (int nId : {ID_TISK_SOUCET, ID_TISK_ZOBRAZENE, ID_NAHLED_SOUCET, ID_SESTAVA_HTML})
        Bind(
            wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(true); }, nId);
    BindHelpContext(this, HELP_SESTAVY);
}

CSumView::~CSumView() {
    // A request of kind 2 left behind must not name a view that is gone.
    CStavarn2App& app = wxGetApp();
    // A request that belongs to another view has a different address and stays in place.
    if (app.m_pParametryTisku == &m_parametryTisku) app.m_pParametryTisku = nullptr;
}

void CSumView::Reinitialize(const ViewSwitchRequest& request) {
    // The two queries are replaced together. A request with a summary query but no detail query
    // clears the stored detail query, so one left from an earlier summary cannot be paired with
    // the new rows.
    if (request.pSql) NastavDotaz(*request.pSql, request.pDetailSql ? *request.pDetailSql : wxString());
    if (request.pPopis) NastavObsah(*static_cast<const PopisSouctu*>(request.pPopis));
    Prepocitat();
}

void CSumView::FocusAfterSwitch() {
    m_list->SetFocus();
}

void CSumView::VyprazdniSeznam() {
    m_list->Nastav({});
}

void CSumView::NastavDotaz(const wxString& strDotaz, const wxString& strDetailDotaz) {
    m_strDotaz = strDotaz;
    m_strDetailDotaz = strDetailDotaz;
}

// Everything shown is reset before the query runs, so after a failure the band is blank and the
// totals are 0. The print settings are rebuilt from m_popis, which therefore has to be set before
// this call.
bool CSumView::Prepocitat() {
    m_strVysledek.clear();
    m_nPocet = 0;
    m_dCelkem = 0;
    m_nastaveniTisku = VychoziNastaveniTiskuSouctu(m_popis);
    m_list->Nastav({});

    NaplnenySoucet soucet;
    const VysledekAkce v =
        SCekanim([&] { return NaplnSoucet(wxGetApp().m_pDB, m_strDotaz, m_skupiny, soucet); });
    // The list and the group names are emptied before the error is shown, and `soucet` is dropped
    // without any of it reaching the view.
    if (!v.Ok()) {
        Vyprazdnit();
        Refresh();
        CChyba::Zobraz(v.nChyba);
        return false;
    }
    m_nPocet = soucet.nPocet;
    m_dCelkem = soucet.dCelkem;
    m_strVysledek = soucet.strVysledek;
    // The rows are moved out of `soucet`, so its other values are copied first and it is not used
    // afterwards.
    m_list->Nastav(std::move(soucet.radky));
    if (m_list->GetItemCount() > 0) m_list->Vyber(0);
    Refresh();
    return true;
}

// The rows go first, because their texts are looked up in m_skupiny.
void CSumView::Vyprazdnit() {
    m_list->Nastav({});
    m_skupiny.clear();
}

// The sort gets the index of the selected row and updates it as the rows move, so the same row can
// be selected again at its new place.
void CSumView::SeradSeznam(int nSloupec) {
    long nVybrana = m_list->Vybrana();
    m_list->Uprav(
        [&](std::vector<RadekSouctu>& radky) { SeradRadkySouctu(radky, nSloupec, m_skupiny, nVybrana); });
    m_list->Vyber(nVybrana);
}

void CSumView::OnColumnClick(wxListEvent& event) {
    const int nSloupec = event.GetColumn();
    // wxWidgets reports -1 for a click beside the last heading; such a click sorts nothing.
    if (nSloupec < 0 || nSloupec >= kSloupcuSouctu) return;
    SCekanim([&] { SeradSeznam(nSloupec); });
}

void CSumView::OnDblClk(wxListEvent& event) {
    long nRadek = event.GetIndex();
    // If the event names no row the selected one is used, and RozpisRadku turns away an index that
    // is still negative.
    if (nRadek < 0) nRadek = m_list->Vybrana();
    RozpisRadku(nRadek);
}

void CSumView::RozpisRadku(long nRadek) {
    if (nRadek < 0 || static_cast<size_t>(nRadek) >= m_list->Polozky().size()) return;
    // The reference points into the list's own rows, so the list must not be refilled or sorted
    // while it is in use.
    const RadekSouctu& r = m_list->Polozky()[static_cast<size_t>(nRadek)];
    CDlgRozpisKusu dlg(nullptr);
    dlg.m_strNazev = r.strNazev;
    // Column 4 is the group, so the dialog shows the same group text as the list.
    dlg.m_strSkupina = TextRadkuSouctu(r, 4, m_skupiny);
    dlg.m_nDatum = r.nPorizeno;
    dlg.m_dCena = r.dCena;
    // Name, price, group and acquisition date together pick out the pieces counted in this row, so
    // all four go into the detail query.
    dlg.m_strDotaz = DoplnDotazPodrobnosti(m_strDetailDotaz, r.strNazev, r.dCena, r.nIdSkupina, r.nPorizeno);
    dlg.ShowModal();
}

ObsahTiskuSouctu CSumView::ObsahTisku() const {
    ObsahTiskuSouctu obsah;
    obsah.radky = RadkyTiskuSouctu(m_list->Polozky(), m_skupiny);
    // The widths are stored in the list's column order, name, price, count, total, while the print
    // flags run name, price, total, count; kPriznakSloupceSouctu maps between the two.
    for (int i = 0; i < kSloupcuSouctu; ++i) obsah.anSirky[i] = m_list->GetColumnWidth(i);
    obsah.nastaveni = m_nastaveniTisku;
    obsah.strJmeno = wxGetApp().m_nastaveni.m_strJmeno;
    obsah.strVysledek = m_strVysledek;
    return obsah;
}

bool CSumView::ObsahSouctu() {
    CDlgObsahSouctoveSestavy dlg(nullptr);
    dlg.NastavParametry(&m_nastaveniTisku, &m_popis);
    // Cancelling leaves the application's print kind and parameters as they were, and the false
    // result keeps the callers from printing.
    if (dlg.ShowModal() != IDOK) return false;
    wxGetApp().m_nDruhTisku = TISK_SOUCET;
    wxGetApp().m_pParametryTisku = &m_parametryTisku;
    return true;
}

void CSumView::OnTiskSoucet(wxCommandEvent&) {
    if (ObsahSouctu()) OnFilePrint();
}

void CSumView::OnNahledSoucet(wxCommandEvent&) {
    if (ObsahSouctu()) DoFilePrintPreview();
}

void CSumView::OnSestavaHtml(wxCommandEvent&) {
    TabulkaHtml tabulka;
    // The title comes from the print settings, which Prepocitat refills from the descriptor.
    tabulka.strTitulek = m_nastaveniTisku.strTitulek;
    tabulka.nRadku = m_list->Polozky().size();
    // The list's own texts, in its order.
    tabulka.textDo = [this](size_t r, size_t s, wxString& text) {
        TextRadkuSouctu(text, m_list->Polozky()[r], static_cast<long>(s), m_skupiny);
    };
    ExportujDoHtml(std::move(tabulka));
}
