#pragma once

#include <wx/string.h>

#include <vector>

// Creates an empty label database (Labels.mdb): STITKY, KALIBRACE with its one row (not calibrated,
// X = Y = 20 mm, both counters 1) and VZHLED. Refuses a path that exists.
void CreateLabelsFile(const wxString& path);

// The tables that opening the label database requires.
const std::vector<wxString>& LabelTables();

class Database;
// Whether the open label database is as CreateLabelsFile makes it: exactly its tables and columns
// (MatchesSchema) and the one row of KALIBRACE.
bool LabelsMatchSchema(Database& db);
