/*
 * Declares the recordset that holds one room's row in its members, under the key in
 * m_ID_MISTO_MISTO.
 */
#pragma once

#include <wx/string.h>

#include <cstdint>

#include "platform/db/Database.h"

// The table MISTO (rooms).
class CSetMisto : public Recordset {
public:
    explicit CSetMisto(Database* pDB);

    wxString GetDefaultSQL() override;
    void DoFieldExchange(FieldExchange* pFX) override;

    int32_t m_ID_MISTO_MISTO;
    wxString m_NAZEV;
    wxString m_POPIS;
    int32_t m_ID_LIDE_MISTO;
    bool m_UKAZOVAT;
};
