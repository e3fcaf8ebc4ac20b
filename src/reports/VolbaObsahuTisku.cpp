/*
 * Checks a print dialog's title and columns, showing an error for the first check that fails.
 */
#include "reports/VolbaObsahuTisku.h"

#include <wx/window.h>

#include <algorithm>
#include <cstdint>

#include "core/Chyba.h"

namespace {

void Chyba(uint32_t nKod) {
    CChyba chyba;
    chyba.SetKod(nKod);
    chyba.Zobraz();
}

}  // namespace

bool PotvrdObsahTisku(wxString& strTitulek, std::span<const bool> abSloupce, wxWindow* pTitulek) {
    strTitulek.Trim(true).Trim(false);
    if (strTitulek.empty()) {
        Chyba(85);
        if (pTitulek) pTitulek->SetFocus();
        return false;
    }
    // An empty span also ends here, since none_of is true when there is nothing to test.
    if (std::none_of(abSloupce.begin(), abSloupce.end(), [](bool b) { return b; })) {
        Chyba(86);
        return false;
    }
    return true;
}
