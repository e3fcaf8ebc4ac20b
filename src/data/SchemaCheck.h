#pragma once

#include <wx/string.h>

class Database;

// Whether the open database has exactly the tables that the statements of `schema` create, each with the
// same columns in the same order, every column of the same declared type, collation, NOT NULL, default
// and key; and, when `oneRowTable` is given, exactly one row in that table. The program reads every
// column by its place and name and each one-row table by its rowid, so a file differing in any of these
// fails on some later page; it is refused at once instead. The expected tables are described once per
// process. Shows nothing, throws nothing.
bool MatchesSchema(Database& db, const char* schema, const char* oneRowTable);

// The file a full check (schema and integrity) has just passed, remembered by what any write to it or
// another file put in its place would change: device, inode, length, time of last write and SQLite's
// change counter. A restore remembers its new register so that the open after the swap (a rename keeps
// them all) need not check it again; a file of any other origin, or the same file written since, does
// not match and is checked. One file per process; the next ask forgets it, whatever the answer. Both
// read the file on a descriptor of their own, so neither may be asked while this process has the file
// open in SQLite (closing any descriptor of a file lets go of the process's locks on it).
void RememberCheckedFile(const wxString& file);
bool IsCheckedFile(const wxString& file);
