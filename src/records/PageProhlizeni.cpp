/*
 * Keeps a recordset open while the page is active and shows its current row in the form. The
 * navigation commands all go through Posunout, which names the move and leaves the rest to
 * prohlizeni::Posunout. The shared state is m_pSet: it is null while the page is inactive and
 * after VymazatAZavrit, so the handlers test it before they use it.
 */
#include "records/PageProhlizeni.h"

#include <wx/sizer.h>

#include "core/Chyba.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "data/SetVeci.h"
#include "platform/controls/DialogIds.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/ShadeButton.h"
#include "platform/controls/WaitCursor.h"
#include "records/DlgHledaniMajetku.h"

using F = CFormularMajetku;

CPageProhlizeni::CPageProhlizeni(wxWindow* parent)
    : CPageFormulare(parent, wxString::FromUTF8("Prohlížení"), *this) {
    // The empty callback means that no buttons are added beside the look-up fields.
    VytvorFormular(true, {});
    m_pJdiNa = NovyShadeButton(this, IDC_JDI_NA, "    Jdi na...", CxShadeButton::kIconPotvrdit);
    auto* tlacitka = new wxBoxSizer(wxVERTICAL);
    tlacitka->AddStretchSpacer();
    tlacitka->Add(m_pJdiNa, 0, wxEXPAND | wxBOTTOM, 4);
    auto* horni = new wxBoxSizer(wxHORIZONTAL);
    horni->Add(m_formular.m_pSizerMajetek, 1, wxEXPAND | wxRIGHT, 6);
    horni->Add(tlacitka, 0, wxEXPAND);
    auto* celek = new wxBoxSizer(wxVERTICAL);
    celek->Add(horni, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
    celek->Add(m_formular.m_pSizerZarazeni, 0, wxEXPAND | wxALL, 6);
    SetSizerAndFit(celek);
    m_pJdiNa->SetDefault();

    auto prikaz = [this](int id, void (CPageProhlizeni::*handler)()) {
        Bind(
            wxEVT_MENU, [this, handler](wxCommandEvent&) { (this->*handler)(); }, id);
    };
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnJdiNa(); }, IDC_JDI_NA);
    prikaz(ID_NAV_ZACATEK, &CPageProhlizeni::OnZacatek);
    prikaz(ID_NAV_KONEC, &CPageProhlizeni::OnKonec);
    prikaz(ID_NAV_DALSI, &CPageProhlizeni::OnDalsi);
    prikaz(ID_NAV_PREDCHOZI, &CPageProhlizeni::OnPredchozi);
    prikaz(ID_NAV_STRANKA_VPRED, &CPageProhlizeni::OnStrankaVpred);
    prikaz(ID_NAV_STRANKA_VZAD, &CPageProhlizeni::OnStrankaVzad);
    PripojCiselniky(kZmena | kPresun);
}

// Defined here because the header only forward-declares CSetVeci, and unique_ptr needs the
// complete type to delete it.
CPageProhlizeni::~CPageProhlizeni() = default;

bool CPageProhlizeni::OnSetActive() {
    SCekanim([this] {
        // The old recordset is dropped before the new one is opened, and a failed opening leaves
        // the page empty.
        VymazatAZavrit();
        m_pSet = prohlizeni::Otevrit(wxGetApp().m_pDB);
    });
    if (!m_pSet) {
        CChyba::Zobraz(38);
        return false;
    }
    m_pJdiNa->SetDefault();
    // An empty register is no error: the page is shown blank, and ZobrazZaznam is skipped as there
    // is no row to show.
    if (m_pSet->IsEmpty()) return CPage::OnSetActive();
    ZobrazZaznam();
    // The base class is asked last here, so that a failed read can still refuse the activation.
    return CPage::OnSetActive();
}

bool CPageProhlizeni::OnKillActive() {
    m_pSet.reset();
    return CPage::OnKillActive();
}

void CPageProhlizeni::FocusPrvniPole() {
    m_formular.m_pInvc->SetFocus();
}

void CPageProhlizeni::ZobrazZaznam() {
    if (!m_pSet) return;
    Proved(SCekanim([this] { return prohlizeni::ZobrazZaznam(wxGetApp().m_pDB, *m_pSet, *this); }));
}

void CPageProhlizeni::VymazatAZavrit() {
    prohlizeni::Vymazat(*this);
    Fokus(F::IDC_INVC);
    UpdateData(false);
    m_pSet.reset();
}

void CPageProhlizeni::Posunout(prohlizeni::Posun posun) {
    // Without an open recordset a move is ignored without a message.
    if (!m_pSet) return;
    Proved(SCekanim([this, posun] { return prohlizeni::Posunout(wxGetApp().m_pDB, *m_pSet, posun, *this); }));
}

void CPageProhlizeni::OnZacatek() {
    Posunout(prohlizeni::Posun::Zacatek);
}

void CPageProhlizeni::OnKonec() {
    Posunout(prohlizeni::Posun::Konec);
}

void CPageProhlizeni::OnDalsi() {
    Posunout(prohlizeni::Posun::Dalsi);
}

void CPageProhlizeni::OnPredchozi() {
    Posunout(prohlizeni::Posun::Predchozi);
}

void CPageProhlizeni::OnStrankaVpred() {
    Posunout(prohlizeni::Posun::StrankaVpred);
}

void CPageProhlizeni::OnStrankaVzad() {
    Posunout(prohlizeni::Posun::StrankaVzad);
}

void CPageProhlizeni::SelhaniTestu(uint32_t nChyba) {
    // The page is emptied at once and only the message waits. The closure copies nChyba, since it
    // runs after this function has returned.
    VymazatAZavrit();
    // Not from inside the update: the box's modal loop would run the update events, and so this test,
    // again. With the recordset gone the next tests answer false without a box.
    CallAfter([nChyba] { CChyba::Zobraz(nChyba); });
}

bool CPageProhlizeni::ExistujePredchozi() {
    uint32_t nChyba = 0;
    // The answer is stored before SelhaniTestu can drop the recordset. An nChyba still at 0
    // afterwards means that the test itself worked, whichever answer it gave.
    const bool b = prohlizeni::ExistujePredchozi(m_pSet.get(), nChyba);
    if (nChyba) SelhaniTestu(nChyba);
    return b;
}

bool CPageProhlizeni::ExistujeDalsi() {
    uint32_t nChyba = 0;
    const bool b = prohlizeni::ExistujeDalsi(m_pSet.get(), nChyba);
    if (nChyba) SelhaniTestu(nChyba);
    return b;
}

void CPageProhlizeni::OnJdiNa() {
    if (!m_pSet) return;
    CDlgHledaniMajetku dlg(nullptr);
    if (dlg.ShowModal() != IDOK) return;
    const int32_t nId = dlg.m_nId;
    // JdiNa is given the owning pointer itself, where the other calls get the recordset it points
    // to.
    Proved(SCekanim([this, nId] { return prohlizeni::JdiNa(wxGetApp().m_pDB, m_pSet, nId, *this); }));
}
