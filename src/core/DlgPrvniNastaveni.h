#pragma once

#include <cstdint>

#include "core/Dialog.h"

class CNastaveni;
class CQVEdit;
class wxCheckBox;
class wxRadioButton;

// The basic settings asked at the first start (dialog 159). OK writes them into the given settings;
// Esc or the window's close button leaves those untouched.
class CDlgPrvniNastaveni : public CDialog {
public:
    static constexpr int IDD = 159;

    CDlgPrvniNastaveni(wxWindow* parent, CNastaveni* pNastaveni);

    bool m_bHesloPriStartu = false;
    bool m_bUzamykani = false;
    wxString m_strHeslo;
    wxString m_strKopieHesla;
    int32_t m_nSestava = 0;
    int32_t m_nOdpovedny = 0;

protected:
    void OnHesloPriStartu(wxCommandEvent& event);
    void OnUzamykani(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel();

private:
    // Controls to members.
    void UpdateData();
    // Both check boxes off: the password edits are disabled; otherwise enabled, and when the other box is
    // off (this click has just enabled them) the password gets the focus.
    void PoZmeneVolby(bool bDruhaVolba);

    CNastaveni* m_pNastaveni;
    wxCheckBox* m_pHesloPriStartu;
    wxCheckBox* m_pUzamykani;
    CQVEdit* m_pHeslo;
    CQVEdit* m_pKopieHesla;
    wxRadioButton* m_pSestava[2];
    wxRadioButton* m_pOdpovedny[2];
};
