/*
 * Hosts the sheet with the four asset pages and routes menu commands to the page in front.
 * Code-list commands follow the table kCiselniky, which decides between the page and a dialog of
 * the view's own. Navigation goes to the browse page alone, history to the new-asset page alone,
 * and the notice of a moved asset to whichever page is active. The update handlers disable
 * commands that the active page has no use for.
 */
#include "records/ViewZadavani.h"

#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "codelists/DlgNahradaOdpovednosti.h"
#include "codelists/DlgNovaMistnost.h"
#include "codelists/DlgNovaSkupina.h"
#include "codelists/DlgNovyZamestnanec.h"
#include "codelists/DlgOdpovednostMistnosti.h"
#include "codelists/DlgOdstraneniMistnosti.h"
#include "codelists/DlgOdstraneniSkupiny.h"
#include "codelists/DlgOdstraneniZamestnance.h"
#include "codelists/DlgPresun.h"
#include "codelists/DlgZmenaZamestnance.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "core/Zpravy.h"
#include "platform/help/Help.h"
#include "records/PageNovy.h"
#include "records/PageOpravy.h"
#include "records/PageProhlizeni.h"
#include "records/PageVyrazeni.h"
#include "records/Sheet.h"

namespace {

// One bit for each page, in the order the constructor adds them, so the tab index turns into a
// mask by shifting: index 2 gives 1 << 2 = 4, VYRAZENI. KAZDA is the sum of the four.
enum : unsigned { NOVY = 1, OPRAVY = 2, VYRAZENI = 4, PROHLIZENI = 8, KAZDA = 15 };

// A code-list command: the pages that take it themselves, else the dialog the view runs.
struct Ciselnik {
    int id;
    unsigned stranky;
    // Null where the command makes sense on a page only; the view then has nothing to fall back
    // on.
    void (*dialog)();
};

// The view runs the dialog with no parent and does nothing with its result.
template <class Dlg>
void Spustit() {
    Dlg dlg(nullptr);
    dlg.ShowModal();
}

// A mask of 0 sends the command straight to the dialog on every page. For ID_NOVA_SKUPINA the
// first page is asked first, while on the second one 1 & 2 is 0 and the dialog runs at once. A new
// row needs a mask, a dialog or both, otherwise its command stays disabled.
const Ciselnik kCiselniky[] = {
    {ID_NOVA_SKUPINA, NOVY, &Spustit<CDlgNovaSkupina>},
    {ID_ZMENA_SKUPINY, KAZDA, nullptr},
    {ID_ODSTRANENI_SKUPINY, NOVY | OPRAVY, &Spustit<CDlgOdstraneniSkupiny>},
    {ID_PRESUN_SKUPINY, 0, &Spustit<CDlgPresunSkupiny>},
    {ID_NOVY_ZAMESTNANEC, NOVY, &Spustit<CDlgNovyZamestnanec>},
    {ID_ZMENA_ZAMESTNANCE, NOVY | OPRAVY | PROHLIZENI, &Spustit<CDlgZmenaZamestnance>},
    {ID_ODSTRANENI_ZAMESTNANCE, NOVY | OPRAVY, &Spustit<CDlgOdstraneniZamestnance>},
    {ID_PRESUN_ODPOVEDNOSTI, 0, &Spustit<CDlgPresunOdpovednosti>},
    {ID_NAHRADA_ODPOVEDNOSTI, NOVY | OPRAVY | PROHLIZENI, &Spustit<CDlgNahradaOdpovednosti>},
    {ID_NOVA_MISTNOST, NOVY, &Spustit<CDlgNovaMistnost>},
    {ID_ZMENA_MISTNOSTI, KAZDA, nullptr},
    {ID_ODSTRANENI_MISTNOSTI, NOVY | OPRAVY, &Spustit<CDlgOdstraneniMistnosti>},
    {ID_PRESUN_MISTNOSTI, 0, &Spustit<CDlgPresunMistnosti>},
    {ID_ODPOVEDNOST_MISTNOSTI, NOVY | OPRAVY | PROHLIZENI, &Spustit<CDlgOdpovednostMistnosti>},
};

const Ciselnik* NajdiCiselnik(int id) {
    for (const Ciselnik& c : kCiselniky)
        if (c.id == id) return &c;
    return nullptr;
}

// Sends a command to a page as if its own control had raised it; it goes no further than the page.
bool PosliStrance(CPage* pPage, int id) {
    wxCommandEvent cmd(wxEVT_MENU, id);
    cmd.SetEventObject(pPage);
    // An ordinary ProcessEvent would let the command climb from the page back to this view, whose
    // handler would send it to the page again without end.
    return pPage->GetEventHandler()->ProcessEventLocally(cmd);
}

}  // namespace

