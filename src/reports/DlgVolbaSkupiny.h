#pragma once

#include "reports/DlgVolba.h"

// Dialog 189: a group; on IDOK m_strNazev is the name as typed (trimmed) and m_nId its ID_SKUPINA_SKUPINA.
class CDlgVolbaSkupiny : public CDlgVolbaZaznamu {
public:
    explicit CDlgVolbaSkupiny(wxWindow* pParent = nullptr);

    wxString m_strNazev;

protected:
    wxString& Text() override { return m_strNazev; }
};
