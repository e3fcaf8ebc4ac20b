#pragma once

#include "reports/DlgVolba.h"

class wxButton;

// Dialog 214: a group and a price range; on IDOK m_strNazev is the group's name as typed (trimmed),
// m_nId its ID_SKUPINA_SKUPINA, m_dOd and m_dDo the prices in Kč.
class CDlgVolbaSkupinyACeny : public CDlgVolba {
public:
    explicit CDlgVolbaSkupinyACeny(wxWindow* pParent = nullptr);

    void OnOK() override;
    int OnEditEnter(CQVEdit* pEdit) override;
    // Picks the group from the code list; the focus then goes to the price "from".
    void OnNalistovat(wxCommandEvent& event);

    wxString m_strNazev;
    wxString m_strOd;
    wxString m_strDo;
    int32_t m_nId = -1;
    double m_dOd = 0.0;
    double m_dDo = 0.0;

    CQVEdit* m_pNazev = nullptr;
    CQVEdit* m_pOd = nullptr;
    CQVEdit* m_pDo = nullptr;
    wxButton* m_pNalistovat = nullptr;
};
