#pragma once

#include <wx/string.h>

// A price as the program shows it in lists, details, cards and the fields that edit it: "%.2f" in the C
// locale's digits (a point, no grouping, a minus sign, the value rounded to two places as printf does).
wxString TextCeny(double dCena);
// The same text into `text`, which keeps its room: a list of many prices allocates once.
void TextCeny(wxString& text, double dCena);
