#pragma once

#include <cstdint>
#include <vector>

#include "labels/DlgStitky.h"
#include "labels/TypyStitku.h"

class Database;
class wxChoice;
class wxRadioButton;

// What tells the type manager (202) and the style manager (207) apart: their texts, the live rows they
// offer and their help.
struct RodinaSpravce {
    int nIdd;
    const char* szTitulek;   // the title and its static
    const char* szVolby[3];  // add, edit, remove
    VysledekAkce (*nactiZive)(Database* pDB, std::vector<NazevStitku>& seznam);
    int nHelp;
};

// A manager of label types or styles: the user adds one, or edits or removes one chosen from a list of
// the live ones. The caller runs it on the open label database and after OK reads m_nVolba and m_nKlic.
class CDlgSpravce : public CDlgStitky {
public:
    static constexpr int IDC_PRIDAT = 1165;
    static constexpr int IDC_OPRAVIT = 1166;
    static constexpr int IDC_ODEBRAT = 1112;
    static constexpr int IDC_SEZNAM_OPRAVIT = 1167;
    static constexpr int IDC_SEZNAM_ODEBRAT = 1168;

    CDlgSpravce(wxWindow* parent, const RodinaSpravce& rodina);

    int m_nVolba = 0;      // 0 add, 1 edit, 2 remove
    int32_t m_nKlic = -1;  // the chosen row for edit or remove
    bool m_bZive = false;  // there are live rows to choose from

protected:
    bool OnInitDialog() override;
    // Both lists get the live rows, in the query's order, and stay disabled; without any the edit and
    // remove options are disabled too. False after a database failure (90 shown).
    bool Napln();
    void OnVolba(int nVolba);
    void OnOK();

private:
    const RodinaSpravce& m_rodina;
    wxRadioButton* m_pVolby[3];
    wxChoice* m_pOpravit;
    wxChoice* m_pOdebrat;
};
