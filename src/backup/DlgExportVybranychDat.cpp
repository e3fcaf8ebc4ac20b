/*
 * Lets the user gather groups, rooms or employees in an export list and writes their assets to a
 * file, all on the dialog's own thread. NaplnSeznam loads the source list for m_nRezim, Presun
 * moves rows between the lists, PripravExport turns the keys of the chosen rows into data held in
 * the DataVyberu base, and OnOK passes the dialog itself to ZapisVyberu as that data. Because
 * events are pumped during the writing, handlers can run in the middle of OnOK: m_bBezi makes them
 * hold back, and m_bPrerusit carries the wish to stop to the writer.
 */
#include "backup/DlgExportVybranychDat.h"

#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <new>

#include "backup/DlgZalohy.h"
#include "backup/ZapisVyberu.h"
#include "backup/ZpracujZpravy.h"
#include "core/Chyba.h"
#include "core/Datum.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/controls/ShadeButton.h"
#include "platform/controls/WaitCursor.h"
#include "platform/db/DbException.h"

namespace {

constexpr unsigned kIkonaExportu = 212;
constexpr unsigned kIkonaOdebrat = 217;
constexpr unsigned kIkonaPridat = 218;

// A column heading in UTF-8 and its width in pixels.
struct Sloupec {
    const char* szNazev;
    int nSirka;
};

// The widths of each mode add up to the same 456 (120 + 336, or 120 + 168 + 168), so the lists
// keep their look when the mode changes. The groups are the default case, which also takes any
// unknown mode.
std::vector<Sloupec> SloupceRezimu(int nRezim) {
    switch (nRezim) {
        case EXPORT_MISTNOSTI:
            return {{"Místnost", 120}, {"Popis", 336}};
        case EXPORT_ZAMESTNANCI:
            return {{"Kód", 120}, {"Jméno", 168}, {"Příjmení", 168}};
        default:
            return {{"Skupina", 120}, {"Popis", 336}};
    }
}

}  // namespace

