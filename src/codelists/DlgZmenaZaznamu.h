#pragma once

#include "codelists/DlgCiselnik.h"

class CQVEdit;
class CxShadeButton;
class wxButton;
class wxStaticText;

// The change dialog of a code list. The look-up field with its "OK" and "Nalistovat..." loads a live
// entry into the fields (which stay disabled until then); "Opravit" stores the changed fields in the
// loaded row and ends the dialog with IDOK and the row's key in m_nId; "Původní" brings back the
// values of the last load. A database error ends the dialog with IDCANCEL.
class CDlgZmenaZaznamu : public CDlgCiselnik {
public:
    static constexpr int IDC_NAJIT = 1050;
    static constexpr int IDC_NALISTOVAT = 1051;
    static constexpr int IDC_OPRAVIT = 1030;
    static constexpr int IDC_PUVODNI = 1031;

    void OnNajit(wxCommandEvent& event);
    void OnNalistovat(wxCommandEvent& event);
    void OnOpravit(wxCommandEvent& event);
    void OnPuvodni(wxCommandEvent& event);
    void OnOK() override;
    int OnEditEnter(CQVEdit* pEdit) override;

    wxString m_strHledany;
    int32_t m_nId = -1;

    CQVEdit* m_pHledany = nullptr;
    wxButton* m_pNajit = nullptr;
    wxButton* m_pNalistovat = nullptr;
    CxShadeButton* m_pOpravit = nullptr;
    CxShadeButton* m_pPuvodni = nullptr;
    CxShadeButton* m_pStorno = nullptr;

protected:
    // Creates the look-up row; the concrete dialog then creates its fields and calls Dokonci.
    CDlgZmenaZaznamu(wxWindow* pParent, int nIdd, const wxString& strTitulek, const InfoRodiny& info,
                     int nIdHledany, const wxString& strPopisekHledany);
    // Adds "Opravit", "Původní" and "Storno" and lays the dialog out, the fields disabled.
    void Dokonci(wxSizer* pPole);

    // Reads, trims and checks the fields; false after showing the error.
    virtual bool Validate() = 0;
    // The code list's load of m_strHledany; shows its own errors.
    virtual bool Nacti() = 0;
    // The code list's save: true when the dialog is to end.
    virtual bool Uloz() = 0;
    // Puts the loaded values back into the fields.
    virtual void Puvodni() = 0;
    // Enables or disables the data fields.
    virtual void PovolPole(bool bPovolit) = 0;
    // The key field, whose state tells whether an entry is loaded, and the field whose Enter saves.
    virtual CQVEdit* KlicovePole() const = 0;
    virtual CQVEdit* PosledniPole() const = 0;

    // After a load: errors shown (a database error also ends the dialog), else m_nId set, the data
    // fields, "Opravit" and "Původní" enabled. True when an entry was loaded.
    bool Nacteno(const VysledekAkce& vysledek);

private:
    wxStaticText* m_pPopisekHledany = nullptr;
};
