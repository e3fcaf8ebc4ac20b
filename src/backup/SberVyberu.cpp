/*
 * Collects the assets of chosen groups, rooms or employees from the register, with the code-list
 * records those assets refer to, and supplies the lists the choice is made from. One mode value
 * selects both the list and the pair of asset queries, so the same value must be given to both.
 * SeberData walks the assets key by key; each group, room or employee is read on first mention and
 * gets a running index, which the asset stores instead of the register key. When collecting fails
 * or finds no asset, the data is emptied except for its date, and an error code is returned.
 */
#include "backup/SberVyberu.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

#include "codelists/PolozkaSeznamu.h"
#include "data/SetLide.h"
#include "data/SetMisto.h"
#include "data/SetSkupina.h"
#include "platform/db/DbException.h"
#include "platform/db/Statement.h"

namespace {

// A row the collection needs is not in the register.
struct ChybiRadek {};

// Turns each row of the query into an item, the last row first: rows 1, 2, 3 come back as 3, 2, 1.
// A DbException passes to the caller.
template <class Set, class Polozka, class Radek>
std::vector<Polozka> Nacti(Database* pDB, const wxString& strSql, Radek radek) {
    Set set(pDB);
    set.Open(strSql);
    std::vector<Polozka> polozky;
    for (; !set.IsEOF(); set.MoveNext()) polozky.push_back(radek(set));
    set.Close();
    // Each row went to the top of the list.
    std::reverse(polozky.begin(), polozky.end());
    return polozky;
}

// The record of a key, read from the register when the map has none yet; `pocitadlo` gives the index.
template <class Set, class Rec, class Vypln>
int32_t Index(Database* pDB, std::map<int32_t, Rec>& mapa, int32_t nKlic, const char* szSql,
              int32_t& pocitadlo, Vypln vypln) {
    // Keys met in the order 7, 3, 7, 9 give the indexes 0, 1, 0, 2. The map itself is sorted by
    // key, so walking it does not follow the indexes.
    const auto it = mapa.find(nKlic);
    if (it != mapa.end()) return it->second.nIndex;
    Set set(pDB);
    set.Open(wxString::Format(szSql, nKlic));
    // Thrown before anything is put in the map; SeberData turns it into error 109.
    if (set.IsEOF()) throw ChybiRadek{};
    Rec rec;
    rec.nIndex = pocitadlo++;
    vypln(set, rec);
    set.Close();
    return mapa.emplace(nKlic, std::move(rec)).first->second.nIndex;
}

// A group or a room: the two tables have the same columns.
template <class Set>
void VyplnCiselnik(const Set& s, CRecCiselnik& r) {
    r.bUkazovat = s.m_UKAZOVAT;
    r.strNazev = s.m_NAZEV;
    r.strPopis = s.m_POPIS;
}

// The index is not touched here, since Index has already set it.
void VyplnZamestnance(const CSetLide& s, CRecZamestnanec& r) {
    r.nNarozeni = s.m_NAROZENI;
    r.bRozsirene = s.m_ROZSIRENE;
    r.bIsDoklad = s.m_IS_DOKLAD;
    r.bIsNarozeni = s.m_IS_NAROZENI;
    r.bIsAdresa = s.m_IS_ADRESA;
    r.bIsFunkce = s.m_IS_FUNKCE;
    r.bUkazovat = s.m_UKAZOVAT;
    r.strKod = s.m_KOD;
    r.strJmeno = s.m_JMENO;
    r.strPrijmeni = s.m_PRIJMENI;
    r.strDoklad = s.m_DOKLAD;
    r.strAdresa = s.m_ADRESA;
    r.strFunkce = s.m_FUNKCE;
}

// The columns of VECI that the export takes, found by name in a "SELECT * FROM VECI ..." statement.
struct SloupceVeci {
    // The value -1 marks a column not found yet; once the constructor has finished, none is left.
    int invc = -1, cena = -1, nazev = -1, porizeni = -1, vyrazeni = -1, misto = -1, lide = -1, nabyti = -1,
        skupina = -1, poznamka = -1, vyrazeno = -1;

