#include "backup/SberVyberu.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <string_view>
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
    const auto it = mapa.find(nKlic);
    if (it != mapa.end()) return it->second.nIndex;
    Set set(pDB);
    set.Open(wxString::Format(szSql, nKlic));
    if (set.IsEmpty()) throw ChybiRadek{};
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
    int invc, cena, nazev, porizeni, vyrazeni, misto, lide, nabyti, skupina, poznamka, vyrazeno;

    explicit SloupceVeci(const Statement& st) {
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
        for (const auto& [szJmeno, pIndex] : sloupce) {
            *pIndex = st.ColumnIndex(szJmeno);
            if (*pIndex < 0)
                throw DbException(SQLITE_ERROR, wxString::Format("VECI has no column %s", szJmeno));
        }
    }
};

// The characters of a column's UTF-8 as the database layer reads it into a wxString, or -1 when the
// layer would not take it as it stands (it then converts it its own way).
int64_t ZnakuUtf8(std::string_view t) {
    const auto* p = reinterpret_cast<const unsigned char*>(t.data());
    const size_t n = t.size();
    int64_t nZnaku = 0;
    for (size_t i = 0; i < n; ++nZnaku) {
        const unsigned char z = p[i];
        if (z < 0x80) {
            ++i;
            continue;
        }
        // The second byte's range also refuses overlong forms, surrogates and what is past U+10FFFF.
        unsigned char lo = 0x80, hi = 0xBF;
        size_t delka;
        if (z >= 0xC2 && z < 0xE0) {
            delka = 2;
        } else if (z >= 0xE0 && z < 0xF0) {
            delka = 3;
            if (z == 0xE0) lo = 0xA0;
            if (z == 0xED) hi = 0x9F;
        } else if (z >= 0xF0 && z < 0xF5) {
            delka = 4;
            if (z == 0xF0) lo = 0x90;
            if (z == 0xF4) hi = 0x8F;
        } else {
            return -1;
        }
        if (i + delka > n) return -1;
        for (size_t j = 1; j < delka; ++j) {
            const unsigned char b = p[i + j];
            if (b < (j == 1 ? lo : 0x80) || b > (j == 1 ? hi : 0xBF)) return -1;
        }
        i += delka;
    }
    return nZnaku;
}

// Room for a key's assets before they are read: the count from the key's index is cheap, and a large
// group is then not moved again and again as its array grows. At least doubled, so that many small keys
// do not move the array each time.
void RezervujKlic(Database* pDB, const char* szPocet, int32_t nKlic, MajetekVyberu& v) {
    Statement pocet(pDB->Handle(), wxString::Format(szPocet, nKlic).utf8_string());
    if (!pocet.Step()) return;
    v.reserve(v.size() + static_cast<size_t>(std::max<int64_t>(0, pocet.ColumnInt64(0))));
}

