/*
 * Builds the dialogs that ask for report parameters and turns what is typed into members the
 * caller can read. A derived constructor makes its fields inside the frame and then hands them to
 * Rozvrhni, which places them, adds the buttons and wires them. The OK button, Enter in the last
 * field and a pick from the code list lead to the virtual OnOK, which copies the fields to
 * members, has them checked and closes with IDOK only when Platne agrees. The text members are
 * overwritten even when the check fails, so they count as results only after IDOK.
 */
#include "reports/DlgVolba.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <iterator>

#include "codelists/DlgCiselnik.h"
#include "codelists/Rodiny.h"
#include "core/Chyba.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "platform/controls/ShadeButton.h"
#include "platform/controls/WaitCursor.h"

CDlgVolba::CDlgVolba(wxWindow* pParent, int nIdd, const wxString& strTitulek, unsigned nIkona)
    : CDialog(pParent, nIdd, strTitulek, HELP_SESTAVY), m_nIkona(nIkona) {
    // The box has to exist before the first field or prompt, because NovePole and NovyPopisek make
    // their controls as its children.
    m_pRamecSizer = new wxStaticBoxSizer(wxVERTICAL, this);
    m_pRamec = m_pRamecSizer->GetStaticBox();
    Bind(QVEVT_EDIT_ENTER, &CDlgVolba::OnEditEnterEvent, this);
}

CQVEdit* CDlgVolba::NovePole(int nId, unsigned long nLimit, QVE_RESTYPE typ) {
    auto* pole = new CQVEdit(m_pRamec, nId, wxString(), wxDefaultPosition, wxSize(160, -1));
    pole->SetMaxLength(nLimit);
    pole->SetResType(typ);
    return pole;
}

wxWindow* CDlgVolba::NovyPopisek(const wxString& strText) {
    return new wxStaticText(m_pRamec, wxID_ANY, strText);
}

// Called once, at the end of building the contents: `pObsah` must already hold the controls, and
// `pPrvni` must not be null, as it gets the focus.
void CDlgVolba::Rozvrhni(wxSizer* pObsah, CQVEdit* pPrvni, const wxSize& velikost) {
    m_pRamecSizer->Add(pObsah, 1, wxEXPAND | wxALL, 5);
    auto* horni = new wxBoxSizer(wxHORIZONTAL);
    horni->Add(Ikona(this, m_nIkona), 0, wxALIGN_TOP | wxALL, 5);
    horni->Add(m_pRamecSizer, 1, wxEXPAND | wxALL, 5);

    m_pOK = NovyShadeButton(this, IDOK, "OK", CxShadeButton::kIconPotvrdit);
    m_pStorno = NovyShadeButton(this, IDCANCEL, "  Storno", CxShadeButton::kIconStorno);
    m_pOK->SetDefault();
    auto* tlacitka = new wxBoxSizer(wxHORIZONTAL);
    tlacitka->Add(m_pOK, 0, wxRIGHT, 10);
    tlacitka->Add(m_pStorno);

    auto* hlavni = new wxBoxSizer(wxVERTICAL);
    hlavni->Add(horni, 1, wxEXPAND | wxALL, 5);
    hlavni->Add(tlacitka, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM | wxLEFT | wxRIGHT, 10);
    // The given width in dialog units; the height is what the fields need in this font.
    hlavni->SetMinSize(wxSize(ConvertDialogToPixels(velikost).x, -1));
    // The fit comes before Centre, which needs the final size to work out the position.
    SetSizerAndFit(hlavni);
    Centre();

    // OnOK is virtual and looked up at the click, so the derived dialog's check runs although the
    // button is wired in the base class.
    m_pOK->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); });
    // "Storno" and Esc, also when a test shows the dialog modelessly.
    m_pStorno->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndDialog(IDCANCEL); });
    pPrvni->SetFocus();
}

// The error is shown first and the focus moved afterwards, so the user returns from the message
// straight to the field. When no control has the id in nPole, the focus is left where it was.
bool CDlgVolba::Platne(const VysledekAkce& vysledek) {
    if (vysledek.Ok()) return true;
    CChyba::Zobraz(vysledek.nChyba);
    if (wxWindow* pole = FindWindow(vysledek.nPole)) pole->SetFocus();
    return false;
}

// With {m_pOd, m_pDo}, Enter in m_pOd moves the focus to m_pDo, and Enter in m_pDo runs OnOK.
int CDlgVolba::EnterVPoradi(CQVEdit* pEdit, std::initializer_list<CQVEdit*> pole) {
    for (auto it = pole.begin(); it != pole.end(); ++it) {
        if (*it != pEdit) continue;
        if (std::next(it) == pole.end())
            OnOK();
        else
            (*std::next(it))->SetFocus();
        // Also 1 when OnOK refused the input and the dialog stays open: the key has been used up
        // either way.
        return 1;
    }
    return 0;
}

