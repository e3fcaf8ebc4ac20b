#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "backup/SouborVyberu.h"
#include "core/VysledekAkce.h"

class Database;

// The assets of an export as the collection met them: their numbers in one array and the UTF-8 of their
// texts one after another in one buffer, so that a large export makes no string per text (allocations,
// first touches of their pages, frees). A record reads back as a CRecMajetek.
class MajetekVyberu {
public:
    // The texts in the file's order: INVC, NAZEV, NABYTI, POZNAMKA.
    static constexpr int kTextu = 4;
    struct Radek {
        int32_t nSkupina = 0;
        int32_t nMistnost = -1;
        int32_t nZamestnanec = -1;
        int32_t nDatumPorizeni = 0;
        int32_t nDatumVyrazeni = -1;
        bool bVyrazeno = false;
        double dCena = 0;
        size_t nZacatek = 0;          // the first text's place in the buffer; the others follow it
        uint32_t bajtu[kTextu] = {};  // UTF-8 bytes of each text
        uint32_t znaku[kTextu] = {};  // characters of each text, as a wxString counts them
        int32_t nCely = -1;           // a record kept whole (see push_back), else -1
    };

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = CRecMajetek;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = CRecMajetek;
        const_iterator(const MajetekVyberu* m, size_t i) : m_m(m), m_i(i) {}
        CRecMajetek operator*() const { return (*m_m)[m_i]; }
        const_iterator& operator++() {
            ++m_i;
            return *this;
        }
        bool operator==(const const_iterator& o) const { return m_i == o.m_i; }
        bool operator!=(const const_iterator& o) const { return m_i != o.m_i; }

    private:
        const MajetekVyberu* m_m;
        size_t m_i;
    };

    size_t size() const { return m_radky.size(); }
    bool empty() const { return m_radky.empty(); }
    CRecMajetek operator[](size_t i) const;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    // Empties it and gives its memory back.
    void clear();
    // Room for `n` records in all.
    void reserve(size_t n);
    // A record made elsewhere. One whose texts would not come back the same from UTF-8 (a character
    // that is no Unicode scalar) is kept whole, so that it reads back and is written as it was given.
    void push_back(const CRecMajetek& m);
    // The record kept whole for `r`, or null.
    const CRecMajetek* Cely(const Radek& r) const { return r.nCely < 0 ? nullptr : &m_cele[r.nCely]; }

    const std::vector<Radek>& Radky() const { return m_radky; }
    std::string_view Text(const Radek& r, int k) const;
    // A new record at the end, its texts empty.
    Radek& Novy();
    // The texts of the last record (in the file's order) when all are UTF-8 as the database layer takes
    // them as they stand; else nothing is added and false returned.
    bool PridejTexty(const std::string_view (&utf8)[kTextu]);
    // Takes the last record off, returned with its numbers and its texts as they stand.
    CRecMajetek OdeberPosledni();

private:
    void PridejText(int k, std::string_view utf8, uint32_t nZnaku);

    std::vector<Radek> m_radky;
    std::string m_texty;
    std::vector<CRecMajetek> m_cele;
};

// What a selected-data export takes from the register: the groups, rooms and employees by register key
// (so they are written in key order; each record's index is its number in the order the collection met
// it), the assets in collection order and the header words.
struct DataVyberu {
    std::map<int32_t, CRecCiselnik> m_mapSkupiny;
    std::map<int32_t, CRecCiselnik> m_mapMistnosti;
    std::map<int32_t, CRecZamestnanec> m_mapZamestnanci;
    MajetekVyberu m_vecMajetek;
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