CDlgExportVybranychDat::CDlgExportVybranychDat(wxWindow* parent)
    : CDialogSPripravou(parent, IDD, wxString::FromUTF8("Proveďte export vybraných dat"), HELP_ZALOHOVANI) {
    auto* hlavni = new wxBoxSizer(wxVERTICAL);

    auto* horni = new wxBoxSizer(wxHORIZONTAL);
    horni->Add(Ikona(this, kIkonaExportu), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    auto* titulek = new wxStaticBoxSizer(wxVERTICAL, this);
    titulek->Add(
        new wxStaticText(titulek->GetStaticBox(), wxID_ANY, wxString::FromUTF8("Export vybraných dat")), 0,
        wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    horni->Add(titulek, 1, wxEXPAND);
    hlavni->Add(horni, 0, wxEXPAND | wxALL, 8);

    auto* cil = new wxBoxSizer(wxHORIZONTAL);
    cil->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("&Cílový soubor")), 0,
             wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_pSoubor =
        new wxTextCtrl(this, IDC_SOUBOR, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    cil->Add(m_pSoubor, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    cil->Add(NovyShadeButton(this, IDC_ZMENIT, wxString::FromUTF8("Změnit..."), 0));
    hlavni->Add(cil, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);

    auto* rezimy = new wxStaticBoxSizer(wxHORIZONTAL, this);
    // The order of this table is the order of m_pRezimy, which Rezim indexes by the mode number,
    // and of the handler table further down. All of them have to change together.
    const struct {
        int nId;
        const char* szText;
    } radia[] = {{IDC_SKUPINY, "Majetek ve &skupinách"},
                 {IDC_MISTNOSTI, "Majetek v &místnostech"},
                 {IDC_ZAMESTNANCI, "Majetek &zaměstnanců"}};
    // Only the first button opens a group, so the three exclude one another.
    for (int i = 0; i < 3; ++i) {
        m_pRezimy[i] =
            new wxRadioButton(rezimy->GetStaticBox(), radia[i].nId, wxString::FromUTF8(radia[i].szText),
                              wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        rezimy->Add(m_pRezimy[i], 1, wxALL, 4);
    }
    hlavni->Add(rezimy, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);

    const wxSize velikostSeznamu = ConvertDialogToPixels(wxSize(318, 66));
    m_pZdroj = new CSeznamPolozek<PolozkaExportu>(this, IDC_ZDROJ, velikostSeznamu, true);
    hlavni->Add(m_pZdroj, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);

    auto* presun = new wxBoxSizer(wxHORIZONTAL);
    presun->Add(NovyShadeButton(this, IDC_PRIDAT, wxString::FromUTF8("Přidat"), kIkonaPridat), 0, wxRIGHT,
                10);
    presun->Add(NovyShadeButton(this, IDC_ODEBRAT, "  Odebrat", kIkonaOdebrat));
    hlavni->Add(presun, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 6);

    hlavni->Add(new wxStaticText(this, wxID_ANY, "&Exportovaná data"), 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
    m_pExport = new CSeznamPolozek<PolozkaExportu>(this, IDC_EXPORT, velikostSeznamu, true);
    hlavni->Add(m_pExport, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);

    hlavni->Add(
        zaloha::NovyPruh(this, "Pokrok procesu", IDC_POKROK, IDC_TEXT_POKROKU, m_pPokrok, m_pTextPokroku), 0,
        wxEXPAND | wxALL, 8);

    auto* spodni = new wxBoxSizer(wxHORIZONTAL);
    m_pVcetneVyrazenych =
        new wxCheckBox(this, IDC_VCETNE_VYRAZENYCH, wxString::FromUTF8("&Včetně vyřazeného majetku"));
    spodni->Add(m_pVcetneVyrazenych, 1, wxALIGN_CENTER_VERTICAL);
    zaloha::PridejStartAStorno(this, spodni, "Storno");
    hlavni->Add(spodni, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(hlavni);
    Centre();

    zaloha::NavazTlacitka(
        this, IDC_ZMENIT, [this] { OnZmenit(); }, [this] { OnOK(); }, [this] { OnCancel(); });
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnPridat(); }, IDC_PRIDAT);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOdebrat(); }, IDC_ODEBRAT);
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent& e) { m_bVcetneVyrazenych = e.IsChecked(); },
        IDC_VCETNE_VYRAZENYCH);
    // In the same order as the buttons; an entry out of place would make a button load another
    // button's list.
    void (CDlgExportVybranychDat::*const handlery[])() = {&CDlgExportVybranychDat::OnSkupiny,
                                                          &CDlgExportVybranychDat::OnMistnosti,
                                                          &CDlgExportVybranychDat::OnZamestnanci};
    for (int i = 0; i < 3; ++i) {
        wxRadioButton* radio = m_pRezimy[i];
        // Copied into the lambdas by value, since the table is a local of the constructor and is
        // gone by the time of a click.
        const auto handler = handlery[i];
        radio->Bind(wxEVT_RADIOBUTTON, [this, handler](wxCommandEvent&) { (this->*handler)(); });
        // The toolkit tells nothing of a click on the chosen button, which chooses its mode again.
        radio->Bind(wxEVT_LEFT_UP, [this, radio, handler](wxMouseEvent& event) {
            // Lets the button go on handling the click itself; without it the toolkit would not
            // see the release.
            event.Skip();
            // Only a release inside an enabled button that is on counts, so a press dragged off
            // the button does nothing.
            if (radio->GetValue() && radio->IsEnabled() &&
                radio->GetClientRect().Contains(event.GetPosition()))
                CallAfter([this, radio, handler] {
                    // Tested again, because between the click and this deferred call another mode
                    // may have been chosen or the writing begun. Choosing the same mode again
                    // reloads it and empties the export list.
                    if (radio->GetValue() && !m_bBezi) (this->*handler)();
                });
        });
    }
    m_pZdroj->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { OnPridat(); });
    m_pExport->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { OnOdebrat(); });
    m_pZdroj->Bind(wxEVT_LIST_COL_CLICK, &CDlgExportVybranychDat::OnColumnClick, this);
    m_pExport->Bind(wxEVT_LIST_COL_CLICK, &CDlgExportVybranychDat::OnColumnClick, this);
}

wxString CDlgExportVybranychDat::VychoziSoubor() {
    wxFileName f(wxGetApp().m_strAdresar, "Zaloha.sts");
    f.AppendDir("Export");
    return f.GetFullPath();
}

// The controls are set without raising events, so the list is filled by an explicit call. m_nRezim
// must be set before it, as it decides both the columns and the rows.
bool CDlgExportVybranychDat::OnInitDialog() {
    m_strSoubor = VychoziSoubor();
    m_pSoubor->ChangeValue(m_strSoubor);
    m_pPokrok->SetRange(100);
    ZobrazPokrok(0, 100);
    m_nRezim = EXPORT_SKUPINY;
    m_bVcetneVyrazenych = false;
    m_pRezimy[0]->SetValue(true);
    m_pVcetneVyrazenych->SetValue(false);
    if (!NaplnSeznam()) {
        EndDialog(IDCANCEL);
        return false;
    }
    zaloha::Podadresar("Temp");
    // The default target's directory, so that a first Start can write there.
    zaloha::Podadresar("Export");
    return true;
}

