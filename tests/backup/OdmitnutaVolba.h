#pragma once

#include <gtest/gtest.h>
#include <wx/filedlg.h>

#include "ExpectDialog.h"

// Změnit's file dialog as the backup and export dialogs open it: the save form (the restore and the
// merge: the open form, for an existing file), no overwrite question, no change of the working directory, the
// program's prompt, the files of `strMaska`, `strJmeno` in `strAdresar`. The dialog is refused.
inline ExpectDialog<wxFileDialog> OdmitnutaVolba(const wxString& strAdresar, const wxString& strMaska,
                                                 const wxString& strJmeno, bool bOtevrit = false) {
    return ExpectDialog<wxFileDialog>([=](wxFileDialog* f) {
        EXPECT_EQ(f->HasFlag(wxFD_SAVE), !bOtevrit);
        EXPECT_EQ(f->HasFlag(wxFD_OPEN), bOtevrit);
        EXPECT_EQ(f->HasFlag(wxFD_FILE_MUST_EXIST), bOtevrit);
        EXPECT_FALSE(f->HasFlag(wxFD_OVERWRITE_PROMPT));
        EXPECT_FALSE(f->HasFlag(wxFD_CHANGE_DIR));
        EXPECT_EQ(f->GetMessage(), wxString::FromUTF8("Zadejte jméno záložního souboru"));
        EXPECT_EQ(f->GetWildcard(), strMaska);
        EXPECT_EQ(f->GetDirectory(), strAdresar);
        EXPECT_EQ(f->GetFilename(), strJmeno);
        return wxID_CANCEL;
    });
}
