#pragma once

#include "codelists/DlgOdstraneniZaznamu.h"

// Dialog 155: hides a group given by its name (m_strNazev). On IDOK: m_nId, the hidden row's key.
class CDlgOdstraneniSkupiny : public CDlgOdstraneniZaznamu {
public:
    static constexpr int IDC_KLIC = 1040;

    explicit CDlgOdstraneniSkupiny(wxWindow* pParent = nullptr);

    // Finds, tests, asks and hides; true when the dialog is to end.
    bool RemoveSkupina();

    wxString m_strNazev;

protected:
    wxString& KlicText() override { return m_strNazev; }
    bool Remove() override { return RemoveSkupina(); }
};
