#pragma once

#include <wx/string.h>

#include <cstdint>

#include "platform/db/Database.h"

// The table IDS (the key counters, one row).
class CSetIDS : public Recordset {
public:
    explicit CSetIDS(Database* pDB);

    wxString GetDefaultSQL() override;
    void DoFieldExchange(FieldExchange* pFX) override;

    int32_t m_ID_INVC_FIRSTFREE;
    int32_t m_ID_LIDE_FIRSTFREE;
    int32_t m_ID_MISTO_FIRSTFREE;
    int32_t m_ID_SKUPINA_FIRSTFREE;
};
