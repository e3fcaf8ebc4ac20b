#pragma once

#include <wx/string.h>

#include "codelists/DlgVyber.h"

// Dialog 175: picks a room; m_nId = ID_MISTO_MISTO, m_strNazev = NAZEV, m_strPopis = POPIS.
class CDlgVyberMistnosti : public CDlgVyber<PolozkaSeznamu> {
public:
    explicit CDlgVyberMistnosti(wxWindow* pParent = nullptr);

    wxString m_strNazev;
    wxString m_strPopis;

protected:
    void Prevezmi(const PolozkaSeznamu& polozka) override;
};
