#pragma once

#include <cstdint>

#include "core/Dialog.h"
#include "core/NastaveniPravidla.h"

class CNastaveni;
class CQVEdit;
class wxButton;
class wxCheckBox;
class wxRadioButton;

// The settings command's dialog (170). It edits the copy of the settings it is given; OK writes into
// the copy, Storno leaves it as it was.
class CDlgNastaveni : public CDialog {
public:
    static constexpr int IDD = 170;
    static constexpr int IDC_STARE_HESLO = 1095;
    static constexpr int IDC_ZMENIT = 1096;
    static constexpr int IDC_PUVODNI = 1031;

    CDlgNastaveni(wxWindow* parent, CNastaveni* pNastaveni);

    wxString m_strStareHeslo;
    wxString m_strNoveHeslo;
    wxString m_strKopieHesla;
    int32_t m_nSestava = 0;
    int32_t m_nOdpovedny = 0;
    bool m_bHesloPriStartu = false;
    bool m_bUzamykani = false;
    CNastaveni* m_pNastaveni;
    // The security options as the dialog opened with them.
    bool m_bPuvodniHesloPriStartu = false;
    bool m_bPuvodniUzamykani = false;
    // The change-password mode, turned on and off by button 1096.
    bool m_bZmenaHesla = false;

protected:
    void OnZmenit(wxCommandEvent& event);
    void OnHesloPriStartu(wxCommandEvent& event);
    void OnUzamykani(wxCommandEvent& event);
    void OnPuvodni(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

private:
    // Controls to members (true) or members to controls (false).
    void UpdateData(bool bSaveAndValidate = true);
    // Everything from the settings, as on opening.
    void NactiNastaveni();
    void PovolitHesla();
    void PoZmeneVolby();
    void TlacitkoZmenit(bool bZpet, bool bPovolit);

    VolbyZabezpeceni Puvodni() const { return {m_bPuvodniHesloPriStartu, m_bPuvodniUzamykani}; }
    VolbyZabezpeceni Aktualni() const { return {m_bHesloPriStartu, m_bUzamykani}; }

    wxCheckBox* m_pHesloPriStartu;
    wxCheckBox* m_pUzamykani;
    CQVEdit* m_pStareHeslo;
    CQVEdit* m_pNoveHeslo;
    CQVEdit* m_pKopieHesla;
    wxButton* m_pZmenit;
    wxRadioButton* m_pSestava[2];
    wxRadioButton* m_pOdpovedny[2];
};
