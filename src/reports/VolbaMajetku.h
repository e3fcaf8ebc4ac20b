#pragma once

#include <wx/string.h>

#include <functional>

#include "reports/DotazMajetku.h"

class wxSizer;
class wxStaticText;
class wxWindow;

// The controls the card and marks dialogs load their assets with: the text of what is loaded and the
// four load buttons.
struct IdyVolbyMajetku {
    static constexpr int IDC_POPIS = 1026;
    static constexpr int IDC_ZA_OBDOBI = 1078;
    static constexpr int IDC_VE_SKUPINE = 1119;
    static constexpr int IDC_V_MISTNOSTI = 1114;
    static constexpr int IDC_ZAMESTNANCE = 1159;
};

// The row of the four load buttons in `parent`, each pressed calling `nacti` with its mode.
wxSizer* TlacitkaVolbyMajetku(wxWindow* parent, const std::function<void(int nRezim)>& nacti);

// A load of the card or marks dialog pDlg: the parameter dialog of nRezim, then `napln` with the query
// of what was chosen. What is loaded is kept in strPopis and shown in pPopis, and pPrekreslit (the
// dialog, or only the text) is repainted at once, the fill having kept the window busy. Zadny loads
// nothing and says so; a cancelled parameter dialog or another mode changes nothing. False when `napln`
// fails, which shows its own error.
bool NactiPodleVolby(wxWindow* pDlg, int nRezim, wxString& strPopis, wxStaticText* pPopis,
                     wxWindow* pPrekreslit, const std::function<bool(const wxString& strDotaz)>& napln);
