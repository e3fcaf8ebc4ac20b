/*
 * Walks through the assets that are not discarded and fills the page's values from the current
 * row. Otevrit opens the recordset; Posunout and JdiNa move it and then hand over to ZobrazZaznam,
 * which reads the row with its group, room and employee into ProhlizenyMajetek. NajdiMajetek turns
 * an inventory number into a key of the kind JdiNa takes. The functions after it patch values
 * already shown once a code list or an asset has changed, without touching the page's recordset.
 * The caller holds both the recordset and the values; no state is kept here between calls.
 */
#include "records/Prohlizeni.h"

#include "codelists/RodinaCiselniku.h"
#include "codelists/Rodiny.h"
#include "core/Datum.h"
#include "core/Zpravy.h"
#include "data/SetLide.h"
#include "data/SetMisto.h"
#include "data/SetSkupina.h"
#include "data/SetVeci.h"
#include "platform/db/DbException.h"
#include "platform/db/SqlText.h"
#include "records/NovyMajetek.h"

namespace prohlizeni {

// The order by INVC defines what next, previous and last mean. Otevrit and JdiNa share this text,
// so a recordset opened afresh walks the same way as the one it replaces.
const char* const kDotaz = "SELECT * FROM VECI WHERE NOT VECI.VYRAZENO ORDER BY VECI.INVC";

namespace {

using F = CFormularMajetku;

bool Prazdny(const Recordset& rs) {
    return rs.IsBOF() && rs.IsEOF();
}

wxString CeleJmeno(const CSetLide& rs) {
    return rs.m_JMENO + " " + rs.m_PRIJMENI;
}

// Not the opposite of Prazdny: a set with just one of the two flags raised has rows but no current
// one, and both functions then return false.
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
        // An empty set has no last row to move to, so it is returned open and unmoved; Posunout
        // recognises it by Prazdny.
        if (!Prazdny(*pSet)) pSet->MoveLast();
    } catch (const DbException&) {
        return nullptr;
    }
    return pSet;
}

VysledekAkce ZobrazZaznam(Database* pDB, const CSetVeci& set, ProhlizenyMajetek& m) {
    // The values are gathered in n and reach m only once the group, room and employee have been
    // read. A failure therefore leaves the previously shown asset whole, never a mix of two.
    ProhlizenyMajetek n;
    n.m_strCena = wxString::Format("%.2f", set.m_CENA);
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
        if (!set.IsOpen() || Prazdny(set)) return {};
        // Both flags are taken before the move. A set already beyond the end it is asked to go
        // towards stays put, and the empty result means there is nothing to show anew.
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
                // Example with 55 rows: from row 30 the move aims at row 70 and raises EOF, so row
                // 55 is shown. Backwards from row 20 it raises BOF and ends on row 1.
                set.Move(kStranka);
                if (set.IsEOF()) set.MoveLast();
                break;
            case Posun::StrankaVzad:
                if (bPred) return {};
                set.Move(-kStranka);
                if (set.IsBOF()) set.MoveFirst();
                break;
        }
        // Clamping may still leave the set without a current row, and ZobrazZaznam needs one
        // because it reads the fields directly.
        if (!NaRadku(set)) return {};
    } catch (const DbException&) {
        return SelhaniDatabaze(40);
    }
    // Outside the try block, so trouble with the group, room or employee comes back with
    // ZobrazZaznam's own codes instead of 40.
    return ZobrazZaznam(pDB, set, m);
}

bool ExistujePredchozi(CSetVeci* pSet, uint32_t& nChyba) {
    // Cleared first, so that a false with nChyba 0 means there is no such row, while 41 means the
    // question could not be answered.
    nChyba = 0;
    if (!pSet || !pSet->IsOpen() || pSet->IsBOF()) return false;
    try {
        pSet->MovePrev();
        const bool bExistuje = !pSet->IsBOF();
        // Undoes the probing step; BOF has to be read before it, since this move changes the flag.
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
        // The open set is tried first; the query is run again only when the key is not among its
        // rows.
        if (!pSet->FindKey(nIdVeci)) {
            auto pNovy = std::make_unique<CSetVeci>(pDB);
            pNovy->Open(kDotaz);
            if (!pNovy->FindKey(nIdVeci)) return SelhaniDatabaze(40);
            // The old set is released here, so pointers or references to it must not be kept
            // across a call. Until the key is found the new set stays in pNovy, and a failed
            // search leaves pSet holding the old object.
            pSet = std::move(pNovy);
        }
    } catch (const DbException&) {
        return SelhaniDatabaze(40);
    }
    return ZobrazZaznam(pDB, *pSet, m);
}

VysledekAkce NajdiMajetek(Database* pDB, const wxString& strInvc) {
    if (strInvc.empty()) return Odmitnuto(72, IDC_HLEDANE_INVC);
    if (CheckForbiddenChars(strInvc)) return Odmitnuto(120, IDC_HLEDANE_INVC);
    try {
        CSetVeci veci(pDB);
        // SqlQuote prepares the typed number to stand between the apostrophes of the SQL literal;
        // without it an apostrophe in the number would end the literal early.
        veci.Open("SELECT * FROM VECI WHERE VECI.INVC='" + SqlQuote(strInvc) + "' AND NOT VECI.VYRAZENO");
        if (Prazdny(veci)) return Odmitnuto(73, IDC_HLEDANE_INVC);
        return {.nId = veci.m_ID_VECI_VECI};
    } catch (const DbException&) {
        return Odmitnuto(40, IDC_HLEDANE_INVC);
    }
}

