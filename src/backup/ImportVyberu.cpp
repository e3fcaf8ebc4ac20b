#include "backup/ImportVyberu.h"

#include <sqlite3.h>

#include <limits>
#include <new>
#include <string>

#include "codelists/Rodiny.h"
#include "data/NovyKlic.h"
#include "data/SetIDS.h"
#include "data/SetLide.h"
#include "data/SetMisto.h"
#include "data/SetSkupina.h"
#include "data/SetVeci.h"
#include "platform/db/DbException.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

namespace {

// After a group, room or employee was added: the window's events, then whether to stop.
bool PoPridani(const PrubehImportu& p) {
    if (p.zpracujZpravy) p.zpracujZpravy();
    return p.prerusit && p.prerusit();
}

// Groups and rooms: each record finds a live row of its NAZEV, or adds one with the record's values.
template <class Set, class Rodina, class Novy>
VysledekVyberu ImportujCiselnik(Set& set, const Rodina& rodina, CSetIDS& ids, MapaCiselniku& mapa,
                                const PrubehImportu& p, Novy novy) {
    for (auto& [nIndex, r] : mapa) {
        // The name is a value of the query: its quotes are doubled.
        set.Open(DotazZivy(rodina.info, r.strNazev));
        if (!set.IsEmpty()) {
            r.nIndex = set.*rodina.pKlic;
            continue;
        }
        set.AddNew();
        const int32_t nKlic = NovyKlic(ids, rodina.pCitac);
        set.*rodina.pKlic = nKlic;
        set.m_NAZEV = r.strNazev;
        set.m_POPIS = r.strPopis;
        set.m_UKAZOVAT = r.bUkazovat;
        novy(set);
        set.Update();
        r.nIndex = nKlic;
        if (PoPridani(p)) return PrerusenyVyber();
    }
    set.Close();
    return {};
}

void Zapis(CSetVeci& set, const CRecMajetek& r, int32_t nSkupina, int32_t nMisto, int32_t nLide) {
    set.m_CENA = r.dCena;
    set.m_DATUM_PORIZENI = r.nDatumPorizeni;
    set.m_DATUM_VYRAZENI = r.nDatumVyrazeni;
    set.m_INVC = r.strInvc;
    set.m_NABYTI = r.strNabyti;
    set.m_NAZEV = r.strNazev;
    set.m_POZNAMKA = r.strPoznamka;
    set.m_VYRAZENO = r.bVyrazeno;
    set.m_ID_SKUPINA_VECI = nSkupina;
    set.m_ID_MISTO_VECI = nMisto;
    set.m_ID_LIDE_VECI = nLide;
}

// A new asset's row, inserted through one statement prepared for the whole merge with the values a
// CSetVeci added with Zapis would write: a recordset's add copies, compares and binds every member
// through its field exchange for each row.
class VlozeniMajetku {
public:
    explicit VlozeniMajetku(Database* pDB)
        : m_vloz(pDB->Handle(),
                 "INSERT INTO VECI (ID_VECI_VECI, INVC, CENA, NAZEV, DATUM_PORIZENI, DATUM_VYRAZENI, "
                 "ID_MISTO_VECI, "
                 "ID_LIDE_VECI, NABYTI, ID_SKUPINA_VECI, POZNAMKA, VYRAZENO) VALUES (?1, ?2, ?3, ?4, ?5, ?6, "
                 "?7, ?8, "
                 "?9, ?10, ?11, ?12)") {}

    void Vloz(int32_t nKlic, const CRecMajetek& r, int32_t nSkupina, int32_t nMisto, int32_t nLide) {
        ResetOnExit vrat{m_vloz};
        m_vloz.BindInt64(1, nKlic);
        m_vloz.BindTextOrNull(2, r.strInvc);
        m_vloz.BindDouble(3, r.dCena);
        m_vloz.BindTextOrNull(4, r.strNazev);
        m_vloz.BindInt64(5, r.nDatumPorizeni);
        m_vloz.BindInt64(6, r.nDatumVyrazeni);
        m_vloz.BindInt64(7, nMisto);
        m_vloz.BindInt64(8, nLide);
        m_vloz.BindTextOrNull(9, r.strNabyti);
        m_vloz.BindInt64(10, nSkupina);
        m_vloz.BindTextOrNull(11, r.strPoznamka);
        m_vloz.BindInt64(12, r.bVyrazeno ? 1 : 0);
        m_vloz.Step();
    }

private:
    Statement m_vloz;
};

// The keys of new assets, drawn as NovyKlic draws them from ID_INVC_FIRSTFREE (inside the transaction,
// the first counter row read with the recordsets' range check, 0, negative and the end of the range
// refused, key + 1 stored before the key is used), through statements prepared once instead of a counter
// recordset moved, reloaded, edited and compared column by column for each asset. After the first key
// the counter is not read again: the store of the next key holds only while the counter is still the
// value stored last, and anything else (a trigger's write, say) is read and checked anew.
class KliceMajetku {
public:
    explicit KliceMajetku(Database* pDB)
        : m_pDB(pDB),
          m_cti(pDB->Handle(), "SELECT rowid, ID_INVC_FIRSTFREE FROM IDS ORDER BY rowid LIMIT 1"),
          m_uloz(pDB->Handle(), "UPDATE IDS SET ID_INVC_FIRSTFREE=?1 WHERE rowid=?2"),
          m_ulozDalsi(pDB->Handle(),
                      "UPDATE IDS SET ID_INVC_FIRSTFREE=?1 WHERE rowid=?2 AND ID_INVC_FIRSTFREE=?3") {}

