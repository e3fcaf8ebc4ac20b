#pragma once

#include "codelists/DlgNovyZaznam.h"
#include "codelists/PoleCiselniku.h"

// The new-entry dialog of the code lists whose entries are a name and a description (groups, rooms):
// "&Název" (1004, the key text) and "&Popis *" (1075, optional). Enter in the description runs OK.
class CDlgNovyNazevPopis : public CDlgNovyZaznam, public PoleNazevPopis {
public:
    static constexpr int IDC_NAZEV = 1004;
    static constexpr int IDC_POPIS = 1075;
    static constexpr int IDC_OK = 1000;

    bool Validate() override;
    int OnEditEnter(CQVEdit* pEdit) override;

    CQVEdit* m_pNazev = nullptr;
    CQVEdit* m_pPopis = nullptr;

protected:
    CDlgNovyNazevPopis(wxWindow* pParent, int nIdd, const wxString& strTitulek, const InfoRodiny& info);
};
