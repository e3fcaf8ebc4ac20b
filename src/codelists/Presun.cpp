/*
 * Moves assets between two holders of one kind (groups, rooms or employees), with everything that
 * differs between the kinds kept in a constant record. NactiStranu fills the list of one side,
 * PresunPolozky shifts rows between the two lists in memory, and only ZapisPresun writes to the
 * database, both sides in one transaction. KontrolaPresunu tells beforehand whether a move makes
 * sense. Every row carries the holder it is stored under in m_nVlastnik, and the save compares
 * this with the side's key to find the rows that changed.
 */
#include "codelists/Presun.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

#include "codelists/PoleCiselniku.h"
#include "codelists/PolozkaSeznamu.h"
#include "codelists/Rodiny.h"
#include "core/Zpravy.h"
#include "data/SetVeci.h"
#include "platform/db/DbException.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

namespace {

// The key of the live entry with the key text, -1 when there is none.
template <const auto& rodina>
int32_t NajdiZivy(Database* pDB, const wxString& strText) {
    // The code list is a template argument, so each one yields a plain function whose address fits
    // the constant records below. The reference and const must come off the decltype before its
    // nested Sada can be named.
    typename std::remove_cvref_t<decltype(rodina)>::Sada set(pDB);
    return Najdi(set, DotazZivy(rodina.info, strText)) ? set.*rodina.pKlic : -1;
}

}  // namespace

// The values are positional and many neighbours are plain numbers, so two swapped ones would still
// compile; keep them in the member order of RodinaPresunu.
const RodinaPresunu kPresunSkupin{&kSkupiny.info,
                                  &NajdiZivy<kSkupiny>,
                                  156,
                                  L"Proveďte přesun mezi skupinami majetku",
                                  L"Skupina majetku č. &1",
                                  L"Skupina majetku č. &2",
                                  L"Název",
                                  L"Obsahuje majetek",
                                  1085,
                                  1086,
                                  &CSetVeci::m_ID_SKUPINA_VECI,
                                  60,
                                  13,
                                  11,
                                  61,
                                  62,
                                  63,
                                  11,
                                  PRESUN_SKUPIN};

const RodinaPresunu kPresunMistnosti{&kMistnosti.info,
                                     &NajdiZivy<kMistnosti>,
                                     152,
                                     L"Proveďte přesun majetku mezi místnostmi",
                                     L"Místnost č. &1",
                                     L"Místnost č. &2",
                                     L"Název",
                                     L"Obsahuje majetek",
                                     1085,
                                     1086,
                                     &CSetVeci::m_ID_MISTO_VECI,
                                     64,
                                     18,
                                     16,
                                     65,
                                     66,
                                     67,
                                     16,
                                     PRESUN_MISTNOSTI};

const RodinaPresunu kPresunOdpovednosti{&kZamestnanci.info,
                                        &NajdiZivy<kZamestnanci>,
                                        147,
                                        L"Proveďte přesun odpovědnosti zaměstnance za majetek",
                                        L"Zaměstnanec č. &1",
                                        L"Zaměstnanec č. &2",
                                        L"Kód",
                                        L"Odpovídá za",
                                        1058,
                                        1070,
                                        &CSetVeci::m_ID_LIDE_VECI,
                                        68,
                                        7,
                                        5,
                                        69,
                                        70,
                                        71,
                                        5,
                                        PRESUN_ODPOVEDNOSTI};

wxString PolozkaPresunu::Text(long nSloupec) const {
    if (nSloupec == 0) return m_INVC;
    if (nSloupec == 1) return m_NAZEV;
    return wxString();
}

// Discarded assets stay out of the list, so a move does not take them along. The descending order
// belongs together with the reversal in NactiStranu.
wxString DotazMajetkuStrany(const RodinaPresunu& rodina, int32_t nKlic) {
    return wxString("SELECT * FROM VECI WHERE VECI.") + rodina.pCiselnik->szSloupecVeci + " = " +
           SqlInt(nKlic) + " AND NOT VECI.VYRAZENO ORDER BY VECI.INVC DESC";
}

// On success the result carries the holder's key, which the later check and save need. The look-up
// and the reading of assets have separate try blocks because their database failures give
// different errors.
VysledekAkce NactiStranu(Database* pDB, const RodinaPresunu& rodina, const wxString& strText,
                         std::vector<PolozkaPresunu>& polozky) {
    // Works on a copy because ValidujKlic trims its argument in place.
    wxString strKlic = strText;
    VysledekAkce kontrola = ValidujKlic(strKlic, rodina.nPrazdny);
    if (!kontrola.Ok()) return kontrola;
    int32_t nKlic = -1;
    try {
        nKlic = rodina.pfnNajdi(pDB, strKlic);
        if (nKlic == -1) return Odmitnuto(rodina.nNenalezeno);
    } catch (const DbException&) {
        return SelhaniDatabaze(rodina.nDbHledani);
    }
    try {
        std::vector<PolozkaPresunu> nove;
        CSetVeci veci(pDB);
        veci.Open(DotazMajetkuStrany(rodina, nKlic));
        // The first value of a row is its holder as stored now, the mark ZapisStranu later
        // compares with.
        for (; !veci.IsEOF(); veci.MoveNext())
            nove.push_back({veci.*rodina.pSloupec, veci.m_ID_VECI_VECI, veci.m_INVC, veci.m_NAZEV});
        // The query runs descending; each row goes to the top, so the list reads ascending.
        std::reverse(nove.begin(), nove.end());
        // The caller's list is replaced only after a complete read; any earlier error leaves the
        // old rows in place.
        polozky = std::move(nove);
    } catch (const DbException&) {
        return SelhaniDatabaze(kChybaCteniMajetku);
    }
    return {.nId = nKlic};
}

