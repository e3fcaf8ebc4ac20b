/*
 * Collects a new employee's data through a shared set of editors and stores it. The editors copy
 * their text into this dialog's own fields during the check, and the insert then takes the dialog
 * as the record.
 */
#include "codelists/DlgNovyZamestnanec.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "codelists/Rodiny.h"
#include "platform/controls/QVEdit.h"

CDlgNovyZamestnanec::CDlgNovyZamestnanec(wxWindow* pParent)
    : CDlgNovyZaznam(pParent, 143, L"Zadejte údaje o novém zaměstnanci", kZamestnanci.info) {
    wxSizer* mrizka = MrizkaPoli();
    m_editory.Vytvor(this, mrizka, L"&Včetně doplňujících údajů");
    Dokonci(mrizka, IDC_OK);
    m_editory.Povol(true, false);
    m_editory.m_pRozsirene->Bind(wxEVT_CHECKBOX, &CDlgNovyZamestnanec::OnRozsirene, this);
}

void CDlgNovyZamestnanec::OnRozsirene(wxCommandEvent&) {
    m_editory.Rozsirene(*this);
}

bool CDlgNovyZamestnanec::Validate() {
    const VysledekAkce kontrola = m_editory.Validuj(*this);
    // The check reports which field failed as a number, which the editors turn into the control
    // that gets the focus.
    return Platne(kontrola, m_editory.Pole(kontrola.nPole));
}

bool CDlgNovyZamestnanec::InsertZamestnanec() {
    return Vyhodnot(Proved([this] { return VlozZaznam(Databaze(), kZamestnanci, *this); }), m_nId,
                    m_editory.m_pKod);
}

int CDlgNovyZamestnanec::OnEditEnter(CQVEdit* pEdit) {
    if (pEdit != m_editory.m_pFunkce) return 0;
    wxCommandEvent event;
    OnButtonOK(event);
    return 1;
}
