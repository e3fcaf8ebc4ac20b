/*
 * Adds a room: the base dialog supplies the fields and the OK handling, and the insert takes the
 * dialog itself as the record.
 */
#include "codelists/DlgNovaMistnost.h"

#include "codelists/Rodiny.h"
#include "platform/controls/QVEdit.h"

CDlgNovaMistnost::CDlgNovaMistnost(wxWindow* pParent)
    : CDlgNovyNazevPopis(pParent, 148, L"Zadejte název a popis nové místnosti", kMistnosti.info) {}

bool CDlgNovaMistnost::InsertMistnost() {
    return Vyhodnot(Proved([this] { return VlozZaznam(Databaze(), kMistnosti, *this); }), m_nId, m_pNazev);
}
