/*
 * Ties the shared name and description dialog to the rooms by passing kMistnosti to the load and
 * the store.
 */
#include "codelists/DlgZmenaMistnosti.h"

#include "codelists/Rodiny.h"
#include "platform/controls/QVEdit.h"

CDlgZmenaMistnosti::CDlgZmenaMistnosti(wxWindow* pParent)
    : CDlgZmenaNazevPopis(pParent, 149, L"Proveďte změnu údajů o místnosti", kMistnosti.info, IDC_HLEDANY,
                          L"Provést změnu názvu nebo popisu &místnosti") {}

bool CDlgZmenaMistnosti::LoadMistnost() {
    PoleNazevPopis pole;
    return Nacteno(Proved([&] { return NactiZaznam(Databaze(), kMistnosti, m_strHledany, pole); }), pole);
}

// m_strPuvodniNazev is the name from the last load, while *this supplies the edited values.
bool CDlgZmenaMistnosti::UpdateMistnost() {
    return Vyhodnot(Proved([this] { return UlozZmenu(Databaze(), kMistnosti, m_strPuvodniNazev, *this); }),
                    m_nId, m_pNazev);
}
