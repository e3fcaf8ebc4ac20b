#pragma once

#include "reports/DlgVolba.h"

// Dialog 192: a period of discard; on IDOK m_nOd and m_nDo are its two dates, YYYYMMDD.
class CDlgVolbaObdobiVyrazeni : public CDlgVolbaObdobi {
public:
    explicit CDlgVolbaObdobiVyrazeni(wxWindow* pParent = nullptr);
};
