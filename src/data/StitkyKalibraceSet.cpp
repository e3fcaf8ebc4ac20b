/*
 * Ties the one KALIBRACE row to members: the calibration values and the two key counters share it,
 * so drawing a label key edits the same row that holds the calibration.
 */
#include "data/StitkyKalibraceSet.h"

CStitkyKalibraceSet::CStitkyKalibraceSet(Database* pDB)
    : Recordset(pDB),
      m_KALIBROVANO(false),
      m_X(0.0),
      m_Y(0.0),
      m_ID_STITKY_FIRSTFREE(0),
      m_ID_VZHLED_FIRSTFREE(0) {
    m_nFields = 5;
}

wxString CStitkyKalibraceSet::GetDefaultSQL() {
    return "[KALIBRACE]";
}

void CStitkyKalibraceSet::DoFieldExchange(FieldExchange* pFX) {
    pFX->Bool("[KALIBROVANO]", m_KALIBROVANO);
    pFX->Double("[X]", m_X);
    pFX->Double("[Y]", m_Y);
    pFX->Long("[ID_STITKY_FIRSTFREE]", m_ID_STITKY_FIRSTFREE);
    pFX->Long("[ID_VZHLED_FIRSTFREE]", m_ID_VZHLED_FIRSTFREE);
}
