#pragma once

#include "core/Dialog.h"

class CQVEdit;

// Asks for the access password at start (dialog 161). Ends with OK only after the right password;
// Storno ends it at once.
class CDlgKontrolaIdentity : public CDialog {
public:
    static constexpr int IDD = 161;
    static constexpr int IDC_HESLO = 1092;

    explicit CDlgKontrolaIdentity(wxWindow* parent);

    wxString m_strHeslo;

protected:
    // The lock shares the layout; its Storno carries another icon.
    CDlgKontrolaIdentity(wxWindow* parent, int nIdd, unsigned nIkonaStorno);

    void OnOK(wxCommandEvent& event);
    virtual void OnCancel();

    CQVEdit* m_pHeslo;
};
