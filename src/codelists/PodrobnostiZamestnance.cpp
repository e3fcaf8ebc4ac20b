/*
 * Looks up one employee by key and turns the row into a plain display record, taking each optional
 * detail only where its flag is set.
 */
#include "codelists/PodrobnostiZamestnance.h"

#include "core/Datum.h"
#include "data/NazvyPodleKlice.h"
#include "data/SetLide.h"

bool NactiPodrobnostiZamestnance(Database* pDB, int32_t nIdLide, PodrobnostiZamestnance& p) {
    CSetLide set(pDB);
    if (!OtevriPodleKlice(set, kLidePodleKlice, nIdLide)) return false;
    // Cleared only once the row is found, so an unknown key leaves the caller's record as it was.
    p = PodrobnostiZamestnance{};
    p.strKod = set.m_KOD;
    p.strJmeno = set.m_JMENO;
    p.strPrijmeni = set.m_PRIJMENI;
    p.bRozsirene = set.m_ROZSIRENE;
    if (set.m_IS_DOKLAD) p.strDoklad = set.m_DOKLAD;
    // -1 is no date.
    if (set.m_IS_NAROZENI && set.m_NAROZENI > 0) FormatDatum(p.strNarozeni, set.m_NAROZENI);
    if (set.m_IS_ADRESA) p.strAdresa = set.m_ADRESA;
    if (set.m_IS_FUNKCE) p.strFunkce = set.m_FUNKCE;
    set.Close();
    return true;
}
