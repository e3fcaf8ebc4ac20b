#pragma once

#include <wx/dialog.h>

#include "platform/controls/DialogIds.h"
#include "platform/controls/ShadeButton.h"

class CQVEdit;
class wxBoxSizer;
class wxKeyEvent;
class wxSizer;
class wxStaticBitmap;

// What every modal dialog of the program shares: its icon, F1 on its help context, Alt with a control's
// letter (ProvedMnemoniku), and an end that works whether it runs modally or is shown by a test. Its
// buttons come from NovyShadeButton; OK and Storno carry IDOK and IDCANCEL, which are the dialog's
// affirmative and escape ids, so that Esc and the close button press Storno. A dialog ends with IDOK when
// it did its work: callers test for IDOK.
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

    // Enter in `pPole` presses OK: the dialog's IDOK handler runs and the field's Enter is used up. Enter
    // in any other field goes on to the dialog's own handlers.
    void EnterStiskneOK(CQVEdit* pPole);
};

// Adds OK (IDOK, the window's default button) and Storno (IDCANCEL), each with its icon, to `pRadek`, 6
// pixels apart, as the program's dialogs end; `strOK` and `strStorno` where a dialog names them otherwise.
void PridejOKStorno(wxWindow* pOkno, wxSizer* pRadek, const wxString& strOK = "OK",
                    const wxString& strStorno = "Storno", unsigned nIkonaStorno = CxShadeButton::kIconStorno);

// The same pair in a row of its own at the bottom right of `pHlavni` (8 pixels around it). A dialog with
// further buttons adds them to the row returned, after Storno, with a left border of 6.
wxBoxSizer* RadekOKStorno(wxWindow* pOkno, wxSizer* pHlavni, const wxString& strOK = "OK",
                          const wxString& strStorno = "Storno",
                          unsigned nIkonaStorno = CxShadeButton::kIconStorno);

// OK (IDOK, the default button) as a dialog's only button, which ends it with IDOK; Esc and the close
// box press it too, as the dialog has no Storno. The caller lays it out.
CxShadeButton* NovyJedinyOK(CDialog* pDialog);

// A dialog that reads what it shows just before it is first shown, modally or not: `Dlg::OnInitDialog`
// runs once, and when it fails (it has ended the dialog and shown why) the window never appears.
template <class Dlg>
class CDialogSPripravou : public CDialog {
public:
    using CDialog::CDialog;

    int ShowModal() override {
        if (!Priprav()) return GetReturnCode();
        return CDialog::ShowModal();
    }
    bool Show(bool bShow = true) override {
        if (bShow && !Priprav()) return false;
        return CDialog::Show(bShow);
    }

private:
    bool Priprav() {
        if (m_bInicializovan) return true;
        m_bInicializovan = true;
        return static_cast<Dlg*>(this)->OnInitDialog();
    }

    bool m_bInicializovan = false;
};

// The letter of Alt+letter (Shift allowed) in upper case, 0 for any other key.
wxUniChar PismenoMnemoniky(const wxKeyEvent& event);

// The letter a text marks with '&' ("&Skupina", "Odpo&vídá"), in upper case; 0 when it marks none.
wxUniChar PismenoPopisku(const wxString& strPopisek);

// Alt with a letter inside `pOkno`, as a dialog takes it: of the controls shown there whose label marks
// that letter, the first after the focus in tab order acts. A label or a group box moves the focus to
// the next control in tab order that can take it; a push button is pressed; a check box is turned and a
// radio button chosen, and each takes the focus. When several controls share the letter, a press only
// moves the focus to the next of them. Returns whether a control of `pOkno` has the letter: then the key
// is used up, and the toolkit, which would take turns between every widget of that letter in the
// window (a menu's too), never sees it.
bool ProvedMnemoniku(wxWindow* pOkno, wxUniChar cPismeno);

// Lets the dialog `pDialog` take its Alt+letter keys by ProvedMnemoniku, before the toolkit sees them.
void BindMnemoniky(wxDialog* pDialog);
