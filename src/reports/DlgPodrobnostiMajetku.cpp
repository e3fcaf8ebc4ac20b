/*
 * Shows one asset in read-only fields driven by a table. Each Pole entry ties a control's id,
 * label and width to a text member that the dialog inherits from TextyPodrobnostiMajetku. The
 * constructor builds the controls from these entries, OnInitDialog reads the asset into the
 * inherited texts, and DoDataExchange then copies them to the controls. Data goes one way only,
 * from the texts to the window.
 */
#include "reports/DlgPodrobnostiMajetku.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "core/Chyba.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/ShadeButton.h"
#include "platform/controls/WaitCursor.h"

namespace {

// The text is a pointer to member, not to a string, so the constant table can serve any dialog
// object; it is resolved with this->*p->text when the fields are filled.
struct Pole {
    int id;
    const char* szPopisek;  // UTF-8
    int nSirka;
    wxString TextyPodrobnostiMajetku::*text;
};

using D = CDlgPodrobnostiMajetku;
using T = TextyPodrobnostiMajetku;

// Each row of a box: a label and its field; the dates share the price's row.
const Pole kInvc{D::IDC_INVC, "&Inventární číslo", 160, &T::m_strInvc};
const Pole kNazev{D::IDC_NAZEV, "&Název zboží", 360, &T::m_strNazev};
const Pole kNabyti{D::IDC_NABYTI, "&Způsob nabytí", 300, &T::m_strNabyti};
const Pole kCena{D::IDC_CENA, "&Cena", 110, &T::m_strCena};
const Pole kDatum{D::IDC_DATUM, "Pořízeno &dne", 90, &T::m_strDatum};
const Pole kDatumVyrazeni{D::IDC_DATUM_VYRAZENI, "Vyřazen&o dne", 90, &T::m_strDatumVyrazeni};
const Pole kPoznamka{D::IDC_POZNAMKA, "&Poznámka", 360, &T::m_strPoznamka};
const Pole kSkupina{D::IDC_SKUPINA, "&Skupina", 160, &T::m_strSkupina};
const Pole kPopisSkupiny{D::IDC_POPIS_SKUPINY, "Popis", 430, &T::m_strPopisSkupiny};
const Pole kMistnost{D::IDC_MISTNOST, "&Místnost", 160, &T::m_strMistnost};
const Pole kPopisMistnosti{D::IDC_POPIS_MISTNOSTI, "Popis", 430, &T::m_strPopisMistnosti};
const Pole kKod{D::IDC_KOD_ODPOVEDNEHO, "Odpo&vídá", 160, &T::m_strKodOdpovedneho};
const Pole kJmeno{D::IDC_JMENO_ODPOVEDNEHO, "Jméno", 430, &T::m_strJmenoOdpovedneho};

// The fields DoDataExchange fills. A field laid out in the constructor but not listed here would
// stay blank; the order is free, since each control is found by its id.
const Pole* const kPole[] = {&kInvc,           &kNazev,         &kNabyti,  &kCena,         &kPoznamka,
                             &kDatum,          &kDatumVyrazeni, &kSkupina, &kPopisSkupiny, &kMistnost,
                             &kPopisMistnosti, &kKod,           &kJmeno};

}  // namespace

CDlgPodrobnostiMajetku::CDlgPodrobnostiMajetku(wxWindow* pParent)
    : CDialogSPripravou(pParent, IDD, wxString::FromUTF8("Podrobnosti o majetku"), HELP_HLAVNI) {
    auto popisek = [](wxWindow* box, const Pole& p) {
        return new wxStaticText(box, wxID_ANY, wxString::FromUTF8(p.szPopisek));
    };
    auto pole = [](wxWindow* box, const Pole& p) {
        return new CQVEdit(box, p.id, wxEmptyString, wxDefaultPosition, wxSize(p.nSirka, -1), wxTE_READONLY);
    };
    // The label is created before its field because a label's & shortcut moves the focus to the
    // next control in creation order.
    auto radek = [&](wxWindow* box, wxFlexGridSizer* g, const Pole& p) {
        g->Add(popisek(box, p), 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
        g->Add(pole(box, p), 0, wxALIGN_CENTER_VERTICAL);
    };
    // Two columns, label and field, with gaps of 6 between rows and 8 between columns; column 1,
    // the fields, takes any extra width.
    auto mrizka = [] {
        auto* g = new wxFlexGridSizer(2, 6, 8);
        g->AddGrowableCol(1);
        return g;
    };

    auto* majetek = new wxStaticBoxSizer(wxVERTICAL, this, "Majetek");
    wxWindow* box = majetek->GetStaticBox();
    wxFlexGridSizer* g = mrizka();
    radek(box, g, kInvc);
    radek(box, g, kNazev);
    radek(box, g, kNabyti);
    g->Add(popisek(box, kCena), 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
    // The grid takes exactly two cells per row, so the price and both dates go into one horizontal
    // sizer that fills the second cell. Adding them to the grid directly would shift every later
    // row.
    auto* radekCeny = new wxBoxSizer(wxHORIZONTAL);
    radekCeny->Add(pole(box, kCena), 0, wxALIGN_CENTER_VERTICAL);
    for (const Pole* p : {&kDatum, &kDatumVyrazeni}) {
        radekCeny->Add(popisek(box, *p), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 8);
        radekCeny->Add(pole(box, *p), 0, wxALIGN_CENTER_VERTICAL);
    }
    g->Add(radekCeny, 0, wxEXPAND);
    radek(box, g, kPoznamka);
    majetek->Add(g, 0, wxEXPAND | wxALL, 4);

    auto* zarazeni = new wxStaticBoxSizer(wxVERTICAL, this, wxString::FromUTF8("Zařazení"));
    // Both variables are switched to the second frame before any row is added; otherwise the rows
    // would land in the first one.
    box = zarazeni->GetStaticBox();
    g = mrizka();
    for (const Pole* p : {&kSkupina, &kPopisSkupiny, &kMistnost, &kPopisMistnosti, &kKod, &kJmeno})
        radek(box, g, *p);
    zarazeni->Add(g, 0, wxEXPAND | wxALL, 4);

    auto* hlavni = new wxBoxSizer(wxVERTICAL);
    hlavni->Add(majetek, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    hlavni->Add(zarazeni, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    m_pOK = NovyJedinyOK(this);
    hlavni->Add(m_pOK, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 10);
    SetSizerAndFit(hlavni);
}

bool CDlgPodrobnostiMajetku::OnInitDialog() {
    const VysledekAkce v =
        SCekanim([this] { return NactiPodrobnostiMajetku(wxGetApp().m_pDB, m_nIdVeci, *this); });
    if (!v.Ok()) {
        CChyba::Zobraz(v.nChyba);
        EndDialog(IDCANCEL);
        return false;
    }
    DoDataExchange();
    m_pOK->SetFocus();
    return true;
}

void CDlgPodrobnostiMajetku::DoDataExchange() {
    // FindWindow searches nested children too, which is needed because the fields belong to the
    // frames and not to the dialog. ChangeValue sets the text without sending a change event.
    for (const Pole* p : kPole)
        if (auto* edit = dynamic_cast<CQVEdit*>(FindWindow(p->id))) edit->ChangeValue(this->*p->text);
}
