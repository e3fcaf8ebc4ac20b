/*
 * Builds the asset form, two captioned boxes of labelled edits, and copies text between the edits
 * and a TextyMajetku the caller owns. The kVazby table pairs each edit with its text, and both
 * UpdateData and Pole walk it, so a field missing there is neither copied nor found. Vytvor has to
 * run first: it creates the edits and remembers the texts. It fills nothing in, so
 * UpdateData(false) is what first shows the values.
 */
#include "records/FormularMajetku.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "platform/controls/QVEdit.h"

const wxColour CFormularMajetku::kBarvaTitulku(0, 0, 192);

// The bound must match the number of rows: with fewer rows the rest would be null member pointers,
// which UpdateData and Pole would follow.
const CFormularMajetku::Vazba CFormularMajetku::kVazby[12] = {
    {&CFormularMajetku::m_pInvc, &TextyMajetku::m_strInvc},
    {&CFormularMajetku::m_pNazev, &TextyMajetku::m_strNazev},
    {&CFormularMajetku::m_pNabyti, &TextyMajetku::m_strNabyti},
    {&CFormularMajetku::m_pCena, &TextyMajetku::m_strCena},
    {&CFormularMajetku::m_pPoznamka, &TextyMajetku::m_strPoznamka},
    {&CFormularMajetku::m_pDatum, &TextyMajetku::m_strDatum},
    {&CFormularMajetku::m_pSkupina, &TextyMajetku::m_strSkupina},
    {&CFormularMajetku::m_pPopisSkupiny, &TextyMajetku::m_strPopisSkupiny},
    {&CFormularMajetku::m_pMistnost, &TextyMajetku::m_strMistnost},
    {&CFormularMajetku::m_pPopisMistnosti, &TextyMajetku::m_strPopisMistnosti},
    {&CFormularMajetku::m_pKodOdpovedneho, &TextyMajetku::m_strKodOdpovedneho},
    {&CFormularMajetku::m_pJmenoOdpovedneho, &TextyMajetku::m_strJmenoOdpovedneho},
};

namespace {

struct DefinicePole {
    int id;
    const char* popisek;  // UTF-8
    unsigned limit;
    int sirka;
    // Keeps a field read-only even in an editable form; set for the two descriptions and the
    // employee's name.
    bool vzdyJenProCteni;
    QVE_RESTYPE typ;
};

// Price and date share one row; every other field has a row of its own.
const DefinicePole kInvc{CFormularMajetku::IDC_INVC, "&Inventární číslo", 32, 160, false, QVE_RESTYPE_TEXT};
const DefinicePole kNazev{CFormularMajetku::IDC_NAZEV, "&Název zboží", 128, 360, false, QVE_RESTYPE_TEXT};
const DefinicePole kNabyti{
    CFormularMajetku::IDC_NABYTI, "&Způsob nabytí *", 64, 300, false, QVE_RESTYPE_TEXT};
const DefinicePole kCena{CFormularMajetku::IDC_CENA, "&Cena", 10, 110, false, QVE_RESTYPE_DOUBLE};
const DefinicePole kDatum{CFormularMajetku::IDC_DATUM, "Pořízeno &dne", 20, 110, false, QVE_RESTYPE_DATE};
const DefinicePole kPoznamka{
    CFormularMajetku::IDC_POZNAMKA, "&Poznámka *", 128, 360, false, QVE_RESTYPE_TEXT};
const DefinicePole kSkupina{CFormularMajetku::IDC_SKUPINA, "&Skupina", 32, 160, false, QVE_RESTYPE_TEXT};
const DefinicePole kPopisSkupiny{
    CFormularMajetku::IDC_POPIS_SKUPINY, "Popis", 128, 430, true, QVE_RESTYPE_TEXT};
const DefinicePole kMistnost{CFormularMajetku::IDC_MISTNOST, "&Místnost", 32, 160, false, QVE_RESTYPE_TEXT};
const DefinicePole kPopisMistnosti{
    CFormularMajetku::IDC_POPIS_MISTNOSTI, "Popis", 128, 430, true, QVE_RESTYPE_TEXT};
const DefinicePole kKod{CFormularMajetku::IDC_KOD_ODPOVEDNEHO, "Odpo&vídá", 32, 160, false, QVE_RESTYPE_TEXT};
const DefinicePole kJmeno{CFormularMajetku::IDC_JMENO_ODPOVEDNEHO, "Jméno", 180, 430, true, QVE_RESTYPE_TEXT};

// The caption is a label of its own: on this toolkit a box's colour would pass on to every label inside.
wxStaticBoxSizer* Box(wxWindow* pRodic, int id, const char* titulek, wxStaticText*& pTitulek) {
    // Made as a child of pRodic first; the wxStaticBox then takes the label over and deletes it
    // with itself, so the pointer handed back through pTitulek is valid only as long as the box.
    pTitulek = new wxStaticText(pRodic, wxID_ANY, wxString::FromUTF8(titulek));
    pTitulek->SetForegroundColour(CFormularMajetku::kBarvaTitulku);
    return new wxStaticBoxSizer(new wxStaticBox(pRodic, id, pTitulek), wxVERTICAL);
}

}  // namespace

