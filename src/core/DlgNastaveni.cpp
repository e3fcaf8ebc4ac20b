/*
 * Edits the program's basic settings in a working copy and writes them to the CNastaveni object
 * only when OK passes its check. UpdateData carries values between controls and members: a handler
 * reads the controls, decides on the members and, where it changed them, writes them back. The
 * password fields depend on how the chosen check boxes compare with those at opening, and on
 * m_bZmenaHesla, the mode in which the password is being changed.
 */
#include "core/DlgNastaveni.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

#include "core/Chyba.h"
#include "core/Nastaveni.h"
#include "core/OddilNastaveni.h"
#include "core/Resource.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/ShadeButton.h"

// `pNastaveni` is kept, not copied: it is read again by OnPuvodni and written by OnOK, so it must
// outlive the dialog.
CDlgNastaveni::CDlgNastaveni(wxWindow* parent, CNastaveni* pNastaveni)
    : CDialog(parent, IDD, wxString::FromUTF8("Zadejte základní nastavení programu"), HELP_NASTAVENI),
      m_pNastaveni(pNastaveni) {
    auto* hlavni = new wxBoxSizer(wxVERTICAL);
    hlavni->Add(ZahlaviNastaveni(this, Ikona(this, 160)), 0, wxALL, 3);

    COddilNastaveni zabezpeceni =
        OddilZabezpeceni(this, "Vyžadovat heslo při spuštění programu", "Povolit uzamykání programu za běhu",
                         m_pHesloPriStartu, m_pUzamykani);
    wxWindow* box = zabezpeceni.Box();
    // Three columns: the button takes the third cell of the first row, and the spacers fill that
    // cell in the other two, so that each password starts a row of its own.
    auto* hesla = new wxFlexGridSizer(3, 4, 6);
    m_pStareHeslo = PridejHeslo(box, hesla, "Přístupové &heslo", IDC_STARE_HESLO);
    m_pZmenit = new wxButton(box, IDC_ZMENIT, wxString::FromUTF8("Změnit"));
    hesla->Add(m_pZmenit);
    m_pNoveHeslo = PridejHeslo(box, hesla, "&Nové heslo", IDC_HESLO);
    hesla->AddSpacer(0);
    m_pKopieHesla = PridejHeslo(box, hesla, "&Pro jistotu kopie", IDC_KOPIE_HESLA);
    hesla->AddSpacer(0);
    zabezpeceni.Ovladace()->Add(hesla);
    zabezpeceni.PridejDo(hlavni);

    OddilyRadiovychVoleb(this, hlavni, m_pSestava, m_pOdpovedny);

    RadekOKStorno(this, hlavni)
        ->Add(NovyShadeButton(this, IDC_PUVODNI, wxString::FromUTF8("    Původní"),
                              CxShadeButton::kIconPuvodni),
              0, wxLEFT, 6);
    SetSizerAndFit(hlavni);
    Centre();

    m_pZmenit->Bind(wxEVT_BUTTON, &CDlgNastaveni::OnZmenit, this);
    m_pHesloPriStartu->Bind(wxEVT_CHECKBOX, &CDlgNastaveni::OnHesloPriStartu, this);
    m_pUzamykani->Bind(wxEVT_CHECKBOX, &CDlgNastaveni::OnUzamykani, this);
    Bind(wxEVT_BUTTON, &CDlgNastaveni::OnPuvodni, this, IDC_PUVODNI);
    Bind(wxEVT_BUTTON, &CDlgNastaveni::OnOK, this, IDOK);
    Bind(wxEVT_BUTTON, &CDlgNastaveni::OnCancel, this, IDCANCEL);

    // Comes last because it fills and enables the controls created above.
    NactiNastaveni();
}

void CDlgNastaveni::UpdateData(bool bSaveAndValidate) {
    if (bSaveAndValidate) {
        m_strStareHeslo = m_pStareHeslo->GetValue();
        m_strNoveHeslo = m_pNoveHeslo->GetValue();
        m_strKopieHesla = m_pKopieHesla->GetValue();
        m_nSestava = m_pSestava[1]->GetValue() ? 1 : 0;
        m_nOdpovedny = m_pOdpovedny[1]->GetValue() ? 1 : 0;
        m_bHesloPriStartu = m_pHesloPriStartu->GetValue();
        m_bUzamykani = m_pUzamykani->GetValue();
    } else {
        m_pStareHeslo->ChangeValue(m_strStareHeslo);
        m_pNoveHeslo->ChangeValue(m_strNoveHeslo);
        m_pKopieHesla->ChangeValue(m_strKopieHesla);
        // Any stored value but 1 selects the first button: a 5 shows as button 0 and is read back
        // as 0, which OK then stores.
        m_pSestava[m_nSestava == 1 ? 1 : 0]->SetValue(true);
        m_pOdpovedny[m_nOdpovedny == 1 ? 1 : 0]->SetValue(true);
        m_pHesloPriStartu->SetValue(m_bHesloPriStartu);
        m_pUzamykani->SetValue(m_bUzamykani);
    }
}

