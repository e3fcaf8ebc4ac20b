#pragma once

#include <wx/string.h>

#include <initializer_list>

class CQVEdit;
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

// The password edits take at most this many characters.
constexpr unsigned kDelkaHesla = 16;

// A masked password edit of at most kDelkaHesla characters.
CQVEdit* HesloveEdit(wxWindow* parent, int id);

// A group box with the section's controls on the left and its explanation, one static text a line, on
// the right. The controls are made afterwards as children of the box and added to Ovladace().
class COddilNastaveni {
public:
    COddilNastaveni(wxWindow* parent, const wxString& strNadpis, std::initializer_list<const char*> radky);

    wxWindow* Box() const;
    wxSizer* Ovladace() const { return m_pOvladace; }
    wxStaticBoxSizer* Sizer() const { return m_pSizer; }

private:
    wxStaticBoxSizer* m_pSizer;
    wxSizer* m_pOvladace;
};

// The icon and the heading line above the sections.
wxSizer* ZahlaviNastaveni(wxWindow* parent, wxWindow* pIkona);

// The security section, still without its controls.
COddilNastaveni OddilZabezpeceni(wxWindow* parent);

// The two radio sections, "Zobrazení sestavy" (1089, 1090) and "Odpovědný zaměstnanec" (1091, 1092),
// added to pHlavni. Each array gets its group's two buttons.
void OddilyRadiovychVoleb(wxWindow* parent, wxSizer* pHlavni, wxRadioButton* sestava[2],
                          wxRadioButton* odpovedny[2]);
