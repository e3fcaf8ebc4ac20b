/*
 * Loads one asset by its inventory number and lets it be corrected, restored or deleted, with an
 * opravy:: function behind each step. The page has two states: empty, with the detail fields and
 * the buttons that act on an asset disabled, and loaded, with them enabled. A successful load
 * switches to the second through PovolitNacteny; VymazatFormular switches back after a store, a
 * deletion, Storno or a change of page. The Pouzij overrides at the end pass code-list results on
 * to the values held here.
 */
#include "records/PageOpravy.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "codelists/DlgVyberMajetku.h"
#include "core/Chyba.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "platform/controls/DialogIds.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/controls/ShadeButton.h"
#include "platform/controls/WaitCursor.h"

namespace {

using F = CFormularMajetku;

constexpr unsigned kIconVymazat = 233;

}  // namespace

CPageOpravy::CPageOpravy(wxWindow* parent)
    : CPageFormulare(parent, wxString::FromUTF8("Opravy v datech"), *this) {
    // The buttons of each look-up field follow it in the tab order.
    auto tlacitka = [this](int nIdPole, wxWindow* rodic, wxBoxSizer* radek) {
        // The inventory number is handled apart, since its two buttons load an asset and not a
        // code-list row. For other fields a null from CiselnikPole means that no buttons are
        // added.
        if (nIdPole != F::IDC_INVC) {
            if (const novy::CiselnikFormulare* c = novy::CiselnikPole(nIdPole))
                TlacitkaCiselniku(*c, rodic, radek);
            return;
        }
        m_pNacistMajetek =
            new wxButton(rodic, IDC_NACIST_MAJETEK, "OK", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        m_pNalistovatMajetek = new wxButton(rodic, IDC_NALISTOVAT_MAJETEK, "Nalistovat...");
        radek->Add(m_pNacistMajetek, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
        radek->Add(m_pNalistovatMajetek, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    };

    VytvorFormular(false, tlacitka);
    m_pOpravit = NovyShadeButton(this, IDC_OPRAVIT, "  Opravit", CxShadeButton::kIconPotvrdit);
    m_pPuvodni =
        NovyShadeButton(this, IDC_PUVODNI, wxString::FromUTF8("    Původni"), CxShadeButton::kIconPuvodni);
    m_pVymazat = NovyShadeButton(this, IDC_VYMAZAT, "    Vymazat", kIconVymazat);
    m_pStorno = NovyShadeButton(this, IDC_STORNO, "  Storno", CxShadeButton::kIconStorno);
    auto* tlacitkaDole = new wxBoxSizer(wxVERTICAL);
    tlacitkaDole->AddStretchSpacer();
    // The order in this list is the order of the buttons from top to bottom.
    for (CxShadeButton* b : {m_pOpravit, m_pPuvodni, m_pVymazat, m_pStorno})
        tlacitkaDole->Add(b, 0, wxEXPAND | wxBOTTOM, 4);
    auto* horni = new wxBoxSizer(wxHORIZONTAL);
    horni->Add(m_formular.m_pSizerMajetek, 1, wxEXPAND | wxRIGHT, 6);
    horni->Add(tlacitkaDole, 0, wxEXPAND);
    auto* celek = new wxBoxSizer(wxVERTICAL);
    celek->Add(horni, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
    celek->Add(m_formular.m_pSizerZarazeni, 0, wxEXPAND | wxALL, 6);
    SetSizerAndFit(celek);
    m_pOpravit->SetDefault();

    auto tlacitko = [this](int id, void (CPageOpravy::*handler)()) {
        Bind(
            wxEVT_BUTTON, [this, handler](wxCommandEvent&) { (this->*handler)(); }, id);
    };
    tlacitko(IDC_NACIST_MAJETEK, &CPageOpravy::OnNacistMajetek);
    tlacitko(IDC_NALISTOVAT_MAJETEK, &CPageOpravy::OnNalistovatMajetek);
    tlacitko(IDC_OPRAVIT, &CPageOpravy::OnOpravit);
    tlacitko(IDC_PUVODNI, &CPageOpravy::OnPuvodni);
    tlacitko(IDC_VYMAZAT, &CPageOpravy::OnVymazat);
    tlacitko(IDC_STORNO, &CPageOpravy::VymazatFormular);
    // kNovy is left out, as this page creates no new-entry buttons.
    PripojCiselniky(kNacist | kNalistovat | kZmena | kOdstraneni | kPresun);

    // Has to come last: it reaches PovolitNacteny, which uses the fields, the look-up buttons and
    // the buttons above without testing for null.
    VymazatFormular();
}

bool CPageOpravy::OnSetActive() {
    if (!CPage::OnSetActive()) return false;
    m_pOpravit->SetDefault();
    VymazatFormular();
    return true;
}

bool CPageOpravy::OnKillActive() {
    // Runs before the base class is asked, so unsaved corrections are dropped whatever it answers.
    VymazatFormular();
    return CPage::OnKillActive();
}

void CPageOpravy::FocusPrvniPole() {
    m_formular.m_pInvc->SetFocus();
}

// The number field, its two buttons and Storno are missing from the list on purpose of use: they
// have to work in both states, or no asset could be loaded from the empty one.
void CPageOpravy::PovolitNacteny(bool bNacteny) {
    const F& f = m_formular;
    // The element type is spelled out because the pointers are of different classes, from which a
    // common one could not be deduced.
    for (wxWindow* w : std::initializer_list<wxWindow*>{f.m_pNazev,
                                                        f.m_pNabyti,
                                                        f.m_pCena,
                                                        f.m_pPoznamka,
                                                        f.m_pDatum,
                                                        f.m_pSkupina,
                                                        f.m_pPopisSkupiny,
                                                        f.m_pMistnost,
                                                        f.m_pPopisMistnosti,
                                                        f.m_pKodOdpovedneho,
                                                        f.m_pJmenoOdpovedneho,
                                                        m_pNacistSkupinu,
                                                        m_pNalistovatSkupinu,
                                                        m_pNacistMistnost,
                                                        m_pNalistovatMistnost,
                                                        m_pNacistZamestnance,
                                                        m_pNalistovatZamestnance,
                                                        m_pOpravit,
                                                        m_pPuvodni,
                                                        m_pVymazat})
        w->Enable(bNacteny);
}

void CPageOpravy::VymazatFormular() {
    opravy::Vymazat(*this);
    PovolitNacteny(false);
    // The number field is the target because it stays enabled, while the detail fields have just
    // been disabled and cannot take the focus.
    Fokus(F::IDC_INVC);
    UpdateData(false);
}

void CPageOpravy::OnNacistMajetek() {
    // The number to load is taken from the control here; the picker's path below sets the member
    // itself instead.
    UpdateData(true);
    const VysledekAkce v = SCekanim([this] { return opravy::NacistMajetek(wxGetApp().m_pDB, *this); });
    // Enabling comes before Proved, because a disabled control could not take the focus if the
    // result asks for it. After a failed load this handler leaves the enabled state as it was.
    if (v.Ok()) PovolitNacteny(true);
    Proved(v);
}

void CPageOpravy::OnNalistovatMajetek() {
    CDlgVyberMajetku dlg(nullptr);
    // Discarded assets are filtered out here, so they cannot be picked for correction.
    dlg.m_strSql = "SELECT * FROM VECI WHERE NOT VECI.VYRAZENO ORDER BY VECI.INVC DESC";
    if (dlg.ShowModal() != IDOK) return;
    // The picked number alone: whatever else was typed goes with the load.
    m_strInvc = dlg.m_strInvc;
    // ChangeValue shows the number without sending a text-changed event, which SetValue would do.
    m_formular.m_pInvc->ChangeValue(m_strInvc);
    const VysledekAkce v = SCekanim([this] { return opravy::NacistMajetek(wxGetApp().m_pDB, *this); });
    if (v.Ok()) PovolitNacteny(true);
    Proved(v);
}

void CPageOpravy::OnEditEnter(EditEnterEvent& event) {
    // Enter in any other field keeps the base class's reaction. In the number field the result is
    // 1 even when the load fails.
    if (event.GetEdit() != m_formular.m_pInvc) return CPageFormulare::OnEditEnter(event);
    OnNacistMajetek();
    event.SetResult(1);
}

void CPageOpravy::OnPuvodni() {
    // The controls are not read first, so typed corrections are discarded when the members are
    // written back.
    opravy::Puvodni(*this);
    UpdateData(false);
    Fokus(F::IDC_NAZEV);
}

bool CPageOpravy::ZkontrolujUdaje() {
    // UlozOpravu works from the members and does not read the controls, so this read has to come
    // before it.
    UpdateData(true);
    return Proved(opravy::ZkontrolujUdaje(*this));
}

bool CPageOpravy::UlozOpravu() {
    return Proved(SCekanim([this] { return opravy::UlozOpravu(wxGetApp().m_pDB, *this); }));
}

// The form is emptied, and the page thereby disabled again, only after both steps succeed. If the
// check fails, the store is not attempted.
void CPageOpravy::OnOpravit() {
    if (!ZkontrolujUdaje()) return;
    if (!UlozOpravu()) return;
    VymazatFormular();
}

void CPageOpravy::OnVymazat() {
    const wxString otazka = wxString::FromUTF8(
        "Pozor, tato akce je nevratná! Skutečně si přejete vymazat uvedený majetek? \nVeškeré informace o "
        "něm bydou odstraněny.");
    // Any answer other than Yes ends here, before the database is touched.
    if (QVMessageBox(nullptr, otazka, QVMB_QUESTION, QVMB_YESNO) != QVMB_IDYES) return;
    // This handler does not read the controls, so text typed since the last read does not reach
    // the members that the deletion gets.
    if (!Proved(SCekanim([this] { return opravy::VymazatMajetek(wxGetApp().m_pDB, *this); }))) return;
    VymazatFormular();
}

bool CPageOpravy::PouzijZmenu(const novy::CiselnikFormulare& c, const novy::RadekCiselniku& r) {
    return opravy::Zmena(*this, c, r);
}

// The room is given by its key alone, while the employee's row is taken apart into key, code and
// description.
bool CPageOpravy::PouzijOdpovednost(int32_t nIdMistnosti, const novy::RadekCiselniku& zamestnanec) {
    return opravy::OdpovednostMistnosti(*this, nIdMistnosti, zamestnanec.nId, zamestnanec.strKod,
                                        zamestnanec.strPopis);
}

// Here too the first party is just a key; the second brings the code and description along with
// its own.
bool CPageOpravy::PouzijNahradu(int32_t nIdPrvniho, const novy::RadekCiselniku& druhy) {
    return opravy::NahradaOdpovednosti(*this, nIdPrvniho, druhy.nId, druhy.strKod, druhy.strPopis);
}

// Alone among these four overrides, this one passes the database on; the others work from the row
// or key they are given.
bool CPageOpravy::PouzijPresun(int nDruh) {
    return opravy::MajetekPresunut(wxGetApp().m_pDB, *this, nDruh);
}
