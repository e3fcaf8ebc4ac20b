/*
 * Declares the recordset whose members hold the values of one LIDE row, exchanged with the columns
 * by DoFieldExchange.
 */
#pragma once

#include <wx/string.h>

#include <cstdint>

#include "platform/db/Database.h"

// The table LIDE (employees).
class CSetLide : public Recordset {
public:
    explicit CSetLide(Database* pDB);

    wxString GetDefaultSQL() override;
    void DoFieldExchange(FieldExchange* pFX) override;

    // 0 after construction, which is not a key: the counters start at 1.
    int32_t m_ID_LIDE_LIDE;
    wxString m_KOD;
    wxString m_JMENO;
    wxString m_PRIJMENI;
    bool m_ROZSIRENE;
    bool m_IS_DOKLAD;
    bool m_IS_NAROZENI;
    bool m_IS_ADRESA;
    bool m_IS_FUNKCE;
    wxString m_DOKLAD;
    int32_t m_NAROZENI;
    wxString m_ADRESA;
    wxString m_FUNKCE;
    bool m_UKAZOVAT;
};
