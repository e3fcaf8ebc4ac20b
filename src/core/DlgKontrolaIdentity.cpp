/*
 * Ends with IDOK only when the typed text equals the password in the application's settings. OK
 * and Enter in the field lead to OnOK, which on a mismatch shows error 75 and keeps the dialog
 * open; Storno, Esc and closing the window lead to the virtual OnCancel. A derived dialog passes
 * its own id and Storno icon to the protected constructor and can override OnCancel to change what
 * those three do.
 */
#include "core/DlgKontrolaIdentity.h"

#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "core/Chyba.h"
#include "core/HesloKod.h"
#include "core/Stavarn2App.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/ShadeButton.h"

CDlgKontrolaIdentity::CDlgKontrolaIdentity(wxWindow* parent)
    : CDlgKontrolaIdentity(parent, IDD, CxShadeButton::kIconStorno) {}

CDlgKontrolaIdentity::CDlgKontrolaIdentity(wxWindow* parent, int nIdd, unsigned nIkonaStorno)
    : CDialog(parent, nIdd, "Kontrola identity", 0) {
    auto* hlavni = new wxBoxSizer(wxVERTICAL);
    auto* radek = new wxBoxSizer(wxHORIZONTAL);
    radek->Add(Ikona(this, 162), 0, wxALL, 5);
    auto* pole = new wxBoxSizer(wxVERTICAL);
    pole->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Zadejte prosím Vaše přístupové heslo")), 0,
              wxBOTTOM, 8);
    auto* heslo = new wxBoxSizer(wxHORIZONTAL);
    heslo->Add(new wxStaticText(this, wxID_ANY, "&Heslo"), 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, 6);
    m_pHeslo = new CQVEdit(this, IDC_HESLO, wxEmptyString, wxDefaultPosition, wxSize(160, -1), wxTE_PASSWORD);
    m_pHeslo->SetMaxLength(CHesloKod::kDelka);
    heslo->Add(m_pHeslo, 1);
    pole->Add(heslo, 0, wxEXPAND);
    radek->Add(pole, 1, wxALL, 5);
    hlavni->Add(radek, 0, wxALL | wxEXPAND, 3);

    RadekOKStorno(this, hlavni, "OK", "  Storno", nIkonaStorno);
    SetSizerAndFit(hlavni);
    Centre();

    Bind(wxEVT_BUTTON, &CDlgKontrolaIdentity::OnOK, this, IDOK);
    // Storno, Esc and the window's close button all come here.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, IDCANCEL);
    // Handled without Skip, so wxDialog's own closing does not run and an override of OnCancel
    // decides here too.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
    EnterStiskneOK(m_pHeslo);
    m_pHeslo->SetFocus();
}

void CDlgKontrolaIdentity::OnOK(wxCommandEvent&) {
    // The member keeps the last attempt, a refused one too.
    m_strHeslo = m_pHeslo->GetValue();
    // Exactly as typed and as stored: no trimming, no case folding.
    if (m_strHeslo != wxGetApp().m_nastaveni.m_strHeslo) {
        CChyba::Zobraz(75);
        m_pHeslo->SetFocus();
        return;
    }
    EndDialog(IDOK);
}

void CDlgKontrolaIdentity::OnCancel() {
    EndDialog(IDCANCEL);
}
