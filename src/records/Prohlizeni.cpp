/*
 * Moves a recordset through the assets that are not discarded and turns the row it stands on into
 * the browse form's values. Otevrit supplies the set; Posunout and JdiNa reposition it and then
 * hand over to ZobrazZaznam, which fills the caller's ProhlizenyMajetek. Calls share the set's
 * cursor, so a function that moves it has to leave it on a real row. Database exceptions from
 * opening, moving and searching are caught here and become null or an error code.
 */
#include "records/Prohlizeni.h"

#include "core/Datum.h"
#include "data/Cena.h"
#include "data/SetVeci.h"
#include "platform/db/DbException.h"
#include "platform/db/SqlText.h"

namespace prohlizeni {

// The meaning of next and previous rests on this ORDER BY. JdiNa reopens the same text, so a
// replaced set keeps the same filter and order.
const char* const kDotaz = "SELECT * FROM VECI WHERE NOT VECI.VYRAZENO ORDER BY VECI.INVC";

namespace {

using F = IdyFormulare;

bool NaRadku(const Recordset& rs) {
    return !rs.IsBOF() && !rs.IsEOF();
}

}  // namespace

void Vymazat(ProhlizenyMajetek& m) {
    m = ProhlizenyMajetek();
}

std::unique_ptr<CSetVeci> Otevrit(Database* pDB) {
    auto pSet = std::make_unique<CSetVeci>(pDB);
    try {
        pSet->Open(kDotaz);
        // An empty set has no last row to go to and is returned open as it is; null therefore
        // means a failure, not that there are no assets.
        if (!pSet->IsEmpty()) pSet->MoveLast();
    } catch (const DbException&) {
        return nullptr;
    }
    return pSet;
}

VysledekAkce ZobrazZaznam(Database* pDB, const CSetVeci& set, ProhlizenyMajetek& m) {
    // Everything is gathered in n and copied to m only after the look-ups succeed, so an error
    // leaves the previously shown asset whole in m.
    ProhlizenyMajetek n;
    TextCeny(n.m_strCena, set.m_CENA);
    FormatDatum(n.m_strDatum, set.m_DATUM_PORIZENI);
    n.m_strInvc = set.m_INVC;
    n.m_strNabyti = set.m_NABYTI;
    n.m_strNazev = set.m_NAZEV;
    n.m_strPoznamka = set.m_POZNAMKA;
    // Each part's own code when reading it fails.
    const VysledekAkce v = novy::NactiZarazeni(pDB, set.m_ID_SKUPINA_VECI, set.m_ID_MISTO_VECI,
                                               set.m_ID_LIDE_VECI, n, {39, 11, 16, 5});
    if (!v.Ok()) return v;
    n.m_nIdVeci = set.m_ID_VECI_VECI;
    n.m_nIdMisto = set.m_ID_MISTO_VECI;
    n.m_nIdSkupina = set.m_ID_SKUPINA_VECI;
    n.m_nIdLide = set.m_ID_LIDE_VECI;
    m = n;
    return {.nPole = F::IDC_INVC, .bZobrazit = true, .nId = m.m_nIdVeci};
}

VysledekAkce Posunout(Database* pDB, CSetVeci& set, Posun posun, ProhlizenyMajetek& m) {
    try {
        if (!set.IsOpen() || set.IsEmpty()) return {};
        const bool bPred = set.IsBOF(), bZa = set.IsEOF();
        switch (posun) {
            case Posun::Zacatek:
                if (bPred) return {};
                set.MoveFirst();
                break;
            case Posun::Konec:
                if (bZa) return {};
                set.MoveLast();
                break;
            case Posun::Dalsi:
                if (bZa) return {};
                set.MoveNext();
                // Never off the end: the last row stays shown.
                if (set.IsEOF()) set.MoveLast();
                break;
            case Posun::Predchozi:
                if (bPred) return {};
                set.MovePrev();
                if (set.IsBOF()) set.MoveFirst();
                break;
            case Posun::StrankaVpred:
                if (bZa) return {};
                // kStranka is 40: from row 30 of 100 this lands on row 70, and from row 70 it runs
                // past the end, so the set settles on row 100.
                set.Move(kStranka);
                if (set.IsEOF()) set.MoveLast();
                break;
            case Posun::StrankaVzad:
                if (bPred) return {};
                set.Move(-kStranka);
                if (set.IsBOF()) set.MoveFirst();
                break;
        }
        if (!NaRadku(set)) return {};
    } catch (const DbException&) {
        return SelhaniDatabaze(40);
    }
    return ZobrazZaznam(pDB, set, m);
}

bool ExistujePredchozi(CSetVeci* pSet, uint32_t& nChyba) {
    // Zeroed first, so false with 0 means there is no such row, while false with 41 means the
    // question could not be answered.
    nChyba = 0;
    if (!pSet || !pSet->IsOpen() || pSet->IsBOF()) return false;
    try {
        // From the first row this steps before the start, and MoveNext brings the set back. The
        // two moves belong together, or asking would change the current row.
        pSet->MovePrev();
        const bool bExistuje = !pSet->IsBOF();
        pSet->MoveNext();
        return bExistuje;
    } catch (const DbException&) {
        nChyba = 41;
        return false;
    }
}

bool ExistujeDalsi(CSetVeci* pSet, uint32_t& nChyba) {
    nChyba = 0;
    if (!pSet || !pSet->IsOpen() || pSet->IsEOF()) return false;
    try {
        pSet->MoveNext();
        const bool bExistuje = !pSet->IsEOF();
        pSet->MovePrev();
        return bExistuje;
    } catch (const DbException&) {
        nChyba = 41;
        return false;
    }
}

VysledekAkce JdiNa(Database* pDB, std::unique_ptr<CSetVeci>& pSet, int32_t nIdVeci, ProhlizenyMajetek& m) {
    if (!pSet) return {};
    try {
        if (!pSet->FindKey(nIdVeci)) {
            // The fresh set stays in pNovy until the key is found, so a failed search does not
            // replace the caller's set. The assignment destroys the old set, so pointers to it
            // must not be kept across this call.
            auto pNovy = std::make_unique<CSetVeci>(pDB);
            pNovy->Open(kDotaz);
            if (!pNovy->FindKey(nIdVeci)) return SelhaniDatabaze(40);
            pSet = std::move(pNovy);
        }
    } catch (const DbException&) {
        return SelhaniDatabaze(40);
    }
    return ZobrazZaznam(pDB, *pSet, m);
}

VysledekAkce NajdiMajetek(Database* pDB, const wxString& strInvc) {
    // Both text checks come before any query. Success carries only the key; moving the browse set
    // to it is the work of JdiNa.
    if (strInvc.empty()) return Odmitnuto(72, IDC_HLEDANE_INVC);
    if (CheckForbiddenChars(strInvc)) return Odmitnuto(120, IDC_HLEDANE_INVC);
    try {
        CSetVeci veci(pDB);
        veci.Open("SELECT * FROM VECI WHERE VECI.INVC='" + SqlQuote(strInvc) + "' AND NOT VECI.VYRAZENO");
        if (veci.IsEmpty()) return Odmitnuto(73, IDC_HLEDANE_INVC);
        return {.nId = veci.m_ID_VECI_VECI};
    } catch (const DbException&) {
        return Odmitnuto(40, IDC_HLEDANE_INVC);
    }
}

}  // namespace prohlizeni
