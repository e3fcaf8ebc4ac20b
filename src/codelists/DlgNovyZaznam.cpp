/*
 * Supplies the OK handling of the new-entry dialogs, with the check and the insert left to derived
 * classes.
 */
#include "codelists/DlgNovyZaznam.h"

#include "platform/controls/ShadeButton.h"

CDlgNovyZaznam::CDlgNovyZaznam(wxWindow* pParent, int nIdd, const wxString& strTitulek,
                               const InfoRodiny& info)
    : CDlgCiselnik(pParent, nIdd, strTitulek, info) {}

void CDlgNovyZaznam::Dokonci(wxSizer* pPole, int nIdOK) {
    m_pOK = NovyShadeButton(this, nIdOK, "OK", CxShadeButton::kIconPotvrdit);
    m_pStorno = NovyShadeButton(this, IDCANCEL, "Storno", CxShadeButton::kIconStorno);
    m_pOK->SetDefault();
    m_pOK->Bind(wxEVT_BUTTON, &CDlgNovyZaznam::OnButtonOK, this);
    Rozvrhni(pPole, {m_pOK, m_pStorno});
}

void CDlgNovyZaznam::OnButtonOK(wxCommandEvent&) {
    if (!Validate()) return;
    // Insert also returns true after a database error, with m_nId at -1; the key therefore decides
    // between IDOK and IDCANCEL.
    if (Insert()) EndDialog(m_nId != -1 ? IDOK : IDCANCEL);
}

void CDlgNovyZaznam::OnOK() {
    wxCommandEvent event;
    OnButtonOK(event);
}
