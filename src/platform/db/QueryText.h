#pragma once

#include <functional>
#include <string>
#include <string_view>

// How the recordsets read the program's query texts, which always select every column of one table:
// "SELECT * FROM VECI WHERE NOT VECI.VYRAZENO ORDER BY VECI.INVC DESC", or a bare "[VECI]" for the whole
// table. The rest of the text is SQL that SQLite takes as it stands (bracketed names, bare boolean
// columns as conditions, LIKE through our own like()). A text ends at its first NUL byte, where SQLite
// stops reading it; whatever follows is no part of the query.
struct SelectAllQuery {
    std::string table;   // the table's name, without brackets
    std::string source;  // the name as written
    std::string tail;    // what follows the name: WHERE and ORDER BY
};

// False when the text (up to its first NUL) is not of that form. The tail holds no NUL.
bool ParseSelectAll(std::string_view sql, SelectAllQuery& out);

// Appends "<term> COLLATE BINARY" (with the term's direction) to the ORDER BY of `tail` for every term
// that sorts by a column under CZECH (`isCzech` holds for it, or the term names COLLATE CZECH), once per
// column: texts equal under CZECH then still sort in one fixed order. A tail without ORDER BY or without
// such a term comes back as it was (cut at its first NUL); otherwise its comments may come back as blanks.
std::string AddTieBreaks(const std::string& tail,
                         const std::function<bool(std::string_view column)>& isCzech);
