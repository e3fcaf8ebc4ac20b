/*
 * Declares the recordset that holds one asset group's row in its members, under the key in
 * m_ID_SKUPINA_SKUPINA.
 */
#pragma once

#include <wx/string.h>

#include <cstdint>

#include "platform/db/Database.h"

// The table SKUPINA (asset groups).
class CSetSkupina : public Recordset {
public:
    explicit CSetSkupina(Database* pDB);

    wxString GetDefaultSQL() override;
    void DoFieldExchange(FieldExchange* pFX) override;

    int32_t m_ID_SKUPINA_SKUPINA;
    wxString m_NAZEV;
    wxString m_POPIS;
    bool m_UKAZOVAT;
};
