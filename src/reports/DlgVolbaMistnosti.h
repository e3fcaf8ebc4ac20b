#pragma once

#include "reports/DlgVolba.h"

// Dialog 188: a room; on IDOK m_strNazev is the name as typed (trimmed) and m_nId its ID_MISTO_MISTO.
class CDlgVolbaMistnosti : public CDlgVolbaZaznamu {
public:
    explicit CDlgVolbaMistnosti(wxWindow* pParent = nullptr);

    wxString m_strNazev;

protected:
    wxString& Text() override { return m_strNazev; }
};
