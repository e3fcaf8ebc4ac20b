#include "reports/VolbaObsahuTisku.h"

#include <wx/cmndata.h>
#include <wx/font.h>
#include <wx/fontdlg.h>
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

// The font a record stands for on screen, at its size in whole points.
wxFont PismoObrazovky(const LogFont& lf) {
    const int nBodu = lf.lfHeight / 10;
    wxFontInfo info(nBodu > 0 ? nBodu : 1);
    info.FaceName(NahradniPismo(lf.lfFaceName))
        .Weight(lf.lfWeight > 0 ? lf.lfWeight : wxFONTWEIGHT_NORMAL)
        .Italic(lf.lfItalic)
        .Underlined(lf.lfUnderline)
        .Strikethrough(lf.lfStrikeOut);
    return wxFont(info);
}

}  // namespace

void VyberPismoTisku(wxWindow* pParent, LogFont& lf) {
    wxFontData data;
    data.SetInitialFont(PismoObrazovky(lf));
    data.EnableEffects(true);
    wxFontDialog dlg(pParent, data);
    if (dlg.ShowModal() != wxID_OK) return;
    const wxFont pismo = dlg.GetFontData().GetChosenFont();
    if (!pismo.IsOk()) return;
    LogFont nove = lf;
    nove.lfFaceName = pismo.GetFaceName();
    nove.lfHeight = static_cast<int32_t>(pismo.GetFractionalPointSize() * 10 + 0.5);
    nove.lfWeight = pismo.GetNumericWeight();
    nove.lfItalic = pismo.GetStyle() != wxFONTSTYLE_NORMAL;
    nove.lfUnderline = pismo.GetUnderlined();
    nove.lfStrikeOut = pismo.GetStrikethrough();
    lf = nove;
}

bool PotvrdObsahTisku(wxString& strTitulek, std::span<const bool> abSloupce, wxWindow* pTitulek) {
    strTitulek.Trim(true).Trim(false);
    if (strTitulek.empty()) {
        Chyba(85);
        if (pTitulek) pTitulek->SetFocus();
        return false;
    }
    if (std::none_of(abSloupce.begin(), abSloupce.end(), [](bool b) { return b; })) {
        Chyba(86);
        return false;
    }
    return true;
}
