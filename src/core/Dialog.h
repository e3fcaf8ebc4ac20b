#pragma once

#include <wx/dialog.h>

#include "platform/controls/DialogIds.h"

class wxStaticBitmap;

// What every modal dialog of the program shares: its icon, F1 on its help context, and an end that works
// whether it runs modally or is shown by a test. Its buttons come from NovyShadeButton; OK and Storno
// carry IDOK and IDCANCEL, which are the dialog's affirmative and escape ids, so that Esc and the close
// button press Storno. A dialog ends with IDOK when it did its work: callers test for IDOK.
class CDialog : public wxDialog {
public:
    // The picture control that shows a dialog's icon.
    static constexpr int IDC_IKONA = 1057;

    CDialog(wxWindow* parent, int nIdd, const wxString& strTitulek, int nHelpContext);

    // Ends the dialog with a result (IDOK, IDCANCEL).
    void EndDialog(int nVysledek);

protected:
    // The dialog's own icon in control 1057.
    wxStaticBitmap* Ikona(wxWindow* parent, unsigned nIkona);
};
