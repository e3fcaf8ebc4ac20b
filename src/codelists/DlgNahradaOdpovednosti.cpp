#include "codelists/DlgNahradaOdpovednosti.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "codelists/Odpovednost.h"
#include "codelists/Rodiny.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/controls/ShadeButton.h"

CDlgNahradaOdpovednosti::CDlgNahradaOdpovednosti(wxWindow* pParent)
    : CDlgCiselnik(pParent, 146, L"Proveďte náhradu odpovědnosti zaměstnance za majetek", kZamestnanci.info) {
    auto* obsah = new wxBoxSizer(wxVERTICAL);
    auto radek = [&](int nIdKod, const wxString& strPopisek, int nIdNalistovat, CQVEdit*& pKod,
                     wxButton*& pNalistovat) {
        obsah->Add(new wxStaticText(this, wxID_ANY, strPopisek), 0, wxBOTTOM, 3);
        pKod = new CQVEdit(this, nIdKod, wxString(), wxDefaultPosition, wxSize(200, -1));
        pKod->SetMaxLength(32);
        pNalistovat = new wxButton(this, nIdNalistovat, "Nalistovat...");
        auto* r = new wxBoxSizer(wxHORIZONTAL);
        r->Add(pKod, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
        r->Add(pNalistovat, 0, wxALIGN_CENTER_VERTICAL);
        obsah->Add(r, 0, wxEXPAND | wxBOTTOM, 10);
    };
    radek(IDC_KOD_PRVNI, L"&Nahradit odpovědnost zaměstnance s kódem", IDC_NALISTOVAT1, m_pKodPrvni,
          m_pNalistovat1);
    radek(IDC_KOD_DRUHY, L"&Za zaměstnance s kódem", IDC_NALISTOVAT2, m_pKodDruhy, m_pNalistovat2);
    m_pOK = NovyShadeButton(this, IDC_OK, "OK", CxShadeButton::kIconPotvrdit);
    m_pStorno = NovyShadeButton(this, IDCANCEL, "Storno", CxShadeButton::kIconStorno);
    m_pOK->SetDefault();
    Rozvrhni(obsah, {m_pOK, m_pStorno});

    m_pOK->Bind(wxEVT_BUTTON, &CDlgNahradaOdpovednosti::OnButtonOK, this);
    m_pNalistovat1->Bind(wxEVT_BUTTON, &CDlgNahradaOdpovednosti::OnNalistovat1, this);
    m_pNalistovat2->Bind(wxEVT_BUTTON, &CDlgNahradaOdpovednosti::OnNalistovat2, this);
}

void CDlgNahradaOdpovednosti::OnButtonOK(wxCommandEvent&) {
    if (!Validate()) return;
    if (NahraditOdpovednost()) EndDialog(m_nIdPrvniho != -1 && m_nIdDruheho != -1 ? IDOK : IDCANCEL);
}

void CDlgNahradaOdpovednosti::OnNalistovat1(wxCommandEvent&) {
    CtiPole();
    wxString strKod;
    if (!Nalistovat(strKod)) return;
    m_strKodPrvni = strKod;
    ZapisPole();
    m_pKodDruhy->SetFocus();
}

void CDlgNahradaOdpovednosti::OnNalistovat2(wxCommandEvent&) {
    CtiPole();
    wxString strKod;
    if (!Nalistovat(strKod)) return;
    m_strKodDruhy = strKod;
    ZapisPole();
    OnOK();
}

void CDlgNahradaOdpovednosti::OnOK() {
    wxCommandEvent event;
    OnButtonOK(event);
}

int CDlgNahradaOdpovednosti::OnEditEnter(CQVEdit* pEdit) {
    if (pEdit == m_pKodPrvni) {
        m_pKodDruhy->SetFocus();
        return 1;
    }
    if (pEdit == m_pKodDruhy) {
        OnOK();
        return 1;
    }
    return 0;
}

bool CDlgNahradaOdpovednosti::Validate() {
    CtiPole();
    m_strKodPrvni = Orizni(m_strKodPrvni);
    m_strKodDruhy = Orizni(m_strKodDruhy);
    ZapisPole();
    const VysledekOdpovednosti kontrola = ZkontrolujTexty(m_strKodPrvni, 28, m_strKodDruhy, 28);
    if (kontrola.Ok()) return true;
    Chyba(kontrola.nChyba, Pole(kontrola.nPole));
    return false;
}

bool CDlgNahradaOdpovednosti::NahraditOdpovednost() {
    m_nIdPrvniho = m_nIdDruheho = -1;
    const VysledekOdpovednosti nalezeno =
        Proved([this] { return NajdiNahraduOdpovednosti(Databaze(), m_strKodPrvni, m_strKodDruhy); });
    if (!nalezeno.Ok()) {
        Chyba(nalezeno.nChyba, nalezeno.bDatabaze ? nullptr : Pole(nalezeno.nPole));
        return nalezeno.bDatabaze;
    }
    if (!ConfirmNahrada()) {
        m_pKodPrvni->SetFocus();
        return false;
    }
    const VysledekOdpovednosti zapsano =
        Proved([&] { return PrevedOdpovednost(Databaze(), nalezeno.nIdPrvni, nalezeno.nIdDruhy); });
    if (!zapsano.Ok()) {
        Chyba(zapsano.nChyba);
        return true;
    }
    m_nIdPrvniho = nalezeno.nIdPrvni;
    m_nIdDruheho = nalezeno.nIdDruhy;
    m_strKodDruheho = nalezeno.strKod;
    m_strJmenoDruheho = nalezeno.strJmeno;
    return true;
}

bool CDlgNahradaOdpovednosti::ConfirmNahrada() {
    return QVMessageBox(
               nullptr,
               L"Pozor, skutečně si přejete provést náhradu odpovědnosti prvního\nzaměstnance za druhého "
               L"pro veškerý majetek?",
               QVMB_QUESTION, QVMB_YESNO) == QVMB_IDYES;
}

CQVEdit* CDlgNahradaOdpovednosti::Pole(int nPole) const {
    return nPole == 1 ? m_pKodPrvni : m_pKodDruhy;
}

void CDlgNahradaOdpovednosti::CtiPole() {
    m_strKodPrvni = m_pKodPrvni->GetValue();
    m_strKodDruhy = m_pKodDruhy->GetValue();
}

void CDlgNahradaOdpovednosti::ZapisPole() {
    m_pKodPrvni->ChangeValue(m_strKodPrvni);
    m_pKodDruhy->ChangeValue(m_strKodDruhy);
}
