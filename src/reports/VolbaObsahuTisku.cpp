/*
 * Checks the title before the columns, so one refusal shows one error; the caller's title stays
 * trimmed either way, and an empty span counts as no column.
 */
#include "reports/VolbaObsahuTisku.h"

#include <wx/window.h>

#include <algorithm>
#include <cstdint>

#include "core/Chyba.h"

bool PotvrdObsahTisku(wxString& strTitulek, std::span<const bool> abSloupce, wxWindow* pTitulek) {
    strTitulek.Trim(true).Trim(false);
    if (strTitulek.empty()) {
        CChyba::Zobraz(85);
        if (pTitulek) pTitulek->SetFocus();
        return false;
    }
    if (std::none_of(abSloupce.begin(), abSloupce.end(), [](bool b) { return b; })) {
        CChyba::Zobraz(86);
        return false;
    }
    return true;
}
