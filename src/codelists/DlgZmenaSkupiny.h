#pragma once

#include "codelists/DlgZmenaNazevPopis.h"

// Dialog 154: changes a group's name and description. On IDOK: m_nId (the changed row's key),
// m_strNazev and m_strPopis as stored.
class CDlgZmenaSkupiny : public CDlgZmenaNazevPopis {
public:
    static constexpr int IDC_HLEDANY = 1090;

    explicit CDlgZmenaSkupiny(wxWindow* pParent = nullptr);

    // Loads the live group named m_strHledany.
    bool LoadSkupina();
    // Stores the fields in the loaded group; true when the dialog is to end.
    bool UpdateSkupina();

protected:
    bool Nacti() override { return LoadSkupina(); }
    bool Uloz() override { return UpdateSkupina(); }
};