// The position is capped for the gauge but not for the text. The percentage is computed in
// floating point and rounded to the nearest whole: 1 of 3 gives 33 and 2 of 3 gives 67. nRozsah is
// the divisor and must be above zero.
void CDlgExportVybranychDat::ZobrazPokrok(int nPozice, int nRozsah) {
    m_pPokrok->SetValue(std::min(nPozice, m_pPokrok->GetRange()));
    const int nProcent = static_cast<int>(static_cast<double>(nPozice) / nRozsah * 100 + 0.5);
    m_strPokrok = wxString::Format("%d %% hotovo", nProcent);
    m_pTextPokroku->SetLabel(m_strPokrok);
}

void CDlgExportVybranychDat::OnZmenit() {
    zaloha::ZmenSouborVyberu(this, m_strSoubor, m_pSoubor, false);
}

// bVyrazene tells whether the mode offers retired assets. Where it does not, the choice is cleared
// as well as disabled, so it is off again on the return to groups. After a failed load the dialog
// stays open with both lists empty.
void CDlgExportVybranychDat::Rezim(int nRezim, bool bVyrazene) {
    m_pVcetneVyrazenych->Enable(bVyrazene);
    if (!bVyrazene) {
        m_bVcetneVyrazenych = false;
        m_pVcetneVyrazenych->SetValue(false);
    }
    m_nRezim = nRezim;
    m_pRezimy[nRezim]->SetValue(true);
    NaplnSeznam();
}

void CDlgExportVybranychDat::OnSkupiny() {
    Rezim(EXPORT_SKUPINY, true);
}

void CDlgExportVybranychDat::OnMistnosti() {
    Rezim(EXPORT_MISTNOSTI, false);
}

void CDlgExportVybranychDat::OnZamestnanci() {
    Rezim(EXPORT_ZAMESTNANCI, false);
}

void CDlgExportVybranychDat::VyprazdniSeznamy() {
    m_pZdroj->Nastav({});
    m_pExport->Nastav({});
}

// Both lists get the same columns because rows travel between them. A database error and a lack of
// memory end alike: the catch blocks fall through to the common clean-up, which leaves no
// half-filled list behind.
bool CDlgExportVybranychDat::NaplnSeznam() {
    CWaitCursor wait;
    VyprazdniSeznamy();
    for (CSeznamPolozek<PolozkaExportu>* seznam : {m_pZdroj, m_pExport}) {
        seznam->DeleteAllColumns();
        for (const Sloupec& s : SloupceRezimu(m_nRezim))
            seznam->AppendColumn(wxString::FromUTF8(s.szNazev), wxLIST_FORMAT_LEFT, s.nSirka);
    }
    try {
        m_pZdroj->Nastav(NactiPolozkyExportu(wxGetApp().m_pDB, m_nRezim));
        return true;
    } catch (const DbException&) {
    } catch (const std::bad_alloc&) {
    }
    VyprazdniSeznamy();
    CChyba::Zobraz(107);
    return false;
}

// The rows are copied out first, inserted second and removed last, as the indexes in vybrane hold
// only while the source list is unchanged. Moving B and C to a list holding A gives C, B, A. If
// memory runs out part of the way, the lists can no longer be relied on, so both are emptied and
// the dialog ends.
void CDlgExportVybranychDat::Presun(CSeznamPolozek<PolozkaExportu>* pZ, CSeznamPolozek<PolozkaExportu>* pDo) {
    if (m_bBezi) return;
    try {
        const std::vector<long> vybrane = pZ->Vybrane();
        if (vybrane.empty()) return;
        std::vector<PolozkaExportu> presunute;
        for (long i : vybrane) presunute.push_back(pZ->Polozky()[static_cast<size_t>(i)]);
        // Each row goes to the top in turn, so the last one moved is first.
        pDo->Uprav([&](std::vector<PolozkaExportu>& polozky) {
            polozky.insert(polozky.begin(), presunute.rbegin(), presunute.rend());
        });
        pZ->OdeberVybrane();
    } catch (const std::bad_alloc&) {
        CChyba::Zobraz(52);
        VyprazdniSeznamy();
        EndDialog(IDCANCEL);
    }
}

void CDlgExportVybranychDat::OnPridat() {
    Presun(m_pZdroj, m_pExport);
}

void CDlgExportVybranychDat::OnOdebrat() {
    Presun(m_pExport, m_pZdroj);
}

// Both lists share this handler; the one whose heading was clicked is sorted and the other keeps
// its order.
void CDlgExportVybranychDat::OnColumnClick(wxListEvent& event) {
    if (m_bBezi) return;
    CWaitCursor wait;
    (event.GetEventObject() == m_pExport ? m_pExport : m_pZdroj)->Serad(event.GetColumn());
}

