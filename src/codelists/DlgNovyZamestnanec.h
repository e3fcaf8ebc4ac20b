#pragma once

#include "codelists/DlgNovyZaznam.h"
#include "codelists/EditoryZamestnance.h"
#include "codelists/PoleCiselniku.h"

// Dialog 143: a new employee. On IDOK: m_nId (the new key), m_strKod, m_strJmeno, m_strPrijmeni and
// the other fields, trimmed. Enter in "Funkce" runs OK.
class CDlgNovyZamestnanec : public CDlgNovyZaznam, public PoleZamestnance {
public:
    static constexpr int IDC_OK = 1094;

    explicit CDlgNovyZamestnanec(wxWindow* pParent = nullptr);

    void OnRozsirene(wxCommandEvent& event);
    bool Validate() override;
    // Stores the employee unless a live employee has the code; true when the dialog is to end.
    bool InsertZamestnanec();
    int OnEditEnter(CQVEdit* pEdit) override;

    CEditoryZamestnance m_editory;

protected:
    bool Insert() override { return InsertZamestnanec(); }
};
