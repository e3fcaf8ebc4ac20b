#include "reports/DlgObsahSouctoveSestavy.h"

#include "core/Resource.h"

CDlgObsahSouctoveSestavy::CDlgObsahSouctoveSestavy(wxWindow* parent)
    : CDialog(parent, IDD, "Určete obsah tiskové sestavy", HELP_SESTAVY) {}

void CDlgObsahSouctoveSestavy::NastavParametry(NastaveniTiskuSouctu* pNastaveni, const PopisSouctu* pPopis) {
    m_pNastaveni = pNastaveni;
    m_pPopis = pPopis;
}

int CDlgObsahSouctoveSestavy::ShowModal() {
    return IDCANCEL;
}
