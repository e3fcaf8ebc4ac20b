/*
 * Gives a dialog its affirmative and escape ids, optional help, one way to end and an icon
 * picture.
 */
#include "core/Dialog.h"

#include <wx/artprov.h>
#include <wx/statbmp.h>

#include "platform/controls/ShadeButton.h"
#include "platform/help/Help.h"

CDialog::CDialog(wxWindow* parent, int nIdd, const wxString& strTitulek, int nHelpContext)
    : wxDialog(parent, nIdd, strTitulek, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE) {
    SetAffirmativeId(IDOK);
    SetEscapeId(IDCANCEL);
    if (nHelpContext > 0) BindHelpContext(this, nHelpContext);
}

// EndModal needs a running modal loop. A dialog shown without one keeps the result as its return
// code and is only hidden, so the result can still be read.
void CDialog::EndDialog(int nVysledek) {
    if (IsModal()) {
        EndModal(nVysledek);
    } else {
        SetReturnCode(nVysledek);
        Hide();
    }
}

// An icon number that yields no art id shows the stock information picture.
wxStaticBitmap* CDialog::Ikona(wxWindow* parent, unsigned nIkona) {
    const wxArtID art = ShadeButtonArtId(nIkona);
    return new wxStaticBitmap(
        parent, IDC_IKONA,
        wxArtProvider::GetBitmap(art.empty() ? wxART_INFORMATION : art, wxART_MESSAGE_BOX));
}
