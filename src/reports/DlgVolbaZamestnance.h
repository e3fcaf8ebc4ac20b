#pragma once

#include "reports/DlgVolba.h"

// Dialog 190: an employee; on IDOK m_strKod is the code as typed (trimmed), m_nId his ID_LIDE_LIDE and
// m_strJmeno, m_strPrijmeni his stored JMENO and PRIJMENI.
class CDlgVolbaZamestnance : public CDlgVolbaZaznamu {
public:
    explicit CDlgVolbaZamestnance(wxWindow* pParent = nullptr);

    wxString m_strKod;
    wxString m_strJmeno;
    wxString m_strPrijmeni;

protected:
    wxString& Text() override { return m_strKod; }
    void Prevezmi(const NalezenyZaznam& nalezeno) override;
};
