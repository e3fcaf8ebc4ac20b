#pragma once

#include <wx/string.h>

#include "backup/SouborZalohy.h"
#include "backup/SpojeniVlakna.h"
#include "backup/ZahlaviZalohy.h"

// Writes the single-file backup `strJmeno`: the header (whose chunks are the whole files), both files
// and the trailer; progress counts from 0 to the header's total. True when the medium is complete in its
// place; on false `bPreruseno` tells a cancel (the user's, or a "no" to a question) from a failure.
// Either way an earlier file of that name is left as it was.
bool WriteZaloha(const wxString& strJmeno, CSouborZalohy& main, CSouborZalohy& labels, const ZahlaviZalohy& z,
                 uint32_t nKonec, const SpojeniVlakna& spojeni, bool& bPreruseno);

// Writes one medium of a diskette set: its chunks are the header's, progress runs from `nZaklad`.
bool WriteMedium(const wxString& strJmeno, CSouborZalohy& main, CSouborZalohy& labels, const ZahlaviZalohy& z,
                 uint32_t nKonec, const SpojeniVlakna& spojeni, uint32_t nZaklad, uint32_t nCelkem,
                 bool& bPreruseno);

// The questions of the backup.
wxString TextMistaNaDisku();
wxString TextMechanikyDiskety();
wxString TextZarizeni();
wxString TextCesty();