CViewZadavani::CViewZadavani(wxWindow* parent, wxWindowID id)
    : CView(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN | wxHSCROLL | wxVSCROLL) {
    // The sheet and its pages are wxWidgets child windows, destroyed along with their parent; the
    // pointers kept here do not own them, so the destructor has nothing to delete.
    m_pSheet = new CSheet(this);
    m_pPageNovy = new CPageNovy(m_pSheet);
    m_pPageOpravy = new CPageOpravy(m_pSheet);
    m_pPageVyrazeni = new CPageVyrazeni(m_pSheet);
    m_pPageProhlizeni = new CPageProhlizeni(m_pSheet);
    // This order fixes the tab indexes. Reinitialize counts on the new-asset page being 0, and the
    // masks in kCiselniku's rows depend on the rest.
    m_pSheet->AddPage(m_pPageNovy);
    m_pSheet->AddPage(m_pPageOpravy);
    m_pSheet->AddPage(m_pPageVyrazeni);
    m_pSheet->AddPage(m_pPageProhlizeni);
    // Done after the pages are in, because the best size is worked out from them; the virtual size
    // below is in turn taken from the sized sheet.
    m_pSheet->SetSize(m_pSheet->GetBestSize());
    const wxSize klient = m_pSheet->GetClientSize();
    SetVirtualSize(klient.x + 10, klient.y + 4);
    SetScrollRate(10, 10);
    SetBackgroundStyle(wxBG_STYLE_ERASE);

    // Binding from the table means a command added there is routed without any further change
    // here.
    for (const Ciselnik& c : kCiselniky) {
        Bind(wxEVT_MENU, &CViewZadavani::OnCiselnik, this, c.id);
        Bind(wxEVT_UPDATE_UI, &CViewZadavani::OnUpdateCiselnik, this, c.id);
    }
    for (int id : {ID_NAV_ZACATEK, ID_NAV_KONEC, ID_NAV_STRANKA_VZAD, ID_NAV_STRANKA_VPRED, ID_NAV_PREDCHOZI,
                   ID_NAV_DALSI}) {
        Bind(wxEVT_MENU, &CViewZadavani::OnNavigace, this, id);
        Bind(wxEVT_UPDATE_UI, &CViewZadavani::OnUpdateNavigace, this, id);
    }
    Bind(wxEVT_MENU, &CViewZadavani::OnHistorie, this, ID_HISTORIE_ZAZNAMU);
    Bind(wxEVT_MENU, &CViewZadavani::OnHistorie, this, ID_HISTORIE_POLE);
    Bind(wxEVT_UPDATE_UI, &CViewZadavani::OnUpdateHistorieZaznamu, this, ID_HISTORIE_ZAZNAMU);
    Bind(wxEVT_UPDATE_UI, &CViewZadavani::OnUpdateHistoriePole, this, ID_HISTORIE_POLE);
    Bind(EVT_MAJETEK_PRESUNUT, &CViewZadavani::OnMajetekPresunut, this);
    // The framework's preview command, as the print command every view routes.
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { DoFilePrintPreview(); }, wxID_PREVIEW);
    Bind(wxEVT_SIZE, &CViewZadavani::OnSize, this);
    Bind(wxEVT_ERASE_BACKGROUND, &CViewZadavani::OnEraseBackground, this);
    BindHelpContext(this, HELP_ZADAVANI);
}

CViewZadavani::~CViewZadavani() = default;

wxPoint CViewZadavani::UmisteniListu(const wxSize& pohled, const wxSize& list) {
    // Example: a sheet of 600 x 400 in a view of 800 x 600 goes to (100, 100). In a view of 500 x
    // 300 both halves come to -50 and the limit of 5 takes over, so the top left corner stays
    // reachable.
    return wxPoint(std::max((pohled.x - list.x) / 2, 5), std::max((pohled.y - list.y) / 2, 5));
}

