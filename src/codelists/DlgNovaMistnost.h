#pragma once

#include "codelists/DlgNovyNazevPopis.h"

// Dialog 148: a new room. On IDOK: m_nId (the new key), m_strNazev and m_strPopis, trimmed.
class CDlgNovaMistnost : public CDlgNovyNazevPopis {
public:
    explicit CDlgNovaMistnost(wxWindow* pParent = nullptr);

    // Stores the room unless a live room has the name; true when the dialog is to end.
    bool InsertMistnost();

protected:
    bool Insert() override { return InsertMistnost(); }
};