    explicit SloupceVeci(sqlite3_stmt* st) {
        // Each name is paired with the address of its member, so the loops below fill and check
        // the members through the table.
        const std::pair<const char*, int*> sloupce[] = {{"INVC", &invc},
                                                        {"CENA", &cena},
                                                        {"NAZEV", &nazev},
                                                        {"DATUM_PORIZENI", &porizeni},
                                                        {"DATUM_VYRAZENI", &vyrazeni},
                                                        {"ID_MISTO_VECI", &misto},
                                                        {"ID_LIDE_VECI", &lide},
                                                        {"NABYTI", &nabyti},
                                                        {"ID_SKUPINA_VECI", &skupina},
                                                        {"POZNAMKA", &poznamka},
                                                        {"VYRAZENO", &vyrazeno}};
        // Looking up by name, without regard to case, makes the order of the table's columns
        // irrelevant; columns not listed are passed over.
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            for (const auto& [szJmeno, pIndex] : sloupce)
                if (sqlite3_stricmp(sqlite3_column_name(st, c), szJmeno) == 0) *pIndex = c;
        // A missing column fails here, before any row is read, rather than later as an index of
        // -1.
        for (const auto& [szJmeno, pIndex] : sloupce)
            if (*pIndex < 0)
                throw DbException(SQLITE_ERROR, wxString::Format("VECI has no column %s", szJmeno));
    }
};

// Since this never returns, Cele and Logicka need no value after calling it. The DbException ends
// the whole collection with error 110.
[[noreturn]] void Odmitni(sqlite3_stmt* st, int c) {
    throw DbException(SQLITE_MISMATCH, wxString::Format("the column %s holds a value of the wrong kind",
                                                        wxString::FromUTF8(sqlite3_column_name(st, c))));
}

// The values are taken as the recordsets take them: whole numbers only in the integer columns. Each is
// fetched once as a value, whose accessors need not take the connection's lock again.
int32_t Cele(sqlite3_stmt* st, int c) {
    sqlite3_value* v = sqlite3_column_value(st, c);
    if (sqlite3_value_type(v) == SQLITE_INTEGER) {
        const int64_t n = sqlite3_value_int64(v);
        // A number outside 32 bits, such as 2147483648, is refused instead of being cut short;
        // NULL, text and reals are refused as well.
        if (n >= INT32_MIN && n <= INT32_MAX) return static_cast<int32_t>(n);
    }
    Odmitni(st, c);
}

// Any number other than zero is true, 0.5 included; NULL, text and blobs are refused.
bool Logicka(sqlite3_stmt* st, int c) {
    sqlite3_value* v = sqlite3_column_value(st, c);
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            return sqlite3_value_int64(v) != 0;
        case SQLITE_FLOAT:
            return sqlite3_value_double(v) != 0.0;
        default:
            Odmitni(st, c);
    }
}

