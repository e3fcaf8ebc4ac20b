#pragma once

#include <wx/string.h>

#include "backup/SouborZalohy.h"
#include "backup/SpojeniVlakna.h"
#include "backup/ZahlaviZalohy.h"

// Opens the medium `strJmeno` and reads its header into `z`. A missing file or a device that is not
// ready is asked about (yes tries again), and so is a header that is not valid for the number expected
// (ZahlaviPlatne, against the first medium's header for the later ones): the user may put the right
// diskette in. True when the medium is open, positioned after its header; on false `bPreruseno` tells a
// "no" from a failure.
bool OpenMedium(const wxString& strJmeno, uint32_t nPoradi, const SpojeniVlakna& spojeni,
                const ZahlaviZalohy* pPrvni, ZahlaviZalohy& z, CSouborZalohy& medium, bool& bPreruseno);

// Copies both chunks of the open medium into the working files, each block to its place in the file,
// then checks the trailer. A full disk is asked about and the medium copied again from its start.
bool ReadMedium(const ZahlaviZalohy& z, CSouborZalohy& tmpMain, CSouborZalohy& tmpLabels,
                CSouborZalohy& medium, const SpojeniVlakna& spojeni, bool& bPreruseno);

// The confirmation asked before a restore, from the first medium's header.
wxString TextPotvrzeniImportu(const ZahlaviZalohy& z);
// The prompt for medium k (from 0) of a diskette set.
wxString TextVymenyDisku(uint32_t k);
wxString TextSpatneZalohy();
wxString TextNenalezeno();
wxString TextZarizeniImportu();
wxString TextMistaImportu();
