/*
 * Declares the recordset that holds one label type's row in its members.
 */
#pragma once

#include <wx/string.h>

#include <cstdint>

#include "platform/db/Database.h"

// The table STITKY (label types).
class CStitkySet : public Recordset {
public:
    explicit CStitkySet(Database* pDB);

    wxString GetDefaultSQL() override;
    void DoFieldExchange(FieldExchange* pFX) override;

    double m_A;
    double m_B;
    double m_C;
    double m_D;
    double m_E;
    double m_F;
    int32_t m_M;
    int32_t m_N;
    // A new type's key is drawn by NovyKlic from the KALIBRACE row, not from IDS.
    int32_t m_ID_STITKY_STITKY;
    wxString m_NAZEV;
    bool m_UKAZOVAT;
};
