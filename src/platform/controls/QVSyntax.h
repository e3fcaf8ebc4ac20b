#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

#include <cstdint>

// The field syntax, shared by the edit and by anything that reads such a text.
// Blanks around the text are ignored; empty text, trailing characters and values out of range are refused.
// Digits before the decimal separator may be grouped in thousands as Czech users write them: "1 234,50",
// "1 234 567", each group parted by one blank, no-break space (U+00A0) or narrow no-break space
// (U+202F). The first group has one to three digits and every later one exactly three; any other
// blank between digits ("12 34", "1234 567", "1  234") is refused, since it is more likely two numbers
// or a slip than a grouping, and a wrong price taken silently is worse than a refused one.
// A whole number: an optional sign and decimal digits that fit 32 bits.
bool ParseQVLong(const wxString& text, int32_t& value);
// A decimal number: an optional sign, digits and one decimal point or comma ("1500,50", "1500.50",
// ".5"); no exponent and no grouping after the separator; the value must be finite.
bool ParseQVDouble(const wxString& text, double& value);
// A date "d.m.yyyy": day and month of one or two digits, each may be preceded by blanks as the program
// shows them (" 5. 1.2024"); the year has exactly four digits, 0001 to 9999 (short years are refused
// rather than guessed). The day must exist in that month. The result is midnight, local time.
bool ParseQVDate(const wxString& text, wxDateTime& value);