void Sber(Database* pDB, const std::vector<int32_t>& klice, const DotazyExportu& dotazy,
          bool bVcetneVyrazenych, DataVyberu& data) {
    int32_t nSkupin = 0, nMistnosti = 0, nZamestnancu = 0;
    const char* szDotaz = bVcetneVyrazenych ? dotazy.szVse : dotazy.szPlatne;
    for (auto it = klice.rbegin(); it != klice.rend(); ++it) {
        // The assets are only read, once, in key order: a statement walks them forward without a
        // recordset's keyset and row cache, which a large group would fill for nothing, and reads only
        // the columns the file takes.
        RezervujKlic(pDB, dotazy.szPocet, *it, data.m_vecMajetek);
        Statement veci(pDB->Handle(), wxString::Format(szDotaz, *it).utf8_string());
        const SloupceVeci c(veci);
        while (veci.Step()) {
            MajetekVyberu::Radek& m = data.m_vecMajetek.Novy();
            m.bVyrazeno = veci.ColumnBool(c.vyrazeno);
            m.nSkupina = Index<CSetSkupina>(pDB, data.m_mapSkupiny, veci.ColumnLong(c.skupina),
                                            "SELECT * FROM SKUPINA WHERE SKUPINA.ID_SKUPINA_SKUPINA = %d",
                                            nSkupin, VyplnCiselnik<CSetSkupina>);
            if (!m.bVyrazeno) {
                m.nMistnost = Index<CSetMisto>(pDB, data.m_mapMistnosti, veci.ColumnLong(c.misto),
                                               "SELECT * FROM MISTO WHERE MISTO.ID_MISTO_MISTO = %d",
                                               nMistnosti, VyplnCiselnik<CSetMisto>);
                m.nZamestnanec = Index<CSetLide>(pDB, data.m_mapZamestnanci, veci.ColumnLong(c.lide),
                                                 "SELECT * FROM LIDE WHERE LIDE.ID_LIDE_LIDE = %d",
                                                 nZamestnancu, VyplnZamestnance);
            }
            m.nDatumPorizeni = veci.ColumnLong(c.porizeni);
            m.nDatumVyrazeni = veci.ColumnLong(c.vyrazeni);
            m.dCena = veci.ColumnDouble(c.cena);
            const std::string_view texty[] = {veci.ColumnUtf8(c.invc), veci.ColumnUtf8(c.nazev),
                                              veci.ColumnUtf8(c.nabyti), veci.ColumnUtf8(c.poznamka)};
            if (!data.m_vecMajetek.PridejTexty(texty)) {
                // Bytes that are not UTF-8: the layer's own conversion, the record kept as it makes it.
                CRecMajetek r = data.m_vecMajetek.OdeberPosledni();
                veci.ColumnText(c.invc, r.strInvc);
                veci.ColumnText(c.nazev, r.strNazev);
                veci.ColumnText(c.nabyti, r.strNabyti);
                veci.ColumnText(c.poznamka, r.strPoznamka);
                data.m_vecMajetek.push_back(r);
            }
        }
    }
    data.m_zahlavi.pocetSkupin = static_cast<int32_t>(data.m_mapSkupiny.size());
    data.m_zahlavi.pocetMistnosti = static_cast<int32_t>(data.m_mapMistnosti.size());
    data.m_zahlavi.pocetZamestnancu = static_cast<int32_t>(data.m_mapZamestnanci.size());
    data.m_zahlavi.pocetMajetku = static_cast<int32_t>(data.m_vecMajetek.size());
}

}  // namespace

CRecMajetek MajetekVyberu::operator[](size_t i) const {
    const Radek& r = m_radky[i];
    if (const CRecMajetek* pCely = Cely(r)) return *pCely;
    CRecMajetek m;
    m.nSkupina = r.nSkupina;
    m.nMistnost = r.nMistnost;
    m.nZamestnanec = r.nZamestnanec;
    m.nDatumPorizeni = r.nDatumPorizeni;
    m.nDatumVyrazeni = r.nDatumVyrazeni;
    m.dCena = r.dCena;
    m.bVyrazeno = r.bVyrazeno;
    wxString* texty[kTextu] = {&m.strInvc, &m.strNazev, &m.strNabyti, &m.strPoznamka};
    for (int k = 0; k < kTextu; ++k) {
        const std::string_view t = Text(r, k);
        *texty[k] = wxString::FromUTF8(t.data(), t.size());
    }
    return m;
}

void MajetekVyberu::clear() {
    std::vector<Radek>().swap(m_radky);
    std::string().swap(m_texty);
    std::vector<CRecMajetek>().swap(m_cele);
}

void MajetekVyberu::push_back(const CRecMajetek& m) {
    const wxString* texty[kTextu] = {&m.strInvc, &m.strNazev, &m.strNabyti, &m.strPoznamka};
    // Every character a Unicode scalar: then UTF-8 carries the text exactly.
    auto skalarni = [](const wxString& t) {
        for (const wxUniChar c : t) {
            const auto z = static_cast<uint32_t>(c.GetValue());
            if (z > 0x10FFFF || (z >= 0xD800 && z < 0xE000)) return false;
        }
        return true;
    };
    bool bCely = false;
    for (const wxString* t : texty) bCely = bCely || !skalarni(*t);
    Radek& r = Novy();
    r.nSkupina = m.nSkupina;
    r.nMistnost = m.nMistnost;
    r.nZamestnanec = m.nZamestnanec;
    r.nDatumPorizeni = m.nDatumPorizeni;
    r.nDatumVyrazeni = m.nDatumVyrazeni;
    r.dCena = m.dCena;
    r.bVyrazeno = m.bVyrazeno;
    if (bCely) {
        r.nCely = static_cast<int32_t>(m_cele.size());
        m_cele.push_back(m);
        return;
    }
    for (int k = 0; k < kTextu; ++k)
        PridejText(k, texty[k]->utf8_string(), static_cast<uint32_t>(texty[k]->length()));
}

