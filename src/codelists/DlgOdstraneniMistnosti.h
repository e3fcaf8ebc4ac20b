#pragma once

#include "codelists/DlgOdstraneniZaznamu.h"

// Dialog 150: hides a room given by its name (m_strNazev). On IDOK: m_nId, the hidden row's key.
class CDlgOdstraneniMistnosti : public CDlgOdstraneniZaznamu {
public:
    static constexpr int IDC_KLIC = 1004;

    explicit CDlgOdstraneniMistnosti(wxWindow* pParent = nullptr);

    // Finds, tests, asks and hides; true when the dialog is to end.
    bool RemoveMistnost();

    wxString m_strNazev;

protected:
    wxString& KlicText() override { return m_strNazev; }
    bool Remove() override { return RemoveMistnost(); }
};
