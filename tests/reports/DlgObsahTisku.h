#pragma once

// What the tests of the print content dialogs share: their check boxes and the answers a user gives the
// font dialog their font buttons open.

#include <wx/checkbox.h>
#include <wx/font.h>
#include <wx/fontdlg.h>

#include "DialogDriver.h"
#include "ExpectDialog.h"
#include "Utf8.h"

inline bool Zaskrtnuto(wxWindow* dlg, int id) {
    return driver::Control<wxCheckBox>(dlg, id)->GetValue();
}

// Answers the font dialog with a font, noting the size it was opened at.
inline ExpectDialog<wxFontDialog> Vybere(const wxFont& pismo, int& nOtevrenoBodu) {
    return ExpectDialog<wxFontDialog>([pismo, &nOtevrenoBodu](wxFontDialog* d) {
        nOtevrenoBodu = d->GetFontData().GetInitialFont().GetPointSize();
        d->GetFontData().SetChosenFont(pismo);
        return wxID_OK;
    });
}

// Cancels the font dialog, noting the size it was opened at.
inline ExpectDialog<wxFontDialog> Zrusi(int& nOtevrenoBodu) {
    return ExpectDialog<wxFontDialog>([&nOtevrenoBodu](wxFontDialog* d) {
        nOtevrenoBodu = d->GetFontData().GetInitialFont().GetPointSize();
        return wxID_CANCEL;
    });
}
