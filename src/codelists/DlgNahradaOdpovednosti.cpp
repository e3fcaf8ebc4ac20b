/*
 * Takes two employee codes and moves everything the first employee answers for to the second. The
 * constructor builds the two code rows and gives the base class pointers to the controls, the
 * texts and the result members. From then on the base reads, checks, searches and writes through
 * those pointers. The OK button, Enter in the second field and a choice in the second picker all
 * arrive in OnButtonOK, which runs the hand-over after the check has passed.
 */
#include "codelists/DlgNahradaOdpovednosti.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "codelists/Odpovednost.h"
#include "codelists/Rodiny.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/controls/ShadeButton.h"

CDlgNahradaOdpovednosti::CDlgNahradaOdpovednosti(wxWindow* pParent)
    : CDlgOdpovednost(pParent, 146, L"Proveďte náhradu odpovědnosti zaměstnance za majetek",
                      kZamestnanci.info) {
    auto* obsah = new wxBoxSizer(wxVERTICAL);
    // The control pointers come in by reference, so one lambda fills the members of both rows. The
    // order of creation is also the tab order.
    auto radek = [&](int nIdKod, const wxString& strPopisek, int nIdNalistovat, CQVEdit*& pKod,
                     wxButton*& pNalistovat) {
        obsah->Add(new wxStaticText(this, wxID_ANY, strPopisek), 0, wxBOTTOM, 3);
        pKod = new CQVEdit(this, nIdKod, wxString(), wxDefaultPosition, wxSize(200, -1));
        pKod->SetMaxLength(32);
        pNalistovat = new wxButton(this, nIdNalistovat, "Nalistovat...");
        auto* r = new wxBoxSizer(wxHORIZONTAL);
        r->Add(pKod, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
        r->Add(pNalistovat, 0, wxALIGN_CENTER_VERTICAL);
        obsah->Add(r, 0, wxEXPAND | wxBOTTOM, 10);
    };
    radek(IDC_KOD_PRVNI, L"&Nahradit odpovědnost zaměstnance s kódem", IDC_NALISTOVAT1, m_pKodPrvni,
          m_pNalistovat1);
    radek(IDC_KOD_DRUHY, L"&Za zaměstnance s kódem", IDC_NALISTOVAT2, m_pKodDruhy, m_pNalistovat2);
    m_pOK = NovyShadeButton(this, IDC_OK, "OK", CxShadeButton::kIconPotvrdit);
    m_pStorno = NovyShadeButton(this, IDCANCEL, "Storno", CxShadeButton::kIconStorno);
    m_pOK->SetDefault();
    Rozvrhni(obsah, {m_pOK, m_pStorno});

    m_pOK->Bind(wxEVT_BUTTON, &CDlgNahradaOdpovednosti::OnButtonOK, this);
    m_pNalistovat1->Bind(wxEVT_BUTTON, &CDlgNahradaOdpovednosti::OnNalistovat1, this);
    m_pNalistovat2->Bind(wxEVT_BUTTON, &CDlgNahradaOdpovednosti::OnNalistovat2, this);
    // Has to follow the rows above: the structures copy the control pointers, which are null until
    // the rows exist.
    NastavPole({m_pKodPrvni, &m_strKodPrvni, &kZamestnanci.info},
               {m_pKodDruhy, &m_strKodDruhy, &kZamestnanci.info},
               {&m_nIdPrvniho, &m_nIdDruheho, &m_strKodDruheho, &m_strJmenoDruheho});
}

void CDlgNahradaOdpovednosti::OnButtonOK(wxCommandEvent&) {
    if (!Validate()) return;
    // A true result also covers a database error. Both keys are then still -1, so the dialog ends
    // with IDCANCEL instead of IDOK.
    if (NahraditOdpovednost()) EndDialog(m_nIdPrvniho != -1 && m_nIdDruheho != -1 ? IDOK : IDCANCEL);
}

void CDlgNahradaOdpovednosti::OnNalistovat1(wxCommandEvent&) {
    Nalistuj(1);
}

void CDlgNahradaOdpovednosti::OnNalistovat2(wxCommandEvent&) {
    Nalistuj(2);
}

void CDlgNahradaOdpovednosti::OnOK() {
    wxCommandEvent event;
    OnButtonOK(event);
}

int CDlgNahradaOdpovednosti::OnEditEnter(CQVEdit* pEdit) {
    return CDlgOdpovednost::OnEditEnter(pEdit);
}

bool CDlgNahradaOdpovednosti::Validate() {
    // An empty first or second code gives the same error, 28; only the focus tells which field is
    // meant.
    return Zkontroluj(28, 28, true);
}

bool CDlgNahradaOdpovednosti::NahraditOdpovednost() {
    return Predej(NajdiNahraduOdpovednosti, PrevedOdpovednost);
}

bool CDlgNahradaOdpovednosti::ConfirmNahrada() {
    return QVMessageBox(
               nullptr,
               L"Pozor, skutečně si přejete provést náhradu odpovědnosti prvního\nzaměstnance za druhého "
               L"pro veškerý majetek?",
               QVMB_QUESTION, QVMB_YESNO) == QVMB_IDYES;
}
