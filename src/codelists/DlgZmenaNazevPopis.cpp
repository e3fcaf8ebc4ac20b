/*
 * Moves a name and a description between the edits, the working members and the copies from the
 * last load, from which Puvodni restores them.
 */
#include "codelists/DlgZmenaNazevPopis.h"

#include <wx/sizer.h>

#include "platform/controls/QVEdit.h"

CDlgZmenaNazevPopis::CDlgZmenaNazevPopis(wxWindow* pParent, int nIdd, const wxString& strTitulek,
                                         const InfoRodiny& info, int nIdHledany,
                                         const wxString& strPopisekHledany)
    : CDlgZmenaZaznamu(pParent, nIdd, strTitulek, info, nIdHledany, strPopisekHledany) {
    wxSizer* mrizka = MrizkaPoli();
    m_pNazev = PridejPole(this, mrizka, IDC_NAZEV, L"&Název", 32);
    m_pPopis = PridejPole(this, mrizka, IDC_POPIS, L"&Popis *", 128, 320);
    Dokonci(mrizka);
}

// The members are written back before the result is judged, so the edits show what
// ValidujNazevPopis left in them even when it refuses.
bool CDlgZmenaNazevPopis::Validate() {
    m_strNazev = m_pNazev->GetValue();
    m_strPopis = m_pPopis->GetValue();
    const VysledekAkce kontrola = ValidujNazevPopis(*this, m_info.chyby.nPrazdne);
    ZapisPole();
    return Platne(kontrola, m_pNazev);
}

void CDlgZmenaNazevPopis::Puvodni() {
    m_strNazev = m_strPuvodniNazev;
    m_strPopis = m_strPuvodniPopis;
    ZapisPole();
}

void CDlgZmenaNazevPopis::PovolPole(bool bPovolit) {
    m_pNazev->Enable(bPovolit);
    m_pPopis->Enable(bPovolit);
}

// A failed load returns before any value changes; a successful one sets the working and the
// original values alike.
bool CDlgZmenaNazevPopis::Nacteno(const VysledekAkce& vysledek, const PoleNazevPopis& pole) {
    if (!Nacteno(vysledek)) return false;
    m_strNazev = m_strPuvodniNazev = pole.m_strNazev;
    m_strPopis = m_strPuvodniPopis = pole.m_strPopis;
    ZapisPole();
    m_pNazev->SetFocus();
    return true;
}

void CDlgZmenaNazevPopis::ZapisPole() {
    m_pNazev->ChangeValue(m_strNazev);
    m_pPopis->ChangeValue(m_strPopis);
}
