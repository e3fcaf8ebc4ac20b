#include "codelists/DlgOdpovednostMistnosti.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>

#include "codelists/Odpovednost.h"
#include "codelists/Rodiny.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/controls/ShadeButton.h"

CDlgOdpovednostMistnosti::CDlgOdpovednostMistnosti(wxWindow* pParent)
    : CDlgCiselnik(pParent, 151, L"Určete zaměstnance odpovědného za místnost", kMistnosti.info) {
    auto* obsah = new wxBoxSizer(wxVERTICAL);
    auto ramec = [&](wxWindow* pIkona, const wxString& strNadpis, int nIdPole, int nIdNalistovat,
                     CQVEdit*& pPole, wxButton*& pNalistovat) {
        auto* box = new wxStaticBoxSizer(wxHORIZONTAL, this, strNadpis);
        pPole = new CQVEdit(box->GetStaticBox(), nIdPole, wxString(), wxDefaultPosition, wxSize(200, -1));
        pPole->SetMaxLength(32);
        pNalistovat = new wxButton(box->GetStaticBox(), nIdNalistovat, "Nalistovat...");
        box->Add(pPole, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        box->Add(pNalistovat, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        auto* r = new wxBoxSizer(wxHORIZONTAL);
        r->Add(pIkona, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
        r->Add(box, 1, wxEXPAND);
        obsah->Add(r, 0, wxEXPAND | wxBOTTOM, 10);
    };
    ramec(Ikona(this, 137), L"Odpovědnost za místnost", IDC_MISTNOST, IDC_NALISTOVAT_MISTNOST, m_pMistnost,
          m_pNalistovatMistnost);
    wxStaticBitmap* ikonaZamestnance = Ikona(this, 138);
    ikonaZamestnance->SetId(IDC_IKONA_ZAMESTNANCE);
    ramec(ikonaZamestnance, L"Má zaměstnanec", IDC_KOD, IDC_NALISTOVAT_ZAMESTNANCE, m_pKod,
          m_pNalistovatZamestnance);

    m_pOK = NovyShadeButton(this, IDC_OK, "OK", CxShadeButton::kIconPotvrdit);
    m_pStorno = NovyShadeButton(this, IDCANCEL, "Storno", CxShadeButton::kIconStorno);
    m_pOK->SetDefault();
    auto* tlacitka = new wxBoxSizer(wxHORIZONTAL);
    tlacitka->Add(m_pOK, 0, wxRIGHT, 10);
    tlacitka->Add(m_pStorno);
    obsah->Add(tlacitka, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, 5);
    auto* hlavni = new wxBoxSizer(wxVERTICAL);
    hlavni->Add(obsah, 1, wxEXPAND | wxALL, 10);
    SetSizerAndFit(hlavni);

    m_pOK->Bind(wxEVT_BUTTON, &CDlgOdpovednostMistnosti::OnButtonOK, this);
    m_pNalistovatMistnost->Bind(wxEVT_BUTTON, &CDlgOdpovednostMistnosti::OnNalistovatMistnost, this);
    m_pNalistovatZamestnance->Bind(wxEVT_BUTTON, &CDlgOdpovednostMistnosti::OnNalistovatZamestnance, this);
}

void CDlgOdpovednostMistnosti::OnButtonOK(wxCommandEvent&) {
    if (!Validate()) return;
    if (NastavitOdpovednost()) EndDialog(m_nIdMistnosti != -1 && m_nIdZamestnance != -1 ? IDOK : IDCANCEL);
}

void CDlgOdpovednostMistnosti::OnNalistovatMistnost(wxCommandEvent&) {
    // What is typed in the other field stays.
    CtiPole();
    wxString strNazev;
    if (!kMistnosti.info.pfnNalistovat(strNazev)) return;
    m_strMistnost = strNazev;
    ZapisPole();
    m_pKod->SetFocus();
}

void CDlgOdpovednostMistnosti::OnNalistovatZamestnance(wxCommandEvent&) {
    CtiPole();
    wxString strKod;
    if (!kZamestnanci.info.pfnNalistovat(strKod)) return;
    m_strKod = strKod;
    ZapisPole();
    OnOK();
}

void CDlgOdpovednostMistnosti::OnOK() {
    wxCommandEvent event;
    OnButtonOK(event);
}

int CDlgOdpovednostMistnosti::OnEditEnter(CQVEdit* pEdit) {
    if (pEdit == m_pMistnost) {
        m_pKod->SetFocus();
        return 1;
    }
    if (pEdit == m_pKod) {
        OnOK();
        return 1;
    }
    return 0;
}

bool CDlgOdpovednostMistnosti::Validate() {
    CtiPole();
    const VysledekOdpovednosti kontrola = ZkontrolujTexty(m_strMistnost, 27, m_strKod, 28);
    if (kontrola.Ok()) return true;
    Chyba(kontrola.nChyba, Pole(kontrola.nPole));
    return false;
}

bool CDlgOdpovednostMistnosti::NastavitOdpovednost() {
    m_nIdMistnosti = m_nIdZamestnance = -1;
    const VysledekOdpovednosti nalezeno =
        Proved([this] { return NajdiOdpovednostMistnosti(Databaze(), m_strMistnost, m_strKod); });
    if (!nalezeno.Ok()) {
        Chyba(nalezeno.nChyba, nalezeno.bDatabaze ? nullptr : Pole(nalezeno.nPole));
        return nalezeno.bDatabaze;
    }
    if (!ConfirmOdpovednost()) {
        m_pMistnost->SetFocus();
        return false;
    }
    const VysledekOdpovednosti zapsano =
        Proved([&] { return NastavOdpovednostMistnosti(Databaze(), nalezeno.nIdPrvni, nalezeno.nIdDruhy); });
    if (!zapsano.Ok()) {
        Chyba(zapsano.nChyba);
        return true;
    }
    m_nIdMistnosti = nalezeno.nIdPrvni;
    m_nIdZamestnance = nalezeno.nIdDruhy;
    m_strKodZamestnance = nalezeno.strKod;
    m_strJmenoZamestnance = nalezeno.strJmeno;
    return true;
}

bool CDlgOdpovednostMistnosti::ConfirmOdpovednost() {
    return QVMessageBox(
               nullptr,
               L"Pozor, skutečně si přejete učinit zadaného zaměstnance odpovědného\nza veškerý majetek "
               L"umístěný ve zvolené místnosti?",
               QVMB_QUESTION, QVMB_YESNO) == QVMB_IDYES;
}

CQVEdit* CDlgOdpovednostMistnosti::Pole(int nPole) const {
    return nPole == 1 ? m_pMistnost : m_pKod;
}

void CDlgOdpovednostMistnosti::CtiPole() {
    m_strMistnost = m_pMistnost->GetValue();
    m_strKod = m_pKod->GetValue();
}

void CDlgOdpovednostMistnosti::ZapisPole() {
    m_pMistnost->ChangeValue(m_strMistnost);
    m_pKod->ChangeValue(m_strKod);
}
