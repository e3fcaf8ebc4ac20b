#include "reports/DlgObsahSouctoveSestavy.h"

#include "core/Resource.h"
#include "platform/controls/QVEdit.h"

namespace {

// The check boxes in the order of the settings' flags, with the column of the frame each stands in.
constexpr ZaskrtnutiObsahu kZaskrtnuti[6] = {
    {CDlgObsahSouctoveSestavy::IDC_NAZEV, "&Název majetku", 0},
    {CDlgObsahSouctoveSestavy::IDC_CENA, "Cenu za &kus (Kč)", 0},
    {CDlgObsahSouctoveSestavy::IDC_CELKEM, "&Cenu celkem (Kč)", 1},
    {CDlgObsahSouctoveSestavy::IDC_POCET, "&Počet kusů", 0},
    {CDlgObsahSouctoveSestavy::IDC_SKUPINA, "Název &skupiny majetku", 1},
    {CDlgObsahSouctoveSestavy::IDC_DATUM, "Datum p&ořízení", 1},
};

// The order the boxes stand in, top to bottom, left column then right (the tab order too).
constexpr int kPoradi[6] = {0, 1, 3, 2, 4, 5};

}  // namespace

CDlgObsahSouctoveSestavy::CDlgObsahSouctoveSestavy(wxWindow* parent)
    : CDlgObsahTisku(parent, IDD, HELP_SESTAVY, kZaskrtnuti, kPoradi) {
    DokonciRozvrzeni(nullptr);
}

void CDlgObsahSouctoveSestavy::NastavParametry(NastaveniTiskuSouctu* pNastaveni, const PopisSouctu* pPopis) {
    m_pNastaveni = pNastaveni;
    m_pPopis = pPopis;
}

bool* CDlgObsahSouctoveSestavy::Sloupec(int i) {
    bool* const clenove[6] = {&m_bNazev, &m_bCena, &m_bCelkem, &m_bPocet, &m_bSkupina, &m_bDatum};
    return clenove[i];
}

bool CDlgObsahSouctoveSestavy::OnInitDialog() {
    if (!m_pNastaveni || !m_pPopis) return false;
    m_lfZahlavi = m_pNastaveni->lfZahlavi;
    m_lfRadky = m_pNastaveni->lfRadky;
    // Title and columns start from the descriptor, not from what the last OK wrote.
    for (int i = 0; i < 6; ++i) *Sloupec(i) = m_pPopis->abSloupce[i];
    m_strTitulek = m_pPopis->szTitulek;
    DoDataExchange(false);
    m_pTitulek->SetFocus();
    return true;
}

void CDlgObsahSouctoveSestavy::DoDataExchange(bool bSaveAndValidate) {
    VymenTitulekASloupce(bSaveAndValidate);
}

void CDlgObsahSouctoveSestavy::OnOK(wxCommandEvent&) {
    DoDataExchange(true);
    bool abSloupce[6];
    if (!PotvrdTitulekASloupce(abSloupce)) return;
    m_pNastaveni->lfZahlavi = m_lfZahlavi;
    m_pNastaveni->lfRadky = m_lfRadky;
    for (int i = 0; i < 6; ++i) m_pNastaveni->abSloupce[i] = abSloupce[i];
    m_pNastaveni->strTitulek = m_strTitulek;
    EndDialog(IDOK);
}
