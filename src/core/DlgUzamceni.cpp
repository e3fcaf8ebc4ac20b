/*
 * Turns the identity check into the program lock, where Storno must be confirmed and a refusal
 * puts the focus back on the password.
 */
#include "core/DlgUzamceni.h"

#include "platform/controls/QVEdit.h"
#include "platform/controls/QVMessageBox.h"

CDlgUzamceni::CDlgUzamceni(wxWindow* parent) : CDlgKontrolaIdentity(parent, IDD, 173) {}

void CDlgUzamceni::OnCancel() {
    if (QVMessageBox(nullptr, wxString::FromUTF8("Skutečně si přejete ukončit program?"), QVMB_QUESTION,
                     QVMB_YESNO) != QVMB_IDYES) {
        m_pHeslo->SetFocus();
        return;
    }
    EndDialog(IDCANCEL);
}
