#pragma once

#include "codelists/DlgZmenaZaznamu.h"
#include "codelists/EditoryZamestnance.h"
#include "codelists/PoleCiselniku.h"

// Dialog 144: changes an employee found by his code. On IDOK: m_nId (his key), m_strKod, m_strJmeno,
// m_strPrijmeni and the other fields as stored. Enter in "Funkce" saves.
class CDlgZmenaZamestnance : public CDlgZmenaZaznamu, public PoleZamestnance {
public:
    static constexpr int IDC_HLEDANY = 1049;

    explicit CDlgZmenaZamestnance(wxWindow* pParent = nullptr);

    void OnRozsirene(wxCommandEvent& event);
    bool Validate() override;
    // Loads the live employee with the code m_strHledany.
    bool LoadZamestnanec();
    // Stores the fields in the loaded employee; true when the dialog is to end.
    bool UpdateZamestnanec();

    // The values of the last load.
    wxString m_strPuvodniKod;
    wxString m_strPuvodniJmeno;
    wxString m_strPuvodniPrijmeni;
    bool m_bPuvodniRozsirene = false;
    wxString m_strPuvodniDoklad;
    wxString m_strPuvodniNarozeni;
    wxString m_strPuvodniAdresa;
    wxString m_strPuvodniFunkce;

    CEditoryZamestnance m_editory;

protected:
    bool Nacti() override { return LoadZamestnanec(); }
    bool Uloz() override { return UpdateZamestnanec(); }
    void Puvodni() override;
    void PovolPole(bool bPovolit) override;
    CQVEdit* KlicovePole() const override { return m_editory.m_pKod; }
    CQVEdit* PosledniPole() const override { return m_editory.m_pFunkce; }
};
