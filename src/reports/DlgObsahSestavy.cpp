#include "reports/DlgObsahSestavy.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "platform/controls/QVEdit.h"
#include "platform/controls/ShadeButton.h"
#include "reports/VolbaObsahuTisku.h"
#include "reports/VolbaPisma.h"

namespace {

wxString U(const char* s) {
    return wxString::FromUTF8(s);
}

}  // namespace

CDlgObsahSestavy::CDlgObsahSestavy(wxWindow* parent)
    : CDialog(parent, IDD, U("Určete obsah tiskové sestavy"), 0) {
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
    static const char* const kPopisky[8] = {"&Inventární číslo", "&Název majetku",
                                            "&Cenu (Kč)",        "Název &skupiny majetku",
                                            "Název &místnosti",  "&Kód odpovědného zaměstnance",
                                            "Datum p&ořízení",   "D&atum vyřazení"};
    wxBoxSizer* sloupce[2] = {new wxBoxSizer(wxVERTICAL), new wxBoxSizer(wxVERTICAL)};
    for (int i = 0; i < 8; ++i) {
        m_pSloupce[i] = new wxCheckBox(box, IDC_INVC + i, U(kPopisky[i]));
        sloupce[i / 4]->Add(m_pSloupce[i], 0, wxALL, 3);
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
    const wxString strSeskupit = U("Seskupovat podle zaměstnance");
    auto* seskupit = new wxStaticBoxSizer(wxHORIZONTAL, this, strSeskupit);
    // GTK sizes a frame by its children alone, which would cut its caption.
    seskupit->SetMinSize(wxSize(GetTextExtent(strSeskupit).x + 24, -1));
    m_pAno = new wxRadioButton(seskupit->GetStaticBox(), IDC_ANO, "Ano", wxDefaultPosition, wxDefaultSize,
                               wxRB_GROUP);
    m_pNe = new wxRadioButton(seskupit->GetStaticBox(), IDC_NE, "Ne");
    seskupit->Add(m_pAno, 0, wxALL, 4);
    seskupit->Add(m_pNe, 0, wxALL, 4);
    spodek->Add(seskupit, 0, wxALL, 4);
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

    Bind(wxEVT_BUTTON, &CDlgObsahSestavy::OnOK, this, IDOK);
    Bind(wxEVT_BUTTON, &CDlgObsahSestavy::OnCancel, this, IDCANCEL);
    Bind(wxEVT_BUTTON, &CDlgObsahSestavy::OnPismoZahlavi, this, IDC_PISMO_ZAHLAVI);
    Bind(wxEVT_BUTTON, &CDlgObsahSestavy::OnPismoRadku, this, IDC_PISMO_RADKU);
}

void CDlgObsahSestavy::NastavParametry(NastaveniTiskuSestavy* pNastaveni, const PopisSestavy* pPopis) {
    m_pNastaveni = pNastaveni;
    m_pPopis = pPopis;
}

int CDlgObsahSestavy::ShowModal() {
    if (!m_bInicializovan) {
        m_bInicializovan = true;
        if (!OnInitDialog()) return IDCANCEL;
    }
    return CDialog::ShowModal();
}

bool CDlgObsahSestavy::Show(bool bShow) {
    if (bShow && !m_bInicializovan) {
        m_bInicializovan = true;
        if (!OnInitDialog()) return false;
    }
    return CDialog::Show(bShow);
}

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
    m_nSeskupit = m_pPopis->bPodleZamestnance ? 0 : 1;
    m_strTitulek = m_pPopis->szTitulek;
    DoDataExchange(false);
    m_pTitulek->SetFocus();
    return true;
}

void CDlgObsahSestavy::DoDataExchange(bool bSaveAndValidate) {
    if (bSaveAndValidate) {
        m_strTitulek = m_pTitulek->GetValue();
        m_nSeskupit = m_pAno->GetValue() ? 0 : 1;
        for (int i = 0; i < 8; ++i) *Sloupec(i) = m_pSloupce[i]->GetValue();
    } else {
        m_pTitulek->ChangeValue(m_strTitulek);
        (m_nSeskupit == 0 ? m_pAno : m_pNe)->SetValue(true);
        for (int i = 0; i < 8; ++i) m_pSloupce[i]->SetValue(*Sloupec(i));
    }
}

void CDlgObsahSestavy::OnPismoZahlavi(wxCommandEvent&) {
    VyberPismo(this, m_lfZahlavi);
}

void CDlgObsahSestavy::OnPismoRadku(wxCommandEvent&) {
    VyberPismo(this, m_lfRadky);
}

void CDlgObsahSestavy::OnOK(wxCommandEvent&) {
    DoDataExchange(true);
    bool abSloupce[8];
    for (int i = 0; i < 8; ++i) abSloupce[i] = *Sloupec(i);
    if (!PotvrdObsahTisku(m_strTitulek, abSloupce, m_pTitulek)) return;
    m_pNastaveni->lfZahlavi = m_lfZahlavi;
    m_pNastaveni->lfRadky = m_lfRadky;
    for (int i = 0; i < 8; ++i) m_pNastaveni->abSloupce[i] = abSloupce[i];
    m_pNastaveni->bPodleZamestnance = m_nSeskupit == 0;
    m_pNastaveni->strTitulek = m_strTitulek;
    EndDialog(IDOK);
}

void CDlgObsahSestavy::OnCancel(wxCommandEvent&) {
    EndDialog(IDCANCEL);
}
