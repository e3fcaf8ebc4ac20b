#include "codelists/DlgZmenaZamestnance.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "codelists/Rodiny.h"
#include "platform/controls/QVEdit.h"

CDlgZmenaZamestnance::CDlgZmenaZamestnance(wxWindow* pParent)
    : CDlgZmenaZaznamu(pParent, 144, L"Opravte údaje o zaměstnanci", kZamestnanci.info, IDC_HLEDANY,
                       L"&Opravit údaje o zaměstnanci s kódem") {
    auto* mrizka = new wxFlexGridSizer(2, 5, 8);
    mrizka->AddGrowableCol(1);
    m_editory.Vytvor(this, mrizka, L"Včetně doplňujících údajů");
    Dokonci(mrizka);
    m_editory.m_pRozsirene->Bind(wxEVT_CHECKBOX, &CDlgZmenaZamestnance::OnRozsirene, this);
}

void CDlgZmenaZamestnance::OnRozsirene(wxCommandEvent&) {
    m_bRozsirene = m_editory.m_pRozsirene->GetValue();
    m_editory.Rozsirene(*this);
}

bool CDlgZmenaZamestnance::Validate() {
    m_editory.Cti(*this);
    const Kontrola kontrola = ValidujZamestnance(*this);
    m_editory.Zapis(*this);
    if (kontrola.Ok()) return true;
    Chyba(kontrola.nChyba, m_editory.Pole(kontrola.pole));
    return false;
}

bool CDlgZmenaZamestnance::LoadZamestnanec() {
    PoleZamestnance pole;
    const VysledekAkce vysledek =
        Proved([&] { return NactiZaznam(Databaze(), kZamestnanci, m_strHledany, pole); });
    if (!vysledek.Ok()) return Nacteno(vysledek);
    static_cast<PoleZamestnance&>(*this) = pole;
    m_strPuvodniKod = m_strKod;
    m_strPuvodniJmeno = m_strJmeno;
    m_strPuvodniPrijmeni = m_strPrijmeni;
    m_bPuvodniRozsirene = m_bRozsirene;
    m_strPuvodniDoklad = m_strDoklad;
    m_strPuvodniNarozeni = m_strNarozeni;
    m_strPuvodniAdresa = m_strAdresa;
    m_strPuvodniFunkce = m_strFunkce;
    Nacteno(vysledek);
    m_editory.Zapis(*this);
    m_editory.m_pKod->SetFocus();
    return true;
}

bool CDlgZmenaZamestnance::UpdateZamestnanec() {
    return Vyhodnot(Proved([this] { return UlozZmenu(Databaze(), kZamestnanci, m_strPuvodniKod, *this); }),
                    m_nId, m_editory.m_pKod);
}

void CDlgZmenaZamestnance::Puvodni() {
    m_strKod = m_strPuvodniKod;
    m_strJmeno = m_strPuvodniJmeno;
    m_strPrijmeni = m_strPuvodniPrijmeni;
    m_bRozsirene = m_bPuvodniRozsirene;
    m_strDoklad = m_strPuvodniDoklad;
    m_strNarozeni = m_strPuvodniNarozeni;
    m_strAdresa = m_strPuvodniAdresa;
    m_strFunkce = m_strPuvodniFunkce;
    m_editory.Povol(true, m_bRozsirene);
    m_editory.Zapis(*this);
}

void CDlgZmenaZamestnance::PovolPole(bool bPovolit) {
    m_editory.Povol(bPovolit, bPovolit && m_bRozsirene);
}