// Serves both the opening and the return to the original values. The settings object stays
// untouched until OK succeeds, so a reload gives the state at opening. The change mode is reset
// before PovolitHesla, which depends on it.
void CDlgNastaveni::NactiNastaveni() {
    m_nSestava = m_pNastaveni->m_nSestava;
    m_nOdpovedny = m_pNastaveni->m_nOdpovedny;
    m_bHesloPriStartu = m_bPuvodniHesloPriStartu = m_pNastaveni->m_bHesloPriStartu;
    m_bUzamykani = m_bPuvodniUzamykani = m_pNastaveni->m_bUzamykani;
    m_bZmenaHesla = false;
    m_strStareHeslo.clear();
    m_strNoveHeslo.clear();
    m_strKopieHesla.clear();
    UpdateData(false);
    TlacitkoZmenit(false, !Aktualni().Zadna());
    PovolitHesla();
}

void CDlgNastaveni::PovolitHesla() {
    const PovoleniHesel p = PravidlaPovoleni(Puvodni(), Aktualni(), m_bZmenaHesla);
    m_pStareHeslo->Enable(p.bStare);
    m_pNoveHeslo->Enable(p.bNove);
    m_pKopieHesla->Enable(p.bNove);
}

void CDlgNastaveni::TlacitkoZmenit(bool bZpet, bool bPovolit) {
    m_pZmenit->SetLabel(wxString::FromUTF8(bZpet ? "Zpět" : "Změnit"));
    m_pZmenit->Enable(bPovolit);
}

void CDlgNastaveni::OnZmenit(wxCommandEvent&) {
    // Takes over what the controls show before anything is decided; otherwise UpdateData(false)
    // below would overwrite fresh edits with old member values.
    UpdateData();
    m_bZmenaHesla = !m_bZmenaHesla;
    PovolitHesla();
    if (m_bZmenaHesla) {
        m_pZmenit->SetLabel(wxString::FromUTF8("Zpět"));
        m_pStareHeslo->SetFocus();
    } else {
        m_strNoveHeslo.clear();
        m_strKopieHesla.clear();
        // With the check boxes as they were at opening, the old password typed so far is dropped;
        // with a different choice it stays in its field.
        if (Aktualni() == Puvodni()) m_strStareHeslo.clear();
        UpdateData(false);
        m_pZmenit->SetLabel(wxString::FromUTF8("Změnit"));
    }
}

// Brings the password part in line after a check box changes. With no protection at opening, only
// turning everything off clears the new password and its copy. Otherwise, outside the change mode,
// the button is available while some protection is chosen. Inside that mode, turning everything
// off ends it: if only the start password was on and the user pressed the button and then cleared
// that box, the new password and copy are emptied and the button is disabled.
void CDlgNastaveni::PoZmeneVolby() {
    UpdateData();
    PovolitHesla();
    if (Puvodni().Zadna()) {
        if (Aktualni().Zadna()) {
            m_strNoveHeslo.clear();
            m_strKopieHesla.clear();
        }
    } else if (!m_bZmenaHesla) {
        if (Aktualni() == Puvodni()) m_strStareHeslo.clear();
        m_pZmenit->Enable(!Aktualni().Zadna());
    } else if (Aktualni().Zadna()) {
        m_strNoveHeslo.clear();
        m_strKopieHesla.clear();
        m_bZmenaHesla = false;
        TlacitkoZmenit(false, false);
        // Leaving the mode changes what may be typed.
        PovolitHesla();
    }
    UpdateData(false);
}

void CDlgNastaveni::OnHesloPriStartu(wxCommandEvent&) {
    PoZmeneVolby();
}

void CDlgNastaveni::OnUzamykani(wxCommandEvent&) {
    PoZmeneVolby();
}

void CDlgNastaveni::OnPuvodni(wxCommandEvent&) {
    NactiNastaveni();
}

void CDlgNastaveni::OnOK(wxCommandEvent&) {
    UpdateData();
    // The passwords are compared and stored exactly as typed, as the first start stores them: trimming
    // here would lock out a password with blanks around it.
    const KontrolaHesla kontrola =
        KontrolaNastaveni(Puvodni(), Aktualni(), m_bZmenaHesla, m_strStareHeslo, m_strNoveHeslo,
                          m_strKopieHesla, m_pNastaveni->m_strHeslo);
    // A refused entry leaves before the first write below, so the settings are never changed in
    // part. The focus goes to the field the check names, and to the new password when it names
    // neither of the other two.
    if (!kontrola.Platna()) {
        CChyba::Zobraz(kontrola.nChyba);
        switch (kontrola.pole) {
            case PoleHesla::Stare:
                m_pStareHeslo->SetFocus();
                break;
            case PoleHesla::Kopie:
                m_pKopieHesla->SetFocus();
                break;
            default:
                m_pNoveHeslo->SetFocus();
                break;
        }
        return;
    }
    m_pNastaveni->m_bHesloPriStartu = m_bHesloPriStartu;
    m_pNastaveni->m_bUzamykani = m_bUzamykani;
    m_pNastaveni->m_nSestava = m_nSestava;
    m_pNastaveni->m_nOdpovedny = m_nOdpovedny;
    // The stored password is replaced only when this choice calls for a new one; in the other
    // cases the field may be empty and the old password has to stay.
    if (VyzadujeNoveHeslo(Puvodni(), Aktualni(), m_bZmenaHesla)) m_pNastaveni->m_strHeslo = m_strNoveHeslo;
    EndDialog(IDOK);
}

void CDlgNastaveni::OnCancel(wxCommandEvent&) {
    EndDialog(IDCANCEL);
}
