/*
 * Drives the corrections page: an asset is loaded by its inventory number, its values are changed,
 * and the result is stored, reset or deleted. Until a load succeeds, the inventory number, its two
 * buttons and Storno are what can be used; PovolitNacteny switches the rest. Handlers exchange
 * values between the controls and the inherited members, leave the decisions to opravy:: and
 * novy::, and pass the results of look-ups, checks and database actions to Proved. A successful
 * store or delete empties the page again.
 */
#include "records/PageOpravy.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "codelists/DlgNahradaOdpovednosti.h"
#include "codelists/DlgOdpovednostMistnosti.h"
#include "codelists/DlgOdstraneniMistnosti.h"
#include "codelists/DlgOdstraneniSkupiny.h"
#include "codelists/DlgOdstraneniZamestnance.h"
#include "codelists/DlgVyberMajetku.h"
#include "codelists/DlgVyberMistnosti.h"
#include "codelists/DlgVyberSkupiny.h"
#include "codelists/DlgVyberZamestnance.h"
#include "codelists/DlgZmenaMistnosti.h"
#include "codelists/DlgZmenaSkupiny.h"
#include "codelists/DlgZmenaZamestnance.h"
#include "codelists/Rodiny.h"
#include "core/Chyba.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "core/Zpravy.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/controls/ShadeButton.h"
#include "platform/controls/WaitCursor.h"

namespace {

using F = CFormularMajetku;

constexpr unsigned kIconVymazat = 233;

}  // namespace

