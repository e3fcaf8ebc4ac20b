/*
 * Supplies the group's texts, icon and look-up kind to the shared record dialog.
 */
#include "reports/DlgVolbaSkupiny.h"

CDlgVolbaSkupiny::CDlgVolbaSkupiny(wxWindow* pParent)
    : CDlgVolbaZaznamu(pParent, 189, L"Zvolte skupinu", 136, DruhVolby::Skupina,
                       L"&Zobrazit majetek ve skupině", wxSize(275, 71)) {}
