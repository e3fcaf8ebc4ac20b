#include "core/OddilNastaveni.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "platform/controls/QVEdit.h"

CQVEdit* HesloveEdit(wxWindow* parent, int id) {
    auto* edit = new CQVEdit(parent, id, wxEmptyString, wxDefaultPosition, wxSize(140, -1), wxTE_PASSWORD);
    edit->SetMaxLength(kDelkaHesla);
    return edit;
}

COddilNastaveni::COddilNastaveni(wxWindow* parent, const wxString& strNadpis,
                                 std::initializer_list<const char*> radky)
    : m_pSizer(new wxStaticBoxSizer(wxHORIZONTAL, parent, strNadpis)),
      m_pOvladace(new wxBoxSizer(wxVERTICAL)) {
    wxWindow* box = m_pSizer->GetStaticBox();
    auto* texty = new wxBoxSizer(wxVERTICAL);
    for (const char* radek : radky) texty->Add(new wxStaticText(box, wxID_ANY, wxString::FromUTF8(radek)));
    m_pSizer->Add(m_pOvladace, 1, wxALL | wxEXPAND, 5);
    m_pSizer->AddSpacer(10);
    m_pSizer->Add(texty, 0, wxALL, 5);
}

wxWindow* COddilNastaveni::Box() const {
    return m_pSizer->GetStaticBox();
}

wxSizer* ZahlaviNastaveni(wxWindow* parent, wxWindow* pIkona) {
    auto* radek = new wxBoxSizer(wxHORIZONTAL);
    radek->Add(pIkona, 0, wxALL, 5);
    radek->Add(new wxStaticText(parent, wxID_ANY,
                                wxString::FromUTF8("Zadejte, prosím, základní nastavení programu.")),
               0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    return radek;
}

COddilNastaveni OddilZabezpeceni(wxWindow* parent) {
    return COddilNastaveni(parent, wxString::FromUTF8("Zabezpečení"),
                           {"Program umožňuje jednoduchou ochranu", "před nežádoucím použitím. Pokud zaškrt-",
                            "nete první volbu, vždy při startu budete",
                            "muset zadat správný kód. Pokud zaškrt-", "nete druhou volbu, budete moci snadno",
                            "uzamknout na chvilku program za běhu", "bez jeho vypnutí."});
}

void OddilyRadiovychVoleb(wxWindow* parent, wxSizer* pHlavni, wxRadioButton* sestava[2],
                          wxRadioButton* odpovedny[2]) {
    COddilNastaveni oddilSestava(
        parent, wxString::FromUTF8("Zobrazení sestavy"),
        {"Pohled na sestavu může být vždy auto-", "maticky maximalizován přes celou obra-",
         "zovku. Může také zachovávat velikost", "předchozího pohledu (první volba)."});
    sestava[0] = new wxRadioButton(oddilSestava.Box(), IDC_SESTAVA_NORMALNI,
                                   wxString::FromUTF8("V &normální velikosti"), wxDefaultPosition,
                                   wxDefaultSize, wxRB_GROUP);
    sestava[1] = new wxRadioButton(oddilSestava.Box(), IDC_SESTAVA_MAXIMALNI,
                                   wxString::FromUTF8("Vždy na &celou obrazovku"));
    for (int i = 0; i < 2; ++i) oddilSestava.Ovladace()->Add(sestava[i], 0, wxBOTTOM, 4);
    pHlavni->Add(oddilSestava.Sizer(), 0, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, 8);

    COddilNastaveni oddilOdpovedny(
        parent, wxString::FromUTF8("Odpovědný zaměstnanec"),
        {"Při zadávání majetku může být odpověd-", "ný zaměstnanec \"odhadnut\" jako napos-",
         "ledy zadaný pro danou místnost. Tuto vol-", "bu lze i vypnout."});
    odpovedny[0] = new wxRadioButton(oddilOdpovedny.Box(), IDC_ODPOVEDNY_GENEROVAT,
                                     wxString::FromUTF8("&Generovat automaticky (s možností změny)"),
                                     wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    odpovedny[1] = new wxRadioButton(oddilOdpovedny.Box(), IDC_ODPOVEDNY_NIKDY,
                                     wxString::FromUTF8("Nikdy negener&ovat"));
    for (int i = 0; i < 2; ++i) oddilOdpovedny.Ovladace()->Add(odpovedny[i], 0, wxBOTTOM, 4);
    pHlavni->Add(oddilOdpovedny.Sizer(), 0, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, 8);
}
