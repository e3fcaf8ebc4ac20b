#pragma once

#include <wx/string.h>

#include <vector>

// Creates an empty register (stavarn.mdb): the five tables with the one IDS row, every counter 1.
// Refuses a path that exists; nothing is ever overwritten.
void CreateRegisterFile(const wxString& path);

// The tables that opening the register requires.
const std::vector<wxString>& RegisterTables();

class Database;
// Whether the open register is as CreateRegisterFile makes it: exactly its tables and columns (MatchesSchema)
// and the one row of IDS.
bool RegisterMatchesSchema(Database& db);
