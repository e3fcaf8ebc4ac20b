#pragma once

#include <wx/string.h>

#include <span>

#include "reports/LogFont.h"

class wxWindow;

// What the two print-content dialogs (of a report and of a summary) do alike.

// OK's check of the printed title and columns: trims the title; an empty one shows error 85 and puts
// the focus on `pTitulek`, no column ticked shows error 86. True when the print may go on.
bool PotvrdObsahTisku(wxString& strTitulek, std::span<const bool> abSloupce, wxWindow* pTitulek);
