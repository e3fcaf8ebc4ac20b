#pragma once

#include "reports/DlgVolba.h"

// Dialog 215: a price range; on IDOK m_dOd and m_dDo are the prices in Kč.
class CDlgVolbaCeny : public CDlgVolba {
public:
    explicit CDlgVolbaCeny(wxWindow* pParent = nullptr);

    void OnOK() override;
    int OnEditEnter(CQVEdit* pEdit) override;

    wxString m_strOd;
    wxString m_strDo;
    double m_dOd = 0.0;
    double m_dDo = 0.0;

    CQVEdit* m_pOd = nullptr;
    CQVEdit* m_pDo = nullptr;
};
