/*
 * Builds and checks the name and description fields, leaving the insert to the derived dialog.
 */
#include "codelists/DlgNovyNazevPopis.h"

#include <wx/sizer.h>

#include "platform/controls/QVEdit.h"

CDlgNovyNazevPopis::CDlgNovyNazevPopis(wxWindow* pParent, int nIdd, const wxString& strTitulek,
                                       const InfoRodiny& info)
    : CDlgNovyZaznam(pParent, nIdd, strTitulek, info) {
    wxSizer* mrizka = MrizkaPoli();
    m_pNazev = PridejPole(this, mrizka, IDC_NAZEV, L"&Název", 32);
    m_pPopis = PridejPole(this, mrizka, IDC_POPIS, L"&Popis *", 128, 320);
    Dokonci(mrizka, IDC_OK);
}

bool CDlgNovyNazevPopis::Validate() {
    m_strNazev = m_pNazev->GetValue();
    m_strPopis = m_pPopis->GetValue();
    // The check works on the members, so they must be filled first. The fields are rewritten even
    // when it fails, and the user goes on from the text that was checked.
    const VysledekAkce kontrola = ValidujNazevPopis(*this, m_info.chyby.nPrazdne);
    m_pNazev->ChangeValue(m_strNazev);
    m_pPopis->ChangeValue(m_strPopis);
    return Platne(kontrola, m_pNazev);
}

int CDlgNovyNazevPopis::OnEditEnter(CQVEdit* pEdit) {
    if (pEdit != m_pPopis) return 0;
    wxCommandEvent event;
    OnButtonOK(event);
    return 1;
}
