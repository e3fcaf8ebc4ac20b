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

// Room in the array for `n` records. wxString has no move, so the records are swapped into a larger array
// instead of copied with every text.
void Rezervuj(std::vector<CRecMajetek>& v, size_t n) {
    if (n <= v.capacity()) return;
    std::vector<CRecMajetek> vetsi;
    vetsi.reserve(n);
    vetsi.resize(v.size());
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

// A new record at the end of the array.
CRecMajetek& NovyMajetek(std::vector<CRecMajetek>& v) {
    if (v.size() == v.capacity()) Rezervuj(v, std::max<size_t>(256, 2 * v.capacity()));
    return v.emplace_back();
}

// Room for a key's assets before they are read: the count from the key's index is cheap, and a large
// group is then not moved again and again as its array grows. At least doubled, so that many small keys
// do not move the array each time.
void RezervujKlic(Database* pDB, const char* szPocet, int32_t nKlic, std::vector<CRecMajetek>& v) {
    Statement pocet(pDB->Handle(), wxString::Format(szPocet, nKlic).utf8_string());
    if (!pocet.Step()) return;
    const size_t n = v.size() + static_cast<size_t>(std::max<int64_t>(0, pocet.ColumnInt64(0)));
    if (n > v.capacity()) Rezervuj(v, std::max(n, 2 * v.capacity()));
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
            CRecMajetek& m = NovyMajetek(data.m_vecMajetek);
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
            veci.ColumnText(c.invc, m.strInvc);
            veci.ColumnText(c.nazev, m.strNazev);
            veci.ColumnText(c.nabyti, m.strNabyti);
            veci.ColumnText(c.poznamka, m.strPoznamka);
        }
    }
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

VysledekAkce SeberData(Database* pDB, const std::vector<int32_t>& klice, const DotazyExportu& dotazy,
                       bool bVcetneVyrazenych, DataVyberu& data) {
    const int32_t nDatum = data.m_zahlavi.datum;
    try {
        Sber(pDB, klice, dotazy, bVcetneVyrazenych, data);
    } catch (const ChybiRadek&) {
        data.Vyprazdni(nDatum);
        return SelhaniDatabaze(109);
    } catch (const DbException&) {
        data.Vyprazdni(nDatum);
        return SelhaniDatabaze(110);
    } catch (const std::bad_alloc&) {
        data.Vyprazdni(nDatum);
        return SelhaniDatabaze(110);
    }
    if (data.m_vecMajetek.empty()) {
        data.Vyprazdni(nDatum);
        return Odmitnuto(111);
    }
    return {};
}