    int32_t Novy() {
        if (!m_pDB->InTransaction())
            throw DbException(SQLITE_MISUSE, "a key is drawn only inside the add's transaction");
        if (m_bZnamy && Platny(m_nDalsi)) {
            const int32_t nKlic = m_nDalsi;
            ResetOnExit vrat{m_ulozDalsi};
            m_ulozDalsi.BindInt64(1, nKlic + 1);
            m_ulozDalsi.BindInt64(2, m_nRadek);
            m_ulozDalsi.BindInt64(3, nKlic);
            m_ulozDalsi.Step();
            if (m_ulozDalsi.Changes() != 0) {
                m_nDalsi = nKlic + 1;
                return nKlic;
            }
        }
        m_bZnamy = false;
        int32_t nKlic = 0;
        {
            ResetOnExit vrat{m_cti};
            if (!m_cti.Step()) throw DbException(SQLITE_NOTFOUND, "the key counters are missing");
            m_nRadek = m_cti.ColumnInt64(0);
            nKlic = m_cti.ColumnLong(1);
        }
        if (!Platny(nKlic)) throw DbException(SQLITE_RANGE, "the key counter holds no valid key");
        ResetOnExit vrat{m_uloz};
        m_uloz.BindInt64(1, nKlic + 1);
        m_uloz.BindInt64(2, m_nRadek);
        m_uloz.Step();
        if (m_uloz.Changes() == 0) throw DbException(SQLITE_NOTFOUND, "the key counters are missing");
        m_bZnamy = true;
        m_nDalsi = nKlic + 1;
        return nKlic;
    }

private:
    static bool Platny(int32_t nKlic) { return nKlic > 0 && nKlic != std::numeric_limits<int32_t>::max(); }

    Database* m_pDB;
    Statement m_cti;
    Statement m_uloz;
    Statement m_ulozDalsi;
    bool m_bZnamy = false;  // m_nRadek and m_nDalsi hold the counter row and the value stored last
    int64_t m_nRadek = 0;
    int32_t m_nDalsi = 0;
};

// The register key of a record that the merge of the code lists has given one.
template <class Mapa>
bool Klic(const Mapa& mapa, int32_t nIndex, int32_t& nKlic) {
    const auto it = mapa.find(nIndex);
    if (it == mapa.end()) return false;
    nKlic = it->second.nIndex;
    return true;
}

}  // namespace

VysledekVyberu ImportujSkupiny(CSetSkupina& set, CSetIDS& ids, MapaCiselniku& mapa, const PrubehImportu& p) {
    // A hidden group of the file is matched as a room is, among the live groups; added, it stays hidden.
    return ImportujCiselnik(set, kSkupiny, ids, mapa, p, [](CSetSkupina&) {});
}

VysledekVyberu ImportujMistnosti(CSetMisto& set, CSetIDS& ids, MapaCiselniku& mapa, const PrubehImportu& p) {
    // The responsible employee is not in the file.
    return ImportujCiselnik(set, kMistnosti, ids, mapa, p, [](CSetMisto& s) { s.m_ID_LIDE_MISTO = -1; });
}

VysledekVyberu ImportujZamestnance(CSetLide& set, CSetIDS& ids, MapaZamestnancu& mapa,
                                   const PrubehImportu& p) {
    for (auto& [nIndex, r] : mapa) {
        set.Open(DotazZivy(kZamestnanci.info, r.strKod));
        if (!set.IsEmpty()) {
            r.nIndex = set.m_ID_LIDE_LIDE;
            continue;
        }
        set.AddNew();
        const int32_t nKlic = NovyKlic(ids, &CSetIDS::m_ID_LIDE_FIRSTFREE);
        set.m_ID_LIDE_LIDE = nKlic;
        set.m_KOD = r.strKod;
        set.m_JMENO = r.strJmeno;
        set.m_PRIJMENI = r.strPrijmeni;
        set.m_DOKLAD = r.strDoklad;
        set.m_ADRESA = r.strAdresa;
        set.m_FUNKCE = r.strFunkce;
        set.m_NAROZENI = r.nNarozeni;
        set.m_ROZSIRENE = r.bRozsirene;
        set.m_IS_DOKLAD = r.bIsDoklad;
        set.m_IS_NAROZENI = r.bIsNarozeni;
        set.m_IS_ADRESA = r.bIsAdresa;
        set.m_IS_FUNKCE = r.bIsFunkce;
        set.m_UKAZOVAT = r.bUkazovat;
        set.Update();
        r.nIndex = nKlic;
        if (PoPridani(p)) return PrerusenyVyber();
    }
    set.Close();
    return {};
}

