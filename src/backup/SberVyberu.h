#pragma once

#include <wx/string.h>

#include <cstdint>
#include <map>
#include <vector>

#include "backup/SouborVyberu.h"
#include "core/VysledekAkce.h"

class Database;

// What a selected-data export takes from the register: the groups, rooms and employees by register key
// (so they are written in key order; each record's index is its number in the order the collection met
// it), the assets in collection order and the header words.
struct DataVyberu {
    std::map<int32_t, CRecCiselnik> m_mapSkupiny;
    std::map<int32_t, CRecCiselnik> m_mapMistnosti;
    std::map<int32_t, CRecZamestnanec> m_mapZamestnanci;
    std::vector<CRecMajetek> m_vecMajetek;
    ZahlaviVyberu m_zahlavi;

    // Empties the containers and sets the header to MAGIC, `nDatum` and counts 0.
    void Vyprazdni(int32_t nDatum = 0);
};

// The modes of the export: by groups, rooms or employees.
enum RezimExportu : int { EXPORT_SKUPINY = 0, EXPORT_MISTNOSTI = 1, EXPORT_ZAMESTNANCI = 2 };

// A row of the export dialog's lists: the key of a group, room or employee and its texts (NAZEV, POPIS;
// an employee's KOD, JMENO, PRIJMENI).
struct PolozkaExportu {
    int32_t m_nId = -1;
    wxString m_strPrvni;
    wxString m_strDruhy;
    wxString m_strTreti;

    wxString Text(long nSloupec) const;
};

// Sorts the rows ascending by the texts of a column, as the user's language orders them.
void SeradPolozky(std::vector<PolozkaExportu>& polozky, int nSloupec, long& nVybrana);

// The live rows of the mode's code list, in the order the list shows them (each row at the top: the
// reverse of the query's order). Throws DbException.
std::vector<PolozkaExportu> NactiPolozkyExportu(Database* pDB, int nRezim);

// The two queries of a mode's assets, each with one "%d" for the key: without the discarded ones, and all;
// and the count of all the key's assets, which sizes the collection's array before it is filled.
struct DotazyExportu {
    const char* szPlatne;
    const char* szVse;
    const char* szPocet;
};
DotazyExportu DotazyRezimu(int nRezim);

// Collects into `data` (emptied by the caller, its header dated) the assets of the keys of the export
// list, walked from its last row to its first, with the groups, rooms and employees they use; discarded
// assets only with `bVcetneVyrazenych` (the query of all), and then without a room and an employee. The
// header counts are set at the end. Errors: 109 for a group, room or employee that is not in the
// register, 110 for a database failure (both end the export: bKonec), 111 when no asset was found. After
// an error the containers are empty.
VysledekAkce SeberData(Database* pDB, const std::vector<int32_t>& klice, const DotazyExportu& dotazy,
                       bool bVcetneVyrazenych, DataVyberu& data);