// A text column as the recordsets read it (NULL is empty), into an empty string. Well-formed UTF-8 is
// decoded here into the string's characters at once; the library's converter would make two passes and
// a buffer per text.
void Text(sqlite3_stmt* st, int c, wxString& out) {
    sqlite3_value* v = sqlite3_column_value(st, c);
    // The text must be asked for before its length: this call may convert the value to UTF-8, and
    // the byte count then applies to that form.
    const auto* t = sqlite3_value_text(v);
    const int n = sqlite3_value_bytes(v);
    // Nothing is written for NULL or an empty text, which is why the string has to come in empty.
    if (!t || n <= 0) return;
    thread_local std::wstring znaky;
    // Every character takes at least one byte, so n places always suffice. The buffer is kept
    // between calls and seldom has to allocate.
    znaky.resize(static_cast<size_t>(n));
    size_t k = 0;
    for (int i = 0; i < n;) {
        uint32_t z = t[i];
        int delka = 1;
        if (z >= 0x80) {
            // The lead byte gives the length and the top bits of the character. For "č", bytes C4
            // 8D, the length is 2 and z starts as 4; the next byte adds 0x0D, giving 4 * 64 + 13 =
            // 269, or U+010D.
            if (z >= 0xC2 && z < 0xE0)
                delka = 2, z &= 0x1F;
            else if (z >= 0xE0 && z < 0xF0)
                delka = 3, z &= 0x0F;
            else if (z >= 0xF0 && z < 0xF5)
                delka = 4, z &= 0x07;
            else
                delka = 0;
            for (int j = 1; j < delka; ++j) {
                // A sequence cut off by the end of the text, or followed by a byte that is not a
                // continuation, sends the text to the library.
                if (i + j >= n || (t[i + j] & 0xC0) != 0x80) {
                    delka = 0;
                    break;
                }
                z = (z << 6) | (t[i + j] & 0x3F);
            }
            // Anything else is the library's to judge.
            if (delka == 0) {
                // The library gets the whole text from its start; the characters decoded so far
                // are dropped.
                out = wxString::FromUTF8(reinterpret_cast<const char*>(t), static_cast<size_t>(n));
                return;
            }
        }
        znaky[k++] = static_cast<wchar_t>(z);
        i += delka;
    }
    // Only the first k characters count, because the buffer is longer than the text whenever a
    // character took several bytes.
    out.assign(znaky.data(), k);
}

// A new record at the end of the array. wxString has no move, so a full array is not grown by copying
// every text: the records are swapped into a larger one.
CRecMajetek& NovyMajetek(std::vector<CRecMajetek>& v) {
    if (v.size() == v.capacity()) {
        std::vector<CRecMajetek> vetsi;
        // The capacity goes 256, 512, 1024 and so on, so the number of regrowths stays small even
        // for a large export.
        vetsi.reserve(std::max<size_t>(256, 2 * v.capacity()));
        vetsi.resize(v.size());
        // Fields are carried over one by one; a field of the record left out here would fall back
        // to its default whenever the array grows.
        for (size_t i = 0; i < v.size(); ++i) {
            CRecMajetek& a = vetsi[i];
            CRecMajetek& b = v[i];
            a.nSkupina = b.nSkupina;
            a.nMistnost = b.nMistnost;
            a.nZamestnanec = b.nZamestnanec;
            a.nDatumPorizeni = b.nDatumPorizeni;
            a.nDatumVyrazeni = b.nDatumVyrazeni;
            a.dCena = b.dCena;
            a.bVyrazeno = b.bVyrazeno;
            a.strInvc.swap(b.strInvc);
            a.strNazev.swap(b.strNazev);
            a.strNabyti.swap(b.strNabyti);
            a.strPoznamka.swap(b.strPoznamka);
        }
        v.swap(vetsi);
    }
    // There is room by now, so nothing is moved. The reference returned holds until a later call
    // grows the array.
    return v.emplace_back();
}