void CViewZadavani::Reinitialize(const ViewSwitchRequest&) {
    // Does nothing when the first page is already active, and the page being left may refuse, in
    // which case the sheet stays where it is.
    m_pSheet->SetActivePage(0);
}

void CViewZadavani::FocusAfterSwitch() {
    if (CPage* p = ActivePage()) p->FocusPrvniPole();
}

CPage* CViewZadavani::ActivePage() const {
    return m_pSheet ? m_pSheet->GetActivePage() : nullptr;
}

void CViewZadavani::OnCiselnik(wxCommandEvent& event) {
    const Ciselnik* c = NajdiCiselnik(event.GetId());
    CPage* pPage = ActivePage();
    // With no active page the index would be -1, which must not reach the shift below.
    if (!c || !pPage) return;
    static_assert(NOVY == 1 << 0 && PROHLIZENI == 1 << 3, "page bits follow the tab order");
    const unsigned bit = 1u << m_pSheet->GetActiveIndex();
    // A page that does not take the command after all leaves it to the view's own dialog.
    if ((c->stranky & bit) && PosliStrance(pPage, c->id)) return;
    if (c->dialog) c->dialog();
}

void CViewZadavani::OnUpdateCiselnik(wxUpdateUIEvent& event) {
    const Ciselnik* c = NajdiCiselnik(event.GetId());
    const bool strana = m_pSheet && c && (c->stranky & (1u << m_pSheet->GetActiveIndex()));
    // A command with a dialog is available on any page; one without it, such as ID_ZMENA_SKUPINY,
    // depends on the mask of the active page.
    event.Enable(c && (strana || c->dialog));
}

void CViewZadavani::OnNavigace(wxCommandEvent& event) {
    if (ActivePage() == m_pPageProhlizeni) PosliStrance(m_pPageProhlizeni, event.GetId());
}

void CViewZadavani::OnUpdateNavigace(wxUpdateUIEvent& event) {
    if (ActivePage() != m_pPageProhlizeni) {
        event.Enable(false);
        return;
    }
    const int id = event.GetId();
    const bool dozadu = id == ID_NAV_ZACATEK || id == ID_NAV_STRANKA_VZAD || id == ID_NAV_PREDCHOZI;
    // Each answer steps the browse page's recordset or asks it afresh through the page, so the
    // test is made only while that page is in front.
    event.Enable(dozadu ? m_pPageProhlizeni->ExistujePredchozi() : m_pPageProhlizeni->ExistujeDalsi());
}

void CViewZadavani::OnHistorie(wxCommandEvent& event) {
    if (ActivePage() == m_pPageNovy) PosliStrance(m_pPageNovy, event.GetId());
}

void CViewZadavani::OnUpdateHistorieZaznamu(wxUpdateUIEvent& event) {
    event.Enable(ActivePage() == m_pPageNovy && wxGetApp().m_historie.JeNastavena());
}

void CViewZadavani::OnUpdateHistoriePole(wxUpdateUIEvent& event) {
    // The field history works on the edit that has the focus; the cast gives null for any other
    // control or for no focus, and the command is then disabled.
    auto* edit = dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus());
    event.Enable(edit && edit->IsEnabled() && edit->IsEditable() && ActivePage() == m_pPageNovy &&
                 wxGetApp().m_historie.JeNastavena());
}

void CViewZadavani::OnMajetekPresunut(MajetekPresunutEvent& event) {
    CPage* pPage = ActivePage();
    if (!pPage) {
        event.m_lVysledek = 0;
        return;
    }
    // A new event is sent so that the page appears as its source. The page's answer is then copied
    // back, because the sender reads m_lVysledek from its own event.
    MajetekPresunutEvent dal(event.m_nDruh, event.m_lParam);
    dal.SetEventObject(pPage);
    pPage->GetEventHandler()->ProcessEventLocally(dal);
    event.m_lVysledek = dal.m_lVysledek;
}

void CViewZadavani::OnSize(wxSizeEvent& event) {
    // Skipped so that the scrolled window's own size handling still runs.
    event.Skip();
    if (m_pSheet) m_pSheet->Move(UmisteniListu(GetClientSize(), m_pSheet->GetSize()));
}

void CViewZadavani::OnEraseBackground(wxEraseEvent& event) {
    wxDC* dc = event.GetDC();
    if (!dc) return;
    dc->SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc->Clear();
}
