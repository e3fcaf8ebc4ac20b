/*
 * Fills the marks dialog's asset lists, resolves their column texts, and reads or hides the label
 * rows in the database. A load writes rows to `polozky` and names to `nazvy`; TextZnacky and
 * PorovnejZnacky then look up each row's keys in `nazvy`, so a load has to come first. The print
 * list and its key set travel together through KliceTisku and PridejDoTisku, and both must
 * describe the same rows. Database errors caught here become result codes, and nothing is kept
 * between calls.
 */
#include "labels/ZnackyLogika.h"

#include "codelists/PolozkaSeznamu.h"
#include "codelists/PridaniBezOpakovani.h"
#include "data/SetLide.h"
#include "data/SetMisto.h"
#include "data/SetSkupina.h"
#include "data/SetVeci.h"
#include "data/StitkyKalibraceSet.h"
#include "data/StitkySet.h"
#include "data/StitkyVzhledSet.h"
#include "labels/RadekStitku.h"
#include "labels/StylyStitku.h"
#include "platform/db/SqlText.h"
#include "platform/db/Transaction.h"
#include "reports/NaplnMajetku.h"

namespace {

// The print list holds each asset once, by its ID_VECI_VECI.
int32_t KlicVeci(const PolozkaTisku& p) {
    // KliceTisku and PridejDoTisku both take the key from here, so a set built by the one fits the
    // other. Changing the key in one place only would let duplicates into the print list.
    return p.nIdVeci;
}

// What the marks list keeps of an asset and of its names; a missing code-list row is 89, a database
// error 90.
struct SloupceZnacek {
    // The column policy NaplnMajetek is instantiated with: two error codes, the row conversion and
    // one name reader for each code list.
    static constexpr uint32_t kChybiRadek = 89;
    static constexpr uint32_t kChybaDatabaze = 90;
    static PolozkaTisku Radek(const CSetVeci& veci) {
        PolozkaTisku p;
        p.strInvc = veci.m_INVC;
        p.strNazev = veci.m_NAZEV;
        p.nIdSkupina = veci.m_ID_SKUPINA_VECI;
        p.nIdMisto = veci.m_ID_MISTO_VECI;
        p.nIdLide = veci.m_ID_LIDE_VECI;
        p.nIdVeci = veci.m_ID_VECI_VECI;
        return p;
    }
    static CNazevId Skupina(const CSetSkupina& s, int32_t nKlic) { return {s.m_NAZEV, nKlic}; }
    static CNazevId Mistnost(const CSetMisto& s, int32_t nKlic) { return {s.m_NAZEV, nKlic}; }
    // Employees are shown by their code, so `strNazev` holds m_KOD here, unlike for groups and
    // rooms.
    static CNazevId Zamestnanec(const CSetLide& s, int32_t nKlic) { return {s.m_KOD, nKlic}; }
};

// Hides the live row the query finds, in a transaction of its own: 89 when there is none, 90 on a
// database failure, and nothing is changed then.
template <class Set>
VysledekAkce SkryjRadek(Database* pDb, const wxString& strDotaz) {
    try {
        // Leaving the scope without the commit rolls back; the recordset goes first with its edit.
        Transaction transakce(pDb);
        // Declared after the transaction, so it is destroyed before it on every way out, the early
        // return and the exception included.
        Set set(pDb);
        set.Open(strDotaz);
        if (set.IsEmpty()) return SelhaniDatabaze(89);
        set.Edit();
        // The row is only flagged, not deleted, so labels that refer to its key can still be
        // loaded by NactiTypDoBloku or NactiStylDoBloku.
        set.m_UKAZOVAT = false;
        set.Update();
        set.Close();
        transakce.Commit();
        return {};
    } catch (const DbException&) {
        return SelhaniDatabaze(90);
    }
}

}  // namespace

VysledekAkce NaplnZnacky(Database* pDB, const wxString& strDotaz, NazvyZnacek& nazvy,
                         std::vector<PolozkaTisku>& polozky, const std::function<void()>& prekresli) {
    return NaplnMajetek<SloupceZnacek>(pDB, strDotaz, nazvy, polozky, prekresli);
}

wxString TextZnacky(const PolozkaTisku& p, long nSloupec, const NazvyZnacek& nazvy) {
    auto nazev = [](const CMapNazvu& cache, int32_t nKlic) {
        // `find` is used because the cache is const and a lookup must not add an entry. With
        // skupiny holding only key 7, a row with nIdSkupina 7 shows that name and one with 8 shows
        // an empty text.
        auto it = cache.find(nKlic);
        return it == cache.end() ? wxString() : it->second.strNazev;
    };
    switch (nSloupec) {
        case 0:
            return p.strInvc;
        case 1:
            return p.strNazev;
        case 2:
            return nazev(nazvy.skupiny, p.nIdSkupina);
        case 3:
            return nazev(nazvy.mistnosti, p.nIdMisto);
        case 4:
            return nazev(nazvy.zamestnanci, p.nIdLide);
    }
    // A column outside 0 to 4 gives an empty text, not an error.
    return wxString();
}

