/*
 * Turns the rows of a caller's query into list items. Each public function picks a record set and
 * an item type and hands Napln a lambda that maps one row; Napln does the reading and the
 * ordering. The queries are run as given, so filtering and sorting are up to the caller.
 */
#include "codelists/NaplnSeznam.h"

#include <sqlite3.h>

#include <algorithm>

#include "data/SetLide.h"
#include "data/SetMisto.h"
#include "data/SetSkupina.h"
#include "data/SetVeci.h"

namespace {

template <class Set, class Polozka, class Radek>
std::vector<Polozka> Napln(Database* pDB, const wxString& strSql, Radek radek) {
    if (strSql.empty()) throw DbException(SQLITE_MISUSE, "a list needs its query");
    Set set(pDB);
    set.Open(strSql);
    std::vector<Polozka> polozky;
    while (!set.IsEOF()) {
        // The set's members hold the current row, so the item is built from them before MoveNext
        // replaces them.
        polozky.push_back(radek(set));
        set.MoveNext();
    }
    set.Close();
    // Appending and reversing once gives the same order as inserting each row at the top: rows
    // read as C, B, A are returned as A, B, C.
    std::reverse(polozky.begin(), polozky.end());
    return polozky;
}

}  // namespace

std::vector<PolozkaSeznamu> NaplnSeznamSkupin(Database* pDB, const wxString& strSql) {
    return Napln<CSetSkupina, PolozkaSeznamu>(pDB, strSql, [](const CSetSkupina& s) {
        return PolozkaSeznamu{s.m_NAZEV, s.m_POPIS, s.m_ID_SKUPINA_SKUPINA};
    });
}

std::vector<PolozkaSeznamu> NaplnSeznamMistnosti(Database* pDB, const wxString& strSql) {
    return Napln<CSetMisto, PolozkaSeznamu>(pDB, strSql, [](const CSetMisto& s) {
        return PolozkaSeznamu{s.m_NAZEV, s.m_POPIS, s.m_ID_MISTO_MISTO};
    });
}

std::vector<PolozkaSeznamu> NaplnSeznamMajetku(Database* pDB, const wxString& strSql) {
    return Napln<CSetVeci, PolozkaSeznamu>(pDB, strSql, [](const CSetVeci& s) {
        // Here the first column is INVC and the name comes second, unlike groups and rooms.
        return PolozkaSeznamu{s.m_INVC, s.m_NAZEV, s.m_ID_VECI_VECI};
    });
}

std::vector<PolozkaZamestnance> NaplnSeznamZamestnancu(Database* pDB, const wxString& strSql) {
    return Napln<CSetLide, PolozkaZamestnance>(pDB, strSql, [](const CSetLide& s) {
        return PolozkaZamestnance{s.m_KOD, s.m_JMENO, s.m_PRIJMENI, s.m_ID_LIDE_LIDE};
    });
}
