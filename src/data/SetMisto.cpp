/*
 * Ties the columns of the rooms table to the members, one typed exchange call for each.
 */
#include "data/SetMisto.h"

CSetMisto::CSetMisto(Database* pDB)
    : Recordset(pDB), m_ID_MISTO_MISTO(0), m_ID_LIDE_MISTO(0), m_UKAZOVAT(false) {
    // Must stay equal to the number of calls in DoFieldExchange.
    m_nFields = 5;
}

wxString CSetMisto::GetDefaultSQL() {
    return "[MISTO]";
}

void CSetMisto::DoFieldExchange(FieldExchange* pFX) {
    pFX->Long("[ID_MISTO_MISTO]", m_ID_MISTO_MISTO);
    pFX->Text("[NAZEV]", m_NAZEV);
    pFX->Text("[POPIS]", m_POPIS);
    pFX->Long("[ID_LIDE_MISTO]", m_ID_LIDE_MISTO);
    pFX->Bool("[UKAZOVAT]", m_UKAZOVAT);
}