// The order decides which error is shown. Two sides without an entry, -1 and -1, are reported as a
// missing left entry and never reach the comparison for equal keys, while 5 and 5 are refused as
// the same holder.
VysledekAkce KontrolaPresunu(const RodinaPresunu& rodina, bool bVybrano, int32_t nIdLevy, int32_t nIdPravy) {
    if (!bVybrano) return Odmitnuto(rodina.nNevybrano);
    if (nIdLevy == -1) return Odmitnuto(rodina.nBezZaznamu, StranaPresunu::Leva);
    if (nIdPravy == -1) return Odmitnuto(rodina.nBezZaznamu, StranaPresunu::Prava);
    if (nIdLevy == nIdPravy) return Odmitnuto(rodina.nStejne, StranaPresunu::Leva);
    return {};
}

// Changes only the lists; m_nVlastnik keeps the stored holder. With rows A, B, C, D, selection 1
// and 3 and a target holding X, the source keeps A, C and the target becomes D, B, X.
void PresunPolozky(std::vector<PolozkaPresunu>& zdroj, const std::vector<long>& vybrane,
                   std::vector<PolozkaPresunu>& cil) {
    std::vector<PolozkaPresunu> zustava, presunute;
    zustava.reserve(zdroj.size());
    presunute.reserve(vybrane.size());
    // The selection is walked once alongside the rows, so it must be ascending: given 3, 1, row 1
    // would stay behind. Repeated indexes and those past the end have no effect.
    auto v = vybrane.begin();
    for (size_t i = 0; i < zdroj.size(); ++i) {
        while (v != vybrane.end() && *v < static_cast<long>(i)) ++v;
        if (v != vybrane.end() && *v == static_cast<long>(i))
            presunute.push_back(std::move(zdroj[i]));
        else
            zustava.push_back(std::move(zdroj[i]));
    }
    zdroj = std::move(zustava);
    // The last one taken ends on top.
    std::reverse(presunute.begin(), presunute.end());
    cil.insert(cil.begin(), std::make_move_iterator(presunute.begin()),
               std::make_move_iterator(presunute.end()));
}

namespace {

// One prepared UPDATE by key for the side: a statement per asset through a recordset would prepare
// a new query for every key and rewrite every column and index of the row.
void ZapisStranu(Database* pDB, const RodinaPresunu& rodina, const std::vector<PolozkaPresunu>& polozky,
                 int32_t nKlic) {
    // A column name cannot be a bound parameter, so it is built into the text; the two keys are
    // bound for each row.
    Statement update(pDB->Handle(), std::string("UPDATE VECI SET ") + rodina.pCiselnik->szSloupecVeci +
                                        " = ?1 WHERE VECI.ID_VECI_VECI = ?2");
    for (auto p = polozky.rbegin(); p != polozky.rend(); ++p) {
        // An asset moved away and back again still has its stored holder equal to nKlic and needs
        // no write.
        if (p->m_nVlastnik == nKlic) continue;
        update.BindInt64(1, nKlic);
        update.BindInt64(2, p->m_ID_VECI_VECI);
        update.Step();
        // An UPDATE that matches no row is no error in SQLite, so the count is the only sign that
        // the asset is gone. The exception keeps ZapisPresun from reaching its Commit.
        if (update.Changes() != 1)
            throw DbException(SQLITE_NOTFOUND, "the asset is no longer in the register");
        // SQLite refuses new bindings on a stepped statement until it is reset.
        update.Reset();
    }
}

}  // namespace

VysledekAkce ZapisPresun(Database* pDB, const RodinaPresunu& rodina, std::vector<PolozkaPresunu>& levy,
                         int32_t nIdLevy, std::vector<PolozkaPresunu>& pravy, int32_t nIdPravy) {
    try {
        Transaction transakce(pDB);
        ZapisStranu(pDB, rodina, levy, nIdLevy);
        ZapisStranu(pDB, rodina, pravy, nIdPravy);
        transakce.Commit();
    } catch (const DbException&) {
        return SelhaniDatabaze(rodina.nDbZapis);
    }
    // The rows take their new holders only after the commit. After a failure they still differ
    // from their side's key, so a repeated save tries them again; after a success it would write
    // nothing.
    for (PolozkaPresunu& p : levy) p.m_nVlastnik = nIdLevy;
    for (PolozkaPresunu& p : pravy) p.m_nVlastnik = nIdPravy;
    return {};
}

// For other columns all rows compare equal, and since the sort is stable, SeradPolozky then leaves
// the order unchanged.
int CompareInvcNazev(const PolozkaPresunu& a, const PolozkaPresunu& b, int nSloupec) {
    if (nSloupec != 0 && nSloupec != 1) return 0;
    return PorovnejTexty(a.Text(nSloupec), b.Text(nSloupec));
}

void SeradPolozky(std::vector<PolozkaPresunu>& polozky, int nSloupec, long& nVybrana) {
    SeradPodleSloupce(polozky, nSloupec, nVybrana, CompareInvcNazev);
}
