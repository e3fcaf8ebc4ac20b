#pragma once

#include <wx/string.h>

#include "data/VymenaSouboru.h"

// What a full restore checks of its working copies (data/VymenaSouboru.h swaps them in).

// Whether the file opens as the register (`bRegistr`) or the label database of the program: exactly the
// schema's tables and columns with the one row of its counters (RegisterMatchesSchema,
// LabelsMatchSchema), and SQLite's integrity check finds nothing wrong.
bool JeCelaDatabaze(const wxString& strSoubor, bool bRegistr);
// Both working copies, before anything of the live files is touched. The register's copy, when both are
// sound, is remembered as checked (RememberCheckedFile), so the open after the swap does not check it again.
bool PracovniKopieJsouDatabaze(const wxString& strAdresar);
// Removes the working copies of a restore that was refused or failed.
void SmazPracovniKopie(const wxString& strAdresar);
