/*
 * Asks for an inventory number and turns it into an asset's key through the database. OK leads to
 * OnOK, which closes the dialog only when NajdiMajetek succeeds; an error is shown and the user
 * can correct the number. Storno closes it without a look-up.
 */
#include "records/DlgHledaniMajetku.h"

#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "core/Chyba.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/WaitCursor.h"
#include "records/Prohlizeni.h"

CDlgHledaniMajetku::CDlgHledaniMajetku(wxWindow* parent)
    : CDialog(parent, IDD, wxString::FromUTF8("Zadejte číslo hledaného majetku"), HELP_ZADAVANI) {
    auto* hlavni = new wxBoxSizer(wxVERTICAL);
    auto* radek = new wxBoxSizer(wxHORIZONTAL);
    radek->Add(Ikona(this, kIkona), 0, wxALL, 5);
    auto* pole = new wxBoxSizer(wxVERTICAL);
    pole->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("&Zobrazit majetek s inventárním číslem")),
              0, wxBOTTOM, 4);
    m_pInvc = new CQVEdit(this, IDC_INVC, wxEmptyString, wxDefaultPosition, wxSize(240, -1));
    m_pInvc->SetMaxLength(32);
    pole->Add(m_pInvc, 0, wxEXPAND);
    radek->Add(pole, 1, wxALL, 5);
    hlavni->Add(radek, 0, wxALL | wxEXPAND, 3);

    RadekOKStorno(this, hlavni);
    SetSizerAndFit(hlavni);
    Centre();

    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, IDOK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndDialog(IDCANCEL); }, IDCANCEL);
    EnterStiskneOK(m_pInvc);
    m_pInvc->SetFocus();
}

bool CDlgHledaniMajetku::NajdiMajetek() {
    // Reset before the look-up, so that a failed attempt cannot leave the key found by an earlier
    // one.
    m_nId = -1;
    m_strInvc = m_pInvc->GetValue();
    const VysledekAkce v = SCekanim([this] { return prohlizeni::NajdiMajetek(wxGetApp().m_pDB, m_strInvc); });
    if (!v.Ok()) {
        CChyba::Zobraz(v.nChyba);
        m_pInvc->SetFocus();
        return false;
    }
    m_nId = v.nId;
    return true;
}

// The dialog ends with IDOK only after m_nId was filled, so a caller that gets IDOK can read the
// key.
void CDlgHledaniMajetku::OnOK() {
    if (NajdiMajetek()) EndDialog(IDOK);
}
