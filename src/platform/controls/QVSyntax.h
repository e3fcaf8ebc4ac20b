#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

#include <cstdint>

// The field syntax, shared by the edit and by anything that reads such a text.
// Blanks around the text are ignored; empty text, trailing characters and values out of range are refused.
// A whole number: an optional sign and decimal digits that fit 32 bits.
bool ParseQVLong(const wxString& text, int32_t& value);
// A decimal number: an optional sign, digits and one decimal point or comma ("1500,50", "1500.50",
// ".5"); no exponent and no digit grouping; the value must be finite.
bool ParseQVDouble(const wxString& text, double& value);
// A date "d.m.yyyy": day and month of one or two digits, each may be preceded by blanks as the program
// shows them (" 5. 1.2024"); the year has exactly four digits, 0001 to 9999 (short years are refused
// rather than guessed). The day must exist in that month. The result is midnight, local time.
bool ParseQVDate(const wxString& text, wxDateTime& value);
