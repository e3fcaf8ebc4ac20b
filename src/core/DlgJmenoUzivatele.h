#pragma once

#include "core/Dialog.h"

class CQVEdit;

// Asks for the user name at the first start. After OK m_strJmeno holds it, trimmed.
class CDlgJmenoUzivatele : public CDialog {
public:
    static constexpr int IDC_JMENO = 1000;
    static constexpr unsigned kDelkaJmena = 64;

    explicit CDlgJmenoUzivatele(wxWindow* parent);

    wxString m_strJmeno;

protected:
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

private:
    CQVEdit* m_pJmeno;
};
