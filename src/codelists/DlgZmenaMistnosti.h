#pragma once

#include "codelists/DlgZmenaNazevPopis.h"

// Dialog 149: changes a room's name and description. On IDOK: m_nId (the changed row's key),
// m_strNazev and m_strPopis as stored.
class CDlgZmenaMistnosti : public CDlgZmenaNazevPopis {
public:
    static constexpr int IDC_HLEDANY = 1076;

    explicit CDlgZmenaMistnosti(wxWindow* pParent = nullptr);

    // Loads the live room named m_strHledany.
    bool LoadMistnost();
    // Stores the fields in the loaded room; true when the dialog is to end.
    bool UpdateMistnost();

protected:
    bool Nacti() override { return LoadMistnost(); }
    bool Uloz() override { return UpdateMistnost(); }
};
