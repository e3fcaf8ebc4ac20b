/*
 * Adds an asset group: the base dialog collects name and description, and the insert reads them
 * from the dialog itself.
 */
#include "codelists/DlgNovaSkupina.h"

#include "codelists/Rodiny.h"
#include "platform/controls/QVEdit.h"

CDlgNovaSkupina::CDlgNovaSkupina(wxWindow* pParent)
    : CDlgNovyNazevPopis(pParent, 153, L"Zadejte novou skupinu majetku", kSkupiny.info) {}

bool CDlgNovaSkupina::InsertSkupina() {
    return Vyhodnot(Proved([this] { return VlozZaznam(Databaze(), kSkupiny, *this); }), m_nId, m_pNazev);
}
