/*
 * Collects the texts of one asset's detail view from the database. The asset's row is read first,
 * as it holds the keys by which its group, room and responsible person are then looked up, one
 * recordset at a time. Helpers signal a missing row by an exception, and a single set of handlers
 * turns failures into error codes.
 */
#include "reports/PodrobnostiMajetku.h"

#include <new>

#include "core/Datum.h"
#include "data/Cena.h"
#include "data/NazvyPodleKlice.h"
#include "data/SetLide.h"
#include "data/SetMisto.h"
#include "data/SetSkupina.h"
#include "data/SetVeci.h"
#include "platform/db/DbException.h"

namespace {

// The row of a key is not there: the asset went away, or a row it points at did.
struct ChybiRadek {};

// Opens `set` on the row of the key.
template <class Set>
void OtevriRadek(Set& set, const char* szDotaz, int32_t nKlic) {
    // Thrown as a type of its own so that a missing row is reported apart from a database error.
    if (!OtevriPodleKlice(set, szDotaz, nKlic)) throw ChybiRadek{};
}

// A date of -1 means none and gives an empty text.
wxString Datum(int32_t nDatum) {
    wxString text;
    if (nDatum != -1) FormatDatum(text, nDatum);
    return text;
}

}  // namespace

// Fills a local copy and moves it out only as the last step, so on failure `texty` keeps what it
// held.
VysledekAkce NactiPodrobnostiMajetku(Database* pDB, int32_t nIdVeci, TextyPodrobnostiMajetku& texty) {
    try {
        TextyPodrobnostiMajetku t;
        CSetVeci veci(pDB);
        OtevriRadek(veci, kVeciPodleKlice, nIdVeci);
        t.m_strInvc = veci.m_INVC;
        t.m_strNazev = veci.m_NAZEV;
        t.m_strNabyti = veci.m_NABYTI;
        t.m_strCena = TextCeny(veci.m_CENA);
        t.m_strPoznamka = veci.m_POZNAMKA;
        t.m_strDatum = Datum(veci.m_DATUM_PORIZENI);
        const int32_t nIdSkupina = veci.m_ID_SKUPINA_VECI;
        // -1 means nothing to look up. A discarded asset whose row still names room 5 keeps -1
        // here, so its room texts stay empty.
        int32_t nIdMisto = -1;
        int32_t nIdLide = -1;
        // A discarded asset keeps no room and no one answers for it, whatever its row still says.
        if (veci.m_VYRAZENO) {
            t.m_strDatumVyrazeni = Datum(veci.m_DATUM_VYRAZENI);
        } else {
            nIdMisto = veci.m_ID_MISTO_VECI;
            nIdLide = veci.m_ID_LIDE_VECI;
        }
        veci.Close();

        CSetSkupina skupina(pDB);
        // The group has no such exception: without its row the whole read fails with 78.
        OtevriRadek(skupina, kSkupinaPodleKlice, nIdSkupina);
        t.m_strSkupina = skupina.m_NAZEV;
        t.m_strPopisSkupiny = skupina.m_POPIS;
        skupina.Close();

        // Only -1 skips the lookup; any other key whose row is gone fails the read.
        if (nIdMisto != -1) {
            CSetMisto misto(pDB);
            OtevriRadek(misto, kMistoPodleKlice, nIdMisto);
            t.m_strMistnost = misto.m_NAZEV;
            t.m_strPopisMistnosti = misto.m_POPIS;
            misto.Close();
        }
        if (nIdLide != -1) {
            CSetLide lide(pDB);
            OtevriRadek(lide, kLidePodleKlice, nIdLide);
            t.m_strKodOdpovedneho = lide.m_KOD;
            t.m_strJmenoOdpovedneho = lide.m_JMENO + " " + lide.m_PRIJMENI;
            lide.Close();
        }
        texty = std::move(t);
        return {.nId = nIdVeci};
    } catch (const ChybiRadek&) {
        return SelhaniDatabaze(78);
    } catch (const DbException&) {
        return SelhaniDatabaze(79);
    } catch (const std::bad_alloc&) {
        return SelhaniDatabaze(52);
    }
}
