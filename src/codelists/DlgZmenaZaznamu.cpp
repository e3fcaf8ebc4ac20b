/*
 * Runs the look-up, edit and save cycle shared by the change dialogs. OnNajit checks the look-up
 * text and calls the derived Nacti, which reports through Nacteno; OnOpravit validates and calls
 * Uloz. m_nId carries the state: -1 means that nothing is loaded, any other value is the key of
 * the row being edited. A derived constructor must create its fields first and then call Dokonci.
 */
#include "codelists/DlgZmenaZaznamu.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "codelists/PoleCiselniku.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/ShadeButton.h"

CDlgZmenaZaznamu::CDlgZmenaZaznamu(wxWindow* pParent, int nIdd, const wxString& strTitulek,
                                   const InfoRodiny& info, int nIdHledany, const wxString& strPopisekHledany)
    : CDlgCiselnik(pParent, nIdd, strTitulek, info) {
    m_pPopisekHledany = new wxStaticText(this, wxID_ANY, strPopisekHledany);
    m_pHledany = new CQVEdit(this, nIdHledany, wxString(), wxDefaultPosition, wxSize(200, -1));
    m_pHledany->SetMaxLength(32);
    m_pNajit = new wxButton(this, IDC_NAJIT, "OK");
    m_pNalistovat = new wxButton(this, IDC_NALISTOVAT, "Nalistovat...");
    m_pNajit->Bind(wxEVT_BUTTON, &CDlgZmenaZaznamu::OnNajit, this);
    m_pNalistovat->Bind(wxEVT_BUTTON, &CDlgZmenaZaznamu::OnNalistovat, this);
}

void CDlgZmenaZaznamu::Dokonci(wxSizer* pPole) {
    m_pOpravit = NovyShadeButton(this, IDC_OPRAVIT, "  Opravit", CxShadeButton::kIconPotvrdit);
    m_pPuvodni = NovyShadeButton(this, IDC_PUVODNI, L"    Původní", CxShadeButton::kIconPuvodni);
    m_pStorno = NovyShadeButton(this, IDCANCEL, "Storno", CxShadeButton::kIconStorno);
    m_pOpravit->Bind(wxEVT_BUTTON, &CDlgZmenaZaznamu::OnOpravit, this);
    m_pPuvodni->Bind(wxEVT_BUTTON, &CDlgZmenaZaznamu::OnPuvodni, this);
    m_pOpravit->SetDefault();

    // The look-up row was created first, so that it comes first in the tab order.
    auto* hledani = new wxBoxSizer(wxHORIZONTAL);
    hledani->Add(m_pHledany, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    hledani->Add(m_pNajit, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    hledani->Add(m_pNalistovat, 0, wxALIGN_CENTER_VERTICAL);
    auto* obsah = new wxBoxSizer(wxVERTICAL);
    obsah->Add(m_pPopisekHledany, 0, wxBOTTOM, 3);
    obsah->Add(hledani, 0, wxEXPAND | wxBOTTOM, 15);
    obsah->Add(pPole, 1, wxEXPAND);
    Rozvrhni(obsah, {m_pOpravit, m_pPuvodni, m_pStorno});

    // PovolPole is virtual and pure here, so it can run only from Dokonci, once the derived
    // constructor is running and has created the fields; this class's own constructor could not
    // call it.
    PovolPole(false);
    m_pOpravit->Disable();
    m_pPuvodni->Disable();
}

void CDlgZmenaZaznamu::OnNajit(wxCommandEvent&) {
    // The field keeps the text as typed; the look-up takes it trimmed.
    m_strHledany = m_pHledany->GetValue();
    // ValidujKlic trims m_strHledany in place, so Nacti searches for the trimmed text. Its result
    // is not needed here, as Nacti shows its own errors.
    if (Platne(ValidujKlic(m_strHledany, m_info.chyby.nHledanyPrazdny), m_pHledany)) Nacti();
}

void CDlgZmenaZaznamu::OnNalistovat(wxCommandEvent&) {
    wxString strVybrany;
    if (!Nalistovat(strVybrany)) return;
    m_strHledany = strVybrany;
    // OnNajit reads the text from the control again, so the chosen entry must be put there first;
    // it then passes the same checks as a typed one.
    m_pHledany->ChangeValue(m_strHledany);
    wxCommandEvent event;
    OnNajit(event);
}

void CDlgZmenaZaznamu::OnOpravit(wxCommandEvent&) {
    if (m_nId == -1 || !Validate()) return;
    // Uloz returning true only says that the dialog ends; m_nId tells how, with a key giving IDOK
    // and -1 giving IDCANCEL.
    if (Uloz()) EndDialog(m_nId != -1 ? IDOK : IDCANCEL);
}

void CDlgZmenaZaznamu::OnPuvodni(wxCommandEvent&) {
    if (m_nId != -1) Puvodni();
}

void CDlgZmenaZaznamu::OnOK() {
    // The key field is disabled until a load succeeds, so before that OK does nothing.
    if (!KlicovePole()->IsEnabled()) return;
    wxCommandEvent event;
    OnOpravit(event);
}

int CDlgZmenaZaznamu::OnEditEnter(CQVEdit* pEdit) {
    wxCommandEvent event;
    if (pEdit == m_pHledany) {
        OnNajit(event);
        return 1;
    }
    if (pEdit == PosledniPole()) {
        OnOpravit(event);
        return 1;
    }
    return 0;
}

bool CDlgZmenaZaznamu::Nacteno(const VysledekAkce& vysledek) {
    if (!vysledek.Ok()) {
        if (vysledek.bKonec) {
            m_nId = -1;
            UkazChybu(vysledek.nChyba);
            EndDialog(IDCANCEL);
        } else {
            // The dialog stays open and m_nId is not touched, so an entry loaded earlier remains
            // the one being edited.
            UkazChybu(vysledek.nChyba, m_pHledany);
        }
        return false;
    }
    m_nId = vysledek.nId;
    // Derived fields that PovolPole depends on, such as m_bRozsirene, must be filled before
    // Nacteno is called.
    PovolPole(true);
    m_pOpravit->Enable();
    m_pPuvodni->Enable();
    return true;
}
