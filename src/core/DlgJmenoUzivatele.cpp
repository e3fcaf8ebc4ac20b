/*
 * Asks for one line of text and hands it back through the public m_strJmeno, which the caller
 * reads after IDOK. OK and Enter in the field both lead to OnOK, which refuses a blank name and
 * keeps the dialog open; Storno and Esc lead to OnCancel, which stores nothing.
 */
#include "core/DlgJmenoUzivatele.h"

#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "core/Chyba.h"
#include "platform/controls/QVEdit.h"

CDlgJmenoUzivatele::CDlgJmenoUzivatele(wxWindow* parent)
    : CDialog(parent, wxID_ANY, wxString::FromUTF8("Jméno uživatele"), 0) {
    auto* hlavni = new wxBoxSizer(wxVERTICAL);
    auto* radek = new wxBoxSizer(wxHORIZONTAL);
    radek->Add(Ikona(this, 160), 0, wxALL, 5);
    auto* pole = new wxBoxSizer(wxVERTICAL);
    auto* jmeno = new wxBoxSizer(wxHORIZONTAL);
    jmeno->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("&Jméno")), 0,
               wxRIGHT | wxALIGN_CENTER_VERTICAL, 6);
    m_pJmeno = new CQVEdit(this, IDC_JMENO, wxEmptyString, wxDefaultPosition, wxSize(260, -1));
    m_pJmeno->SetMaxLength(kDelkaJmena);
    jmeno->Add(m_pJmeno, 1);
    pole->Add(jmeno, 0, wxEXPAND | wxBOTTOM, 8);
    pole->Add(new wxStaticText(
        this, wxID_ANY, wxString::FromUTF8("Zadané jméno bude používáno v záhlaví tištěných výstupů.")));
    radek->Add(pole, 1, wxALL, 5);
    hlavni->Add(radek, 0, wxALL | wxEXPAND, 3);

    RadekOKStorno(this, hlavni);
    SetSizerAndFit(hlavni);
    Centre();

    Bind(wxEVT_BUTTON, &CDlgJmenoUzivatele::OnOK, this, IDOK);
    Bind(wxEVT_BUTTON, &CDlgJmenoUzivatele::OnCancel, this, IDCANCEL);
    EnterStiskneOK(m_pJmeno);
    m_pJmeno->SetFocus();
}

void CDlgJmenoUzivatele::OnOK(wxCommandEvent&) {
    m_strJmeno = m_pJmeno->GetValue();
    // Both ends are trimmed before the test, so a name of blanks alone counts as empty and gets
    // error 24, while "  abc " is kept as "abc". Blanks inside the name stay.
    m_strJmeno.Trim(true).Trim(false);
    if (m_strJmeno.empty()) {
        CChyba::Zobraz(24);
        m_pJmeno->SetFocus();
        return;
    }
    EndDialog(IDOK);
}

void CDlgJmenoUzivatele::OnCancel(wxCommandEvent&) {
    EndDialog(IDCANCEL);
}
