#pragma once

#include <wx/string.h>

#include "codelists/DlgVyber.h"

// Dialog 176: picks an employee; m_nId = ID_LIDE_LIDE, m_strKod = KOD, m_strJmeno = JMENO, m_strPrijmeni =
// PRIJMENI.
class CDlgVyberZamestnance : public CDlgVyber<PolozkaZamestnance> {
public:
    explicit CDlgVyberZamestnance(wxWindow* pParent = nullptr);

    wxString m_strKod;
    wxString m_strJmeno;
    wxString m_strPrijmeni;

protected:
    void Prevezmi(const PolozkaZamestnance& polozka) override;
};
