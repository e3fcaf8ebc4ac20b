/*
 * Asks for a price range in two text fields; OnOK hands both texts to ZkontrolujCeny, which fills
 * the numeric prices, and closes the dialog only when they pass.
 */
#include "reports/DlgVolbaCeny.h"

#include <wx/sizer.h>

CDlgVolbaCeny::CDlgVolbaCeny(wxWindow* pParent) : CDlgVolba(pParent, 215, L"Zvolte rozsah cen", 136) {
    auto* mrizka = new wxFlexGridSizer(2, 8, 8);
    // Only the column of fields takes up extra width; the prompts stay right-aligned against their
    // fields.
    mrizka->AddGrowableCol(1);
    mrizka->Add(NovyPopisek(L"&Zobrazit majetek s cenou od"), 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
    m_pOd = NovePole(IDC_VOLBA_CENA_OD, 10);
    mrizka->Add(m_pOd, 1, wxEXPAND);
    mrizka->Add(NovyPopisek("do"), 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
    m_pDo = NovePole(IDC_VOLBA_CENA_DO, 10);
    mrizka->Add(m_pDo, 1, wxEXPAND);
    Rozvrhni(mrizka, m_pOd, wxSize(256, 93));
}

void CDlgVolbaCeny::OnOK() {
    m_strOd = m_pOd->GetValue();
    m_strDo = m_pDo->GetValue();
    if (Platne(ZkontrolujCeny(m_strOd, m_strDo, m_dOd, m_dDo))) EndDialog(IDOK);
}

int CDlgVolbaCeny::OnEditEnter(CQVEdit* pEdit) {
    // Enter in "from" goes on to "to", as in the other range dialogs.
    return EnterVPoradi(pEdit, {m_pOd, m_pDo});
}
