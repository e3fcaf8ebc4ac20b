/*
 * Shows two assets that share an inventory number, the imported one and the stored one, side by
 * side in read-only groups and lets the user choose overwriting, keeping or cancelling the import.
 * The constructor turns both records into display text, builds each group with the same helper and
 * finally sets the focus. The answer leaves by two paths: the dialog's result and, because keeping
 * and cancelling end with the same result, a flag. A caller has to look at both to tell the three
 * choices apart.
 */
#include "backup/DlgDuplicitaInvc.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/Datum.h"
#include "core/Resource.h"
#include "data/Cena.h"
#include "platform/controls/ShadeButton.h"

namespace {

constexpr unsigned kIkonaDuplicity = 222;
constexpr unsigned kIkonaStornovat = 173;

// The date value -1 means no date and gives an empty text, so the field stays blank; any other
// value goes to FormatDatum.
wxString Datum(int32_t nDatum) {
    wxString s;
    if (nDatum != -1) FormatDatum(s, nDatum);
    return s;
}

// The ids and labels that differ between the two groups, so that one function can build both. The
// labels are UTF-8 bytes and become wxString only when the controls are made.
struct Pole {
    int nIdInvc, nIdDatum, nIdCena, nIdNazev, nIdVyrazeno;
    const char* szInvc;
    const char* szDatum;
    const char* szCena;
    const char* szNazev;
    const char* szVyrazeno;
};

// One asset's group: the four fields shown only and the check box that a click does not change.
wxSizer* Skupina(wxWindow* parent, const wxString& strNadpis, const Pole& pole, const wxString& strInvc,
                 const wxString& strDatum, const wxString& strCena, const wxString& strNazev,
                 bool bVyrazeno) {
    // The controls are children of the static box, not of the dialog, as wxWidgets wants for what
    // lies inside a box.
    auto* ramec = new wxStaticBoxSizer(wxVERTICAL, parent, strNadpis);
    wxWindow* box = ramec->GetStaticBox();
    auto* mrizka = new wxFlexGridSizer(2, 4, 8);
    // Columns count from 0: the labels keep their width and the values take any extra space.
    mrizka->AddGrowableCol(1);
    // The values are held by reference; the table is used up before the function returns, while
    // the caller's strings still exist.
    const struct {
        int nId;
        const char* szPopis;
        const wxString& strHodnota;
    } radky[] = {{pole.nIdInvc, pole.szInvc, strInvc},
                 {pole.nIdDatum, pole.szDatum, strDatum},
                 {pole.nIdCena, pole.szCena, strCena},
                 {pole.nIdNazev, pole.szNazev, strNazev}};
    for (const auto& r : radky) {
        // Each label is created just before its field, which keeps the two adjacent in the tab
        // order.
        mrizka->Add(new wxStaticText(box, wxID_ANY, wxString::FromUTF8(r.szPopis)), 0,
                    wxALIGN_CENTER_VERTICAL);
        mrizka->Add(
            new wxTextCtrl(box, r.nId, r.strHodnota, wxDefaultPosition, wxSize(260, -1), wxTE_READONLY), 1,
            wxEXPAND);
    }
    ramec->Add(mrizka, 0, wxEXPAND | wxALL, 4);
    auto* vyrazeno = new wxCheckBox(box, pole.nIdVyrazeno, wxString::FromUTF8(pole.szVyrazeno));
    vyrazeno->SetValue(bVyrazeno);
    // A click has already toggled the box when this runs, so the handler puts the asset's value
    // back. SetValue sends no checkbox event, so it does not call itself again.
    vyrazeno->Bind(wxEVT_CHECKBOX, [vyrazeno, bVyrazeno](wxCommandEvent&) { vyrazeno->SetValue(bVyrazeno); });
    ramec->Add(vyrazeno, 0, wxALL, 4);
    return ramec;
}

}  // namespace

