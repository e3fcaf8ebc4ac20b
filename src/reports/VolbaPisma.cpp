/*
 * Converts a font between its stored record and the toolkit, for display and for the font dialog.
 */
#include "reports/VolbaPisma.h"

#include <wx/cmndata.h>
#include <wx/fontdlg.h>

wxFont PismoObrazovky(const LogFont& lf) {
    // A height of 125 gives 12 points; any height below 10, negative ones included, ends as 1
    // point.
    const int nBodu = lf.lfHeight / 10;
    wxFontInfo info(nBodu > 0 ? nBodu : 1);
    info.FaceName(NahradniPismo(lf.lfFaceName))
        .Weight(lf.lfWeight > 0 ? lf.lfWeight : wxFONTWEIGHT_NORMAL)
        .Italic(lf.lfItalic)
        .Underlined(lf.lfUnderline)
        .Strikethrough(lf.lfStrikeOut);
    return wxFont(info);
}

bool VyberPismo(wxWindow* parent, LogFont& lf) {
    wxFontData data;
    data.SetInitialFont(PismoObrazovky(lf));
    data.EnableEffects(true);
    wxFontDialog dlg(parent, data);
    if (dlg.ShowModal() != wxID_OK) return false;
    const wxFont pismo = dlg.GetFontData().GetChosenFont();
    if (!pismo.IsOk()) return false;
    // Starting from a copy keeps the members the dialog does not set. A size of 10.5 points is
    // stored as 105; the added 0.5 rounds to the nearest tenth.
    LogFont nove = lf;
    nove.lfFaceName = pismo.GetFaceName();
    nove.lfHeight = static_cast<int32_t>(pismo.GetFractionalPointSize() * 10 + 0.5);
    nove.lfWeight = pismo.GetNumericWeight();
    nove.lfItalic = pismo.GetStyle() != wxFONTSTYLE_NORMAL;
    nove.lfUnderline = pismo.GetUnderlined();
    nove.lfStrikeOut = pismo.GetStrikethrough();
    lf = nove;
    return true;
}
