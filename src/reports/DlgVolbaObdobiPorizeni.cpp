/*
 * Supplies the acquisition prompt and 20-character fields to the shared period dialog.
 */
#include "reports/DlgVolbaObdobiPorizeni.h"

CDlgVolbaObdobiPorizeni::CDlgVolbaObdobiPorizeni(wxWindow* pParent)
    : CDlgVolbaObdobi(pParent, 191, L"Zvolte rozsah datumů", L"Zobrazit majetek pořízený &od", 20) {}
