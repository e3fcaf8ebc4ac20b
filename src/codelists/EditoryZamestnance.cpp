/*
 * Creates the employee controls and moves values between them and a PoleZamestnance. Vytvor must
 * run first, since the other methods use the control pointers it sets. Cti and Zapis are the two
 * plain copies, and Validuj joins them around ValidujZamestnance. Enabling is separate from the
 * values: Zapis does not change it, so a caller that changes m_bRozsirene also calls Povol.
 */
#include "codelists/EditoryZamestnance.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "codelists/DlgCiselnik.h"
#include "platform/controls/QVEdit.h"

void CEditoryZamestnance::Vytvor(wxWindow* pRodic, wxSizer* pMrizka, const wxString& strRozsirene) {
    m_pKod = PridejPole(pRodic, pMrizka, IDC_KOD, L"&Kód", 32);
    m_pJmeno = PridejPole(pRodic, pMrizka, IDC_JMENO, L"&Jméno", 64, 260);
    m_pPrijmeni = PridejPole(pRodic, pMrizka, IDC_PRIJMENI, L"&Příjmení", 64, 260);
    // The check box carries its own label, so an empty cell takes the label column and keeps the
    // box under the fields.
    pMrizka->AddSpacer(0);
    m_pRozsirene = new wxCheckBox(pRodic, IDC_ROZSIRENE, strRozsirene);
    pMrizka->Add(m_pRozsirene, 0, wxTOP | wxBOTTOM, 4);
    m_pDoklad = PridejPole(pRodic, pMrizka, IDC_DOKLAD, L"&Doklad č.", 32);
    m_pNarozeni = PridejPole(pRodic, pMrizka, IDC_NAROZENI, L"&Narození", 20, 120);
    m_pNarozeni->SetResType(QVE_RESTYPE_DATE);
    m_pAdresa = PridejPole(pRodic, pMrizka, IDC_ADRESA, L"&Adresa", 0, 260, wxTE_MULTILINE | wxVSCROLL);
    m_pFunkce = PridejPole(pRodic, pMrizka, IDC_FUNKCE, L"&Funkce", 32);
}

void CEditoryZamestnance::Cti(PoleZamestnance& pole) const {
    pole.m_strKod = m_pKod->GetValue();
    pole.m_strJmeno = m_pJmeno->GetValue();
    pole.m_strPrijmeni = m_pPrijmeni->GetValue();
    pole.m_bRozsirene = m_pRozsirene->GetValue();
    pole.m_strDoklad = m_pDoklad->GetValue();
    pole.m_strNarozeni = m_pNarozeni->GetValue();
    pole.m_strAdresa = m_pAdresa->GetValue();
    pole.m_strFunkce = m_pFunkce->GetValue();
}

void CEditoryZamestnance::Zapis(const PoleZamestnance& pole) {
    m_pKod->ChangeValue(pole.m_strKod);
    m_pJmeno->ChangeValue(pole.m_strJmeno);
    m_pPrijmeni->ChangeValue(pole.m_strPrijmeni);
    // Setting the box from code sends no wxEVT_CHECKBOX, so Rozsirene does not run and the details
    // written below are not cleared or refocused.
    m_pRozsirene->SetValue(pole.m_bRozsirene);
    m_pDoklad->ChangeValue(pole.m_strDoklad);
    m_pNarozeni->ChangeValue(pole.m_strNarozeni);
    m_pAdresa->ChangeValue(pole.m_strAdresa);
    m_pFunkce->ChangeValue(pole.m_strFunkce);
}

VysledekAkce CEditoryZamestnance::Validuj(PoleZamestnance& pole) {
    Cti(pole);
    const VysledekAkce kontrola = ValidujZamestnance(pole);
    // The fields go back even when the check failed, so the user sees the trimmed texts that the
    // error refers to.
    Zapis(pole);
    return kontrola;
}

void CEditoryZamestnance::Povol(bool bZakladni, bool bRozsirene) {
    m_pKod->Enable(bZakladni);
    m_pJmeno->Enable(bZakladni);
    m_pPrijmeni->Enable(bZakladni);
    m_pRozsirene->Enable(bZakladni);
    // The two switches are independent here. A caller that disables everything must pass false for
    // both, as CDlgZmenaZamestnance::PovolPole does by joining them.
    PovolRozsirene(bRozsirene);
}

void CEditoryZamestnance::Rozsirene(PoleZamestnance& pole) {
    pole.m_bRozsirene = m_pRozsirene->GetValue();
    if (pole.m_bRozsirene) {
        // Enabling comes before SetFocus, because a disabled control cannot take the focus.
        PovolRozsirene(true);
        m_pDoklad->SetFocus();
        return;
    }
    // Both the record and the controls are emptied, so switched-off details are not saved. In the
    // change dialog the loaded copies stay untouched, and Puvodni can bring the details back.
    pole.m_strDoklad.clear();
    pole.m_strNarozeni.clear();
    pole.m_strAdresa.clear();
    pole.m_strFunkce.clear();
    for (CQVEdit* edit : {m_pDoklad, m_pNarozeni, m_pAdresa, m_pFunkce}) edit->ChangeValue(wxString());
    PovolRozsirene(false);
}

wxWindow* CEditoryZamestnance::Pole(int nPole) const {
    switch (nPole) {
        case ChybnePole::Klic:
            return m_pKod;
        case ChybnePole::Jmeno:
            return m_pJmeno;
        case ChybnePole::Prijmeni:
            return m_pPrijmeni;
        case ChybnePole::Narozeni:
            return m_pNarozeni;
    }
    // Reached for Zadne, when there is no field to point at.
    return nullptr;
}

void CEditoryZamestnance::PovolRozsirene(bool bPovolit) {
    for (CQVEdit* edit : {m_pDoklad, m_pNarozeni, m_pAdresa, m_pFunkce}) edit->Enable(bPovolit);
}
