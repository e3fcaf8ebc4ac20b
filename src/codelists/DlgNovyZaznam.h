#pragma once

#include "codelists/DlgCiselnik.h"

class CxShadeButton;

// The new-entry dialog of a code list: the fields, OK and "Storno". OK checks the fields, stores the
// entry and ends the dialog with IDOK and the new key in m_nId; after a database error it ends with
// IDCANCEL; any other error keeps it open.
class CDlgNovyZaznam : public CDlgCiselnik {
public:
    void OnButtonOK(wxCommandEvent& event);
    void OnOK() override;

    int32_t m_nId = -1;

    CxShadeButton* m_pOK = nullptr;
    CxShadeButton* m_pStorno = nullptr;

protected:
    CDlgNovyZaznam(wxWindow* pParent, int nIdd, const wxString& strTitulek, const InfoRodiny& info);

    // Adds OK (its id `nIdOK`) and "Storno" under the fields and lays the dialog out.
    void Dokonci(wxSizer* pPole, int nIdOK);

    // Reads, trims and checks the fields; false after showing the error.
    virtual bool Validate() = 0;
    // The code list's insert: true when the dialog is to end.
    virtual bool Insert() = 0;
};
