#pragma once

#include "codelists/DlgNovyNazevPopis.h"

// Dialog 153: a new group. On IDOK: m_nId (the new key), m_strNazev and m_strPopis, trimmed.
class CDlgNovaSkupina : public CDlgNovyNazevPopis {
public:
    explicit CDlgNovaSkupina(wxWindow* pParent = nullptr);

    // Stores the group unless a live group has the name; true when the dialog is to end.
    bool InsertSkupina();

protected:
    bool Insert() override { return InsertSkupina(); }
};
