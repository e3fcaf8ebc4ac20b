#include "core/HistorieZaznamu.h"

#include "data/SetLide.h"
#include "data/SetMisto.h"
#include "data/SetSkupina.h"

CHistorieZaznamu::CHistorieZaznamu() : m_bNastavena(false), m_nIdSkupina(-1), m_nIdMisto(-1), m_nIdLide(-1) {}

void CHistorieZaznamu::Nastav(int nSlot, const wxString& strText, int32_t nId) {
    // Slots count from 1 and the array from 0, so slot 7 is m_strText[6]. A number out of range is
    // ignored.
    if (nSlot < 1 || nSlot > kPocet) return;
    m_strText[nSlot - 1] = strText;
    if (nSlot == 7) m_nIdSkupina = nId;
    if (nSlot == 9) m_nIdMisto = nId;
    if (nSlot == 11) m_nIdLide = nId;
    m_bNastavena = true;
}

void CHistorieZaznamu::Vrat(int nSlot, wxString& strText, int32_t* pId) const {
    if (nSlot < 1 || nSlot > kPocet) return;
    strText = m_strText[nSlot - 1];
    // For a slot without a key *pId keeps the value the caller put there.
    if (!pId) return;
    if (nSlot == 7) *pId = m_nIdSkupina;
    if (nSlot == 9) *pId = m_nIdMisto;
    if (nSlot == 11) *pId = m_nIdLide;
}

namespace {

// One re-read: `nacti` fills the pair of slots from the open recordset's row.
template <class Set, class Fill>
bool Obnov(Database* db, int32_t& nId, wxString& strPrvni, wxString& strDruhy, const char* sql, Fill nacti) {
    if (nId == -1) return false;
    try {
        Set rs(db);
        rs.Open(wxString::Format(sql, nId));
        if (!rs.IsEmpty()) {
            nacti(rs, strPrvni, strDruhy);
            return true;
        }
    } catch (const DbException&) {
        // Not reported: that part of the history is simply forgotten. No register is such a failure too.
    }
    strPrvni.clear();
    strDruhy.clear();
    nId = -1;
    return false;
}

}  // namespace

bool CHistorieZaznamu::ObnovSkupinu() {
    return Obnov<CSetSkupina>(
        m_pDB, m_nIdSkupina, m_strText[6], m_strText[7],
        "SELECT * FROM SKUPINA WHERE SKUPINA.ID_SKUPINA_SKUPINA=%d AND SKUPINA.UKAZOVAT",
        [](CSetSkupina& rs, wxString& a, wxString& b) {
            a = rs.m_NAZEV;
            b = rs.m_POPIS;
        });
}

bool CHistorieZaznamu::ObnovMistnost() {
    return Obnov<CSetMisto>(m_pDB, m_nIdMisto, m_strText[8], m_strText[9],
                            "SELECT * FROM MISTO WHERE MISTO.ID_MISTO_MISTO=%d AND MISTO.UKAZOVAT",
                            [](CSetMisto& rs, wxString& a, wxString& b) {
                                a = rs.m_NAZEV;
                                b = rs.m_POPIS;
                            });
}

bool CHistorieZaznamu::ObnovZamestnance() {
    return Obnov<CSetLide>(m_pDB, m_nIdLide, m_strText[10], m_strText[11],
                           "SELECT * FROM LIDE WHERE LIDE.ID_LIDE_LIDE=%d AND LIDE.UKAZOVAT",
                           [](CSetLide& rs, wxString& a, wxString& b) {
                               a = rs.m_KOD;
                               b = rs.m_JMENO + " " + rs.m_PRIJMENI;
                           });
}
