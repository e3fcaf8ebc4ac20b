/*
 * Ties the columns of the asset table to the members, one typed exchange call for each column.
 */
#include "data/SetVeci.h"

// Numbers and the flag need a start value here; the wxString members begin empty by themselves.
CSetVeci::CSetVeci(Database* pDB)
    : Recordset(pDB),
      m_ID_VECI_VECI(0),
      m_CENA(0.0),
      m_DATUM_PORIZENI(0),
      m_DATUM_VYRAZENI(0),
      m_ID_MISTO_VECI(0),
      m_ID_LIDE_VECI(0),
      m_ID_SKUPINA_VECI(0),
      m_VYRAZENO(false) {
    m_nFields = 12;
}

wxString CSetVeci::GetDefaultSQL() {
    return "[VECI]";
}

// Each call must use the method of its member's type; the count of calls matches m_nFields.
void CSetVeci::DoFieldExchange(FieldExchange* pFX) {
    pFX->Long("[ID_VECI_VECI]", m_ID_VECI_VECI);
    pFX->Text("[INVC]", m_INVC);
    pFX->Double("[CENA]", m_CENA);
    pFX->Text("[NAZEV]", m_NAZEV);
    pFX->Long("[DATUM_PORIZENI]", m_DATUM_PORIZENI);
    pFX->Long("[DATUM_VYRAZENI]", m_DATUM_VYRAZENI);
    pFX->Long("[ID_MISTO_VECI]", m_ID_MISTO_VECI);
    pFX->Long("[ID_LIDE_VECI]", m_ID_LIDE_VECI);
    pFX->Text("[NABYTI]", m_NABYTI);
    pFX->Long("[ID_SKUPINA_VECI]", m_ID_SKUPINA_VECI);
    pFX->Text("[POZNAMKA]", m_POZNAMKA);
    pFX->Bool("[VYRAZENO]", m_VYRAZENO);
}
