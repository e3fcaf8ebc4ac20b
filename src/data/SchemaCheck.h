#pragma once

class Database;

// Whether the open database has exactly the tables that the statements of `schema` create, each with the
// same columns in the same order, every column of the same declared type, collation, NOT NULL, default
// and key; and, when `oneRowTable` is given, exactly one row in that table. The program reads every
// column by its place and name and each one-row table by its rowid, so a file differing in any of these
// fails on some later page; it is refused at once instead. The expected tables are described once per
// process. Shows nothing, throws nothing.
bool MatchesSchema(Database& db, const char* schema, const char* oneRowTable);
