#pragma once

#include <wx/string.h>

#include <initializer_list>

class CQVEdit;
class wxCheckBox;
class wxRadioButton;
class wxSizer;
class wxStaticBoxSizer;
class wxWindow;

// What the first-run settings (159) and the settings dialog (170) share: the control ids, the heading,
// the framed sections with their explanatory lines and the two radio groups.

constexpr int IDC_HESLO_PRI_STARTU = 1076;
constexpr int IDC_UZAMYKANI = 1077;
constexpr int IDC_HESLO = 1075;
constexpr int IDC_KOPIE_HESLA = 1078;
constexpr int IDC_SESTAVA_NORMALNI = 1089;
constexpr int IDC_SESTAVA_MAXIMALNI = 1090;
constexpr int IDC_ODPOVEDNY_GENEROVAT = 1091;
constexpr int IDC_ODPOVEDNY_NIKDY = 1092;

// A label and a masked password edit of at most CHesloKod::kDelka characters, as the next two cells of
// the grid.
CQVEdit* PridejHeslo(wxWindow* parent, wxSizer* pMrizka, const char* szPopisek, int id);

// A group box with the section's controls on the left and its explanation, one static text a line, on
// the right. The controls are made afterwards as children of the box and added to Ovladace().
class COddilNastaveni {
public:
    COddilNastaveni(wxWindow* parent, const wxString& strNadpis, std::initializer_list<const char*> radky);

    wxWindow* Box() const;
    wxSizer* Ovladace() const { return m_pOvladace; }
    // The section as the next row of the dialog's column.
    void PridejDo(wxSizer* pHlavni) const;

private:
    wxStaticBoxSizer* m_pSizer;
    wxSizer* m_pOvladace;
};

// The icon and the heading line above the sections.
wxSizer* ZahlaviNastaveni(wxWindow* parent, wxWindow* pIkona);

// The security section with its two check boxes (1076, 1077), still without the password rows. The two
// dialogs caption the boxes differently.
COddilNastaveni OddilZabezpeceni(wxWindow* parent, const char* szHesloPriStartu, const char* szUzamykani,
                                 wxCheckBox*& pHesloPriStartu, wxCheckBox*& pUzamykani);

// The two radio sections, "Zobrazení sestavy" (1089, 1090) and "Odpovědný zaměstnanec" (1091, 1092),
// added to pHlavni. Each array gets its group's two buttons.
void OddilyRadiovychVoleb(wxWindow* parent, wxSizer* pHlavni, wxRadioButton* sestava[2],
                          wxRadioButton* odpovedny[2]);