void MajetekVyberu::reserve(size_t n) {
    if (n <= m_radky.capacity()) return;
    // At least doubled, so that many small keys do not move the arrays each time.
    const size_t nRadku = std::max(n, 2 * m_radky.capacity());
    // The texts so far tell their usual size; a first guess before any.
    const size_t nNaRadek = m_radky.empty() ? 48 : m_texty.size() / m_radky.size() + 1;
    m_radky.reserve(nRadku);
    m_texty.reserve(std::max(m_texty.capacity(), nRadku * nNaRadek));
}

std::string_view MajetekVyberu::Text(const Radek& r, int k) const {
    size_t nOd = r.nZacatek;
    for (int j = 0; j < k; ++j) nOd += r.bajtu[j];
    return std::string_view(m_texty).substr(nOd, r.bajtu[k]);
}

MajetekVyberu::Radek& MajetekVyberu::Novy() {
    Radek& r = m_radky.emplace_back();
    r.nZacatek = m_texty.size();
    return r;
}

bool MajetekVyberu::PridejTexty(const std::string_view (&utf8)[kTextu]) {
    int64_t nZnaku[kTextu];
    for (int k = 0; k < kTextu; ++k)
        if ((nZnaku[k] = ZnakuUtf8(utf8[k])) < 0) return false;
    for (int k = 0; k < kTextu; ++k) PridejText(k, utf8[k], static_cast<uint32_t>(nZnaku[k]));
    return true;
}

CRecMajetek MajetekVyberu::OdeberPosledni() {
    CRecMajetek r = (*this)[size() - 1];
    const Radek& posledni = m_radky.back();
    if (posledni.nCely >= 0) m_cele.pop_back();
    m_texty.resize(posledni.nZacatek);
    m_radky.pop_back();
    return r;
}

void MajetekVyberu::PridejText(int k, std::string_view utf8, uint32_t nZnaku) {
    Radek& r = m_radky.back();
    r.bajtu[k] = static_cast<uint32_t>(utf8.size());
    r.znaku[k] = nZnaku;
    m_texty.append(utf8);
}

void DataVyberu::Vyprazdni(int32_t nDatum) {
    m_mapSkupiny.clear();
    m_mapMistnosti.clear();
    m_mapZamestnanci.clear();
    // The memory of a large export goes back at once.
    m_vecMajetek.clear();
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

DotazyExportu DotazyRezimu(int nRezim) {
    switch (nRezim) {
        case EXPORT_MISTNOSTI:
            return {
                "SELECT * FROM VECI WHERE VECI.ID_MISTO_VECI = %d AND NOT VECI.VYRAZENO ORDER BY "
                "VECI.ID_VECI_VECI",
                "SELECT * FROM VECI WHERE VECI.ID_MISTO_VECI = %d ORDER BY VECI.ID_VECI_VECI",
                "SELECT COUNT(*) FROM VECI WHERE VECI.ID_MISTO_VECI = %d"};
        case EXPORT_ZAMESTNANCI:
            return {
                "SELECT * FROM VECI WHERE VECI.ID_LIDE_VECI = %d AND NOT VECI.VYRAZENO ORDER BY "
                "VECI.ID_VECI_VECI",
                "SELECT * FROM VECI WHERE VECI.ID_LIDE_VECI = %d ORDER BY VECI.ID_VECI_VECI",
                "SELECT COUNT(*) FROM VECI WHERE VECI.ID_LIDE_VECI = %d"};
        default:
            return {
                "SELECT * FROM VECI WHERE VECI.ID_SKUPINA_VECI = %d AND NOT VECI.VYRAZENO ORDER BY "
                "VECI.ID_VECI_VECI",
                "SELECT * FROM VECI WHERE VECI.ID_SKUPINA_VECI = %d ORDER BY VECI.ID_VECI_VECI",
                "SELECT COUNT(*) FROM VECI WHERE VECI.ID_SKUPINA_VECI = %d"};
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