void Sber(Database* pDB, const std::vector<int32_t>& klice, const DotazyExportu& dotazy,
          bool bVcetneVyrazenych, DataVyberu& data) {
    // The counters run across all the keys, so a room shared by assets of two groups is stored
    // once under one index.
    int32_t nSkupin = 0, nMistnosti = 0, nZamestnancu = 0;
    const char* szDotaz = bVcetneVyrazenych ? dotazy.szVse : dotazy.szPlatne;
    // The last key goes first: with the keys 5 and 8, the assets of 8 stand before those of 5.
    for (auto it = klice.rbegin(); it != klice.rend(); ++it) {
        // The assets are only read, once, in key order: a statement walks them without a recordset's
        // keyset and row cache, which a large group would fill for nothing.
        Statement veci(pDB->Handle(), wxString::Format(szDotaz, *it).utf8_string());
        sqlite3_stmt* st = veci.Get();
        // The columns are located once per statement, not for each row.
        const SloupceVeci c(st);
        while (veci.Step()) {
            // Index adds to the maps only, so this reference stays valid until the asset is
            // filled.
            CRecMajetek& m = NovyMajetek(data.m_vecMajetek);
            // Read before the rest because it decides whether a room and an employee are looked up
            // at all.
            m.bVyrazeno = Logicka(st, c.vyrazeno);
            m.nSkupina = Index<CSetSkupina>(pDB, data.m_mapSkupiny, Cele(st, c.skupina),
                                            "SELECT * FROM SKUPINA WHERE SKUPINA.ID_SKUPINA_SKUPINA = %d",
                                            nSkupin, VyplnCiselnik<CSetSkupina>);
            // A discarded asset may have -1 as its room and employee, as the import writes it;
            // looking those up would end the collection with error 109. Its two indexes keep the
            // new record's defaults.
            if (!m.bVyrazeno) {
                m.nMistnost = Index<CSetMisto>(pDB, data.m_mapMistnosti, Cele(st, c.misto),
                                               "SELECT * FROM MISTO WHERE MISTO.ID_MISTO_MISTO = %d",
                                               nMistnosti, VyplnCiselnik<CSetMisto>);
                m.nZamestnanec = Index<CSetLide>(pDB, data.m_mapZamestnanci, Cele(st, c.lide),
                                                 "SELECT * FROM LIDE WHERE LIDE.ID_LIDE_LIDE = %d",
                                                 nZamestnancu, VyplnZamestnance);
            }
            m.nDatumPorizeni = Cele(st, c.porizeni);
            m.nDatumVyrazeni = Cele(st, c.vyrazeni);
            // The price is not checked for its kind: a whole number 100 becomes 100.0 and NULL
            // becomes 0.
            m.dCena = sqlite3_value_double(sqlite3_column_value(st, c.cena));
            // The record is new, so its strings are empty, as Text requires.
            Text(st, c.invc, m.strInvc);
            Text(st, c.nazev, m.strNazev);
            Text(st, c.nabyti, m.strNabyti);
            Text(st, c.poznamka, m.strPoznamka);
        }
    }
    // The counts are taken from the finished containers, so the header agrees with what was
    // collected.
    data.m_zahlavi.pocetSkupin = static_cast<int32_t>(data.m_mapSkupiny.size());
    data.m_zahlavi.pocetMistnosti = static_cast<int32_t>(data.m_mapMistnosti.size());
    data.m_zahlavi.pocetZamestnancu = static_cast<int32_t>(data.m_mapZamestnanci.size());
    data.m_zahlavi.pocetMajetku = static_cast<int32_t>(data.m_vecMajetek.size());
}

}  // namespace

void DataVyberu::Vyprazdni(int32_t nDatum) {
    m_mapSkupiny.clear();
    m_mapMistnosti.clear();
    m_mapZamestnanci.clear();
    // The memory of a large export goes back at once.
    std::vector<CRecMajetek>().swap(m_vecMajetek);
    // The header is replaced as a whole, so its counts are reset too; the date is then put back.
    m_zahlavi = ZahlaviVyberu{};
    m_zahlavi.datum = nDatum;
}

wxString PolozkaExportu::Text(long nSloupec) const {
    switch (nSloupec) {
        case 0:
            return m_strPrvni;
        case 1:
            return m_strDruhy;
        case 2:
            return m_strTreti;
        // A column outside 0 to 2 gives an empty text, so all items compare as equal there.
        default:
            return wxString();
    }
}

void SeradPolozky(std::vector<PolozkaExportu>& polozky, int nSloupec, long& nVybrana) {
    SeradPodleSloupce(polozky, nSloupec, nVybrana,
                      [](const PolozkaExportu& a, const PolozkaExportu& b, int n) {
                          return PorovnejTexty(a.Text(n), b.Text(n));
                      });
}

