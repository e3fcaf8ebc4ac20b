/*
 * Makes an employee responsible for a room and the assets in it. The constructor lays out two
 * framed rows, the room and the employee, and registers them with the base class as fields 1 and
 * 2. The pickers and Enter move through the fields in that order and finish in OnButtonOK. There
 * the texts are checked, and the base finds both rows, asks the question and writes.
 */
#include "codelists/DlgOdpovednostMistnosti.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>

#include "codelists/Odpovednost.h"
#include "codelists/Rodiny.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/controls/ShadeButton.h"

CDlgOdpovednostMistnosti::CDlgOdpovednostMistnosti(wxWindow* pParent)
    : CDlgOdpovednost(pParent, 151, L"Určete zaměstnance odpovědného za místnost", kMistnosti.info) {
    auto* obsah = new wxBoxSizer(wxVERTICAL);
    // Builds one row: the icon stands outside the frame, while the field and its button are
    // children of the frame's static box. The references fill the dialog's members.
    auto ramec = [&](wxWindow* pIkona, const wxString& strNadpis, int nIdPole, int nIdNalistovat,
                     CQVEdit*& pPole, wxButton*& pNalistovat) {
        auto* box = new wxStaticBoxSizer(wxHORIZONTAL, this, strNadpis);
        pPole = new CQVEdit(box->GetStaticBox(), nIdPole, wxString(), wxDefaultPosition, wxSize(200, -1));
        pPole->SetMaxLength(32);
        pNalistovat = new wxButton(box->GetStaticBox(), nIdNalistovat, "Nalistovat...");
        box->Add(pPole, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        box->Add(pNalistovat, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        auto* r = new wxBoxSizer(wxHORIZONTAL);
        r->Add(pIkona, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
        r->Add(box, 1, wxEXPAND);
        obsah->Add(r, 0, wxEXPAND | wxBOTTOM, 10);
    };
    ramec(Ikona(this, 137), L"Odpovědnost za místnost", IDC_MISTNOST, IDC_NALISTOVAT_MISTNOST, m_pMistnost,
          m_pNalistovatMistnost);
    wxStaticBitmap* ikonaZamestnance = Ikona(this, 138);
    ikonaZamestnance->SetId(IDC_IKONA_ZAMESTNANCE);
    ramec(ikonaZamestnance, L"Má zaměstnanec", IDC_KOD, IDC_NALISTOVAT_ZAMESTNANCE, m_pKod,
          m_pNalistovatZamestnance);

    m_pOK = NovyShadeButton(this, IDC_OK, "OK", CxShadeButton::kIconPotvrdit);
    m_pStorno = NovyShadeButton(this, IDCANCEL, "Storno", CxShadeButton::kIconStorno);
    m_pOK->SetDefault();
    // Rozvrhni would add one icon for the whole dialog. Here the rows carry their own icons, so
    // the buttons and the outer margin are laid out directly.
    auto* tlacitka = new wxBoxSizer(wxHORIZONTAL);
    tlacitka->Add(m_pOK, 0, wxRIGHT, 10);
    tlacitka->Add(m_pStorno);
    obsah->Add(tlacitka, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, 5);
    auto* hlavni = new wxBoxSizer(wxVERTICAL);
    hlavni->Add(obsah, 1, wxEXPAND | wxALL, 10);
    // Comes after everything has been added, since the window's size and minimum size are computed
    // from the sizer's content at this point.
    SetSizerAndFit(hlavni);

    m_pOK->Bind(wxEVT_BUTTON, &CDlgOdpovednostMistnosti::OnButtonOK, this);
    m_pNalistovatMistnost->Bind(wxEVT_BUTTON, &CDlgOdpovednostMistnosti::OnNalistovatMistnost, this);
    m_pNalistovatZamestnance->Bind(wxEVT_BUTTON, &CDlgOdpovednostMistnosti::OnNalistovatZamestnance, this);
    // The order matters: the room is field 1 and the employee field 2, and the code and name
    // results belong to the second.
    NastavPole({m_pMistnost, &m_strMistnost, &kMistnosti.info}, {m_pKod, &m_strKod, &kZamestnanci.info},
               {&m_nIdMistnosti, &m_nIdZamestnance, &m_strKodZamestnance, &m_strJmenoZamestnance});
}

void CDlgOdpovednostMistnosti::OnButtonOK(wxCommandEvent&) {
    if (!Validate()) return;
    // After a database error the flow returns true with both keys at -1, which gives IDCANCEL.
    if (NastavitOdpovednost()) EndDialog(m_nIdMistnosti != -1 && m_nIdZamestnance != -1 ? IDOK : IDCANCEL);
}

void CDlgOdpovednostMistnosti::OnNalistovatMistnost(wxCommandEvent&) {
    Nalistuj(1);
}

void CDlgOdpovednostMistnosti::OnNalistovatZamestnance(wxCommandEvent&) {
    Nalistuj(2);
}

void CDlgOdpovednostMistnosti::OnOK() {
    wxCommandEvent event;
    OnButtonOK(event);
}

int CDlgOdpovednostMistnosti::OnEditEnter(CQVEdit* pEdit) {
    return CDlgOdpovednost::OnEditEnter(pEdit);
}

// An empty room reports error 27 and an empty employee code 28.
bool CDlgOdpovednostMistnosti::Validate() {
    // The texts are looked up as typed, blanks included.
    return Zkontroluj(27, 28, false);
}

bool CDlgOdpovednostMistnosti::NastavitOdpovednost() {
    return Predej(NajdiOdpovednostMistnosti, NastavOdpovednostMistnosti);
}

bool CDlgOdpovednostMistnosti::ConfirmOdpovednost() {
    return QVMessageBox(
               nullptr,
               L"Pozor, skutečně si přejete učinit zadaného zaměstnance odpovědného\nza veškerý majetek "
               L"umístěný ve zvolené místnosti?",
               QVMB_QUESTION, QVMB_YESNO) == QVMB_IDYES;
}