CDlgDuplicitaInvc::CDlgDuplicitaInvc(const CRecMajetek& importovany, const CRecMajetek& stavajici,
                                     wxWindow* parent)
    : CDialog(parent, IDD, wxString::FromUTF8("Duplicita inventárního čísla"), HELP_ZALOHOVANI),
      m_strInvcImport(importovany.strInvc),
      m_strDatumImport(Datum(importovany.nDatumPorizeni)),
      m_strCenaImport(TextCeny(importovany.dCena)),
      m_strNazevImport(importovany.strNazev),
      m_bVyrazenoImport(importovany.bVyrazeno),
      m_strInvcStavajici(stavajici.strInvc),
      m_strDatumStavajici(Datum(stavajici.nDatumPorizeni)),
      m_strCenaStavajici(TextCeny(stavajici.dCena)),
      m_strNazevStavajici(stavajici.strNazev),
      m_bVyrazenoStavajici(stavajici.bVyrazeno) {
    auto* hlavni = new wxBoxSizer(wxVERTICAL);
    auto* horni = new wxBoxSizer(wxHORIZONTAL);
    horni->Add(Ikona(this, kIkonaDuplicity), 0, wxALL, 6);
    auto* vyzva = new wxStaticBoxSizer(wxVERTICAL, this, wxString::FromUTF8("Zvolte požadovanou akci"));
    vyzva->Add(new wxStaticText(vyzva->GetStaticBox(), wxID_ANY,
                                wxString::FromUTF8("Byla zjištěna shoda inventárního čísla importovaného "
                                                   "majetku s majetkem již zadaným v databázi.")),
               0, wxALL, 4);
    horni->Add(vyzva, 1, wxEXPAND | wxALL, 6);
    hlavni->Add(horni, 0, wxEXPAND);

    // The letter after each & differs across both groups (I, D, C, z, o here; n, a, e, v, y
    // below), so no two fields compete for one access key.
    const Pole importovane{
        IDC_INVC_IMPORT, IDC_DATUM_IMPORT,  IDC_CENA_IMPORT, IDC_NAZEV_IMPORT, IDC_VYRAZENO_IMPORT,
        "&Inv. číslo",   "&Datum pořízení", "&Cena",         "Ná&zev",         "Vyřazen&o"};
    const Pole stavajici_{IDC_INVC_STAVAJICI,
                          IDC_DATUM_STAVAJICI,
                          IDC_CENA_STAVAJICI,
                          IDC_NAZEV_STAVAJICI,
                          IDC_VYRAZENO_STAVAJICI,
                          "I&nv. číslo",
                          "D&atum pořízení",
                          "C&ena",
                          "Náze&v",
                          "V&yřazeno"};
    hlavni->Add(Skupina(this, wxString::FromUTF8("Importovaný majetek"), importovane, m_strInvcImport,
                        m_strDatumImport, m_strCenaImport, m_strNazevImport, m_bVyrazenoImport),
                0, wxEXPAND | wxALL, 6);
    hlavni->Add(Skupina(this, wxString::FromUTF8("Stávající majetek"), stavajici_, m_strInvcStavajici,
                        m_strDatumStavajici, m_strCenaStavajici, m_strNazevStavajici, m_bVyrazenoStavajici),
                0, wxEXPAND | wxALL, 6);
    hlavni->Add(new wxStaticText(this, wxID_ANY,
                                 wxString::FromUTF8("Zvolte si požadovanou akci. Máte možnost přepisu "
                                                    "původních dat novými,")),
                0, wxLEFT | wxRIGHT, 10);
    hlavni->Add(
        new wxStaticText(this, wxID_ANY,
                         wxString::FromUTF8("zachování současného stavu nebo stornování celého importu.")),
        0, wxLEFT | wxRIGHT | wxBOTTOM, 10);

    // The third button joins the sizer that RadekOKStorno returns, so all the choices stand in one
    // row.
    RadekOKStorno(this, hlavni, wxString::FromUTF8("Přepsat"), "Zachovat")
        ->Add(NovyShadeButton(this, IDC_STORNOVAT, "Stornovat", kIkonaStornovat), 0, wxLEFT, 6);
    SetSizerAndFit(hlavni);
    Centre();

    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndDialog(IDOK); }, IDOK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndDialog(IDCANCEL); }, IDCANCEL);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnStornovat(); }, IDC_STORNOVAT);
    // Runs last because it looks up the IDOK button, which must exist by then. Called from a
    // constructor, it is this class's own version that runs.
    OnInitDialog();
}

bool CDlgDuplicitaInvc::OnInitDialog() {
    // The icons and shades come with the buttons; "Přepsat" has the focus, as the default button.
    FindWindow(IDOK)->SetFocus();
    return true;
}

// Ends with IDCANCEL just as "Zachovat" does; only the flag, set before the dialog ends, tells
// that the whole import is to stop and not just this asset to stay as it is.
void CDlgDuplicitaInvc::OnStornovat() {
    m_bStornovat = true;
    EndDialog(IDCANCEL);
}
