/*
 * Lets the user choose between adding, correcting and removing an item of one family, such as its
 * texts and loader in RodinaSpravce define it. The dialog changes no data itself: it leaves the
 * choice in m_nVolba and the key in m_nKlic and ends with IDOK. Choice 0 is adding, 1 correcting
 * and 2 removing, and the same numbers index the radio buttons. The lists are filled once at the
 * start, and OnVolba then keeps at most the list of the current choice enabled.
 */
#include "labels/DlgSpravce.h"

#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cstdint>

#include "platform/controls/ShadeButton.h"
#include "platform/controls/WaitCursor.h"

namespace {

wxString U(const char* s) {
    return wxString::FromUTF8(s);
}

// Reverses the packing done in Napln: the client data is no pointer to an object but the key
// itself, so key 7 is stored as the pointer value 7. Nothing is to be freed.
int32_t Klic(const wxChoice* seznam, int i) {
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(seznam->GetClientData(i)));
}

}  // namespace

CDlgSpravce::CDlgSpravce(wxWindow* parent, const RodinaSpravce& rodina)
    : CDlgStitky(parent, rodina.nIdd, U(rodina.szTitulek), rodina.nHelp), m_rodina(rodina) {
    auto* hlavni = new wxBoxSizer(wxVERTICAL);
    auto* nadpis = new wxStaticText(this, wxID_ANY, U(rodina.szTitulek));
    nadpis->SetFont(nadpis->GetFont().Bold().Larger());
    hlavni->Add(nadpis, 0, wxALL, 10);
    hlavni->Add(new wxStaticText(this, wxID_ANY, U("Zvolte jednu z nabízených možností a stiskněte OK.")), 0,
                wxLEFT | wxRIGHT | wxBOTTOM, 10);

    auto* mrizka = new wxFlexGridSizer(2, 6, 12);
    mrizka->AddGrowableCol(1);
    const int ids[3] = {IDC_PRIDAT, IDC_OPRAVIT, IDC_ODEBRAT};
    for (int i = 0; i < 3; ++i) {
        m_pVolby[i] = new wxRadioButton(this, ids[i], U(rodina.szVolby[i]), wxDefaultPosition, wxDefaultSize,
                                        i == 0 ? wxRB_GROUP : 0);
        mrizka->Add(m_pVolby[i], 0, wxALIGN_CENTER_VERTICAL);
        // Adding has no list; the empty spacer takes its cell in the second column, so the next
        // radio button starts a new row.
        if (i == 0) {
            mrizka->AddSpacer(0);
            continue;
        }
        auto* seznam = new wxChoice(this, i == 1 ? IDC_SEZNAM_OPRAVIT : IDC_SEZNAM_ODEBRAT, wxDefaultPosition,
                                    wxSize(220, -1));
        (i == 1 ? m_pOpravit : m_pOdebrat) = seznam;
        mrizka->Add(seznam, 1, wxEXPAND);
    }
    hlavni->Add(mrizka, 0, wxEXPAND | wxLEFT | wxRIGHT, 20);

    auto* tlacitka = new wxBoxSizer(wxHORIZONTAL);
    tlacitka->Add(NovyShadeButton(this, IDOK, "OK", CxShadeButton::kIconPotvrdit), 0, wxALL, 5);
    tlacitka->Add(NovyShadeButton(this, IDCANCEL, "Storno", CxShadeButton::kIconStorno), 0, wxALL, 5);
    hlavni->Add(tlacitka, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 10);
    SetSizerAndFit(hlavni);
    Centre();

    for (int i = 0; i < 3; ++i)
        Bind(
            wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) { OnVolba(i); }, ids[i]);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, IDOK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndDialog(IDCANCEL); }, IDCANCEL);
}

// SetValue on a radio button sends no event, so OnVolba does not run here and m_nVolba is set by
// hand to match.
bool CDlgSpravce::OnInitDialog() {
    m_nVolba = 0;
    m_pVolby[0]->SetValue(true);
    if (!Napln()) return false;
    m_pVolby[0]->SetFocus();
    return true;
}

// Both lists get the same rows in the same order. They are emptied before the result is examined,
// so after a failed load no old rows remain.
bool CDlgSpravce::Napln() {
    std::vector<NazevStitku> seznam;
    const VysledekAkce v = SCekanim([&] { return m_rodina.nactiZive(m_pDb, seznam); });
    m_pOpravit->Clear();
    m_pOdebrat->Clear();
    if (!v.Ok()) {
        ZobrazChybu(v);
        return false;
    }
    for (const NazevStitku& r : seznam) {
        void* data = reinterpret_cast<void*>(static_cast<intptr_t>(r.nKlic));
        m_pOpravit->Append(r.strNazev, data);
        m_pOdebrat->Append(r.strNazev, data);
    }
    // With no rows, correcting and removing are disabled and adding is the one choice left.
    m_bZive = !seznam.empty();
    m_pOpravit->Disable();
    m_pOdebrat->Disable();
    m_pVolby[1]->Enable(m_bZive);
    m_pVolby[2]->Enable(m_bZive);
    return true;
}

// Clears and disables every list except the chosen one, so no selection survives in a list that
// was left. Going from 1 to 2 empties the selection of m_pOpravit, then enables m_pOdebrat and
// moves the focus there; for 0 both are closed.
void CDlgSpravce::OnVolba(int nVolba) {
    m_nVolba = nVolba;
    wxChoice* zvoleny = nVolba == 1 ? m_pOpravit : nVolba == 2 ? m_pOdebrat : nullptr;
    for (wxChoice* seznam : {m_pOpravit, m_pOdebrat}) {
        if (seznam == zvoleny && m_bZive) continue;
        seznam->SetSelection(wxNOT_FOUND);
        seznam->Disable();
    }
    if (zvoleny && m_bZive) {
        zvoleny->Enable();
        zvoleny->SetFocus();
    }
}

// Adding ends with key -1, the mark of a new item. The other choices need a selected row: without
// one, error 92 is shown and the dialog stays open.
void CDlgSpravce::OnOK() {
    if (m_nVolba == 0) {
        m_nKlic = -1;
        EndDialog(IDOK);
        return;
    }
    wxChoice* seznam = m_nVolba == 1 ? m_pOpravit : m_pOdebrat;
    const int i = seznam->GetSelection();
    if (i == wxNOT_FOUND) {
        ZobrazChybu(Odmitnuto(92));
        if (seznam->IsEnabled()) seznam->SetFocus();
        return;
    }
    m_nKlic = Klic(seznam, i);
    EndDialog(IDOK);
}
