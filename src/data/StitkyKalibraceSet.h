#pragma once

#include <wx/string.h>

#include <cstdint>

#include "platform/db/Database.h"

// The table KALIBRACE (the printer calibration and the label key counters, one row).
class CStitkyKalibraceSet : public Recordset {
public:
    explicit CStitkyKalibraceSet(Database* pDB);

    wxString GetDefaultSQL() override;
    void DoFieldExchange(FieldExchange* pFX) override;

    bool m_KALIBROVANO;
    double m_X;
    double m_Y;
    int32_t m_ID_STITKY_FIRSTFREE;
    int32_t m_ID_VZHLED_FIRSTFREE;
};
