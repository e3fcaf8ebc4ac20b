/*
 * Declares the recordset that holds one label style's row: two complete font descriptions, then
 * the key, the name, the texts, the flags and two measures.
 */
#pragma once

#include <wx/string.h>

#include <cstdint>

#include "platform/db/Database.h"

// The table VZHLED (label styles).
class CStitkyVzhledSet : public Recordset {
public:
    explicit CStitkyVzhledSet(Database* pDB);

    wxString GetDefaultSQL() override;
    void DoFieldExchange(FieldExchange* pFX) override;

    // The FHEADER group has the fields of a Windows LOGFONT in the same order: five 32-bit
    // numbers, eight single bytes and the face name.
    int32_t m_FHEADER_HEIGHT;
    int32_t m_FHEADER_WIDTH;
    int32_t m_FHEADER_ESCAPEMENT;
    int32_t m_FHEADER_ORIENTATION;
    int32_t m_FHEADER_WEIGHT;
    uint8_t m_FHEADER_ITALIC;
    uint8_t m_FHEADER_UNDERLINE;
    uint8_t m_FHEADER_STRIKEOUT;
    uint8_t m_FHEADER_CHARSET;
    uint8_t m_FHEADER_OUTPRECISION;
    uint8_t m_FHEADER_CLIPPRECISION;
    uint8_t m_FHEADER_QUALITY;
    uint8_t m_FHEADER_PITCHANDFAMILY;
    wxString m_FHEADER_FACENAME;
    // The second font repeats the same fourteen fields, so the two groups must be kept in step.
    int32_t m_FSTITEK_HEIGHT;
    int32_t m_FSTITEK_WIDTH;
    int32_t m_FSTITEK_ESCAPEMENT;
    int32_t m_FSTITEK_ORIENTATION;
    int32_t m_FSTITEK_WEIGHT;
    uint8_t m_FSTITEK_ITALIC;
    uint8_t m_FSTITEK_UNDERLINE;
    uint8_t m_FSTITEK_STRIKEOUT;
    uint8_t m_FSTITEK_CHARSET;
    uint8_t m_FSTITEK_OUTPRECISION;
    uint8_t m_FSTITEK_CLIPPRECISION;
    uint8_t m_FSTITEK_QUALITY;
    uint8_t m_FSTITEK_PITCHANDFAMILY;
    wxString m_FSTITEK_FACENAME;
    // A new style's key is drawn by NovyKlic from the KALIBRACE row.
    int32_t m_ID_VZHLED_VZHLED;
    wxString m_NAZEV;
    wxString m_TEXT_ZAHLAVI;
    wxString m_TEXT_ZAPATI;
    bool m_VNITRNI_RAM;
    bool m_VNEJSI_RAM;
    bool m_STINOVAT;
    bool m_TISK_ZAHLAVI;
    bool m_TISK_ZAPATI;
    double m_A;
    double m_B;
    bool m_UKAZOVAT;
};
