/*
 * Builds the form for a new asset and turns button clicks, menu commands and field events into
 * calls of novy:: functions on the page's own value members. UpdateData(true) brings the typed
 * text into those members and UpdateData(false) writes them back, so the handlers pair the two
 * around a change. OK runs the check, the store and the emptying in that order, and a failure ends
 * the chain. The form also starts empty at construction and on activation, and is emptied on
 * deactivation and by Storno.
 */
#include "records/PageNovy.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include <utility>

#include "core/Chyba.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/ShadeButton.h"
#include "platform/controls/WaitCursor.h"

namespace {

using F = CFormularMajetku;

}  // namespace

CPageNovy::CPageNovy(wxWindow* parent) : CPageFormulare(parent, wxString::FromUTF8("Nový majetek"), *this) {
    // The buttons of each look-up field follow it in the tab order.
    auto tlacitka = [this](int nIdPole, wxWindow* rodic, wxBoxSizer* radek) {
        // Pairs a code list with the member that will hold its new-entry button. A field whose id
        // matches no row gets no buttons from here.
        const std::pair<const novy::CiselnikFormulare*, CxShadeButton**> nove[] = {
            {&novy::kSkupina, &m_pNovaSkupina},
            {&novy::kMistnost, &m_pNovaMistnost},
            {&novy::kZamestnanec, &m_pNovyZamestnanec}};
        for (auto [c, pNovy] : nove) {
            if (c->nIdPole != nIdPole) continue;
            // The shared buttons are created before the new-entry one, because tab order follows
            // the order of creation.
            TlacitkaCiselniku(*c, rodic, radek);
            *pNovy = TlacitkoNovy(*c, rodic);
            radek->Add(*pNovy, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
        }
    };

    // Must come before the layout below, which places the form's two sizers.
    VytvorFormular(false, tlacitka);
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

    // The handler is captured by value: the bound closure outlives this constructor, the helper
    // does not.
    auto tlacitko = [this](int id, void (CPageNovy::*handler)()) {
        Bind(
            wxEVT_BUTTON, [this, handler](wxCommandEvent&) { (this->*handler)(); }, id);
    };
    auto prikaz = [this](int id, void (CPageNovy::*handler)()) {
        Bind(
            wxEVT_MENU, [this, handler](wxCommandEvent&) { (this->*handler)(); }, id);
    };
    tlacitko(IDC_OK, &CPageNovy::OnButtonOK);
    tlacitko(IDC_STORNO, &CPageNovy::VymazatFormular);
    // kNovy belongs with the new-entry buttons created above.
    PripojCiselniky(kNacist | kNalistovat | kNovy | kZmena | kOdstraneni);
    prikaz(ID_HISTORIE_ZAZNAMU, &CPageNovy::OnHistorieZaznamu);
    prikaz(ID_HISTORIE_POLE, &CPageNovy::OnHistoriePole);
    Bind(QVEVT_EDIT_HISTORY, &CPageNovy::OnEditHistory, this);

    novy::Vymazat(*this, wxDateTime::Now());
    UpdateData(false);
    FocusPrvniPole();
}

bool CPageNovy::OnSetActive() {
    // If the base class refuses, the fields and the default button stay as they were.
    if (!CPage::OnSetActive()) return false;
    m_pOK->SetDefault();
    VymazatFormular();
    return true;
}

bool CPageNovy::OnKillActive() {
    VymazatFormular();
    return CPage::OnKillActive();
}

void CPageNovy::FocusPrvniPole() {
    m_formular.m_pInvc->SetFocus();
}

// Built anew on each call, so a changed m_nOdpovedny counts at once; the offer is on only while it
// is 0.
novy::PravidlaFormulare CPageNovy::Pravidla() const {
    return {.nPotvrdit = IDC_OK, .bNabidnout = wxGetApp().m_nastaveni.m_nOdpovedny == 0};
}

void CPageNovy::VymazatFormular() {
    novy::Vymazat(*this, wxDateTime::Now());
    UpdateData(false);
    Fokus(F::IDC_INVC);
}

bool CPageNovy::ZkontrolujUdaje() {
    UpdateData(true);
    return Proved(novy::ZkontrolujUdaje(*this));
}

bool CPageNovy::UlozMajetek() {
    // Proved gets the result after SCekanim has returned, so it runs outside the wrapped call.
    return Proved(
        SCekanim([this] { return novy::UlozMajetek(wxGetApp().m_pDB, *this, wxGetApp().m_historie); }));
}

void CPageNovy::OnButtonOK() {
    if (!ZkontrolujUdaje()) return;
    if (!UlozMajetek()) return;
    VymazatFormular();
}

void CPageNovy::OnHistorieZaznamu() {
    {
        CWaitCursor wait;
        // The controls are not read first, so text typed since the last read is replaced by the
        // members below.
        novy::VlozHistoriiZaznamu(*this, wxGetApp().m_historie);
    }
    Fokus(F::IDC_INVC);
    UpdateData(false);
}

void CPageNovy::OnHistoriePole() {
    wxWindow* fokus = wxWindow::FindFocus();
    // Comparing the pointers, not just the ids, rejects a focused window elsewhere that happens to
    // share a field's id.
    if (!fokus || m_formular.Pole(fokus->GetId()) != fokus) return;
    const int nSlot = novy::SlotPole(fokus->GetId());
    if (nSlot) VlozHistoriiPole(nSlot);
}

void CPageNovy::VlozHistoriiPole(int nSlot) {
    // Without this read, the write-back below would put old member values over text just typed in
    // the other fields.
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
    // Slots up to 6 stand alone: slot 6 gets its text through the event, while slot 7 goes on to
    // VlozHistoriiPole, which refreshes the whole form.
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