CPageOpravy::CPageOpravy(wxWindow* parent) : CPage(parent, wxString::FromUTF8("Opravy v datech")) {
    // The buttons of each look-up field follow it in the tab order.
    auto tlacitka = [this](int nIdPole, wxWindow* rodic, wxBoxSizer* radek) {
        wxButton** nacist = nullptr;
        wxButton** nalistovat = nullptr;
        int idNacist = 0, idNalistovat = 0;
        switch (nIdPole) {
            // Here the inventory number has buttons as well, since it is what the asset is loaded
            // by; on the new-asset page it is plain input.
            case F::IDC_INVC:
                nacist = &m_pNacistMajetek, nalistovat = &m_pNalistovatMajetek;
                idNacist = IDC_NACIST_MAJETEK, idNalistovat = IDC_NALISTOVAT_MAJETEK;
                break;
            case F::IDC_SKUPINA:
                nacist = &m_pNacistSkupinu, nalistovat = &m_pNalistovatSkupinu;
                idNacist = IDC_NACIST_SKUPINU, idNalistovat = IDC_NALISTOVAT_SKUPINU;
                break;
            case F::IDC_MISTNOST:
                nacist = &m_pNacistMistnost, nalistovat = &m_pNalistovatMistnost;
                idNacist = IDC_NACIST_MISTNOST, idNalistovat = IDC_NALISTOVAT_MISTNOST;
                break;
            case F::IDC_KOD_ODPOVEDNEHO:
                nacist = &m_pNacistZamestnance, nalistovat = &m_pNalistovatZamestnance;
                idNacist = IDC_NACIST_ZAMESTNANCE, idNalistovat = IDC_NALISTOVAT_ZAMESTNANCE;
                break;
            default:
                return;
        }
        *nacist = new wxButton(rodic, idNacist, "OK", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        *nalistovat = new wxButton(rodic, idNalistovat, "Nalistovat...");
        radek->Add(*nacist, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
        radek->Add(*nalistovat, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    };

    m_formular.Vytvor(this, *this, false, tlacitka);
    m_pOpravit = NovyShadeButton(this, IDC_OPRAVIT, "  Opravit", CxShadeButton::kIconPotvrdit);
    m_pPuvodni =
        NovyShadeButton(this, IDC_PUVODNI, wxString::FromUTF8("    Původni"), CxShadeButton::kIconPuvodni);
    m_pVymazat = NovyShadeButton(this, IDC_VYMAZAT, "    Vymazat", kIconVymazat);
    m_pStorno = NovyShadeButton(this, IDC_STORNO, "  Storno", CxShadeButton::kIconStorno);
    auto* tlacitkaDole = new wxBoxSizer(wxVERTICAL);
    tlacitkaDole->AddStretchSpacer();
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
    auto prikaz = [this](int id, void (CPageOpravy::*handler)()) {
        Bind(
            wxEVT_MENU, [this, handler](wxCommandEvent&) { (this->*handler)(); }, id);
    };
    tlacitko(IDC_NACIST_MAJETEK, &CPageOpravy::OnNacistMajetek);
    tlacitko(IDC_NALISTOVAT_MAJETEK, &CPageOpravy::OnNalistovatMajetek);
    tlacitko(IDC_NACIST_SKUPINU, &CPageOpravy::OnNacistSkupinu);
    tlacitko(IDC_NACIST_MISTNOST, &CPageOpravy::OnNacistMistnost);
    tlacitko(IDC_NACIST_ZAMESTNANCE, &CPageOpravy::OnNacistZamestnance);
    tlacitko(IDC_NALISTOVAT_SKUPINU, &CPageOpravy::OnNalistovatSkupinu);
    tlacitko(IDC_NALISTOVAT_MISTNOST, &CPageOpravy::OnNalistovatMistnost);
    tlacitko(IDC_NALISTOVAT_ZAMESTNANCE, &CPageOpravy::OnNalistovatZamestnance);
    tlacitko(IDC_OPRAVIT, &CPageOpravy::OnOpravit);
    tlacitko(IDC_PUVODNI, &CPageOpravy::OnPuvodni);
    tlacitko(IDC_VYMAZAT, &CPageOpravy::OnVymazat);
    tlacitko(IDC_STORNO, &CPageOpravy::VymazatFormular);
    prikaz(ID_ZMENA_SKUPINY, &CPageOpravy::OnZmenaSkupiny);
    prikaz(ID_ZMENA_MISTNOSTI, &CPageOpravy::OnZmenaMistnosti);
    prikaz(ID_ZMENA_ZAMESTNANCE, &CPageOpravy::OnZmenaZamestnance);
    prikaz(ID_ODSTRANENI_SKUPINY, &CPageOpravy::OnOdstraneniSkupiny);
    prikaz(ID_ODSTRANENI_MISTNOSTI, &CPageOpravy::OnOdstraneniMistnosti);
    prikaz(ID_ODSTRANENI_ZAMESTNANCE, &CPageOpravy::OnOdstraneniZamestnance);
    prikaz(ID_ODPOVEDNOST_MISTNOSTI, &CPageOpravy::OnOdpovednostMistnosti);
    prikaz(ID_NAHRADA_ODPOVEDNOSTI, &CPageOpravy::OnNahradaOdpovednosti);
    Bind(QVEVT_EDIT_ENTER, &CPageOpravy::OnEditEnter, this);
    Bind(EVT_MAJETEK_PRESUNUT, &CPageOpravy::OnMajetekPresunut, this);

    // Has to follow the creation of the controls: it disables them through PovolitNacteny, which
    // dereferences every pointer in its list.
    VymazatFormular();
}

// Each activation starts with no asset loaded, and makes Opravit the default button again because
// the new-asset page sets its own.
bool CPageOpravy::OnSetActive() {
    if (!CPage::OnSetActive()) return false;
    m_pOpravit->SetDefault();
    VymazatFormular();
    return true;
}

bool CPageOpravy::OnKillActive() {
    VymazatFormular();
    return CPage::OnKillActive();
}

void CPageOpravy::FocusPrvniPole() {
    m_formular.m_pInvc->SetFocus();
}

// The list leaves out the inventory number, its two buttons and Storno: with no asset loaded they
// must still work, or nothing could be loaded.
void CPageOpravy::PovolitNacteny(bool bNacteny) {
    const F& f = m_formular;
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
    // Comes after the disabling: a control that has just been disabled may have held the focus,
    // and the inventory number is still able to take it.
    Fokus(F::IDC_INVC);
    UpdateData(false);
}

void CPageOpravy::OnNacistMajetek() {
    UpdateData(true);
    const VysledekAkce v = SCekanim([this] { return opravy::NacistMajetek(wxGetApp().m_pDB, *this); });
    // The fields are enabled before Proved, because Proved may move the focus into one of them and
    // a disabled control cannot take it. A failed load enables nothing.
    if (v.Ok()) PovolitNacteny(true);
    Proved(v);
}

void CPageOpravy::OnNalistovatMajetek() {
    CDlgVyberMajetku dlg(nullptr);
    dlg.m_strSql = "SELECT * FROM VECI WHERE NOT VECI.VYRAZENO ORDER BY VECI.INVC DESC";
    if (dlg.ShowModal() != IDOK) return;
    // The picked number alone: whatever else was typed goes with the load.
    m_strInvc = dlg.m_strInvc;
    // The loader is called directly, without UpdateData(true), as the picked number is already in
    // the member. ChangeValue puts it in the control without the text-changed event that SetValue
    // would send.
    m_formular.m_pInvc->ChangeValue(m_strInvc);
    const VysledekAkce v = SCekanim([this] { return opravy::NacistMajetek(wxGetApp().m_pDB, *this); });
    if (v.Ok()) PovolitNacteny(true);
    Proved(v);
}

void CPageOpravy::OnNacistSkupinu() {
    UpdateData(true);
    Proved(SCekanim([this] { return opravy::NacistSkupinu(wxGetApp().m_pDB, *this); }));
}

void CPageOpravy::OnNacistMistnost() {
    UpdateData(true);
    Proved(SCekanim([this] { return opravy::NacistMistnost(wxGetApp().m_pDB, *this); }));
}

void CPageOpravy::OnNacistZamestnance() {
    UpdateData(true);
    Proved(SCekanim([this] { return opravy::NacistZamestnance(wxGetApp().m_pDB, *this); }));
}

void CPageOpravy::OnNalistovatSkupinu() {
    UpdateData(true);
    CDlgVyberSkupiny dlg(nullptr);
    dlg.m_strSql = DotazSeznamu(kSkupiny.info);
    if (dlg.ShowModal() != IDOK) return;
    m_strSkupina = dlg.m_strNazev;
    // The picked name goes to the control first, since OnNacistSkupinu begins by reading the
    // controls and would otherwise search for the old text. That look-up then brings the
    // description and the key.
    UpdateData(false);
    OnNacistSkupinu();
}

void CPageOpravy::OnNalistovatMistnost() {
    UpdateData(true);
    CDlgVyberMistnosti dlg(nullptr);
    dlg.m_strSql = DotazSeznamu(kMistnosti.info);
    if (dlg.ShowModal() != IDOK) return;
    m_strMistnost = dlg.m_strNazev;
    UpdateData(false);
    // Unlike on the new-asset page, this look-up does not offer the room's employee, so the
    // responsible person has to be changed separately.
    OnNacistMistnost();
}

void CPageOpravy::OnNalistovatZamestnance() {
    UpdateData(true);
    CDlgVyberZamestnance dlg(nullptr);
    dlg.m_strSql = DotazSeznamu(kZamestnanci.info);
    if (dlg.ShowModal() != IDOK) return;
    m_strKodOdpovedneho = dlg.m_strKod;
    UpdateData(false);
    OnNacistZamestnance();
}

// The inventory number belongs to the look-up fields here, so Enter in it loads the asset. Fields
// that are not matched get 0; a matched field gets 1 whether or not its look-up found anything.
void CPageOpravy::OnEditEnter(EditEnterEvent& event) {
    CQVEdit* edit = event.GetEdit();
    if (edit && edit == m_formular.m_pInvc) {
        OnNacistMajetek();
    } else if (edit && edit == m_formular.m_pSkupina) {
        OnNacistSkupinu();
    } else if (edit && edit == m_formular.m_pMistnost) {
        OnNacistMistnost();
    } else if (edit && edit == m_formular.m_pKodOdpovedneho) {
        OnNacistZamestnance();
    } else {
        event.SetResult(0);
        return;
    }
    event.SetResult(1);
}

// The controls are not read first, since their text is about to be replaced. The asset key
// survives the reset, so the asset stays loaded and the fields stay enabled.
void CPageOpravy::OnPuvodni() {
    opravy::Puvodni(*this);
    UpdateData(false);
    Fokus(F::IDC_NAZEV);
}

// Reading the controls has to come first. The check trims the texts and fills m_dCena and
// m_nDatum, which UlozOpravu relies on, so storing without this call would use values from an
// earlier state.
bool CPageOpravy::ZkontrolujUdaje() {
    UpdateData(true);
    return Proved(opravy::ZkontrolujUdaje(*this));
}

bool CPageOpravy::UlozOpravu() {
    return Proved(SCekanim([this] { return opravy::UlozOpravu(wxGetApp().m_pDB, *this); }));
}

// A failed check or store ends the handler with the page as Proved left it. Emptying after a store
// also forgets the asset key, so the next correction begins with a load.
void CPageOpravy::OnOpravit() {
    if (!ZkontrolujUdaje()) return;
    if (!UlozOpravu()) return;
    VymazatFormular();
}

void CPageOpravy::OnVymazat() {
    const wxString otazka = wxString::FromUTF8(
        "Pozor, tato akce je nevratná! Skutečně si přejete vymazat uvedený majetek? \nVeškeré informace o "
        "něm bydou odstraněny.");
    // Deletion cannot be undone, so an answer other than Yes returns with nothing touched.
    if (QVMessageBox(nullptr, otazka, QVMB_QUESTION, QVMB_YESNO) != QVMB_IDYES) return;
    // The delete goes by the key of the loaded asset, not by the text in the inventory number
    // field, which the user may have changed since the load.
    if (!Proved(SCekanim([this] { return opravy::VymazatMajetek(wxGetApp().m_pDB, *this); }))) return;
    VymazatFormular();
}

// opravy:: is used instead of novy:: because the loaded values must follow as well: if the renamed
// group is also the loaded one, "Původni" would otherwise bring back the old name.
void CPageOpravy::OnZmenaSkupiny() {
    SpustCiselnik<CDlgZmenaSkupiny>([this](CDlgZmenaSkupiny& dlg) {
        return opravy::ZmenaSkupiny(*this, dlg.m_nId, dlg.m_strNazev, dlg.m_strPopis);
    });
}

// The room is treated like the group: with loaded room 7 and current room 9, a change of room 7
// updates the loaded texts but reports no change of the shown fields, so the controls are not
// rewritten.
void CPageOpravy::OnZmenaMistnosti() {
    SpustCiselnik<CDlgZmenaMistnosti>([this](CDlgZmenaMistnosti& dlg) {
        return opravy::ZmenaMistnosti(*this, dlg.m_nId, dlg.m_strNazev, dlg.m_strPopis);
    });
}

void CPageOpravy::OnZmenaZamestnance() {
    SpustCiselnik<CDlgZmenaZamestnance>([this](CDlgZmenaZamestnance& dlg) {
        return opravy::ZmenaZamestnance(*this, dlg.m_nId, dlg.m_strKod, dlg.m_strJmeno, dlg.m_strPrijmeni);
    });
}

// Removal goes through the functions of the new-asset page, which work on the NovyMajetek part
// this page inherits.
void CPageOpravy::OnOdstraneniSkupiny() {
    SpustCiselnik<CDlgOdstraneniSkupiny>(
        [this](CDlgOdstraneniSkupiny& dlg) { return novy::OdstraneniSkupiny(*this, dlg.m_nId); });
}

void CPageOpravy::OnOdstraneniMistnosti() {
    SpustCiselnik<CDlgOdstraneniMistnosti>(
        [this](CDlgOdstraneniMistnosti& dlg) { return novy::OdstraneniMistnosti(*this, dlg.m_nId); });
}

void CPageOpravy::OnOdstraneniZamestnance() {
    SpustCiselnik<CDlgOdstraneniZamestnance>(
        [this](CDlgOdstraneniZamestnance& dlg) { return novy::OdstraneniZamestnance(*this, dlg.m_nId); });
}

void CPageOpravy::OnOdpovednostMistnosti() {
    SpustCiselnik<CDlgOdpovednostMistnosti>([this](CDlgOdpovednostMistnosti& dlg) {
        return opravy::OdpovednostMistnosti(*this, dlg.m_nIdMistnosti, dlg.m_nIdZamestnance,
                                            dlg.m_strKodZamestnance, dlg.m_strJmenoZamestnance);
    });
}

// Of the first employee the key alone is passed, but of the second the key, code and name, as
// those are the texts the form may have to show.
void CPageOpravy::OnNahradaOdpovednosti() {
    SpustCiselnik<CDlgNahradaOdpovednosti>([this](CDlgNahradaOdpovednosti& dlg) {
        return opravy::NahradaOdpovednosti(*this, dlg.m_nIdPrvniho, dlg.m_nIdDruheho, dlg.m_strKodDruheho,
                                           dlg.m_strJmenoDruheho);
    });
}

// After a move of the given kind the values are read again from the asset's row. A missing row or
// a database error yields false, so the controls keep what was typed.
void CPageOpravy::OnMajetekPresunut(MajetekPresunutEvent& event) {
    // The members go to the controls as they are: what was typed since the last read gives way.
    bool bZmena = false;
    {
        CWaitCursor wait;
        bZmena = opravy::MajetekPresunut(wxGetApp().m_pDB, *this, event.m_nDruh);
    }
    if (bZmena) UpdateData(false);
    event.m_lVysledek = 0;
}
