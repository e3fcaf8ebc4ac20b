#pragma once

#include "codelists/DlgOdpovednost.h"

class CQVEdit;
class CxShadeButton;
class wxButton;

// Dialog 146: the second employee takes over everything the first one answers for, his live rooms and
// all his assets, in one transaction. On IDOK: m_nIdPrvniho, m_nIdDruheho, m_strKodDruheho and
// m_strJmenoDruheho ("JMENO PRIJMENI").
class CDlgNahradaOdpovednosti : public CDlgOdpovednost {
public:
    static constexpr int IDC_KOD_PRVNI = 1040;
    static constexpr int IDC_KOD_DRUHY = 1041;
    static constexpr int IDC_NALISTOVAT1 = 1051;
    static constexpr int IDC_NALISTOVAT2 = 1053;
    static constexpr int IDC_OK = 1093;

    explicit CDlgNahradaOdpovednosti(wxWindow* pParent = nullptr);

    void OnButtonOK(wxCommandEvent& event);
    void OnNalistovat1(wxCommandEvent& event);
    void OnNalistovat2(wxCommandEvent& event);
    void OnOK() override;
    int OnEditEnter(CQVEdit* pEdit) override;

    // Reads and trims both codes; false after showing the error.
    bool Validate();
    // Finds both employees, asks and hands over; true when the dialog is to end.
    bool NahraditOdpovednost();
    bool ConfirmNahrada();

    wxString m_strKodPrvni;
    wxString m_strKodDruhy;
    int32_t m_nIdPrvniho = -1;
    int32_t m_nIdDruheho = -1;
    wxString m_strKodDruheho;
    wxString m_strJmenoDruheho;

    CQVEdit* m_pKodPrvni = nullptr;
    CQVEdit* m_pKodDruhy = nullptr;
    wxButton* m_pNalistovat1 = nullptr;
    wxButton* m_pNalistovat2 = nullptr;
    CxShadeButton* m_pOK = nullptr;
    CxShadeButton* m_pStorno = nullptr;

protected:
    bool Potvrdit() override { return ConfirmNahrada(); }
};