void CDlgVolba::OnEditEnterEvent(EditEnterEvent& event) {
    event.SetResult(event.GetEdit() ? OnEditEnter(event.GetEdit()) : 0);
}

CDlgVolbaZaznamu::CDlgVolbaZaznamu(wxWindow* pParent, int nIdd, const wxString& strTitulek, unsigned nIkona,
                                   DruhVolby druh, const wxString& strVyzva, const wxSize& velikost)
    : CDlgVolba(pParent, nIdd, strTitulek, nIkona), m_druh(druh) {
    auto* radek = new wxBoxSizer(wxHORIZONTAL);
    radek->Add(NovyPopisek(strVyzva), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    m_pNazev = NovePole(IDC_VOLBA_NAZEV, 32);
    radek->Add(m_pNazev, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    m_pNalistovat = new wxButton(Ramec(), IDC_VOLBA_NALISTOVAT, "Nalistovat...");
    radek->Add(m_pNalistovat, 0, wxALIGN_CENTER_VERTICAL);
    Rozvrhni(radek, m_pNazev, velikost);
    m_pNalistovat->Bind(wxEVT_BUTTON, &CDlgVolbaZaznamu::OnNalistovat, this);
}

void CDlgVolbaZaznamu::OnOK() {
    // A reference to the derived dialog's own member, so the text read here is what the caller
    // finds there after IDOK.
    wxString& text = Text();
    text = m_pNazev->GetValue();
    NalezenyZaznam nalezeno;
    const VysledekAkce vysledek =
        SCekanim([&] { return NajdiVolbu(wxGetApp().m_pDB, m_druh, text, IDC_VOLBA_NAZEV, nalezeno); });
    if (!Platne(vysledek)) return;
    // Reached only after a successful look-up; a refused one leaves m_nId as it was, -1 at first.
    m_nId = nalezeno.nId;
    Prevezmi(nalezeno);
    EndDialog(IDOK);
}

int CDlgVolbaZaznamu::OnEditEnter(CQVEdit* pEdit) {
    return EnterVPoradi(pEdit, {m_pNazev});
}

void CDlgVolbaZaznamu::OnNalistovat(wxCommandEvent&) {
    // Any kind other than room and group falls through to the employees, so a new DruhVolby needs
    // its own branch here.
    const InfoRodiny& info = m_druh == DruhVolby::Mistnost  ? kMistnosti.info
                             : m_druh == DruhVolby::Skupina ? kSkupiny.info
                                                            : kZamestnanci.info;
    wxString strVybrany;
    // Without a pick, both the field and the member keep their text and the dialog stays open.
    if (!NalistovatCiselnik(info, strVybrany)) return;
    Text() = strVybrany;
    // The field must be filled before OnOK, which reads the text back from it and not from the
    // member.
    m_pNazev->ChangeValue(strVybrany);
    // The pick is checked and looked up as if typed, so the key comes from that look-up.
    OnOK();
}

CDlgVolbaObdobi::CDlgVolbaObdobi(wxWindow* pParent, int nIdd, const wxString& strTitulek,
                                 const wxString& strVyzva, unsigned long nLimit)
    : CDlgVolba(pParent, nIdd, strTitulek, 195) {
    auto* radek = new wxBoxSizer(wxHORIZONTAL);
    radek->Add(NovyPopisek(strVyzva), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    m_pOd = NovePole(IDC_VOLBA_OD, nLimit, QVE_RESTYPE_DATE);
    radek->Add(m_pOd, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    radek->Add(NovyPopisek("&do"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    m_pDo = NovePole(IDC_VOLBA_DO, nLimit, QVE_RESTYPE_DATE);
    radek->Add(m_pDo, 1, wxALIGN_CENTER_VERTICAL);
    Rozvrhni(radek, m_pOd, wxSize(299, 74));
}

void CDlgVolbaObdobi::OnOK() {
    m_strOd = m_pOd->GetValue();
    m_strDo = m_pDo->GetValue();
    // Both dates are checked together, and the dialog closes only if the pair passes; otherwise it
    // stays open for a correction.
    if (Platne(ZkontrolujObdobi(m_strOd, m_strDo, m_nOd, m_nDo))) EndDialog(IDOK);
}

int CDlgVolbaObdobi::OnEditEnter(CQVEdit* pEdit) {
    return EnterVPoradi(pEdit, {m_pOd, m_pDo});
}
