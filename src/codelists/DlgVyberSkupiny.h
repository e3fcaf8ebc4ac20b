#pragma once

#include <wx/string.h>

#include "codelists/DlgVyber.h"

// Dialog 174: picks a group; m_nId = ID_SKUPINA_SKUPINA, m_strNazev = NAZEV, m_strPopis = POPIS.
class CDlgVyberSkupiny : public CDlgVyber<PolozkaSeznamu> {
public:
    explicit CDlgVyberSkupiny(wxWindow* pParent = nullptr);

    wxString m_strNazev;
    wxString m_strPopis;

protected:
    void Prevezmi(const PolozkaSeznamu& polozka) override;
};
