#pragma once

#include <wx/string.h>

#include <vector>

// Creates an empty register (stavarn.mdb): the five tables with the one IDS row, every counter 1.
// Refuses a path that exists; nothing is ever overwritten.
void CreateRegisterFile(const wxString& path);

// The tables that opening the register requires.
const std::vector<wxString>& RegisterTables();
