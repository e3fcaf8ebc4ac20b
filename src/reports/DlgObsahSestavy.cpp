/*
 * Lets the user choose the title, columns, grouping and fonts of a report before it is printed.
 * The dialog works on its own members: OnInitDialog fills them from the descriptor and the print
 * settings, DoDataExchange moves them to and from the controls, and OnOK copies them to the
 * settings once the check passes. NastavParametry has to come before the first showing, as the
 * set-up refuses to run without both pointers.
 */
#include "reports/DlgObsahSestavy.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "platform/controls/QVEdit.h"

namespace {

// The check boxes in the order of the columns, the first four in the left column of the frame.
constexpr ZaskrtnutiObsahu kZaskrtnuti[8] = {
    {CDlgObsahSestavy::IDC_INVC, "&Inventární číslo", 0},
    {CDlgObsahSestavy::IDC_NAZEV, "&Název majetku", 0},
    {CDlgObsahSestavy::IDC_CENA, "&Cenu (Kč)", 0},
    {CDlgObsahSestavy::IDC_SKUPINA, "Název &skupiny majetku", 0},
    {CDlgObsahSestavy::IDC_MISTNOST, "Název &místnosti", 1},
    {CDlgObsahSestavy::IDC_ZAMESTNANEC, "&Kód odpovědného zaměstnance", 1},
    {CDlgObsahSestavy::IDC_PORIZENO, "Datum p&ořízení", 1},
    {CDlgObsahSestavy::IDC_VYRAZENO, "D&atum vyřazení", 1},
};

// Boxes 0 to 3 go left and 4 to 7 right, so the table's own order already runs down one column and
// then the other.
constexpr int kPoradi[8] = {0, 1, 2, 3, 4, 5, 6, 7};

}  // namespace

// The base constructor has already built the rows above. DokonciRozvrzeni comes last because it
// places the grouping frame and fits the dialog to what it then holds.
CDlgObsahSestavy::CDlgObsahSestavy(wxWindow* parent) : CDlgObsahTisku(parent, IDD, 0, kZaskrtnuti, kPoradi) {
    const wxString strSeskupit = wxString::FromUTF8("Seskupovat podle zaměstnance");
    auto* seskupit = new wxStaticBoxSizer(wxHORIZONTAL, this, strSeskupit);
    // GTK sizes a frame by its children alone, which would cut its caption.
    seskupit->SetMinSize(wxSize(GetTextExtent(strSeskupit).x + 24, -1));
    // wxRB_GROUP starts a new group and the next button joins it, so choosing one clears the
    // other.
    m_pAno = new wxRadioButton(seskupit->GetStaticBox(), IDC_ANO, "Ano", wxDefaultPosition, wxDefaultSize,
                               wxRB_GROUP);
    m_pNe = new wxRadioButton(seskupit->GetStaticBox(), IDC_NE, "Ne");
    seskupit->Add(m_pAno, 0, wxALL, 4);
    seskupit->Add(m_pNe, 0, wxALL, 4);
    DokonciRozvrzeni(seskupit);
}

void CDlgObsahSestavy::NastavParametry(NastaveniTiskuSestavy* pNastaveni, const PopisSestavy* pPopis) {
    m_pNastaveni = pNastaveni;
    m_pPopis = pPopis;
}

// The order must match kZaskrtnuti and the abSloupce arrays: index 2 is the price in all of them.
// A change in one place alone would tie a box to another column.
bool* CDlgObsahSestavy::Sloupec(int i) {
    bool* const clenove[8] = {&m_bInvc,     &m_bNazev,       &m_bCena,     &m_bSkupina,
                              &m_bMistnost, &m_bZamestnanec, &m_bPorizeno, &m_bVyrazeno};
    return clenove[i];
}

bool CDlgObsahSestavy::OnInitDialog() {
    if (!m_pNastaveni || !m_pPopis) return false;
    m_lfZahlavi = m_pNastaveni->lfZahlavi;
    m_lfRadky = m_pNastaveni->lfRadky;
    // Title, columns and grouping start from the descriptor, not from what the last OK wrote.
    for (int i = 0; i < 8; ++i) *Sloupec(i) = m_pPopis->abSloupce[i];
    // The radio buttons count from 0 for "Ano", so a descriptor that groups by employee gives 0;
    // OnOK turns it back with the test for 0.
    m_nSeskupit = m_pPopis->bPodleZamestnance ? 0 : 1;
    m_strTitulek = m_pPopis->szTitulek;
    // Fills the controls from the members, so it follows the assignments above.
    DoDataExchange(false);
    m_pTitulek->SetFocus();
    return true;
}

void CDlgObsahSestavy::DoDataExchange(bool bSaveAndValidate) {
    VymenTitulekASloupce(bSaveAndValidate);
    if (bSaveAndValidate)
        m_nSeskupit = m_pAno->GetValue() ? 0 : 1;
    else
        (m_nSeskupit == 0 ? m_pAno : m_pNe)->SetValue(true);
}

void CDlgObsahSestavy::OnOK(wxCommandEvent&) {
    DoDataExchange(true);
    bool abSloupce[8];
    // A refusal leaves the dialog open and the print settings untouched, since they are written
    // only below.
    if (!PotvrdTitulekASloupce(abSloupce)) return;
    m_pNastaveni->lfZahlavi = m_lfZahlavi;
    m_pNastaveni->lfRadky = m_lfRadky;
    for (int i = 0; i < 8; ++i) m_pNastaveni->abSloupce[i] = abSloupce[i];
    m_pNastaveni->bPodleZamestnance = m_nSeskupit == 0;
    m_pNastaveni->strTitulek = m_strTitulek;
    EndDialog(IDOK);
}
