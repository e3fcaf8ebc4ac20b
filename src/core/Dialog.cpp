#include "core/Dialog.h"

#include <wx/artprov.h>
#include <wx/statbmp.h>

#include "platform/controls/ShadeButton.h"
#include "platform/help/Help.h"

namespace {

// The dialogs' own icons: code lists, settings, the identity check and the rest.
wxArtID IkonaDialogu(unsigned nIkona) {
    switch (nIkona) {
        case 136:  // groups
            return wxART_FOLDER;
        case 137:  // rooms
            return wxART_GO_HOME;
        case 138:  // employees
            return wxART_HELP_BOOK;
        case 160:  // settings
            return wxART_EXECUTABLE_FILE;
        case 162:  // identity check
        case 173:
            return wxART_WARNING;
    }
    const wxArtID art = ShadeButtonArtId(nIkona);
    return art.empty() ? wxART_INFORMATION : art;
}

}  // namespace

CDialog::CDialog(wxWindow* parent, int nIdd, const wxString& strTitulek, int nHelpContext)
    : wxDialog(parent, nIdd, strTitulek, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE),
      m_nIdd(nIdd) {
    if (nHelpContext > 0) BindHelpContext(this, nHelpContext);
}

void CDialog::EndDialog(int nVysledek) {
    if (IsModal()) {
        EndModal(nVysledek);
    } else {
        SetReturnCode(nVysledek);
        Hide();
    }
}

CxShadeButton* CDialog::ShadeButton(wxWindow* parent, int id, const wxString& strText, unsigned nIkona) {
    auto* b = new CxShadeButton(parent, id, strText);
    b->SetIcon(nIkona, CxShadeButton::kIconVlevo, 0, 0);
    b->SetShade(0, 0, 10, 0, 0);
    return b;
}

wxStaticBitmap* CDialog::Ikona(wxWindow* parent, unsigned nIkona) {
    return new wxStaticBitmap(parent, IDC_IKONA, wxArtProvider::GetBitmap(IkonaDialogu(nIkona), wxART_MESSAGE_BOX));
}
