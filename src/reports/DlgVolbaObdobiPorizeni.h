#pragma once

#include "reports/DlgVolba.h"

// Dialog 191: a period of acquisition; on IDOK m_nOd and m_nDo are its two dates, YYYYMMDD.
class CDlgVolbaObdobiPorizeni : public CDlgVolbaObdobi {
public:
    explicit CDlgVolbaObdobiPorizeni(wxWindow* pParent = nullptr);
};
