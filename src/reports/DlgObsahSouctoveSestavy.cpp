#include "reports/DlgObsahSouctoveSestavy.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "core/Resource.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/ShadeButton.h"
#include "reports/VolbaObsahuTisku.h"
#include "reports/VolbaPisma.h"

namespace {

wxString U(const char* s) {
    return wxString::FromUTF8(s);
}

// The check boxes in the order of the settings' flags, with the column of the frame each stands in.
struct ZaskrtnutiSouctu {
    int nId;
    const char* popisek;
    int nSloupec;  // 0 left, 1 right
};

constexpr ZaskrtnutiSouctu kZaskrtnuti[6] = {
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
    : CDialog(parent, IDD, U("Určete obsah tiskové sestavy"), HELP_SESTAVY) {
    auto* hlavni = new wxBoxSizer(wxVERTICAL);

    auto* zahlavi = new wxBoxSizer(wxHORIZONTAL);
    zahlavi->Add(Ikona(this, 196), 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
    auto* vyzva = new wxStaticBoxSizer(wxHORIZONTAL, this);
    vyzva->Add(
        new wxStaticText(vyzva->GetStaticBox(), wxID_ANY, U("Určete obsah a rozvržení tiskové sestavy")), 1,
        wxALL, 4);
    zahlavi->Add(vyzva, 1, wxEXPAND | wxALL, 4);
    hlavni->Add(zahlavi, 0, wxEXPAND);

    auto* radek = new wxStaticBoxSizer(wxHORIZONTAL, this, U("Tisknout v každém řádku"));
    wxWindow* box = radek->GetStaticBox();
    wxBoxSizer* sloupce[2] = {new wxBoxSizer(wxVERTICAL), new wxBoxSizer(wxVERTICAL)};
    for (int i : kPoradi) {
        const ZaskrtnutiSouctu& z = kZaskrtnuti[i];
        m_pSloupce[i] = new wxCheckBox(box, z.nId, U(z.popisek));
        sloupce[z.nSloupec]->Add(m_pSloupce[i], 0, wxALL, 3);
    }
    radek->Add(sloupce[0], 1, wxALL, 3);
    radek->Add(sloupce[1], 1, wxALL, 3);
    hlavni->Add(radek, 0, wxEXPAND | wxALL, 4);

    auto* titulek = new wxBoxSizer(wxHORIZONTAL);
    titulek->Add(new wxStaticText(this, wxID_ANY, "Titulek sestavy"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                 6);
    m_pTitulek = new CQVEdit(this, IDC_TITULEK);
    m_pTitulek->SetMaxLength(kMaxTitulek);
    titulek->Add(m_pTitulek, 1);
    hlavni->Add(titulek, 0, wxEXPAND | wxALL, 6);

    auto* spodek = new wxBoxSizer(wxHORIZONTAL);
    auto* pisma = new wxBoxSizer(wxVERTICAL);
    pisma->Add(new wxButton(this, IDC_PISMO_ZAHLAVI, U("Písmo záhlaví")), 0, wxEXPAND | wxALL, 2);
    pisma->Add(new wxButton(this, IDC_PISMO_RADKU, U("Písmo běžných řádků")), 0, wxEXPAND | wxALL, 2);
    spodek->Add(pisma, 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
    spodek->AddStretchSpacer();
    auto* tlacitka = new wxBoxSizer(wxVERTICAL);
    auto* ok = NovyShadeButton(this, IDOK, "Tisk", CxShadeButton::kIconPotvrdit);
    ok->SetDefault();
    tlacitka->Add(ok, 0, wxEXPAND | wxALL, 2);
    tlacitka->Add(NovyShadeButton(this, IDCANCEL, "  Storno", CxShadeButton::kIconStorno), 0,
                  wxEXPAND | wxALL, 2);
    spodek->Add(tlacitka, 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
    hlavni->Add(spodek, 0, wxEXPAND);

    SetSizerAndFit(hlavni);
    Centre();

    Bind(wxEVT_BUTTON, &CDlgObsahSouctoveSestavy::OnOK, this, IDOK);
    Bind(wxEVT_BUTTON, &CDlgObsahSouctoveSestavy::OnCancel, this, IDCANCEL);
    Bind(wxEVT_BUTTON, &CDlgObsahSouctoveSestavy::OnPismoZahlavi, this, IDC_PISMO_ZAHLAVI);
    Bind(wxEVT_BUTTON, &CDlgObsahSouctoveSestavy::OnPismoRadku, this, IDC_PISMO_RADKU);
}

void CDlgObsahSouctoveSestavy::NastavParametry(NastaveniTiskuSouctu* pNastaveni, const PopisSouctu* pPopis) {
    m_pNastaveni = pNastaveni;
    m_pPopis = pPopis;
}

int CDlgObsahSouctoveSestavy::ShowModal() {
    if (!m_bInicializovan) {
        m_bInicializovan = true;
        if (!OnInitDialog()) return IDCANCEL;
    }
    return CDialog::ShowModal();
}

bool CDlgObsahSouctoveSestavy::Show(bool bShow) {
    if (bShow && !m_bInicializovan) {
        m_bInicializovan = true;
        if (!OnInitDialog()) return false;
    }
    return CDialog::Show(bShow);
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
    if (bSaveAndValidate) {
        m_strTitulek = m_pTitulek->GetValue();
        for (int i = 0; i < 6; ++i) *Sloupec(i) = m_pSloupce[i]->GetValue();
    } else {
        m_pTitulek->ChangeValue(m_strTitulek);
        for (int i = 0; i < 6; ++i) m_pSloupce[i]->SetValue(*Sloupec(i));
    }
}

void CDlgObsahSouctoveSestavy::OnPismoZahlavi(wxCommandEvent&) {
    VyberPismo(this, m_lfZahlavi);
}

void CDlgObsahSouctoveSestavy::OnPismoRadku(wxCommandEvent&) {
    VyberPismo(this, m_lfRadky);
}

void CDlgObsahSouctoveSestavy::OnOK(wxCommandEvent&) {
    DoDataExchange(true);
    bool abSloupce[6];
    for (int i = 0; i < 6; ++i) abSloupce[i] = *Sloupec(i);
    if (!PotvrdObsahTisku(m_strTitulek, abSloupce, m_pTitulek)) return;
    m_pNastaveni->lfZahlavi = m_lfZahlavi;
    m_pNastaveni->lfRadky = m_lfRadky;
    for (int i = 0; i < 6; ++i) m_pNastaveni->abSloupce[i] = abSloupce[i];
    m_pNastaveni->strTitulek = m_strTitulek;
    EndDialog(IDOK);
}

void CDlgObsahSouctoveSestavy::OnCancel(wxCommandEvent&) {
    EndDialog(IDCANCEL);
}
