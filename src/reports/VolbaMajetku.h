#pragma once

#include <wx/string.h>

#include <functional>

#include "reports/DotazMajetku.h"

class wxStaticText;
class wxWindow;

// A load of the card or marks dialog pDlg: the parameter dialog of nRezim, then `napln` with the query
// of what was chosen. What is loaded is kept in strPopis and shown in pPopis, and pPrekreslit (the
// dialog, or only the text) is repainted at once, the fill having kept the window busy. Zadny loads
// nothing and says so; a cancelled parameter dialog or another mode changes nothing. False when `napln`
// fails, which shows its own error.
bool NactiPodleVolby(wxWindow* pDlg, int nRezim, wxString& strPopis, wxStaticText* pPopis,
                     wxWindow* pPrekreslit, const std::function<bool(const wxString& strDotaz)>& napln);
