#pragma once

#include <wx/string.h>

#include <functional>
#include <vector>

// The file steps of a full restore, in the program directory `strAdresar`: the working copies
// Temp/stavarn.tmp and Temp/Labels.tmp become stavarn.mdb and Labels.mdb, with safety copies
// Temp/stavarn.old and Temp/Labels.old until the new files have been opened.

wxString CestaPracovni(const wxString& strAdresar, bool bRegistr);  // Temp/stavarn.tmp, Temp/Labels.tmp
wxString CestaStare(const wxString& strAdresar, bool bRegistr);     // Temp/stavarn.old, Temp/Labels.old
wxString CestaZive(const wxString& strAdresar, bool bRegistr);      // stavarn.mdb, Labels.mdb

// Whether the file opens as a database holding `tables` and passes SQLite's quick check.
bool JeCelaDatabaze(const wxString& strSoubor, const std::vector<wxString>& tables);
// Both working copies, before anything of the live files is touched.
bool PracovniKopieJsouDatabaze(const wxString& strAdresar);

// Copies a file to `strCil` through a temporary file renamed over it, synced; true when the copy is
// complete (its length is the source's).
bool KopirujSoubor(const wxString& strZdroj, const wxString& strCil);

enum class VysledekVymeny {
    hotovo,   // the working copies are the live files and opened
    vraceno,  // the old files are back and opened
    fatalni,  // neither could be put in place and opened; the .old copies are kept in Temp
};

// Swaps the working copies in. `otevri` opens the live files as the program needs them (and leaves
// nothing open when it returns false). The safety copies are made and checked complete first; each
// working copy is renamed over its live file, so one of the two always exists. When a rename fails or
// the new files do not open, the old ones are copied back and opened instead. The safety copies are
// removed once some pair of files has opened.
VysledekVymeny VymenDatabaze(const wxString& strAdresar, const std::function<bool()>& otevri);
