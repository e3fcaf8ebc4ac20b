/*
 * Ties the columns of the label type table to the members: the lettered dimensions as doubles, M
 * and N as integers.
 */
#include "data/StitkySet.h"

CStitkySet::CStitkySet(Database* pDB)
    : Recordset(pDB),
      m_A(0.0),
      m_B(0.0),
      m_C(0.0),
      m_D(0.0),
      m_E(0.0),
      m_F(0.0),
      m_M(0),
      m_N(0),
      m_ID_STITKY_STITKY(0),
      m_UKAZOVAT(false) {
    // Six doubles, three integers, one text and one flag: the eleven calls of DoFieldExchange.
    m_nFields = 11;
}

wxString CStitkySet::GetDefaultSQL() {
    return "[STITKY]";
}

void CStitkySet::DoFieldExchange(FieldExchange* pFX) {
    pFX->Double("[A]", m_A);
    pFX->Double("[B]", m_B);
    pFX->Double("[C]", m_C);
    pFX->Double("[D]", m_D);
    pFX->Double("[E]", m_E);
    pFX->Double("[F]", m_F);
    pFX->Long("[M]", m_M);
    pFX->Long("[N]", m_N);
    pFX->Long("[ID_STITKY_STITKY]", m_ID_STITKY_STITKY);
    pFX->Text("[NAZEV]", m_NAZEV);
    pFX->Bool("[UKAZOVAT]", m_UKAZOVAT);
}
