#include "codelists/DlgNovyZamestnanec.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "codelists/Rodiny.h"
#include "platform/controls/QVEdit.h"

CDlgNovyZamestnanec::CDlgNovyZamestnanec(wxWindow* pParent)
    : CDlgNovyZaznam(pParent, 143, L"Zadejte údaje o novém zaměstnanci", kZamestnanci.info) {
    auto* mrizka = new wxFlexGridSizer(2, 5, 8);
    mrizka->AddGrowableCol(1);
    m_editory.Vytvor(this, mrizka, L"&Včetně doplňujících údajů");
    Dokonci(mrizka, IDC_OK);
    m_editory.Povol(true, false);
    m_editory.m_pRozsirene->Bind(wxEVT_CHECKBOX, &CDlgNovyZamestnanec::OnRozsirene, this);
}

void CDlgNovyZamestnanec::OnRozsirene(wxCommandEvent&) {
    m_bRozsirene = m_editory.m_pRozsirene->GetValue();
    m_editory.Rozsirene(*this);
}

bool CDlgNovyZamestnanec::Validate() {
    m_editory.Cti(*this);
    const Kontrola kontrola = ValidujZamestnance(*this);
    m_editory.Zapis(*this);
    if (kontrola.Ok()) return true;
    Chyba(kontrola.nChyba, m_editory.Pole(kontrola.pole));
    return false;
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
