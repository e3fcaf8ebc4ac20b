/*
 * Ties the shared name-and-description dialog to the kSkupiny code list: the load looks up
 * m_strHledany, the save passes m_strPuvodniNazev with the edited fields, and Nacteno and Vyhodnot
 * take over each result.
 */
#include "codelists/DlgZmenaSkupiny.h"

#include "codelists/Rodiny.h"
#include "platform/controls/QVEdit.h"

CDlgZmenaSkupiny::CDlgZmenaSkupiny(wxWindow* pParent)
    : CDlgZmenaNazevPopis(pParent, 154, L"Opravte údaje o skupině majetku", kSkupiny.info, IDC_HLEDANY,
                          L"Opr&avit údaje o skupině majetku") {}

bool CDlgZmenaSkupiny::LoadSkupina() {
    PoleNazevPopis pole;
    return Nacteno(Proved([&] { return NactiZaznam(Databaze(), kSkupiny, m_strHledany, pole); }), pole);
}

bool CDlgZmenaSkupiny::UpdateSkupina() {
    return Vyhodnot(Proved([this] { return UlozZmenu(Databaze(), kSkupiny, m_strPuvodniNazev, *this); }),
                    m_nId, m_pNazev);
}
