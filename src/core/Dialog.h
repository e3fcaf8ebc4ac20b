#pragma once

#include <wx/dialog.h>

class wxStaticBitmap;

// What every modal dialog of the program shares: its icon, F1 on its help context, and an end that works
// whether it runs modally or is shown by a test. Its buttons come from NovyShadeButton.
class CDialog : public wxDialog {
public:
    // The picture control that shows a dialog's icon.
    static constexpr int IDC_IKONA = 1057;

    CDialog(wxWindow* parent, int nIdd, const wxString& strTitulek, int nHelpContext);

    // Ends the dialog with a result (wxID_OK, wxID_CANCEL).
    void EndDialog(int nVysledek);

protected:
    // The dialog's own icon in control 1057.
    wxStaticBitmap* Ikona(wxWindow* parent, unsigned nIkona);
};
