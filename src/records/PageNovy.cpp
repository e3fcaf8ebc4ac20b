/*
 * Runs the page where a new asset is typed and stored: look-ups, list dialogs and new-entry
 * dialogs fill the group, room and employee together with their keys, then OK validates and
 * stores. Handlers that work on typed text first pull the controls into the inherited NovyMajetek
 * members, let a novy:: function or a dialog change them, and push them back. Look-ups, validation
 * and storing end in Proved, which shows the error and moves the focus. Activation, deactivation
 * and Storno empty the form.
 */
#include "records/PageNovy.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "codelists/DlgNahradaOdpovednosti.h"
#include "codelists/DlgNovaMistnost.h"
#include "codelists/DlgNovaSkupina.h"
#include "codelists/DlgNovyZamestnanec.h"
#include "codelists/DlgOdpovednostMistnosti.h"
#include "codelists/DlgOdstraneniMistnosti.h"
#include "codelists/DlgOdstraneniSkupiny.h"
#include "codelists/DlgOdstraneniZamestnance.h"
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
#include "platform/controls/QVEdit.h"
#include "platform/controls/ShadeButton.h"
#include "platform/controls/WaitCursor.h"

namespace {

using F = CFormularMajetku;

}  // namespace

CPageNovy::CPageNovy(wxWindow* parent) : CPage(parent, wxString::FromUTF8("Nový majetek")) {
    // The buttons of each look-up field follow it in the tab order.
    auto tlacitka = [this](int nIdPole, wxWindow* rodic, wxBoxSizer* radek) {
        // The members to fill are picked through pointers, so one creation sequence serves three
        // fields; the default case leaves before the null pointers could be dereferenced.
        wxButton** nacist = nullptr;
        wxButton** nalistovat = nullptr;
        CxShadeButton** novy = nullptr;
        int idNacist = 0, idNalistovat = 0, idNovy = 0;
        const char* textNovy = nullptr;
        unsigned ikona = 0;
        switch (nIdPole) {
            case F::IDC_SKUPINA:
                nacist = &m_pNacistSkupinu, nalistovat = &m_pNalistovatSkupinu, novy = &m_pNovaSkupina;
                idNacist = IDC_NACIST_SKUPINU, idNalistovat = IDC_NALISTOVAT_SKUPINU,
                idNovy = ID_NOVA_SKUPINA;
                textNovy = "  Nová skupina...", ikona = 136;
                break;
            case F::IDC_MISTNOST:
                nacist = &m_pNacistMistnost, nalistovat = &m_pNalistovatMistnost, novy = &m_pNovaMistnost;
                idNacist = IDC_NACIST_MISTNOST, idNalistovat = IDC_NALISTOVAT_MISTNOST,
                idNovy = ID_NOVA_MISTNOST;
                textNovy = "  Nová místnost...", ikona = 137;
                break;
            case F::IDC_KOD_ODPOVEDNEHO:
                nacist = &m_pNacistZamestnance, nalistovat = &m_pNalistovatZamestnance,
                novy = &m_pNovyZamestnanec;
                idNacist = IDC_NACIST_ZAMESTNANCE, idNalistovat = IDC_NALISTOVAT_ZAMESTNANCE,
                idNovy = ID_NOVY_ZAMESTNANEC;
                textNovy = "  Nový zaměst. ...", ikona = 138;
                break;
            default:
                return;
        }
        *nacist = new wxButton(rodic, idNacist, "OK", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        *nalistovat = new wxButton(rodic, idNalistovat, "Nalistovat...");
        *novy = NovyShadeButton(rodic, idNovy, wxString::FromUTF8(textNovy), ikona);
        radek->Add(*nacist, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
        radek->Add(*nalistovat, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
        radek->Add(*novy, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    };

    m_formular.Vytvor(this, *this, false, tlacitka);
    m_pOK = NovyShadeButton(this, IDC_OK, "OK", CxShadeButton::kIconPotvrdit);
    m_pStorno = NovyShadeButton(this, IDC_STORNO, "  Storno", CxShadeButton::kIconStorno);
    // OK and "Storno" stand beside the asset's own data, so that the page fits the main window.
    auto* tlacitkaDole = new wxBoxSizer(wxVERTICAL);
    tlacitkaDole->AddStretchSpacer();
    tlacitkaDole->Add(m_pOK, 0, wxEXPAND | wxBOTTOM, 6);
    tlacitkaDole->Add(m_pStorno, 0, wxEXPAND | wxBOTTOM, 4);
    auto* horni = new wxBoxSizer(wxHORIZONTAL);
    horni->Add(m_formular.m_pSizerMajetek, 1, wxEXPAND | wxRIGHT, 6);
    horni->Add(tlacitkaDole, 0, wxEXPAND);
    auto* celek = new wxBoxSizer(wxVERTICAL);
    celek->Add(horni, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
    celek->Add(m_formular.m_pSizerZarazeni, 0, wxEXPAND | wxALL, 6);
    SetSizerAndFit(celek);
    m_pOK->SetDefault();

    auto tlacitko = [this](int id, void (CPageNovy::*handler)()) {
        Bind(
            wxEVT_BUTTON, [this, handler](wxCommandEvent&) { (this->*handler)(); }, id);
    };
    // Menu choices arrive as a different event type than clicks, so a command that shares its id
    // with a button needs this second binding.
    auto prikaz = [this](int id, void (CPageNovy::*handler)()) {
        Bind(
            wxEVT_MENU, [this, handler](wxCommandEvent&) { (this->*handler)(); }, id);
    };
    tlacitko(IDC_NACIST_SKUPINU, &CPageNovy::OnNacistSkupinu);
    tlacitko(IDC_NACIST_MISTNOST, &CPageNovy::OnNacistMistnost);
    tlacitko(IDC_NACIST_ZAMESTNANCE, &CPageNovy::OnNacistZamestnance);
    tlacitko(IDC_NALISTOVAT_SKUPINU, &CPageNovy::OnNalistovatSkupinu);
    tlacitko(IDC_NALISTOVAT_MISTNOST, &CPageNovy::OnNalistovatMistnost);
    tlacitko(IDC_NALISTOVAT_ZAMESTNANCE, &CPageNovy::OnNalistovatZamestnance);
    tlacitko(IDC_OK, &CPageNovy::OnButtonOK);
    tlacitko(IDC_STORNO, &CPageNovy::VymazatFormular);
    // The three new-entry buttons carry the ids of the menu commands, so both reach the same handlers.
    for (auto [id, handler] : {std::pair{ID_NOVA_SKUPINA, &CPageNovy::OnNovaSkupina},
                               std::pair{ID_NOVA_MISTNOST, &CPageNovy::OnNovaMistnost},
                               std::pair{ID_NOVY_ZAMESTNANEC, &CPageNovy::OnNovyZamestnanec}}) {
        tlacitko(id, handler);
        prikaz(id, handler);
    }
    prikaz(ID_ZMENA_SKUPINY, &CPageNovy::OnZmenaSkupiny);
    prikaz(ID_ZMENA_MISTNOSTI, &CPageNovy::OnZmenaMistnosti);
    prikaz(ID_ZMENA_ZAMESTNANCE, &CPageNovy::OnZmenaZamestnance);
    prikaz(ID_ODSTRANENI_SKUPINY, &CPageNovy::OnOdstraneniSkupiny);
    prikaz(ID_ODSTRANENI_MISTNOSTI, &CPageNovy::OnOdstraneniMistnosti);
    prikaz(ID_ODSTRANENI_ZAMESTNANCE, &CPageNovy::OnOdstraneniZamestnance);
    prikaz(ID_ODPOVEDNOST_MISTNOSTI, &CPageNovy::OnOdpovednostMistnosti);
    prikaz(ID_NAHRADA_ODPOVEDNOSTI, &CPageNovy::OnNahradaOdpovednosti);
    prikaz(ID_HISTORIE_ZAZNAMU, &CPageNovy::OnHistorieZaznamu);
    prikaz(ID_HISTORIE_POLE, &CPageNovy::OnHistoriePole);
    Bind(QVEVT_EDIT_ENTER, &CPageNovy::OnEditEnter, this);
    Bind(QVEVT_EDIT_HISTORY, &CPageNovy::OnEditHistory, this);

    novy::Vymazat(*this, wxDateTime::Now());
    UpdateData(false);
    FocusPrvniPole();
}

// Returning to the page starts a new entry, as the form is emptied on each activation. The default
// button is claimed again because the corrections page makes its own button the default.
bool CPageNovy::OnSetActive() {
    if (!CPage::OnSetActive()) return false;
    m_pOK->SetDefault();
    VymazatFormular();
    return true;
}

// Leaving empties the form before the base is asked, so text not stored by then is gone.
bool CPageNovy::OnKillActive() {
    VymazatFormular();
    return CPage::OnKillActive();
}

void CPageNovy::FocusPrvniPole() {
    m_formular.m_pInvc->SetFocus();
}

// Resets the members first and then copies them to the controls; the other way round the old text
// would stay visible. Storno, a stored asset and an action given up come through here too.
void CPageNovy::VymazatFormular() {
    novy::Vymazat(*this, wxDateTime::Now());
    UpdateData(false);
    Fokus(F::IDC_INVC);
}

// Typed text has to reach the members before the look-up reads them. Proved runs after SCekanim
// has returned, so an error box does not appear inside the waiting part.
void CPageNovy::OnNacistSkupinu() {
    UpdateData(true);
    Proved(SCekanim([this] { return novy::NacistSkupinu(wxGetApp().m_pDB, *this); }));
}

void CPageNovy::OnNacistMistnost() {
    UpdateData(true);
    Proved(SCekanim([this] {
        return novy::NacistMistnost(wxGetApp().m_pDB, *this, wxGetApp().m_nastaveni.m_nOdpovedny);
    }));
}

void CPageNovy::OnNacistZamestnance() {
    UpdateData(true);
    Proved(SCekanim([this] { return novy::NacistZamestnance(wxGetApp().m_pDB, *this); }));
}

bool CPageNovy::ZkontrolujUdaje() {
    UpdateData(true);
    return Proved(novy::ZkontrolujUdaje(*this));
}

bool CPageNovy::UlozMajetek() {
    return Proved(
        SCekanim([this] { return novy::UlozMajetek(wxGetApp().m_pDB, *this, wxGetApp().m_historie); }));
}

// Each step runs only after the previous one succeeded. A failed check or store ends here with the
// page as Proved left it; a stored asset clears the form for the next one.
void CPageNovy::OnButtonOK() {
    if (!ZkontrolujUdaje()) return;
    if (!UlozMajetek()) return;
    VymazatFormular();
}

// Enter in a look-up field does the same as the OK button beside it. The event answers 1 once a
// look-up ran, even if that ended with an error, and 0 for the other fields.
void CPageNovy::OnEditEnter(EditEnterEvent& event) {
    CQVEdit* edit = event.GetEdit();
    if (edit && edit == m_formular.m_pSkupina) {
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

// The controls are not read first, so text typed since the last read gives way to the members. The
// inner block ends the wait cursor before the focus moves.
void CPageNovy::OnHistorieZaznamu() {
    {
        CWaitCursor wait;
        novy::VlozHistoriiZaznamu(*this, wxGetApp().m_historie);
    }
    Fokus(F::IDC_INVC);
    UpdateData(false);
}

// Works on the focused field, and only when the form returns that very window for its id; another
// window that happens to carry the same id is passed over. Slot 0 means there is no history to
// insert.
void CPageNovy::OnHistoriePole() {
    wxWindow* fokus = wxWindow::FindFocus();
    if (!fokus || m_formular.Pole(fokus->GetId()) != fokus) return;
    const int nSlot = novy::SlotPole(fokus->GetId());
    if (nSlot) VlozHistoriiPole(nSlot);
}

// Reading the controls first keeps what was typed in the other fields, because the final
// UpdateData(false) writes the form back from the members.
void CPageNovy::VlozHistoriiPole(int nSlot) {
    UpdateData(true);
    {
        CWaitCursor wait;
        novy::VlozHistoriiPole(*this, wxGetApp().m_historie, nSlot);
    }
    UpdateData(false);
}

void CPageNovy::OnEditHistory(EditHistoryEvent& event) {
    CQVEdit* edit = event.GetEdit();
    if (!edit || m_formular.Pole(edit->GetId()) != edit) return;
    const int nSlot = novy::SlotPole(edit->GetId());
    if (nSlot == 0) return;
    CHistorieZaznamu& historie = wxGetApp().m_historie;
    // Slots up to 6 answer with a plain text and leave the members alone: slot 3 goes to Vrat and
    // its text into the event. Slot 7 skips this block, fills the form through VlozHistoriiPole
    // and answers with what the field then holds.
    if (nSlot <= 6) {
        wxString text;
        historie.Vrat(nSlot, text, nullptr);
        event.SetHistory(text);
        return;
    }
    // A group, room or employee brings its partner field and key; the asking field takes the name.
    VlozHistoriiPole(nSlot);
    event.SetHistory(edit->GetValue());
}

// The dialog delivers the name, description and key of an existing row, so no look-up follows and
// the focus can go on to the room. After a cancel the controls keep their text.
void CPageNovy::OnNalistovatSkupinu() {
    UpdateData(true);
    CDlgVyberSkupiny dlg(nullptr);
    dlg.m_strSql = DotazSeznamu(kSkupiny.info);
    if (dlg.ShowModal() != IDOK) return;
    m_strSkupina = dlg.m_strNazev;
    m_strPopisSkupiny = dlg.m_strPopis;
    m_nIdSkupina = dlg.m_nId;
    UpdateData(false);
    Fokus(F::IDC_MISTNOST);
}

void CPageNovy::OnNalistovatMistnost() {
    UpdateData(true);
    CDlgVyberMistnosti dlg(nullptr);
    dlg.m_strSql = DotazSeznamu(kMistnosti.info);
    if (dlg.ShowModal() != IDOK) return;
    m_strMistnost = dlg.m_strNazev;
    // The name must be in the control before the look-up starts, because OnNacistMistnost reads
    // the controls again and would otherwise put the old text back over the picked one.
    UpdateData(false);
    // The look-up brings the description, the key and the responsible employee.
    OnNacistMistnost();
}

void CPageNovy::OnNalistovatZamestnance() {
    UpdateData(true);
    CDlgVyberZamestnance dlg(nullptr);
    dlg.m_strSql = DotazSeznamu(kZamestnanci.info);
    if (dlg.ShowModal() != IDOK) return;
    m_strKodOdpovedneho = dlg.m_strKod;
    // The form has one field for the whole name, so the two parts are joined with a space, first
    // name first. The key must change with them, or it would still point to the employee chosen
    // before.
    m_strJmenoOdpovedneho = dlg.m_strJmeno + " " + dlg.m_strPrijmeni;
    m_nIdLide = dlg.m_nId;
    UpdateData(false);
    Fokus(IDC_OK);
}

void CPageNovy::OnNovaSkupina() {
    UpdateData(true);
    CDlgNovaSkupina dlg(nullptr);
    // A cancelled dialog returns the focus to the field it was meant to fill; the members keep the
    // values just read.
    if (dlg.ShowModal() != IDOK) return Fokus(F::IDC_SKUPINA);
    m_strSkupina = dlg.m_strNazev;
    m_strPopisSkupiny = dlg.m_strPopis;
    m_nIdSkupina = dlg.m_nId;
    UpdateData(false);
    Fokus(F::IDC_MISTNOST);
}

void CPageNovy::OnNovaMistnost() {
    UpdateData(true);
    CDlgNovaMistnost dlg(nullptr);
    if (dlg.ShowModal() != IDOK) return Fokus(F::IDC_MISTNOST);
    // A new room has no responsible employee to offer.
    m_strMistnost = dlg.m_strNazev;
    m_strPopisMistnosti = dlg.m_strPopis;
    m_nIdMisto = dlg.m_nId;
    UpdateData(false);
    Fokus(F::IDC_KOD_ODPOVEDNEHO);
}

void CPageNovy::OnNovyZamestnanec() {
    UpdateData(true);
    CDlgNovyZamestnanec dlg(nullptr);
    if (dlg.ShowModal() != IDOK) return Fokus(F::IDC_KOD_ODPOVEDNEHO);
    m_strKodOdpovedneho = dlg.m_strKod;
    m_strJmenoOdpovedneho = dlg.m_strJmeno + " " + dlg.m_strPrijmeni;
    m_nIdLide = dlg.m_nId;
    UpdateData(false);
    Fokus(IDC_OK);
}

// SpustCiselnik shows the dialog and calls the lambda only after OK. The lambda passes the key of
// the edited row with its new texts and answers whether the form changed; true sends the members
// to the controls.
void CPageNovy::OnZmenaSkupiny() {
    SpustCiselnik<CDlgZmenaSkupiny>([this](CDlgZmenaSkupiny& dlg) {
        return novy::ZmenaSkupiny(*this, dlg.m_nId, dlg.m_strNazev, dlg.m_strPopis);
    });
}

void CPageNovy::OnZmenaMistnosti() {
    SpustCiselnik<CDlgZmenaMistnosti>([this](CDlgZmenaMistnosti& dlg) {
        return novy::ZmenaMistnosti(*this, dlg.m_nId, dlg.m_strNazev, dlg.m_strPopis);
    });
}

void CPageNovy::OnZmenaZamestnance() {
    SpustCiselnik<CDlgZmenaZamestnance>([this](CDlgZmenaZamestnance& dlg) {
        return novy::ZmenaZamestnance(*this, dlg.m_nId, dlg.m_strKod, dlg.m_strJmeno, dlg.m_strPrijmeni);
    });
}

// A removed row has no new texts to hand over, so its key is enough for novy:: to tell whether the
// form is concerned.
void CPageNovy::OnOdstraneniSkupiny() {
    SpustCiselnik<CDlgOdstraneniSkupiny>(
        [this](CDlgOdstraneniSkupiny& dlg) { return novy::OdstraneniSkupiny(*this, dlg.m_nId); });
}

void CPageNovy::OnOdstraneniMistnosti() {
    SpustCiselnik<CDlgOdstraneniMistnosti>(
        [this](CDlgOdstraneniMistnosti& dlg) { return novy::OdstraneniMistnosti(*this, dlg.m_nId); });
}

void CPageNovy::OnOdstraneniZamestnance() {
    SpustCiselnik<CDlgOdstraneniZamestnance>(
        [this](CDlgOdstraneniZamestnance& dlg) { return novy::OdstraneniZamestnance(*this, dlg.m_nId); });
}

void CPageNovy::OnOdpovednostMistnosti() {
    SpustCiselnik<CDlgOdpovednostMistnosti>([this](CDlgOdpovednostMistnosti& dlg) {
        return novy::OdpovednostMistnosti(*this, dlg.m_nIdMistnosti, dlg.m_nIdZamestnance,
                                          dlg.m_strKodZamestnance, dlg.m_strJmenoZamestnance);
    });
}

// The code and name belong to the second employee; of the first, only the key is passed.
void CPageNovy::OnNahradaOdpovednosti() {
    SpustCiselnik<CDlgNahradaOdpovednosti>([this](CDlgNahradaOdpovednosti& dlg) {
        return novy::NahradaOdpovednosti(*this, dlg.m_nIdPrvniho, dlg.m_nIdDruheho, dlg.m_strKodDruheho,
                                         dlg.m_strJmenoDruheho);
    });
}
