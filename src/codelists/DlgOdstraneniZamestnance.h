#pragma once

#include "codelists/DlgOdstraneniZaznamu.h"

// Dialog 145: hides an employee given by his code (m_strKod). On IDOK: m_nId, the hidden row's key.
class CDlgOdstraneniZamestnance : public CDlgOdstraneniZaznamu {
public:
    static constexpr int IDC_KLIC = 1040;

    explicit CDlgOdstraneniZamestnance(wxWindow* pParent = nullptr);

    // Finds, tests, asks and hides; true when the dialog is to end.
    bool RemoveZamestnanec();

    wxString m_strKod;

protected:
    wxString& KlicText() override { return m_strKod; }
    bool Remove() override { return RemoveZamestnanec(); }
};