bool CDlgExportVybranychDat::PripravExport(bool& bUkoncit) {
    bUkoncit = false;
    if (m_pExport->Polozky().empty()) {
        CChyba::Zobraz(108);
        return false;
    }
    // Clears whatever an earlier attempt collected and sets today's date, so that a second start
    // does not add to old data.
    Vyprazdni(DatumFromOleDate(wxDateTime::Now()));
    // The box is enabled only in the groups mode, so for rooms and employees this always gives
    // false.
    m_bVcetneVyrazenych = m_pVcetneVyrazenych->IsEnabled() && m_pVcetneVyrazenych->GetValue();
    std::vector<int32_t> klice;
    for (const PolozkaExportu& p : m_pExport->Polozky()) klice.push_back(p.m_nId);
    // The collected data go into this dialog's own DataVyberu part, passed as the last argument;
    // the result carries only the error and whether it ends the dialog.
    const VysledekAkce v = SCekanim([&] {
        return SeberData(wxGetApp().m_pDB, klice, DotazyRezimu(m_nRezim), m_bVcetneVyrazenych, *this);
    });
    if (v.Ok()) return true;
    CChyba::Zobraz(v.nChyba);
    bUkoncit = v.bKonec;
    return false;
}

// The cancel button is left out on purpose of this list, as it is the way to stop the writing. The
// box for retired assets follows the mode too, so after a run over rooms it stays disabled.
void CDlgExportVybranychDat::Povol(bool bPovolit) {
    for (int nId : {IDOK, IDC_ZMENIT, IDC_PRIDAT, IDC_ODEBRAT, IDC_ZDROJ, IDC_EXPORT})
        FindWindow(nId)->Enable(bPovolit);
    for (wxRadioButton* radio : m_pRezimy) radio->Enable(bPovolit);
    m_pVcetneVyrazenych->Enable(bPovolit && m_nRezim == EXPORT_SKUPINY);
}

void CDlgExportVybranychDat::OnOK() {
    if (m_bBezi) return;
    bool bUkoncit = false;
    if (!PripravExport(bUkoncit)) {
        // A lesser error, such as an empty export list, leaves the dialog open for another try.
        if (bUkoncit) {
            VyprazdniSeznamy();
            EndDialog(IDCANCEL);
        }
        return;
    }

    // The gauge gets one step for each asset instead of a hundred, which is why the interrupted
    // case has to set the range back.
    const int nRozsah = m_zahlavi.pocetMajetku;
    int nPozice = 0;
    m_pPokrok->SetRange(nRozsah);
    m_pPokrok->SetValue(0);
    // Both flags must be set before the writer starts, since its callback lets other handlers run.
    m_bBezi = true;
    m_bPrerusit = false;
    Povol(false);
    // The callback counts first and shows afterwards, so the first call shows 1; with 200 assets
    // the 50th shows 25 %. Pumping events may run OnCancel, which then only sets m_bPrerusit, and
    // returning that flag stops the writer.
    const KonecZapisu konec = ZapisVyberu(*this, m_strSoubor, [&] {
        ZobrazPokrok(++nPozice, nRozsah);
        ZpracujZpravy();
        return m_bPrerusit;
    });
    // The run is closed in the same way for every outcome, before any message: flags down,
    // collected data dropped, controls enabled.
    m_bBezi = false;
    m_bPrerusit = false;
    Vyprazdni();
    Povol(true);

    switch (konec) {
        case KonecZapisu::Zapsano:
            QVMessageBox(nullptr, wxString::FromUTF8("Export dat byl úspěšně dokončen!"), QVMB_INFORMATION,
                         QVMB_OK);
            EndDialog(IDOK);
            break;
        // The only outcome that keeps the dialog open. Both lists still hold their rows, so the
        // export can be started again.
        case KonecZapisu::Preruseno:
            m_pPokrok->SetRange(100);
            ZobrazPokrok(0, 100);
            QVMessageBox(nullptr,
                         wxString::FromUTF8("Export dat byl přerušen uživatelem, záloha není kompletní"),
                         QVMB_INFORMATION, QVMB_OK);
            break;
        case KonecZapisu::Chyba:
            CChyba::Zobraz(112);
            EndDialog(IDCANCEL);
            break;
    }
}

// During the writing OnOK is still on the stack and the writer is using this object, so the dialog
// is not ended here; OnOK finishes once the writer has returned.
void CDlgExportVybranychDat::OnCancel() {
    if (m_bBezi) {
        m_bPrerusit = true;
        return;
    }
    EndDialog(IDCANCEL);
}