VysledekVyberu ImportujMajetek(CSetVeci& set, CSetIDS& ids, ObsahVyberu& obsah, int nRezim,
                               const PrubehImportu& p) {
    Database* pDB = set.m_pDatabase;
    // One prepared look-up with the number bound as a value serves every asset; a recordset opened per
    // asset would prepare its query anew each time.
    Statement hledej(pDB->Handle(), "SELECT ID_VECI_VECI FROM VECI WHERE INVC = ?1");
    // New rows are inserted by one statement; an existing one is rewritten through its own set.
    VlozeniMajetku vlozeni(pDB);
    KliceMajetku klice(ids.m_pDatabase);
    CSetVeci stavajici(pDB);
    int32_t nPozice = 0;
    for (const CRecMajetek& r : obsah.m_vecMajetek) {
        if (p.pokrok) p.pokrok(++nPozice);

        int32_t nSkupina = -1, nMisto = -1, nLide = -1;
        if (!Klic(obsah.m_mapSkupiny, r.nSkupina, nSkupina)) return ChybaVyberu(114);
        // A discarded asset is nowhere and with nobody.
        if (!r.bVyrazeno && (!Klic(obsah.m_mapMistnosti, r.nMistnost, nMisto) ||
                             !Klic(obsah.m_mapZamestnanci, r.nZamestnanec, nLide)))
            return ChybaVyberu(114);

        // The first asset of that number, discarded ones included.
        int64_t nNalezeny = -1;
        {
            ResetOnExit vrat{hledej};
            hledej.BindText(1, r.strInvc);
            while (hledej.Step()) {
                const int64_t k = hledej.ColumnInt64(0);
                if (nNalezeny < 0 || k < nNalezeny) nNalezeny = k;
            }
        }

        if (nNalezeny < 0) {
            vlozeni.Vloz(klice.Novy(), r, nSkupina, nMisto, nLide);
        } else {
            if (nRezim == kPreskocit) continue;
            stavajici.Open("SELECT * FROM VECI WHERE VECI.ID_VECI_VECI=" +
                           SqlInt(static_cast<long>(nNalezeny)));
            if (stavajici.IsEmpty()) throw DbException(SQLITE_NOTFOUND, "the asset found is gone");
            if (nRezim == kZobrazitVarovani && p.duplicita) {
                CRecMajetek v;
                v.strInvc = stavajici.m_INVC;
                v.strNazev = stavajici.m_NAZEV;
                v.dCena = stavajici.m_CENA;
                v.nDatumPorizeni = stavajici.m_DATUM_PORIZENI;
                v.bVyrazeno = stavajici.m_VYRAZENO;
                const OdpovedDuplicity odpoved = p.duplicita(r, v);
                if (odpoved == OdpovedDuplicity::stornovat) return PrerusenyVyber();
                if (odpoved == OdpovedDuplicity::zachovat) continue;
            }
            // Rewritten, the asset keeps its key.
            stavajici.Edit();
            Zapis(stavajici, r, nSkupina, nMisto, nLide);
            stavajici.Update();
            stavajici.Close();
        }
        if (p.prerusit && p.prerusit()) return PrerusenyVyber();
    }
    return {};
}

VysledekVyberu ZapisDoDatabaze(Database* pDB, ObsahVyberu& obsah, int nRezim, const PrubehImportu& prubeh) {
    try {
        CSetSkupina skupiny(pDB);
        CSetMisto mistnosti(pDB);
        CSetLide lide(pDB);
        CSetVeci veci(pDB);
        CSetIDS ids(pDB);
        // Everything of the file, or nothing: the transaction rolls back unless committed.
        Transaction transakce(pDB);
        ids.Open();
        VysledekVyberu v = ImportujSkupiny(skupiny, ids, obsah.m_mapSkupiny, prubeh);
        if (v.Ok()) v = ImportujMistnosti(mistnosti, ids, obsah.m_mapMistnosti, prubeh);
        if (v.Ok()) v = ImportujZamestnance(lide, ids, obsah.m_mapZamestnanci, prubeh);
        if (v.Ok()) v = ImportujMajetek(veci, ids, obsah, nRezim, prubeh);
        if (!v.Ok()) return v;
        ids.Close();
        transakce.Commit();
        return {};
    } catch (const DbException&) {
        return ChybaVyberu(115);
    } catch (const std::bad_alloc&) {
        return ChybaVyberu(52);
    }
}