// Only rows with UKAZOVAT set are offered. Rooms and groups leave the third text empty; employees
// fill all three. Any mode other than rooms and employees means groups.
std::vector<PolozkaExportu> NactiPolozkyExportu(Database* pDB, int nRezim) {
    switch (nRezim) {
        case EXPORT_MISTNOSTI:
            return Nacti<CSetMisto, PolozkaExportu>(
                pDB, "SELECT * FROM MISTO WHERE MISTO.UKAZOVAT", [](const CSetMisto& s) {
                    return PolozkaExportu{s.m_ID_MISTO_MISTO, s.m_NAZEV, s.m_POPIS, {}};
                });
        case EXPORT_ZAMESTNANCI:
            return Nacti<CSetLide, PolozkaExportu>(
                pDB, "SELECT * FROM LIDE WHERE LIDE.UKAZOVAT", [](const CSetLide& s) {
                    return PolozkaExportu{s.m_ID_LIDE_LIDE, s.m_KOD, s.m_JMENO, s.m_PRIJMENI};
                });
        default:
            return Nacti<CSetSkupina, PolozkaExportu>(
                pDB, "SELECT * FROM SKUPINA WHERE SKUPINA.UKAZOVAT", [](const CSetSkupina& s) {
                    return PolozkaExportu{s.m_ID_SKUPINA_SKUPINA, s.m_NAZEV, s.m_POPIS, {}};
                });
    }
}

// The two queries of a pair differ only in leaving out discarded assets, and Sber picks one of
// them. The %d takes the key, so it must come from the list of the same mode. SELECT * is needed
// for SloupceVeci to find its columns.
DotazyExportu DotazyRezimu(int nRezim) {
    switch (nRezim) {
        case EXPORT_MISTNOSTI:
            return {
                "SELECT * FROM VECI WHERE VECI.ID_MISTO_VECI = %d AND NOT VECI.VYRAZENO ORDER BY "
                "VECI.ID_VECI_VECI",
                "SELECT * FROM VECI WHERE VECI.ID_MISTO_VECI = %d ORDER BY VECI.ID_VECI_VECI"};
        case EXPORT_ZAMESTNANCI:
            return {
                "SELECT * FROM VECI WHERE VECI.ID_LIDE_VECI = %d AND NOT VECI.VYRAZENO ORDER BY "
                "VECI.ID_VECI_VECI",
                "SELECT * FROM VECI WHERE VECI.ID_LIDE_VECI = %d ORDER BY VECI.ID_VECI_VECI"};
        default:
            return {
                "SELECT * FROM VECI WHERE VECI.ID_SKUPINA_VECI = %d AND NOT VECI.VYRAZENO ORDER BY "
                "VECI.ID_VECI_VECI",
                "SELECT * FROM VECI WHERE VECI.ID_SKUPINA_VECI = %d ORDER BY VECI.ID_VECI_VECI"};
    }
}

// Expects data already emptied and dated: Sber appends to it and numbers from 0, so leftover
// records would end up sharing indexes with new ones.
VysledekAkce SeberData(Database* pDB, const std::vector<int32_t>& klice, const DotazyExportu& dotazy,
                       bool bVcetneVyrazenych, DataVyberu& data) {
    const int32_t nDatum = data.m_zahlavi.datum;
    try {
        Sber(pDB, klice, dotazy, bVcetneVyrazenych, data);
    } catch (const ChybiRadek&) {
        data.Vyprazdni(nDatum);
        return SelhaniDatabaze(109);
    } catch (const DbException&) {
        // Whatever was collected before the failure is discarded, so the caller never gets half a
        // selection.
        data.Vyprazdni(nDatum);
        return SelhaniDatabaze(110);
    } catch (const std::bad_alloc&) {
        data.Vyprazdni(nDatum);
        return SelhaniDatabaze(110);
    }
    // Keys without a single matching asset are a refusal, not a database failure.
    if (data.m_vecMajetek.empty()) {
        data.Vyprazdni(nDatum);
        return Odmitnuto(111);
    }
    return {};
}
