#pragma once

#include <functional>

#include "codelists/DlgCiselnik.h"

class CQVEdit;
class CxShadeButton;
class wxButton;

// The remove dialog of a code list: one key field with "Nalistovat...". OK finds the live entry, refuses
// it while assets that are not discarded refer to it, asks, hides the row and ends the dialog with
// IDOK and the hidden row's key in m_nId. A database error ends it with IDCANCEL.
class CDlgOdstraneniZaznamu : public CDlgCiselnik {
public:
    static constexpr int IDC_NALISTOVAT = 1051;
    static constexpr int IDC_ODSTRANIT = 1056;

    void OnButtonOK(wxCommandEvent& event);
    void OnNalistovat(wxCommandEvent& event);
    void OnOK() override;
    int OnEditEnter(CQVEdit* pEdit) override;
    // The question before hiding; true on yes.
    bool ConfirmOdstraneni();

    int32_t m_nId = -1;

    CQVEdit* m_pKlic = nullptr;
    wxButton* m_pNalistovat = nullptr;
    CxShadeButton* m_pOK = nullptr;
    CxShadeButton* m_pStorno = nullptr;

protected:
    CDlgOdstraneniZaznamu(wxWindow* pParent, int nIdd, const wxString& strTitulek, const InfoRodiny& info,
                          int nIdKlic, const wxString& strPopisek, const wxString& strOtazka);

    // The member of the key text (m_strNazev, m_strKod).
    virtual wxString& KlicText() = 0;
    // The code list's remove: true when the dialog is to end.
    virtual bool Remove() = 0;

    // The removal with the code list's look-up and hiding.
    bool Odstran(const std::function<VysledekAkce(const wxString& strKlic)>& najdi,
                 const std::function<VysledekAkce(int32_t nKlic)>& skryj);

private:
    wxString m_strOtazka;
};
