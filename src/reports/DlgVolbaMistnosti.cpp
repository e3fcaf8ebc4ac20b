/*
 * Supplies the room's texts, icon and look-up kind to the shared record dialog.
 */
#include "reports/DlgVolbaMistnosti.h"

CDlgVolbaMistnosti::CDlgVolbaMistnosti(wxWindow* pParent)
    : CDlgVolbaZaznamu(pParent, 188, L"Zvolte místnost", 137, DruhVolby::Mistnost,
                       L"&Zobrazit majetek v místnosti", wxSize(275, 71)) {}
