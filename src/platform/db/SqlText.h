#pragma once

#include <wx/string.h>

// Pieces of the query texts that the program formats itself.

// "%f" in the C locale, whatever the user's locale: a Czech decimal comma would break the query.
wxString SqlDouble(double value);
// "%d".
wxString SqlInt(long value);
// The text up to its first U+0000, with every single quote doubled; the caller adds the surrounding
// quotes. SQLite ends a query at a NUL, so one inside the literal would leave the literal unclosed.
wxString SqlQuote(const wxString& text);
// True when the text holds any of [ ] % * ' that a typed look-up must not contain.
bool CheckForbiddenChars(const wxString& text);
