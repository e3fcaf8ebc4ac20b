#include "core/DlgPrvniNastaveni.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

#include "core/Chyba.h"
#include "core/Nastaveni.h"
#include "core/NastaveniPravidla.h"
#include "core/OddilNastaveni.h"
#include "core/Resource.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/ShadeButton.h"

CDlgPrvniNastaveni::CDlgPrvniNastaveni(wxWindow* parent, CNastaveni* pNastaveni)
    : CDialog(parent, IDD, wxString::FromUTF8("Zadejte základní nastavení programu"), HELP_NASTAVENI),
      m_pNastaveni(pNastaveni) {
    auto* hlavni = new wxBoxSizer(wxVERTICAL);
    hlavni->Add(ZahlaviNastaveni(this, Ikona(this, 160)), 0, wxALL, 3);

    // The helper fills m_pHesloPriStartu and m_pUzamykani, which the Bind calls further down
    // dereference, so the section has to be built before them.
    COddilNastaveni zabezpeceni =
        OddilZabezpeceni(this, "&Vyžadovat heslo při spuštění programu",
                         "&Povolit uzamykání programu za běhu", m_pHesloPriStartu, m_pUzamykani);
    wxWindow* box = zabezpeceni.Box();
    auto* hesla = new wxFlexGridSizer(2, 4, 6);
    m_pHeslo = PridejHeslo(box, hesla, "Přístupové &heslo", IDC_HESLO);
    m_pKopieHesla = PridejHeslo(box, hesla, "Pro jistotu &kopie", IDC_KOPIE_HESLA);
    zabezpeceni.Ovladace()->Add(hesla);
    zabezpeceni.PridejDo(hlavni);

    OddilyRadiovychVoleb(this, hlavni, m_pSestava, m_pOdpovedny);

    auto* ok = NovyShadeButton(this, IDOK, "OK", CxShadeButton::kIconPotvrdit);
    ok->SetDefault();
    hlavni->Add(ok, 0, wxALL | wxALIGN_RIGHT, 8);
    SetSizerAndFit(hlavni);
    Centre();

    // Opens with no security, the first choice of each group and the password edits empty and disabled.
    m_pSestava[0]->SetValue(true);
    m_pOdpovedny[0]->SetValue(true);
    m_pHeslo->Disable();
    m_pKopieHesla->Disable();

    m_pHesloPriStartu->Bind(wxEVT_CHECKBOX, &CDlgPrvniNastaveni::OnHesloPriStartu, this);
    m_pUzamykani->Bind(wxEVT_CHECKBOX, &CDlgPrvniNastaveni::OnUzamykani, this);
    Bind(wxEVT_BUTTON, &CDlgPrvniNastaveni::OnOK, this, IDOK);
    // Without a Storno button wx would take Esc and the close button for OK; here both leave the
    // settings as they were.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE)
            OnCancel();
        else
            event.Skip();
    });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
}

// Copies one way, from controls to members. A radio group gives 1 when its second button is on and
// 0 otherwise.
void CDlgPrvniNastaveni::UpdateData() {
    m_bHesloPriStartu = m_pHesloPriStartu->GetValue();
    m_bUzamykani = m_pUzamykani->GetValue();
    m_strHeslo = m_pHeslo->GetValue();
    m_strKopieHesla = m_pKopieHesla->GetValue();
    m_nSestava = m_pSestava[1]->GetValue() ? 1 : 0;
    m_nOdpovedny = m_pOdpovedny[1]->GetValue() ? 1 : 0;
}

void CDlgPrvniNastaveni::PoZmeneVolby(bool bDruhaVolba) {
    UpdateData();
    const bool bPovolit = m_bHesloPriStartu || m_bUzamykani;
    m_pHeslo->Enable(bPovolit);
    m_pKopieHesla->Enable(bPovolit);
    if (bPovolit && !bDruhaVolba) m_pHeslo->SetFocus();
}

void CDlgPrvniNastaveni::OnHesloPriStartu(wxCommandEvent&) {
    // The argument is the state of the other box: ticking this one while locking is off passes
    // false, so the focus jumps to the password; with locking already on the focus stays where it
    // is.
    PoZmeneVolby(m_pUzamykani->GetValue());
}

void CDlgPrvniNastaveni::OnUzamykani(wxCommandEvent&) {
    PoZmeneVolby(m_pHesloPriStartu->GetValue());
}

void CDlgPrvniNastaveni::OnOK(wxCommandEvent&) {
    UpdateData();
    if (m_bHesloPriStartu || m_bUzamykani) {
        // Taken as typed: what is stored here is what the identity check compares with.
        const KontrolaHesla kontrola = KontrolaNovehoHesla(m_strHeslo, m_strKopieHesla);
        if (!kontrola.Platna()) {
            CChyba::Zobraz(kontrola.nChyba);
            (kontrola.pole == PoleHesla::Kopie ? m_pKopieHesla : m_pHeslo)->SetFocus();
            return;
        }
    }
    m_pNastaveni->m_bUzamykani = m_bUzamykani;
    m_pNastaveni->m_bHesloPriStartu = m_bHesloPriStartu;
    m_pNastaveni->m_nOdpovedny = m_nOdpovedny;
    m_pNastaveni->m_nSestava = m_nSestava;
    m_pNastaveni->m_strHeslo = m_strHeslo;
    EndDialog(IDOK);
}

void CDlgPrvniNastaveni::OnCancel() {
    EndDialog(IDCANCEL);
}