// The finished box sizers are left in m_pSizerMajetek and m_pSizerZarazeni and are not added to a
// layout here, so the caller has to place them.
void CFormularMajetku::Vytvor(wxWindow* pRodic, TextyMajetku& texty, bool bJenProCteni,
                              const Tlacitka& tlacitka) {
    // Only the address is kept, so the texts must live as long as the form is used.
    m_pTexty = &texty;

    auto popisek = [](wxWindow* box, const DefinicePole& p) {
        return new wxStaticText(box, wxID_ANY, wxString::FromUTF8(p.popisek));
    };
    auto pole = [&](wxWindow* box, const DefinicePole& p, wxBoxSizer* radek) {
        // Either reason is enough: with bJenProCteni false, kPopisSkupiny is still read-only while
        // kSkupina can be edited.
        const long styl = (bJenProCteni || p.vzdyJenProCteni) ? wxTE_READONLY : 0;
        auto* edit = new CQVEdit(box, p.id, wxEmptyString, wxDefaultPosition, wxSize(p.sirka, -1), styl);
        edit->SetMaxLength(p.limit);
        if (p.typ != QVE_RESTYPE_TEXT) edit->SetResType(p.typ);
        radek->Add(edit, 0, wxALIGN_CENTER_VERTICAL);
        // The callback is optional. It runs after the edit is in the row, so whatever it adds to
        // that row stands to the right of the edit.
        if (tlacitka &&
            (p.id == IDC_INVC || p.id == IDC_SKUPINA || p.id == IDC_MISTNOST || p.id == IDC_KOD_ODPOVEDNEHO))
            tlacitka(p.id, box, radek);
        return edit;
    };
    auto radek = [&](wxWindow* box, wxFlexGridSizer* g, const DefinicePole& p) {
        g->Add(popisek(box, p), 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
        auto* r = new wxBoxSizer(wxHORIZONTAL);
        CQVEdit* edit = pole(box, p, r);
        g->Add(r, 0, wxEXPAND);
        return edit;
    };
    auto mrizka = [] {
        auto* g = new wxFlexGridSizer(2, 2, 8);
        g->AddGrowableCol(1);
        return g;
    };

    m_pSizerMajetek = Box(pRodic, IDC_MAJETEK, "Majetek", m_pTitulekMajetek);
    m_pMajetek = m_pSizerMajetek->GetStaticBox();
    wxFlexGridSizer* g = mrizka();
    m_pInvc = radek(m_pMajetek, g, kInvc);
    m_pNazev = radek(m_pMajetek, g, kNazev);
    m_pNabyti = radek(m_pMajetek, g, kNabyti);
    // Written out by hand because the grid has two columns: the price label fills the first, and
    // the price edit, date label and date edit share one row sizer in the second. Given to the
    // grid singly, they would spill into the next row.
    g->Add(popisek(m_pMajetek, kCena), 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
    auto* radekCeny = new wxBoxSizer(wxHORIZONTAL);
    m_pCena = pole(m_pMajetek, kCena, radekCeny);
    radekCeny->Add(popisek(m_pMajetek, kDatum), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 8);
    m_pDatum = pole(m_pMajetek, kDatum, radekCeny);
    g->Add(radekCeny, 0, wxEXPAND);
    m_pPoznamka = radek(m_pMajetek, g, kPoznamka);
    m_pSizerMajetek->Add(g, 0, wxEXPAND | wxALL, 4);

    m_pSizerZarazeni = Box(pRodic, IDC_ZARAZENI, "Zařazení", m_pTitulekZarazeni);
    m_pZarazeni = m_pSizerZarazeni->GetStaticBox();
    // The variable can be reused, since the first grid already belongs to m_pSizerMajetek.
    g = mrizka();
    m_pSkupina = radek(m_pZarazeni, g, kSkupina);
    m_pPopisSkupiny = radek(m_pZarazeni, g, kPopisSkupiny);
    m_pMistnost = radek(m_pZarazeni, g, kMistnost);
    m_pPopisMistnosti = radek(m_pZarazeni, g, kPopisMistnosti);
    m_pKodOdpovedneho = radek(m_pZarazeni, g, kKod);
    m_pJmenoOdpovedneho = radek(m_pZarazeni, g, kJmeno);
    m_pSizerZarazeni->Add(g, 0, wxEXPAND | wxALL, 4);
}

void CFormularMajetku::UpdateData(bool bSaveAndValidate) {
    // Without the texts from Vytvor there is nothing to copy to or from, so the call does nothing.
    if (!m_pTexty) return;
    for (const Vazba& v : kVazby) {
        CQVEdit* edit = this->*v.pole;
        wxString& text = m_pTexty->*v.text;
        if (!edit) continue;
        if (bSaveAndValidate)
            text = edit->GetValue();
        else if (edit->GetValue() != text)
            edit->ChangeValue(text);
    }
}

// Returns null for an id outside the table, such as that of a box, and passes over edits that are
// still null.
CQVEdit* CFormularMajetku::Pole(int nId) const {
    for (const Vazba& v : kVazby)
        if (CQVEdit* edit = this->*v.pole; edit && edit->GetId() == nId) return edit;
    return nullptr;
}
