/*
 * Builds the pieces that the two settings dialogs lay out: a heading row, framed sections with
 * explanatory text, a password row and two radio groups. A section is assembled in a fixed order:
 * the constructor makes the frame and an empty control column, callers create controls as children
 * of Box() and put them in Ovladace(), and PridejDo() finally hands the section's sizer to the
 * dialog's column. OddilZabezpeceni stops before that last step, while OddilyRadiovychVoleb
 * carries it out for both of its sections.
 */
#include "core/OddilNastaveni.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "core/HesloKod.h"
#include "platform/controls/QVEdit.h"

CQVEdit* PridejHeslo(wxWindow* parent, wxSizer* pMrizka, const char* szPopisek, int id) {
    // The label must go in before the edit, as a grid sizer fills its cells in the order of the
    // Add calls. The caption is decoded explicitly as UTF-8, so its accents do not depend on the
    // locale.
    pMrizka->Add(new wxStaticText(parent, wxID_ANY, wxString::FromUTF8(szPopisek)), 0,
                 wxALIGN_CENTER_VERTICAL);
    auto* edit = new CQVEdit(parent, id, wxEmptyString, wxDefaultPosition, wxSize(140, -1), wxTE_PASSWORD);
    edit->SetMaxLength(CHesloKod::kDelka);
    pMrizka->Add(edit);
    return edit;
}

COddilNastaveni::COddilNastaveni(wxWindow* parent, const wxString& strNadpis,
                                 std::initializer_list<const char*> radky)
    : m_pSizer(new wxStaticBoxSizer(wxHORIZONTAL, parent, strNadpis)),
      m_pOvladace(new wxBoxSizer(wxVERTICAL)) {
    wxWindow* box = m_pSizer->GetStaticBox();
    auto* texty = new wxBoxSizer(wxVERTICAL);
    for (const char* radek : radky) texty->Add(new wxStaticText(box, wxID_ANY, wxString::FromUTF8(radek)));
    // Proportion 1 gives the controls the spare width, while the text column with 0 keeps its
    // natural width. Nothing here wraps the explanation, so it has to arrive already broken into
    // short lines.
    m_pSizer->Add(m_pOvladace, 1, wxALL | wxEXPAND, 5);
    m_pSizer->AddSpacer(10);
    m_pSizer->Add(texty, 0, wxALL, 5);
}

wxWindow* COddilNastaveni::Box() const {
    return m_pSizer->GetStaticBox();
}

void COddilNastaveni::PridejDo(wxSizer* pHlavni) const {
    // There is no top border, so two stacked sections are 8 pixels apart, from the upper one's
    // bottom border, and not 16. The parent sizer takes ownership of m_pSizer here, so a section
    // can be added only once.
    pHlavni->Add(m_pSizer, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, 8);
}

wxSizer* ZahlaviNastaveni(wxWindow* parent, wxWindow* pIkona) {
    auto* radek = new wxBoxSizer(wxHORIZONTAL);
    radek->Add(pIkona, 0, wxALL, 5);
    radek->Add(new wxStaticText(parent, wxID_ANY,
                                wxString::FromUTF8("Zadejte, prosím, základní nastavení programu.")),
               0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    return radek;
}

COddilNastaveni OddilZabezpeceni(wxWindow* parent, const char* szHesloPriStartu, const char* szUzamykani,
                                 wxCheckBox*& pHesloPriStartu, wxCheckBox*& pUzamykani) {
    COddilNastaveni oddil(parent, wxString::FromUTF8("Zabezpečení"),
                          {"Program umožňuje jednoduchou ochranu", "před nežádoucím použitím. Pokud zaškrt-",
                           "nete první volbu, vždy při startu budete",
                           "muset zadat správný kód. Pokud zaškrt-", "nete druhou volbu, budete moci snadno",
                           "uzamknout na chvilku program za běhu", "bez jeho vypnutí."});
    pHesloPriStartu = new wxCheckBox(oddil.Box(), IDC_HESLO_PRI_STARTU, wxString::FromUTF8(szHesloPriStartu));
    pUzamykani = new wxCheckBox(oddil.Box(), IDC_UZAMYKANI, wxString::FromUTF8(szUzamykani));
    oddil.Ovladace()->Add(pHesloPriStartu, 0, wxBOTTOM, 4);
    oddil.Ovladace()->Add(pUzamykani, 0, wxBOTTOM, 8);
    // The returned object holds just the two sizer pointers, so a copy refers to the same section.
    // The caller can still add rows to Ovladace() and has to call PridejDo() itself.
    return oddil;
}

namespace {

struct Volba {
    int id;
    const char* text;
};

// A section of two radio buttons, the first one starting the group.
void OddilVoleb(wxWindow* parent, wxSizer* pHlavni, const char* szNadpis,
                std::initializer_list<const char*> radky, Volba prvni, Volba druha, wxRadioButton* volby[2]) {
    COddilNastaveni oddil(parent, wxString::FromUTF8(szNadpis), radky);
    volby[0] = new wxRadioButton(oddil.Box(), prvni.id, wxString::FromUTF8(prvni.text), wxDefaultPosition,
                                 wxDefaultSize, wxRB_GROUP);
    // Made without wxRB_GROUP, right after the first button and under the same parent, this button
    // joins the first one's group, so choosing either clears the other.
    volby[1] = new wxRadioButton(oddil.Box(), druha.id, wxString::FromUTF8(druha.text));
    for (int i = 0; i < 2; ++i) oddil.Ovladace()->Add(volby[i], 0, wxBOTTOM, 4);
    oddil.PridejDo(pHlavni);
}

}  // namespace

void OddilyRadiovychVoleb(wxWindow* parent, wxSizer* pHlavni, wxRadioButton* sestava[2],
                          wxRadioButton* odpovedny[2]) {
    OddilVoleb(parent, pHlavni, "Zobrazení sestavy",
               {"Pohled na sestavu může být vždy auto-", "maticky maximalizován přes celou obra-",
                "zovku. Může také zachovávat velikost", "předchozího pohledu (první volba)."},
               {IDC_SESTAVA_NORMALNI, "V &normální velikosti"},
               {IDC_SESTAVA_MAXIMALNI, "Vždy na &celou obrazovku"}, sestava);
    OddilVoleb(parent, pHlavni, "Odpovědný zaměstnanec",
               {"Při zadávání majetku může být odpověd-", "ný zaměstnanec \"odhadnut\" jako napos-",
                "ledy zadaný pro danou místnost. Tuto vol-", "bu lze i vypnout."},
               {IDC_ODPOVEDNY_GENEROVAT, "&Generovat automaticky (s možností změny)"},
               {IDC_ODPOVEDNY_NIKDY, "Nikdy negener&ovat"}, odpovedny);
}
