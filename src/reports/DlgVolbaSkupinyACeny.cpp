/*
 * Asks for a group and a price range in one dialog. The group is typed or picked from the code
 * list, and OnOK checks it together with both prices in a single call that also looks up the
 * group's key.
 */
#include "reports/DlgVolbaSkupinyACeny.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "codelists/DlgCiselnik.h"
#include "codelists/Rodiny.h"
#include "core/Stavarn2App.h"
#include "platform/controls/WaitCursor.h"

CDlgVolbaSkupinyACeny::CDlgVolbaSkupinyACeny(wxWindow* pParent)
    : CDlgVolba(pParent, 214, L"Zvolte skupinu a rozsah cen", 136) {
    auto* skupina = new wxBoxSizer(wxHORIZONTAL);
    skupina->Add(NovyPopisek(L"&Zobrazit majetek ve skupině"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    m_pNazev = NovePole(IDC_VOLBA_SKUPINA, 64);
    skupina->Add(m_pNazev, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    m_pNalistovat = new wxButton(Ramec(), IDC_VOLBA_NALISTOVAT, "Nalistovat...");
    skupina->Add(m_pNalistovat, 0, wxALIGN_CENTER_VERTICAL);

    auto* ceny = new wxBoxSizer(wxHORIZONTAL);
    ceny->Add(NovyPopisek("S cenou od"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    m_pOd = NovePole(IDC_VOLBA_CENA_OD, 10);
    ceny->Add(m_pOd, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    ceny->Add(NovyPopisek("do"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    m_pDo = NovePole(IDC_VOLBA_CENA_DO, 10);
    ceny->Add(m_pDo, 1, wxALIGN_CENTER_VERTICAL);

    auto* obsah = new wxBoxSizer(wxVERTICAL);
    obsah->Add(skupina, 0, wxEXPAND | wxBOTTOM, 10);
    obsah->Add(ceny, 0, wxEXPAND);
    Rozvrhni(obsah, m_pNazev, wxSize(275, 119));
    m_pNalistovat->Bind(wxEVT_BUTTON, &CDlgVolbaSkupinyACeny::OnNalistovat, this);
}

void CDlgVolbaSkupinyACeny::OnOK() {
    m_strNazev = m_pNazev->GetValue();
    m_strOd = m_pOd->GetValue();
    m_strDo = m_pDo->GetValue();
    NalezenyZaznam nalezeno;
    const VysledekAkce vysledek = SCekanim([&] {
        return ZkontrolujSkupinuACeny(wxGetApp().m_pDB, m_strNazev, m_strOd, m_strDo, nalezeno, m_dOd, m_dDo);
    });
    // The group can be found while a price is refused, so its key is stored before the result is
    // judged. A failed look-up leaves -1 in nalezeno and keeps the earlier m_nId, which therefore
    // belongs to the shown name only after IDOK.
    if (nalezeno.nId != -1) m_nId = nalezeno.nId;
    if (Platne(vysledek)) EndDialog(IDOK);
}

int CDlgVolbaSkupinyACeny::OnEditEnter(CQVEdit* pEdit) {
    return EnterVPoradi(pEdit, {m_pNazev, m_pOd, m_pDo});
}

// Unlike the pick in CDlgVolbaZaznamu, this one does not run OnOK, because the prices may still be
// missing; the key is looked up when OK is pressed.
void CDlgVolbaSkupinyACeny::OnNalistovat(wxCommandEvent&) {
    wxString strVybrany;
    if (!NalistovatCiselnik(kSkupiny.info, strVybrany)) return;
    m_strNazev = strVybrany;
    m_pNazev->ChangeValue(strVybrany);
    m_pOd->SetFocus();
}
