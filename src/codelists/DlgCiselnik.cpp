/*
 * Gives the code-list dialogs their common parts: reporting the result of an action and deciding
 * whether the dialog is done, picking a row from one of three lists, and the layout. Fields are
 * added in pairs to the grid from MrizkaPoli, and Rozvrhni then sets that content beside the icon
 * and above the buttons.
 */
#include "codelists/DlgCiselnik.h"

#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "codelists/DlgVyberMistnosti.h"
#include "codelists/DlgVyberSkupiny.h"
#include "codelists/DlgVyberZamestnance.h"
#include "codelists/PoleCiselniku.h"
#include "codelists/Rodiny.h"
#include "core/Chyba.h"
#include "core/Stavarn2App.h"
#include "platform/controls/QVEdit.h"

CDlgCiselnik::CDlgCiselnik(wxWindow* pParent, int nIdd, const wxString& strTitulek, const InfoRodiny& info)
    : CDialog(pParent, nIdd, strTitulek, info.nHelp), m_info(info) {
    Bind(QVEVT_EDIT_ENTER, &CDlgCiselnik::OnEditEnterEvent, this);
    // "Storno" and Esc, also when a test shows the dialog modelessly.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndDialog(IDCANCEL); }, IDCANCEL);
}

Database* CDlgCiselnik::Databaze() {
    return wxGetApp().m_pDB;
}

// The message comes first, then the focus returns to the field with its text selected, so typing
// replaces the refused entry. Without a field only the message is shown.
void CDlgCiselnik::UkazChybu(uint32_t nKod, wxWindow* pPole) {
    CChyba::Zobraz(nKod);
    if (!pPole) return;
    pPole->SetFocus();
    if (auto* edit = dynamic_cast<wxTextCtrl*>(pPole)) edit->SelectAll();
}

bool CDlgCiselnik::Platne(const VysledekAkce& kontrola, wxWindow* pPole) {
    if (kontrola.Ok()) return true;
    UkazChybu(kontrola.nChyba, pPole);
    return false;
}

// True means the dialog is done, not that the action succeeded: after a database error nId is -1.
// False leaves nId alone and the user at the field.
bool CDlgCiselnik::Vyhodnot(const VysledekAkce& vysledek, int32_t& nId, wxWindow* pPole) {
    if (vysledek.Ok()) {
        nId = vysledek.nId;
        return true;
    }
    if (vysledek.bKonec) {
        nId = -1;
        UkazChybu(vysledek.nChyba);
        return true;
    }
    UkazChybu(vysledek.nChyba, pPole);
    return false;
}

namespace {

template <class Dialog>
bool Vyber(const InfoRodiny& info, wxString Dialog::*pVysledek, wxString& strVybrany) {
    Dialog dlg(nullptr);
    // The query must be set before ShowModal. On cancel strVybrany keeps its value.
    dlg.m_strSql = DotazSeznamu(info);
    if (dlg.ShowModal() != IDOK) return false;
    strVybrany = dlg.*pVysledek;
    return true;
}

}  // namespace

// The list is recognised by the address of its info, so a copy of the structure matches nothing
// and gives false, just like a cancel.
bool NalistovatCiselnik(const InfoRodiny& info, wxString& strVybrany) {
    if (&info == &kSkupiny.info) return Vyber(info, &CDlgVyberSkupiny::m_strNazev, strVybrany);
    if (&info == &kMistnosti.info) return Vyber(info, &CDlgVyberMistnosti::m_strNazev, strVybrany);
    if (&info == &kZamestnanci.info) return Vyber(info, &CDlgVyberZamestnance::m_strKod, strVybrany);
    return false;
}

wxSizer* MrizkaPoli() {
    auto* mrizka = new wxFlexGridSizer(2, 5, 8);
    mrizka->AddGrowableCol(1);
    return mrizka;
}

CQVEdit* PridejPole(wxWindow* pRodic, wxSizer* pMrizka, int id, const wxString& strPopisek,
                    unsigned long nLimit, int nSirka, long nStyl) {
    pMrizka->Add(new wxStaticText(pRodic, wxID_ANY, strPopisek), 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
    const int nVyska = (nStyl & wxTE_MULTILINE) ? 60 : -1;
    auto* edit = new CQVEdit(pRodic, id, wxString(), wxDefaultPosition, wxSize(nSirka, nVyska), nStyl);
    // A limit of 0 leaves the length unrestricted.
    if (nLimit) edit->SetMaxLength(nLimit);
    pMrizka->Add(edit, 0, wxEXPAND);
    return edit;
}

void CDlgCiselnik::Rozvrhni(wxSizer* pObsah, std::initializer_list<wxWindow*> tlacitka) {
    auto* radek = new wxBoxSizer(wxHORIZONTAL);
    for (wxWindow* t : tlacitka) radek->Add(t, 0, wxLEFT | wxRIGHT, 5);

    auto* pravy = new wxBoxSizer(wxVERTICAL);
    pravy->Add(pObsah, 1, wxEXPAND);
    pravy->Add(radek, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, 15);

    auto* hlavni = new wxBoxSizer(wxHORIZONTAL);
    hlavni->Add(Ikona(this, m_info.nIkona), 0, wxALIGN_TOP | wxALL, 10);
    hlavni->Add(pravy, 1, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 10);
    // Comes last because the fit measures what the sizers already hold.
    SetSizerAndFit(hlavni);
}

void CDlgCiselnik::OnEditEnterEvent(EditEnterEvent& event) {
    CQVEdit* edit = event.GetEdit();
    // A nonzero answer from OnEditEnter means Enter was dealt with there; zero makes it act as OK.
    if (!edit || OnEditEnter(edit) == 0) OnOK();
    event.SetResult(1);
}
