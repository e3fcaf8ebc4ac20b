#pragma once

#include <wx/string.h>

#include "codelists/DlgVyber.h"

// Dialog 177: picks an asset; m_nId = ID_VECI_VECI, m_strInvc = INVC, m_strNazev = NAZEV.
class CDlgVyberMajetku : public CDlgVyber<PolozkaSeznamu> {
public:
    explicit CDlgVyberMajetku(wxWindow* pParent = nullptr);

    wxString m_strInvc;
    wxString m_strNazev;

protected:
    void Prevezmi(const PolozkaSeznamu& polozka) override;
};