bool ZmenaSkupiny(ProhlizenyMajetek& m, int32_t nId, const wxString& strNazev, const wxString& strPopis) {
    // A change to some group other than the shown one does not concern the page. The key itself
    // stays; just the name and description are replaced.
    if (nId != m.m_nIdSkupina) return false;
    m.m_strSkupina = strNazev;
    m.m_strPopisSkupiny = strPopis;
    return true;
}

bool ZmenaMistnosti(ProhlizenyMajetek& m, int32_t nId, const wxString& strNazev, const wxString& strPopis) {
    if (nId != m.m_nIdMisto) return false;
    m.m_strMistnost = strNazev;
    m.m_strPopisMistnosti = strPopis;
    return true;
}

bool ZmenaZamestnance(ProhlizenyMajetek& m, int32_t nId, const wxString& strKod, const wxString& strJmeno,
                      const wxString& strPrijmeni) {
    if (nId != m.m_nIdLide) return false;
    m.m_strKodOdpovedneho = strKod;
    // Put together in the same form as CeleJmeno, so the field looks alike whether it was filled
    // from the table or by the dialog.
    m.m_strJmenoOdpovedneho = strJmeno + " " + strPrijmeni;
    return true;
}

bool OdpovednostMistnosti(ProhlizenyMajetek& m, int32_t nIdMistnosti, int32_t nIdZamestnance,
                          const wxString& strKod, const wxString& strJmeno) {
    // The room is what has to match, but the employee is what changes: with room 7 shown under
    // employee 3, a call for room 7 and employee 12 sets m_nIdLide to 12. The test for -1 keeps an
    // incoming -1 from matching a page that shows no room.
    if (m.m_nIdMisto == -1 || nIdMistnosti != m.m_nIdMisto) return false;
    m.m_nIdLide = nIdZamestnance;
    m.m_strKodOdpovedneho = strKod;
    m.m_strJmenoOdpovedneho = strJmeno;
    return true;
}

bool NahradaOdpovednosti(ProhlizenyMajetek& m, int32_t nIdPrvniho, int32_t nIdDruheho, const wxString& strKod,
                         const wxString& strJmeno) {
    // Matches on the employee being replaced, whatever room the asset is in. strJmeno is stored as
    // it comes, so it must already be the full name.
    if (m.m_nIdLide == -1 || nIdPrvniho != m.m_nIdLide) return false;
    m.m_nIdLide = nIdDruheho;
    m.m_strKodOdpovedneho = strKod;
    m.m_strJmenoOdpovedneho = strJmeno;
    return true;
}

bool MajetekPresunut(Database* pDB, ProhlizenyMajetek& m, int nDruh) {
    if (m.m_nIdVeci == -1) return false;
    try {
        CSetVeci veci(pDB);
        veci.Open(wxString::Format("SELECT * FROM VECI WHERE VECI.ID_VECI_VECI=%d", m.m_nIdVeci));
        if (Prazdny(veci)) return false;
        switch (nDruh) {
            case PRESUN_SKUPIN: {
                if (m.m_nIdSkupina == -1) return false;
                CSetSkupina skupina(pDB);
                // The lookup uses the key from the freshly read asset row, not the one in m. If
                // group 4 is shown and the row now holds 9, group 9 is read and its key, name and
                // description replace the old ones together. The old and new keys are not
                // compared, so the result is true even when the asset kept its group.
                skupina.Open(DotazPodleKlice(kSkupiny.info, veci.m_ID_SKUPINA_VECI));
                if (Prazdny(skupina)) return false;
                m.m_nIdSkupina = veci.m_ID_SKUPINA_VECI;
                m.m_strSkupina = skupina.m_NAZEV;
                m.m_strPopisSkupiny = skupina.m_POPIS;
                return true;
            }
            case PRESUN_MISTNOSTI: {
                if (m.m_nIdMisto == -1) return false;
                CSetMisto misto(pDB);
                misto.Open(DotazPodleKlice(kMistnosti.info, veci.m_ID_MISTO_VECI));
                if (Prazdny(misto)) return false;
                m.m_nIdMisto = veci.m_ID_MISTO_VECI;
                m.m_strMistnost = misto.m_NAZEV;
                m.m_strPopisMistnosti = misto.m_POPIS;
                return true;
            }
            case PRESUN_ODPOVEDNOSTI: {
                if (m.m_nIdLide == -1) return false;
                CSetLide lide(pDB);
                lide.Open(DotazPodleKlice(kZamestnanci.info, veci.m_ID_LIDE_VECI));
                if (Prazdny(lide)) return false;
                m.m_nIdLide = veci.m_ID_LIDE_VECI;
                m.m_strKodOdpovedneho = lide.m_KOD;
                m.m_strJmenoOdpovedneho = CeleJmeno(lide);
                return true;
            }
            default:
                return false;
        }
    } catch (const DbException&) {
        return false;
    }
}

}  // namespace prohlizeni
