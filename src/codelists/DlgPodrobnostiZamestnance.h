#pragma once

#include <cstdint>

#include "core/Dialog.h"

class wxCheckBox;
class wxTextCtrl;
class CxShadeButton;

// Dialog 185: one employee's code, names and extended details, read-only; hidden employees too. It
// reads the employee before it appears: a missing row or a database error closes it unseen, with
// IDCANCEL and no message.
class CDlgPodrobnostiZamestnance : public CDialog {
public:
    static constexpr int IDD = 185;
    static constexpr int IDC_KOD = 1040;
    static constexpr int IDC_JMENO = 1041;
    static constexpr int IDC_PRIJMENI = 1042;
    static constexpr int IDC_ROZSIRENE = 1043;
    static constexpr int IDC_DOKLAD = 1044;
    static constexpr int IDC_NAROZENI = 1045;
    static constexpr int IDC_ADRESA = 1046;
    static constexpr int IDC_FUNKCE = 1047;

    explicit CDlgPodrobnostiZamestnance(wxWindow* pParent = nullptr);

    int ShowModal() override;
    bool Show(bool bShow = true) override;

    // Reads the employee into the fields; false when the dialog is to close unseen.
    bool OnInitDialog();

    int32_t m_nIdLide = -1;

    wxTextCtrl* m_pKod = nullptr;
    wxTextCtrl* m_pJmeno = nullptr;
    wxTextCtrl* m_pPrijmeni = nullptr;
    wxCheckBox* m_pRozsirene = nullptr;
    wxTextCtrl* m_pDoklad = nullptr;
    wxTextCtrl* m_pNarozeni = nullptr;
    wxTextCtrl* m_pAdresa = nullptr;
    wxTextCtrl* m_pFunkce = nullptr;
    CxShadeButton* m_pOK = nullptr;

private:
    bool m_bInicializovan = false;
};
