/*
 * Takes assets from look-up to discard: NacistMajetek reads one into VyrazovanyMajetek, Pridat
 * moves it into the list, ZkontrolujVyrazeni checks the date and the list, and Vyradit writes the
 * list to VECI in one transaction. The key and acquisition date read at look-up travel in the row
 * and are what the final write relies on. While the list waits, a second set of functions keeps
 * its group and room names current, either by renaming on a matching key or by reading them again.
 * Database exceptions are caught here and end in an error code or an early stop.
 */
#include "records/Vyrazeni.h"

#include <new>

#include "codelists/PoleCiselniku.h"
#include "codelists/PolozkaSeznamu.h"
#include "core/Datum.h"
#include "data/SetMisto.h"
#include "data/SetSkupina.h"
#include "data/SetVeci.h"
#include "platform/controls/QVSyntax.h"
#include "platform/db/DbException.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "records/NovyMajetek.h"

// SeradPolozky compares these same texts, so the sort order follows what the row shows.
wxString PolozkaVyrazeni::Text(long nSloupec) const {
    switch (nSloupec) {
        case 0:
            return m_strInvc;
        case 1:
            return m_strNazev;
        case 2:
            return m_strSkupina;
        case 3:
            return m_strMistnost;
    }
    return wxString();
}

void SeradPolozky(std::vector<PolozkaVyrazeni>& polozky, int nSloupec, long& nVybrana) {
    SeradPodleSloupce(polozky, nSloupec, nVybrana,
                      [](const PolozkaVyrazeni& a, const PolozkaVyrazeni& b, int nSloupec) {
                          return PorovnejTexty(a.Text(nSloupec), b.Text(nSloupec));
                      });
}

