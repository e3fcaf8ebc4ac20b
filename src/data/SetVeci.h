/*
 * Declares the recordset that holds one asset's row in its members.
 */
#pragma once

#include <wx/string.h>

#include <cstdint>

#include "platform/db/Database.h"

// The table VECI (assets).
class CSetVeci : public Recordset {
public:
    explicit CSetVeci(Database* pDB);

    wxString GetDefaultSQL() override;
    void DoFieldExchange(FieldExchange* pFX) override;

    // For a new asset NovyKlic draws this key from CSetIDS::m_ID_INVC_FIRSTFREE, whose name
    // differs from this one.
    int32_t m_ID_VECI_VECI;
    wxString m_INVC;
    double m_CENA;
    wxString m_NAZEV;
    int32_t m_DATUM_PORIZENI;
    int32_t m_DATUM_VYRAZENI;
    int32_t m_ID_MISTO_VECI;
    int32_t m_ID_LIDE_VECI;
    wxString m_NABYTI;
    int32_t m_ID_SKUPINA_VECI;
    wxString m_POZNAMKA;
    bool m_VYRAZENO;
};
