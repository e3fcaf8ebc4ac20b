#pragma once

#include <wx/string.h>

#include <cstdint>
#include <type_traits>

#include "codelists/RodinaCiselniku.h"
#include "core/VysledekAkce.h"

class Database;

// The reads and writes of the code-list dialogs, the same for every code list. Each action that writes
// does so in one transaction; a database failure rolls it back and comes back as the code list's
// database error, with bKonec (the dialog ends); nId is the key of the row found or written.

// Adds a live row with the fields and a key drawn from IDS (the key is in nId), unless a live row has
// the key text already (nExistuje).
template <class Set, class Pole>
VysledekAkce VlozZaznam(Database* pDB, const RodinaCiselniku<Set, Pole>& rodina,
                        const std::type_identity_t<Pole>& pole);
// Reads the live row with the key text into the fields (nNenalezeno when there is none).
template <class Set, class Pole>
VysledekAkce NactiZaznam(Database* pDB, const RodinaCiselniku<Set, Pole>& rodina, const wxString& strHledany,
                         std::type_identity_t<Pole>& pole);
// Writes the fields to the live row loaded under `strPuvodni`. A new key text that a live row has is
// refused (nExistuje) unless it is exactly the loaded one, so a change of letter case alone is refused
// too. A row that is no longer there is a database error.
template <class Set, class Pole>
VysledekAkce UlozZmenu(Database* pDB, const RodinaCiselniku<Set, Pole>& rodina, const wxString& strPuvodni,
                       const std::type_identity_t<Pole>& pole);
// Finds the live row to hide (nNenalezeno) and refuses it while an asset that is not discarded refers
// to it (nOdmitnuto). Writes nothing; nId is the row's key.
template <class Set, class Pole>
VysledekAkce NajdiKOdstraneni(Database* pDB, const RodinaCiselniku<Set, Pole>& rodina,
                              const wxString& strText);
// Hides the row with the key, with what the code list clears besides.
template <class Set, class Pole>
VysledekAkce SkryjZaznam(Database* pDB, const RodinaCiselniku<Set, Pole>& rodina, int32_t nKlic);
