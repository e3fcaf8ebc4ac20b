#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

#include <cstdint>

// Dates are stored as one integer YYYYMMDD (-1: no date) and shown as "%2d.%2d.%4d" (" 5. 1.2024").

// The stored integer of a date's day, month and year; the time of day does not count.
int32_t DatumFromOleDate(const wxDateTime& datum);
// The shown text of a stored date; callers deal with -1 themselves.
void FormatDatum(wxString& text, int32_t datum);
// The shown text of a date's day, month and year.
void FormatOleDate(wxString& text, const wxDateTime& datum);
