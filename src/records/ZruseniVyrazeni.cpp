/*
 * Returns a discarded asset to use, in steps that share one ZruseniVyrazeni. NacistMajetek fills
 * it from the typed number, the two checks look only at the keys it holds, and ZrusitVyrazeni
 * writes to the row by the key kept from the load. Failures come back as results, database
 * exceptions included.
 */
#include "records/ZruseniVyrazeni.h"

#include <new>

#include "codelists/PoleCiselniku.h"
#include "core/Datum.h"
#include "data/Cena.h"
#include "data/NazvyPodleKlice.h"
#include "data/SetVeci.h"
#include "platform/db/SqlText.h"
#include "platform/db/Transaction.h"

namespace zruseni {

VysledekAkce NacistMajetek(Database* pDB, ZruseniVyrazeni& m) {
    if (const uint32_t nChyba = ValidujKlic(m.m_strInvc, 121).nChyba) return Odmitnuto(nChyba, IDC_INVC);
    try {
        CSetVeci veci(pDB);
        // The VYRAZENO condition makes an asset still in use look the same as an unknown number:
        // both give an empty set.
        veci.Open("SELECT * FROM VECI WHERE VECI.INVC='" + SqlQuote(m.m_strInvc) + "' AND VECI.VYRAZENO");
        if (veci.IsEmpty()) return Odmitnuto(122, IDC_INVC);
        m.m_strInvc = veci.m_INVC;
        m.m_strNazev = veci.m_NAZEV;
        m.m_strNabyti = veci.m_NABYTI;
        m.m_strPoznamka = veci.m_POZNAMKA;
        m.m_dCena = veci.m_CENA;
        TextCeny(m.m_strCena, veci.m_CENA);
        m.m_nDatum = veci.m_DATUM_PORIZENI;
        m.m_strDatum.clear();
        // A date of -1 means none, so its text stays empty instead of being formatted.
        if (m.m_nDatum != -1) FormatDatum(m.m_strDatum, m.m_nDatum);
        m.m_nIdVeci = veci.m_ID_VECI_VECI;
        return {.nPole = IDC_SKUPINA, .bZobrazit = true, .nId = m.m_nIdVeci};
    } catch (const DbException&) {
        return SelhaniDatabaze(123);
    }
}

VysledekAkce ZkontrolujMajetek(const ZruseniVyrazeni& m) {
    if (m.m_nIdVeci == -1) return Odmitnuto(121, IDC_INVC);
    return {};
}

VysledekAkce ZkontrolujKlice(const ZruseniVyrazeni& m) {
    // The first missing key decides the answer: with the group chosen but room and employee both
    // -1, the result is 27 and the focus goes to the room.
    if (m.m_nIdSkupina == -1) return Odmitnuto(26, IDC_SKUPINA);
    if (m.m_nIdMisto == -1) return Odmitnuto(27, IDC_MISTNOST);
    if (m.m_nIdLide == -1) return Odmitnuto(28, IDC_KOD_ODPOVEDNEHO);
    return {};
}

VysledekAkce ZrusitVyrazeni(Database* pDB, const ZruseniVyrazeni& m) {
    try {
        // Leaving the scope without the commit rolls back, the recordset's pending edit with it.
        Transaction transakce(pDB);
        // Declared after the transaction, so it is destroyed before the transaction ends on every
        // early exit.
        CSetVeci veci(pDB);
        veci.Open(DotazPodleKlice(kVeciPodleKlice, m.m_nIdVeci));
        if (veci.IsEmpty()) return SelhaniDatabaze(124);
        veci.Edit();
        veci.m_ID_SKUPINA_VECI = m.m_nIdSkupina;
        veci.m_ID_MISTO_VECI = m.m_nIdMisto;
        veci.m_ID_LIDE_VECI = m.m_nIdLide;
        veci.m_VYRAZENO = false;
        // The flag and the date change in the same edit, so no row is left in use with a discard
        // date.
        veci.m_DATUM_VYRAZENI = -1;
        veci.Update();
        veci.Close();
        transakce.Commit();
    } catch (const DbException&) {
        return SelhaniDatabaze(123);
    } catch (const std::bad_alloc&) {
        return SelhaniDatabaze(123);
    }
    return {.nId = m.m_nIdVeci};
}

}  // namespace zruseni
