#pragma once

#include <wx/dialog.h>

class CxShadeButton;
class wxStaticBitmap;

// What every modal dialog of the program shares: its icon, its shaded buttons, F1 on its help context,
// and an end that works whether it runs modally or is shown by a test.
class CDialog : public wxDialog {
public:
    // The picture control that shows a dialog's icon.
    static constexpr int IDC_IKONA = 1057;

    CDialog(wxWindow* parent, int nIdd, const wxString& strTitulek, int nHelpContext);

    // Ends the dialog with a result (wxID_OK, wxID_CANCEL).
    void EndDialog(int nVysledek);

    int GetIdd() const { return m_nIdd; }

protected:
    // A shaded button with one of the program's icons, shaded as every button of the program is.
    CxShadeButton* ShadeButton(wxWindow* parent, int id, const wxString& strText, unsigned nIkona);
    // The dialog's own icon in control 1057.
    wxStaticBitmap* Ikona(wxWindow* parent, unsigned nIkona);

private:
    int m_nIdd;
};