namespace vyrazeni {

namespace {

// What the page keeps of a group or a room: the loaded asset's and each row's key and name, and the form's
// code list that reads them.
struct Cast {
    // Pointers to members, applied as m.*klicMajetku, let Precist and Prejmenovat serve the group
    // and the room with one body each.
    int32_t VyrazovanyMajetek::*klicMajetku;
    wxString VyrazovanyMajetek::*nazevMajetku;
    int32_t PolozkaVyrazeni::*klicPolozky;
    wxString PolozkaVyrazeni::*nazevPolozky;
    const novy::CiselnikFormulare& ciselnik;
};

const Cast kSkupina{&VyrazovanyMajetek::m_nIdSkupina, &VyrazovanyMajetek::m_strSkupina,
                    &PolozkaVyrazeni::m_nIdSkupina, &PolozkaVyrazeni::m_strSkupina, novy::kSkupina};
const Cast kMistnost{&VyrazovanyMajetek::m_nIdMisto, &VyrazovanyMajetek::m_strMistnost,
                     &PolozkaVyrazeni::m_nIdMisto, &PolozkaVyrazeni::m_strMistnost, novy::kMistnost};

// The page's part of a code list of the form; null for the employee.
const Cast* CastCiselniku(const novy::CiselnikFormulare* c) {
    // Matched by address, so the caller has to pass the novy:: object itself; a copy with the same
    // contents would give null.
    if (c == &novy::kSkupina) return &kSkupina;
    if (c == &novy::kMistnost) return &kMistnost;
    return nullptr;
}

// The part of the asset nIdVeci as it is stored now; false when the asset or the part is missing.
bool PrectiCast(Database* pDB, const Cast& c, int32_t nIdVeci, int32_t& nKlic, wxString& strNazev) {
    novy::RadekCiselniku r;
    if (!novy::PrectiZarazeni(pDB, c.ciselnik, nIdVeci, r)) return false;
    nKlic = r.nId;
    strNazev = r.strKod;
    return true;
}

// Reads the loaded asset first, then the rows from the bottom up. If the loaded asset cannot be
// read, no row is tried; if a row cannot, the rows above it keep their old key and name. With rows
// 0 to 3 and row 1 missing, rows 3 and 2 are renewed, 1 and 0 are not.
bool Precist(Database* pDB, const Cast& c, VyrazovanyMajetek& m, std::vector<PolozkaVyrazeni>& seznam) {
    const bool bNacteny = m.m_nIdVeci != -1 && m.*c.klicMajetku != -1;
    if (!bNacteny && seznam.empty()) return false;
    bool bZmena = false;
    try {
        if (m.*c.klicMajetku != -1) {
            int32_t nKlic = -1;
            wxString strNazev;
            if (!PrectiCast(pDB, c, m.m_nIdVeci, nKlic, strNazev)) return false;
            m.*c.klicMajetku = nKlic;
            m.*c.nazevMajetku = strNazev;
            // Set before the list is touched, so a failure among the rows still reports the loaded
            // asset's change. Renewed rows alone do not make the result true.
            bZmena = true;
        }
        for (size_t i = seznam.size(); i-- > 0;) {
            PolozkaVyrazeni& p = seznam[i];
            int32_t nKlic = -1;
            wxString strNazev;
            if (!PrectiCast(pDB, c, p.m_nIdVeci, nKlic, strNazev)) break;
            p.*c.klicPolozky = nKlic;
            p.*c.nazevPolozky = strNazev;
        }
    } catch (const DbException&) {
    } catch (const std::bad_alloc&) {
    }
    return bZmena;
}

bool Prejmenovat(const Cast& c, VyrazovanyMajetek& m, std::vector<PolozkaVyrazeni>& seznam, int32_t nId,
                 const wxString& strNazev) {
    // Compared by key, not by name, so two rooms sharing a name stay apart. Rows may have been
    // renamed even when the result is false.
    const bool bZmena = m.*c.klicMajetku == nId;
    if (bZmena) m.*c.nazevMajetku = strNazev;
    try {
        for (PolozkaVyrazeni& p : seznam)
            if (p.*c.klicPolozky == nId) p.*c.nazevPolozky = strNazev;
    } catch (const std::bad_alloc&) {
    }
    return bZmena;
}

}  // namespace

// The discard date is left alone because Pridat calls this after each added asset and one date
// serves the whole list. The -1 in m_nIdVeci is what Pridat takes as nothing loaded.
void VymazatMajetek(VyrazovanyMajetek& m) {
    m.m_strInvc.clear();
    m.m_strNazev.clear();
    m.m_strMistnost.clear();
    m.m_strSkupina.clear();
    m.m_strInvcMajetku.clear();
    m.m_nIdVeci = m.m_nIdSkupina = m.m_nIdMisto = m.m_nDatum = -1;
}

void VymazatVse(VyrazovanyMajetek& m, std::vector<PolozkaVyrazeni>& seznam, const wxDateTime& dnes) {
    VymazatMajetek(m);
    seznam.clear();
    FormatOleDate(m.m_strDatumVyrazeni, dnes);
}

VysledekAkce NacistMajetek(Database* pDB, VyrazovanyMajetek& m) {
    m.m_strInvc = Orizni(m.m_strInvc);
    if (m.m_strInvc.empty()) return {48, IDC_INVC};
    if (CheckForbiddenChars(m.m_strInvc)) return {120, IDC_INVC};
    try {
        CSetVeci veci(pDB);
        veci.Open("SELECT * FROM VECI WHERE VECI.INVC='" + SqlQuote(m.m_strInvc) + "' AND NOT VECI.VYRAZENO");
        if (veci.IsEmpty()) return {49, IDC_INVC};
        // Copied to locals because the set is closed before the group and room are read, and m is
        // filled only once both are found.
        const int32_t nIdVeci = veci.m_ID_VECI_VECI, nDatum = veci.m_DATUM_PORIZENI;
        const int32_t nIdSkupina = veci.m_ID_SKUPINA_VECI, nIdMisto = veci.m_ID_MISTO_VECI;
        const wxString strInvc = veci.m_INVC, strNazev = veci.m_NAZEV;
        veci.Close();

        CSetSkupina skupina(pDB);
        skupina.Open(wxString::Format(
            "SELECT * FROM SKUPINA WHERE SKUPINA.ID_SKUPINA_SKUPINA=%d AND SKUPINA.UKAZOVAT", nIdSkupina));
        CSetMisto misto(pDB);
        // Without a visible group the room set is not opened; the || below then stops at its first
        // operand and does not ask the unopened set.
        if (!skupina.IsEmpty())
            misto.Open(wxString::Format(
                "SELECT * FROM MISTO WHERE MISTO.ID_MISTO_MISTO=%d AND MISTO.UKAZOVAT", nIdMisto));
        if (skupina.IsEmpty() || misto.IsEmpty()) {
            VymazatMajetek(m);
            return {50, IDC_INVC, true};
        }
        // Kept apart from m_strInvc, which is the typed field: Pridat puts this stored number into
        // the list.
        m.m_strInvcMajetku = strInvc;
        m.m_strNazev = strNazev;
        m.m_strMistnost = misto.m_NAZEV;
        m.m_strSkupina = skupina.m_NAZEV;
        m.m_nIdVeci = nIdVeci;
        m.m_nIdSkupina = nIdSkupina;
        m.m_nIdMisto = nIdMisto;
        m.m_nDatum = nDatum;
        return {0, IDC_PRIDAT, true};
    } catch (const DbException&) {
        VymazatMajetek(m);
        return {51, IDC_INVC, true};
    }
}

VysledekAkce Pridat(VyrazovanyMajetek& m, std::vector<PolozkaVyrazeni>& seznam) {
    if (m.m_nIdVeci == -1) return {48, IDC_INVC};
    // The asset's key decides what is a duplicate. A refused asset stays loaded, since the fields
    // are emptied only after a successful insert.
    for (const PolozkaVyrazeni& p : seznam)
        if (p.m_nIdVeci == m.m_nIdVeci) return {53, IDC_INVC};
    try {
        seznam.insert(seznam.begin(),
                      PolozkaVyrazeni{m.m_nIdVeci, m.m_nIdSkupina, m.m_nIdMisto, m.m_nDatum,
                                      m.m_strInvcMajetku, m.m_strNazev, m.m_strSkupina, m.m_strMistnost});
    } catch (const std::bad_alloc&) {
        return {.nChyba = 52, .bKonec = true};
    }
    VymazatMajetek(m);
    return {0, IDC_INVC, true};
}

// The date is checked before the list, so when both are wrong the date's error is the one
// reported. nDatum is written only after all checks pass and means nothing after an error.
VysledekAkce ZkontrolujVyrazeni(VyrazovanyMajetek& m, const std::vector<PolozkaVyrazeni>& seznam,
                                int32_t& nDatum) {
    m.m_strDatumVyrazeni = Orizni(m.m_strDatumVyrazeni);
    if (m.m_strDatumVyrazeni.empty()) return {55, IDC_DATUM_VYRAZENI};
    wxDateTime datum;
    if (!ParseQVDate(m.m_strDatumVyrazeni, datum)) return {56, IDC_DATUM_VYRAZENI};
    if (seznam.empty()) return {57, IDC_INVC};
    nDatum = DatumFromOleDate(datum);
    return {};
}

// Rows are written one by one but committed once, so a failure undoes them all in the database.
// seznam is not restored: each row leaves it once written, so after 50 or 51 it can lack assets
// that are still not discarded. The update sets the room and employee keys to -1 and leaves the
// group.
VysledekAkce Vyradit(Database* pDB, std::vector<PolozkaVyrazeni>& seznam, int32_t nDatum) {
    try {
        Transaction transakce(pDB);
        // One prepared write by key per asset: a recordset per asset would parse, describe and read the
        // row before writing it, several times the cost of the write itself.
        Statement zapis = pDB->Statements().Take(
            "UPDATE VECI SET VYRAZENO = 1, DATUM_VYRAZENI = ?1, ID_LIDE_VECI = -1, ID_MISTO_VECI = -1 "
            "WHERE ID_VECI_VECI = ?2");
        // Goes from the end because erase shifts only the rows after i, which are already dealt
        // with. With rows 0 to 3, erasing row 2 moves row 3 into its place and the loop goes on at
        // row 1.
        for (size_t i = seznam.size(); i-- > 0;) {
            // Both dates are YYYYMMDD integers, so a plain comparison puts them in time order. An
            // asset acquired on the discard day itself is still discarded.
            if (seznam[i].m_nDatum > nDatum) continue;
            zapis.BindInt64(1, nDatum);
            zapis.BindInt64(2, seznam[i].m_nIdVeci);
            zapis.Step();
            // Taken before Reset, while the count belongs to this row's update. Zero means VECI
            // has no row with that key.
            const int nZmeneno = zapis.Changes();
            zapis.Reset();
            // The transaction rolls back as it leaves the scope.
            if (nZmeneno == 0) return SelhaniDatabaze(50);
            seznam.erase(seznam.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // Also reached when some rows were skipped: the others are stored, and 58 then reports
        // those left in seznam.
        transakce.Commit();
    } catch (const DbException&) {
        return SelhaniDatabaze(51);
    }
    if (!seznam.empty()) return {58, IDC_INVC, true};
    return {};
}

// These point to the same objects CastCiselniku compares with; a further entry would need its own
// Cast, or Zmena would return false for it.
const novy::CiselnikFormulare* const kCiselniky[2] = {&novy::kSkupina, &novy::kMistnost};

bool Zmena(VyrazovanyMajetek& m, std::vector<PolozkaVyrazeni>& seznam, const novy::CiselnikFormulare& c,
           int32_t nId, const wxString& strNazev) {
    const Cast* pCast = CastCiselniku(&c);
    return pCast && Prejmenovat(*pCast, m, seznam, nId, strNazev);
}

bool ZmenaSkupiny(VyrazovanyMajetek& m, std::vector<PolozkaVyrazeni>& seznam, int32_t nId,
                  const wxString& strNazev) {
    return Prejmenovat(kSkupina, m, seznam, nId, strNazev);
}

bool ZmenaMistnosti(VyrazovanyMajetek& m, std::vector<PolozkaVyrazeni>& seznam, int32_t nId,
                    const wxString& strNazev) {
    return Prejmenovat(kMistnost, m, seznam, nId, strNazev);
}

// Unlike ZmenaSkupiny, this can change the key as well as the name, since a moved asset may now
// belong to another group.
bool PrecistSkupinu(Database* pDB, VyrazovanyMajetek& m, std::vector<PolozkaVyrazeni>& seznam) {
    return Precist(pDB, kSkupina, m, seznam);
}

bool PrecistMistnost(Database* pDB, VyrazovanyMajetek& m, std::vector<PolozkaVyrazeni>& seznam) {
    return Precist(pDB, kMistnost, m, seznam);
}

bool MajetekPresunut(Database* pDB, VyrazovanyMajetek& m, std::vector<PolozkaVyrazeni>& seznam, int nDruh) {
    // A move kind whose code list has no Cast ends here with false, before Precist touches the
    // database.
    const Cast* pCast = CastCiselniku(novy::CiselnikPresunu(nDruh));
    return pCast && Precist(pDB, *pCast, m, seznam);
}

}  // namespace vyrazeni
