/*
 * Ties the key counters of the IDS row to members, which NovyKlic picks by member pointer and
 * steps.
 */
#include "data/SetIDS.h"

// The counters start at 0, which DrawKey refuses as a key.
CSetIDS::CSetIDS(Database* pDB)
    : Recordset(pDB),
      m_ID_INVC_FIRSTFREE(0),
      m_ID_LIDE_FIRSTFREE(0),
      m_ID_MISTO_FIRSTFREE(0),
      m_ID_SKUPINA_FIRSTFREE(0) {
    m_nFields = 4;
}

wxString CSetIDS::GetDefaultSQL() {
    return "[IDS]";
}

void CSetIDS::DoFieldExchange(FieldExchange* pFX) {
    pFX->Long("[ID_INVC_FIRSTFREE]", m_ID_INVC_FIRSTFREE);
    pFX->Long("[ID_LIDE_FIRSTFREE]", m_ID_LIDE_FIRSTFREE);
    pFX->Long("[ID_MISTO_FIRSTFREE]", m_ID_MISTO_FIRSTFREE);
    pFX->Long("[ID_SKUPINA_FIRSTFREE]", m_ID_SKUPINA_FIRSTFREE);
}
