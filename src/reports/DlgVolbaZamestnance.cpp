/*
 * Supplies the employee's texts and look-up kind to the shared record dialog, and keeps the names
 * found, which the report title needs besides the code.
 */
#include "reports/DlgVolbaZamestnance.h"

CDlgVolbaZamestnance::CDlgVolbaZamestnance(wxWindow* pParent)
    : CDlgVolbaZaznamu(pParent, 190, L"Zvolte zaměstnance", 138, DruhVolby::Zamestnanec,
                       L"&Zobrazit majetek odpovědného zaměstnance", wxSize(328, 71)) {}

void CDlgVolbaZamestnance::Prevezmi(const NalezenyZaznam& nalezeno) {
    m_strJmeno = nalezeno.strJmeno;
    m_strPrijmeni = nalezeno.strPrijmeni;
}