int PorovnejZnacky(const PolozkaTisku& a, const PolozkaTisku& b, int nSloupec, const NazvyZnacek& nazvy) {
    // Compares what the columns show, not the keys; a name that is not cached takes part as an
    // empty text.
    return PorovnejTexty(TextZnacky(a, nSloupec, nazvy), TextZnacky(b, nSloupec, nazvy));
}

std::unordered_set<int32_t> KliceTisku(const std::vector<PolozkaTisku>& tisk) {
    return KliceSeznamu(tisk, KlicVeci);
}

VysledekAkce PridejDoTisku(const std::vector<PolozkaTisku>& zdroj, const std::vector<long>& vybrane,
                           std::vector<PolozkaTisku>& tisk, std::unordered_set<int32_t>& klice) {
    return PridejBezOpakovani(zdroj, vybrane, tisk, klice, KlicVeci);
}

VysledekAkce NactiKalibraciZnacek(Database* pDb, KalibraceZnacek& kalibrace) {
    // Declared outside the try block so that the handler can close it too.
    CStitkyKalibraceSet set(pDb);
    try {
        set.Open();
        if (set.IsEmpty()) {
            set.Close();
            return SelhaniDatabaze(90);
        }
        set.MoveFirst();
        // The output is written only once a row is found; with an empty table the caller's values
        // stay as they were.
        kalibrace.bKalibrovano = set.m_KALIBROVANO;
        kalibrace.dX = set.m_X;
        kalibrace.dY = set.m_Y;
        set.Close();
    } catch (const DbException&) {
        set.Close();
        return SelhaniDatabaze(90);
    }
    return {};
}

VysledekAkce SkryjTypStitku(Database* pDb, int32_t nKlic) {
    return SkryjRadek<CStitkySet>(pDb, DotazZivehoTypu(nKlic));
}

VysledekAkce SkryjStylStitku(Database* pDb, int32_t nKlic) {
    return SkryjRadek<CStitkyVzhledSet>(pDb, DotazZivehoStylu(nKlic));
}

VysledekAkce NactiTypDoBloku(Database* pDb, int32_t nKlic, ParametryTiskuStitku& blok) {
    CStitkySet set(pDb);
    try {
        set.Open("SELECT * FROM STITKY WHERE STITKY.ID_STITKY_STITKY=" + SqlInt(nKlic));
        if (set.IsEmpty()) {
            set.Close();
            return SelhaniDatabaze(90);
        }
        blok.N = set.m_N;
        blok.M = set.m_M;
        blok.A = set.m_A;
        blok.D = set.m_D;
        blok.B = set.m_B;
        blok.E = set.m_E;
        blok.C = set.m_C;
        blok.F = set.m_F;
        set.Close();
    } catch (const DbException&) {
        set.Close();
        return SelhaniDatabaze(90);
    }
    // A restored or edited file can hold such a type; the sheet would divide by it.
    if (blok.N < 1 || blok.M < 1) return Odmitnuto(89);
    return {};
}

// Sets other fields of the block than NactiTypDoBloku does, so the two can be called in either
// order.
VysledekAkce NactiStylDoBloku(Database* pDb, int32_t nKlic, ParametryTiskuStitku& blok) {
    CStitkyVzhledSet s(pDb);
    try {
        s.Open("SELECT * FROM VZHLED WHERE VZHLED.ID_VZHLED_VZHLED=" + SqlInt(nKlic));
        if (s.IsEmpty()) {
            s.Close();
            return SelhaniDatabaze(90);
        }
        blok.dRamA = s.m_A;
        blok.dRamB = s.m_B;
        blok.bStinovat = s.m_STINOVAT;
        blok.bVnejsiRam = s.m_VNEJSI_RAM;
        blok.bVnitrniRam = s.m_VNITRNI_RAM;
        blok.bTiskZahlavi = s.m_TISK_ZAHLAVI;
        blok.bTiskZapati = s.m_TISK_ZAPATI;
        blok.strZahlavi = s.m_TEXT_ZAHLAVI;
        blok.strZapati = s.m_TEXT_ZAPATI;
        // Both fonts are put together from the row's columns, so this is done while the recordset
        // is still open.
        blok.lfZahlavi = styly::PismoZahlavi(s);
        blok.lfStitek = styly::PismoStitku(s);
        s.Close();
    } catch (const DbException&) {
        s.Close();
        return SelhaniDatabaze(90);
    }
    return {};
}
