/*
 * Changes an employee found by his code. A load fills the inherited PoleZamestnance, keeps a
 * second copy in the m_strPuvodni members and shows the fields through m_editory. A save is
 * preceded by Validate, which reads the controls back into the fields, and it passes the loaded
 * code beside the possibly edited one.
 */
#include "codelists/DlgZmenaZamestnance.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "codelists/Rodiny.h"
#include "platform/controls/QVEdit.h"

namespace {

// Each loaded value with the field it was loaded into: `f(loaded value, field)`.
template <class F>
void PuvodniAPole(CDlgZmenaZamestnance& d, F f) {
    // This one list of pairs serves both directions, load and restore, so a new field needs its
    // pair here. The m_bIs flags and m_nNarozeni are left out because ValidujZamestnance derives
    // them again.
    f(d.m_strPuvodniKod, d.m_strKod);
    f(d.m_strPuvodniJmeno, d.m_strJmeno);
    f(d.m_strPuvodniPrijmeni, d.m_strPrijmeni);
    f(d.m_bPuvodniRozsirene, d.m_bRozsirene);
    f(d.m_strPuvodniDoklad, d.m_strDoklad);
    f(d.m_strPuvodniNarozeni, d.m_strNarozeni);
    f(d.m_strPuvodniAdresa, d.m_strAdresa);
    f(d.m_strPuvodniFunkce, d.m_strFunkce);
}

}  // namespace

CDlgZmenaZamestnance::CDlgZmenaZamestnance(wxWindow* pParent)
    : CDlgZmenaZaznamu(pParent, 144, L"Opravte údaje o zaměstnanci", kZamestnanci.info, IDC_HLEDANY,
                       L"&Opravit údaje o zaměstnanci s kódem") {
    wxSizer* mrizka = MrizkaPoli();
    m_editory.Vytvor(this, mrizka, L"Včetně doplňujících údajů");
    Dokonci(mrizka);
    m_editory.m_pRozsirene->Bind(wxEVT_CHECKBOX, &CDlgZmenaZamestnance::OnRozsirene, this);
}

void CDlgZmenaZamestnance::OnRozsirene(wxCommandEvent&) {
    m_editory.Rozsirene(*this);
}

bool CDlgZmenaZamestnance::Validate() {
    const VysledekAkce kontrola = m_editory.Validuj(*this);
    return Platne(kontrola, m_editory.Pole(kontrola.nPole));
}

bool CDlgZmenaZamestnance::LoadZamestnanec() {
    PoleZamestnance pole;
    const VysledekAkce vysledek =
        Proved([&] { return NactiZaznam(Databaze(), kZamestnanci, m_strHledany, pole); });
    if (!vysledek.Ok()) return Nacteno(vysledek);
    // The row was read into a local, so a failed load leaves the fields as they were. The copy
    // must precede Nacteno, which calls PovolPole and so reads m_bRozsirene.
    static_cast<PoleZamestnance&>(*this) = pole;
    PuvodniAPole(*this, [](auto& puvodni, const auto& hodnota) { puvodni = hodnota; });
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
    PuvodniAPole(*this, [](const auto& puvodni, auto& hodnota) { hodnota = puvodni; });
    // The check box may have been switched since the load, so the extended fields are enabled by
    // the restored m_bRozsirene.
    m_editory.Povol(true, m_bRozsirene);
    m_editory.Zapis(*this);
}

void CDlgZmenaZamestnance::PovolPole(bool bPovolit) {
    m_editory.Povol(bPovolit, bPovolit && m_bRozsirene);
}
