#pragma once

#include <wx/string.h>

#include <cstdint>

#include "core/VysledekAkce.h"

class Database;

// Handing responsibility for assets to an employee: for a room and its assets, or for everything one
// employee answers for. The look-ups write nothing; the writes are one transaction each.

// What the look-ups found for the dialog's results.
struct PredaniOdpovednosti {
    int32_t nIdPrvni = -1;  // the room, or the employee who hands over
    int32_t nIdDruhy = -1;  // the employee who takes over
    wxString strKod;        // his KOD as stored
    wxString strJmeno;      // his JMENO, one blank, PRIJMENI
};

// In the results nPole is the field an error is about (1 the first, 2 the second); bKonec marks a
// database failure, which ends the dialog.

// The two typed texts before the look-ups: an empty one gives its code, the first text before the second;
// only then a character of [ ] % * ' in either gives 120, again the first before the second.
VysledekAkce ZkontrolujTexty(const wxString& strPrvni, uint32_t nPrazdnyPrvni, const wxString& strDruhy,
                             uint32_t nPrazdnyDruhy);

// The live room (18 on the room), the live employee (7 on the code) and at least one asset of the room
// that is not discarded (37 on the room). Database errors are 16.
VysledekAkce NajdiOdpovednostMistnosti(Database* pDB, const wxString& strMistnost, const wxString& strKod,
                                       PredaniOdpovednosti& predani);
// The employee becomes responsible for every asset of the room that is not discarded and for the room.
VysledekAkce NastavOdpovednostMistnosti(Database* pDB, int32_t nIdMistnosti, int32_t nIdZamestnance);

// The two live employees (7 on the field of the one not found). Database errors are 5.
VysledekAkce NajdiNahraduOdpovednosti(Database* pDB, const wxString& strKodPrvni, const wxString& strKodDruhy,
                                      PredaniOdpovednosti& predani);
// The second employee takes over the first one's live rooms and all his assets, discarded ones included;
// the first stays live and his hidden rooms keep him.
VysledekAkce PrevedOdpovednost(Database* pDB, int32_t nIdPrvni, int32_t nIdDruhy);
