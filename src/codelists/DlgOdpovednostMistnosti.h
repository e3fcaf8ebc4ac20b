#pragma once

#include "codelists/DlgOdpovednost.h"

class CQVEdit;
class CxShadeButton;
class wxButton;

// Dialog 151: makes an employee responsible for a room and, in the same transaction, for every asset in
// it that is not discarded. The typed texts are looked up as typed, blanks included. On IDOK:
// m_nIdMistnosti, m_nIdZamestnance, m_strKodZamestnance and m_strJmenoZamestnance ("JMENO PRIJMENI").
class CDlgOdpovednostMistnosti : public CDlgOdpovednost {
public:
    static constexpr int IDC_MISTNOST = 1010;
    static constexpr int IDC_NALISTOVAT_MISTNOST = 1080;
    static constexpr int IDC_KOD = 1082;
    static constexpr int IDC_NALISTOVAT_ZAMESTNANCE = 1083;
    static constexpr int IDC_OK = 1079;
    static constexpr int IDC_IKONA_ZAMESTNANCE = 1058;

    explicit CDlgOdpovednostMistnosti(wxWindow* pParent = nullptr);

    void OnButtonOK(wxCommandEvent& event);
    void OnNalistovatMistnost(wxCommandEvent& event);
    void OnNalistovatZamestnance(wxCommandEvent& event);
    void OnOK() override;
    int OnEditEnter(CQVEdit* pEdit) override;

    // Reads both fields; false after showing the error.
    bool Validate();
    // Finds the room, the employee and the room's assets, asks and writes; true when the dialog is to
    // end.
    bool NastavitOdpovednost();
    bool ConfirmOdpovednost();

    wxString m_strMistnost;
    wxString m_strKod;
    int32_t m_nIdMistnosti = -1;
    int32_t m_nIdZamestnance = -1;
    wxString m_strKodZamestnance;
    wxString m_strJmenoZamestnance;

    CQVEdit* m_pMistnost = nullptr;
    CQVEdit* m_pKod = nullptr;
    wxButton* m_pNalistovatMistnost = nullptr;
    wxButton* m_pNalistovatZamestnance = nullptr;
    CxShadeButton* m_pOK = nullptr;
    CxShadeButton* m_pStorno = nullptr;

protected:
    bool Potvrdit() override { return ConfirmOdpovednost(); }
};
