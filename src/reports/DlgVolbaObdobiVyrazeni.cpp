/*
 * Supplies the discard prompt and 32-character fields to the shared period dialog.
 */
#include "reports/DlgVolbaObdobiVyrazeni.h"

CDlgVolbaObdobiVyrazeni::CDlgVolbaObdobiVyrazeni(wxWindow* pParent)
    : CDlgVolbaObdobi(pParent, 192, L"Zvotle rozsah datumů", L"Zobrazit majetek vyřazený &od", 32) {}
