/*
 * Ties the columns of LIDE to the members of the recordset, one typed exchange call for each
 * column.
 */
#include "data/SetLide.h"

// The strings are left out of the list because wxString starts empty; numbers and flags would be
// indeterminate.
CSetLide::CSetLide(Database* pDB)
    : Recordset(pDB),
      m_ID_LIDE_LIDE(0),
      m_ROZSIRENE(false),
      m_IS_DOKLAD(false),
      m_IS_NAROZENI(false),
      m_IS_ADRESA(false),
      m_IS_FUNKCE(false),
      m_NAROZENI(0),
      m_UKAZOVAT(false) {
    // Equals the number of calls in DoFieldExchange; a new column changes both.
    m_nFields = 14;
}

wxString CSetLide::GetDefaultSQL() {
    return "[LIDE]";
}

void CSetLide::DoFieldExchange(FieldExchange* pFX) {
    pFX->Long("[ID_LIDE_LIDE]", m_ID_LIDE_LIDE);
    pFX->Text("[KOD]", m_KOD);
    pFX->Text("[JMENO]", m_JMENO);
    pFX->Text("[PRIJMENI]", m_PRIJMENI);
    pFX->Bool("[ROZSIRENE]", m_ROZSIRENE);
    pFX->Bool("[IS_DOKLAD]", m_IS_DOKLAD);
    pFX->Bool("[IS_NAROZENI]", m_IS_NAROZENI);
    pFX->Bool("[IS_ADRESA]", m_IS_ADRESA);
    pFX->Bool("[IS_FUNKCE]", m_IS_FUNKCE);
    pFX->Text("[DOKLAD]", m_DOKLAD);
    pFX->Long("[NAROZENI]", m_NAROZENI);
    pFX->Text("[ADRESA]", m_ADRESA);
    pFX->Text("[FUNKCE]", m_FUNKCE);
    pFX->Bool("[UKAZOVAT]", m_UKAZOVAT);
}
