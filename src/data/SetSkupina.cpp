/*
 * Ties the columns of the asset group table to the members by column name.
 */
#include "data/SetSkupina.h"

CSetSkupina::CSetSkupina(Database* pDB) : Recordset(pDB), m_ID_SKUPINA_SKUPINA(0), m_UKAZOVAT(false) {
    // One for each call in DoFieldExchange.
    m_nFields = 4;
}

wxString CSetSkupina::GetDefaultSQL() {
    return "[SKUPINA]";
}

void CSetSkupina::DoFieldExchange(FieldExchange* pFX) {
    pFX->Long("[ID_SKUPINA_SKUPINA]", m_ID_SKUPINA_SKUPINA);
    pFX->Text("[NAZEV]", m_NAZEV);
    pFX->Text("[POPIS]", m_POPIS);
    pFX->Bool("[UKAZOVAT]", m_UKAZOVAT);
}
