#pragma once

#include <wx/string.h>

#include <cstdint>

// A font as the print settings and the label styles keep it, member for member as the label database
// stores it: its height in tenths of a point. Arial and Times New Roman are drawn with the Liberation
// faces of the same metrics.
struct LogFont {
    int32_t lfHeight = 0;  // tenths of a point
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;
    int32_t lfOrientation = 0;
    int32_t lfWeight = 400;
    bool lfItalic = false;
    bool lfUnderline = false;
    bool lfStrikeOut = false;
    uint8_t lfCharSet = 238;
    uint8_t lfOutPrecision = 0;
    uint8_t lfClipPrecision = 0;
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    wxString lfFaceName;
};

// A Central European font of that face, size in tenths of a point and weight, every other member 0.
inline LogFont VychoziPismo(const wxString& strFace, int32_t nVyska, int32_t nTloustka) {
    LogFont lf;
    lf.lfHeight = nVyska;
    lf.lfWeight = nTloustka;
    lf.lfFaceName = strFace;
    return lf;
}

// The face that draws a face of the settings: the two faces the settings start with are not installed,
// their Liberation counterparts with the same metrics are.
inline wxString NahradniPismo(const wxString& strFace) {
    if (strFace.CmpNoCase("Arial") == 0) return "Liberation Sans";
    if (strFace.CmpNoCase("Times New Roman") == 0) return "Liberation Serif";
    return strFace;
}
