/*
 * Merges imported records into a register with ZapisDoDatabaze and checks the tables it leaves.
 * The tests build the input with Soubor, adjust its maps and asset list, run the merge, then read
 * the rows back through recordsets, plain SQL or a text dump of the whole register. Assets name
 * their group, room and employee by the index of a record in the maps, and the merge has to turn
 * these into register keys. The fixture's register is shared by the cases of one test, so a loop
 * over cases must either undo the last case or use a TestRegister of its own.
 */
#include <gtest/gtest.h>

#include <deque>

#include "StavitelVyberu.h"
#include "TestRegister.h"
#include "VypisRegistru.h"
#include "backup/ImportVyberu.h"
#include "data/SetIDS.h"
#include "data/SetLide.h"
#include "data/SetMisto.h"
#include "data/SetSkupina.h"
#include "data/SetVeci.h"
#include "platform/db/Statement.h"

namespace {

// The source literals are UTF-8, and building a wxString straight from a char pointer would decode
// them by the current locale, which can spoil the accented letters.
wxString U(const char* s) {
    return wxString::FromUTF8(s);
}

// A plain copy of the compared VECI columns, which stays valid after the recordset has moved on or
// closed.
struct Vec {
    int32_t nId, nSkupina, nMisto, nLide;
    wxString strInvc, strNazev;
    double dCena;
    bool bVyrazeno;
};

// GoogleTest builds a new fixture for each test, so the keys and counters left by one test do not
// reach the next.
class Slouceni : public ::testing::Test {
protected:
    Database& Db() { return m_reg.Db(); }

    // One group, one room, one employee and the assets given, as the readers leave them.
    static ObsahVyberu Soubor(std::vector<CRecMajetek> majetek, const wxString& strSkupina = U("Kancelář"),
                              bool bUkazovat = true) {
        // The records sit under index 0, so an asset with 0, 0, 0 for group, room and employee
        // refers to exactly these three. A test that needs another room or employee adds it to the
        // map under the next index.
        ObsahVyberu o;
        o.m_mapSkupiny[0] = ZaznamCiselniku(0, strSkupina, "popis", bUkazovat);
        o.m_mapMistnosti[0] = ZaznamCiselniku(0, "Sklad");
        o.m_mapZamestnanci[0] = ZaznamZamestnance(0, "K01");
        o.m_vecMajetek = std::move(majetek);
        return o;
    }

    // The merge takes the content by a non-const reference and changes it: the nIndex of a record
    // becomes its register key. Build a new ObsahVyberu for each merge instead of passing the same
    // one twice.
    VysledekVyberu Sluc(ObsahVyberu& o, int nRezim = kPreskocit, PrubehImportu p = {}) {
        return ZapisDoDatabaze(&Db(), o, nRezim, p);
    }

    std::vector<Vec> Veci() {
        std::vector<Vec> v;
        CSetVeci set(&Db());
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            v.push_back({set.m_ID_VECI_VECI, set.m_ID_SKUPINA_VECI, set.m_ID_MISTO_VECI, set.m_ID_LIDE_VECI,
                         set.m_INVC, set.m_NAZEV, set.m_CENA, set.m_VYRAZENO});
        return v;
    }
    // The comparison respects case, so "inv-2" and "INV-2" are different numbers here even though
    // the merge treats them as the same. When nothing matches, the test is marked as failed and
    // goes on with a zeroed Vec.
    Vec VecInvc(const wxString& strInvc) {
        for (const Vec& v : Veci())
            if (v.strInvc == strInvc) return v;
        ADD_FAILURE() << "no asset " << strInvc;
        return {};
    }
    template <class Set>
    long Pocet() {
        // Hidden rows are counted too, which the tests of live and hidden rows rely on. An empty
        // table gives 0 without asking the recordset for its count.
        Set set(&Db());
        set.Open();
        return set.IsEOF() ? 0 : set.GetRecordCount();
    }

    TestRegister m_reg;
};

// Follows each field of the records into an empty register. Both assets refer to group 0, which
// gets key 1; the second is discarded, so its room 5 and employee 7, which have no record in the
// maps, must not matter.
TEST_F(Slouceni, AnEmptyRegisterGetsEveryRecordUnderKeysFromIds) {
    ObsahVyberu o =
        Soubor({ZaznamMajetku("A-1", 0, 0, 0, 12.5), ZaznamMajetku("A-2", 0, 5, 7, 3)}, U("Skrytá"), false);
    o.m_vecMajetek[1].bVyrazeno = true;
    o.m_vecMajetek[1].nDatumVyrazeni = 20250102;
    o.m_vecMajetek[0].strNabyti = U("nákup");
    // An apostrophe ends a text literal in SQL, so this value and the room's name below arrive
    // whole only if the merge binds or escapes its texts.
    o.m_vecMajetek[0].strPoznamka = "O'Brien";
    o.m_mapMistnosti[0] = ZaznamCiselniku(0, U("O'Brien's office"), U("Přízemí"), false);
    CRecZamestnanec& z = o.m_mapZamestnanci[0];
    // Only the document and address flags are set here; the birth date and function stay unset,
    // and the checks below expect them stored as -1 and an empty text.
    z.bRozsirene = z.bIsDoklad = z.bIsAdresa = true;
    z.strDoklad = "OP 123";
    z.strAdresa = U("Dlouhá 1, Praha");
    z.bUkazovat = false;
    ASSERT_TRUE(Sluc(o).Ok());

    CSetSkupina skupina(&Db());
    skupina.Open();
    EXPECT_EQ(skupina.m_ID_SKUPINA_SKUPINA, 1);
    EXPECT_EQ(skupina.m_NAZEV, U("Skrytá"));
    EXPECT_EQ(skupina.m_POPIS, "popis");
    EXPECT_FALSE(skupina.m_UKAZOVAT) << "an added group keeps the record's UKAZOVAT";
    CSetMisto misto(&Db());
    misto.Open();
    EXPECT_EQ(misto.m_NAZEV, U("O'Brien's office"));
    EXPECT_EQ(misto.m_POPIS, U("Přízemí"));
    // The import brings no employee for a room, so the room is stored with -1, the value for no
    // reference.
    EXPECT_EQ(misto.m_ID_LIDE_MISTO, -1);
    EXPECT_FALSE(misto.m_UKAZOVAT);
    CSetLide lide(&Db());
    lide.Open();
    EXPECT_EQ(lide.m_KOD, "K01");
    EXPECT_EQ(lide.m_DOKLAD, "OP 123");
    EXPECT_EQ(lide.m_ADRESA, U("Dlouhá 1, Praha"));
    EXPECT_TRUE(lide.m_FUNKCE.empty());
    EXPECT_EQ(lide.m_NAROZENI, -1);
    EXPECT_TRUE(lide.m_ROZSIRENE && lide.m_IS_DOKLAD && lide.m_IS_ADRESA);
    EXPECT_FALSE(lide.m_IS_NAROZENI || lide.m_IS_FUNKCE || lide.m_UKAZOVAT);

    CSetVeci veci(&Db());
    veci.Open();
    EXPECT_EQ(veci.m_ID_VECI_VECI, 1);
    EXPECT_EQ(veci.m_INVC, "A-1");
    EXPECT_EQ(veci.m_CENA, 12.5);
    EXPECT_EQ(veci.m_NABYTI, U("nákup"));
    EXPECT_EQ(veci.m_POZNAMKA, "O'Brien");
    EXPECT_EQ(veci.m_DATUM_PORIZENI, 20240305);
    EXPECT_EQ(veci.m_DATUM_VYRAZENI, -1);
    EXPECT_EQ(veci.m_ID_SKUPINA_VECI, 1);
    EXPECT_EQ(veci.m_ID_MISTO_VECI, 1);
    EXPECT_EQ(veci.m_ID_LIDE_VECI, 1);
    // The assets get keys 1 and 2 in the order of the list, so the second row is the discarded
    // A-2.
    veci.MoveNext();
    EXPECT_EQ(veci.m_ID_VECI_VECI, 2);
    EXPECT_TRUE(veci.m_VYRAZENO);
    EXPECT_EQ(veci.m_DATUM_VYRAZENI, 20250102);
    EXPECT_EQ(veci.m_ID_MISTO_VECI, -1) << "a discarded asset is in no room";
    EXPECT_EQ(veci.m_ID_LIDE_VECI, -1);

    CSetIDS ids(&Db());
    ids.Open();
    // Each counter holds the next free key: one group, room and employee move theirs from 1 to 2,
    // two assets move the asset counter to 3.
    EXPECT_EQ(ids.m_ID_SKUPINA_FIRSTFREE, 2);
    EXPECT_EQ(ids.m_ID_MISTO_FIRSTFREE, 2);
    EXPECT_EQ(ids.m_ID_LIDE_FIRSTFREE, 2);
    EXPECT_EQ(ids.m_ID_INVC_FIRSTFREE, 3);
    EXPECT_EQ(o.m_mapSkupiny[0].nIndex, 1) << "the record's index is its register key";
}

// A record joins a register group only if that group is live and the names agree without regard to
// case. The record's own UKAZOVAT plays no part in the match; it is only stored when the group has
// to be added.
TEST_F(Slouceni, GroupsMatchALiveGroupOfTheirNameWhateverTheirOwnUkazovat) {
    const struct {
        const char* co;
        const char* registr;  // the register's group
        bool bRegistrZivy;
        bool bSouborZivy;  // the file's group
        bool bPridana;
    } pripady[] = {
        {"live Kancelář", "Kancelář", true, true, false},
        {"only a hidden Kancelář", "Kancelář", false, true, true},
        {"a hidden record, a live group in capitals", "KANCELÁŘ", true, false, false},
        {"a hidden record, only a hidden group", "Kancelář", false, false, true},
        {"O'Brien's office", "O'Brien's office", true, true, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        // A register for each case, as a group added by one case would be a match for the next.
        TestRegister reg;
        const int32_t nStara = reg.AddSkupina(U(p.registr), "", p.bRegistrZivy);
        // The file's group is spelled Kancelář in every case but the one with the apostrophe.
        // Against KANCELÁŘ this needs á and ř folded as well, which SQLite's built-in NOCASE does
        // not do, as it folds ASCII letters only.
        const wxString strNazev = p.registr[0] == 'O' ? U(p.registr) : U("Kancelář");
        ObsahVyberu o = Soubor({ZaznamMajetku("A-1")}, strNazev, p.bSouborZivy);
        ASSERT_TRUE(ZapisDoDatabaze(&reg.Db(), o, kPreskocit, {}).Ok());
        CSetSkupina set(&reg.Db());
        // Leaves out the group that was there before, so an empty result means the record was
        // matched and a row means it was added.
        set.Open("SELECT * FROM SKUPINA WHERE SKUPINA.ID_SKUPINA_SKUPINA<>" + wxString::Format("%d", nStara));
        EXPECT_EQ(!set.IsEOF(), p.bPridana);
        const int32_t nCekana = p.bPridana ? set.m_ID_SKUPINA_SKUPINA : nStara;
        if (p.bPridana) {
            EXPECT_EQ(set.m_NAZEV, strNazev);
            // A hidden record with only a hidden namesake ends as a second hidden group of the
            // same name.
            EXPECT_EQ(set.m_UKAZOVAT, p.bSouborZivy);
        }
        CSetVeci veci(&reg.Db());
        veci.Open();
        EXPECT_EQ(veci.m_ID_SKUPINA_VECI, nCekana);
    }
}

// A-1 uses records that differ from live rows only in case and must take over their keys. A-2 uses
// a room and an employee whose only namesakes are hidden, so both must be added as new rows.
TEST_F(Slouceni, RoomsAndEmployeesMatchLiveRowsOnly) {
    const int32_t nOBrien = m_reg.AddMisto(U("O'Brien's office"));
    m_reg.AddMisto("Sklad", -1, false);
    const int32_t nK01 = m_reg.AddLide("k01", "Petr", "Maly");
    m_reg.AddLide("K02", "Skryty", "Zamestnanec", false);
    ObsahVyberu o = Soubor({ZaznamMajetku("A-1", 0, 0, 0), ZaznamMajetku("A-2", 0, 1, 1)});
    o.m_mapMistnosti[0] = ZaznamCiselniku(0, U("o'brien's OFFICE"));
    o.m_mapMistnosti[1] = ZaznamCiselniku(1, "Sklad");
    o.m_mapZamestnanci[1] = ZaznamZamestnance(1, "K02", "Novy", "Zamestnanec");
    ASSERT_TRUE(Sluc(o).Ok());
    const Vec a1 = VecInvc("A-1"), a2 = VecInvc("A-2");
    EXPECT_EQ(a1.nMisto, nOBrien);
    EXPECT_EQ(a1.nLide, nK01);
    EXPECT_NE(a2.nMisto, nOBrien);
    EXPECT_EQ(Pocet<CSetMisto>(), 3) << "a live Sklad added beside the hidden one";
    // The live k01, the hidden K02 and the new K02.
    EXPECT_EQ(Pocet<CSetLide>(), 3);
    CSetLide lide(&Db());
    // Looks the employee up by the key stored in the asset, which proves that A-2 points to the
    // new K02 and not to the hidden one with the same code.
    lide.Open("SELECT * FROM LIDE WHERE LIDE.ID_LIDE_LIDE=" + wxString::Format("%d", a2.nLide));
    EXPECT_EQ(lide.m_JMENO, "Novy");
    EXPECT_TRUE(lide.m_UKAZOVAT);
}

// Covers the three ways to treat an inventory number the register already has. Each case mixes two
// known numbers with new ones before and after them, so a duplicate must not stop the assets that
// follow it.
TEST_F(Slouceni, KnownInventoryNumbersAreSkippedRewrittenOrAskedAbout) {
    const int32_t nSkupina = m_reg.AddSkupina(U("Kancelář"));
    const int32_t n1 = m_reg.AddVec("INV-1", "Puvodni 1", 10, nSkupina, 1, 1);
    // Lower case on purpose: INV-2 in the file must be recognised as this asset.
    const int32_t n2 = m_reg.AddVec("inv-2", "Puvodni 2", 20, nSkupina, 1, 1);
    const struct {
        const char* co;
        int nRezim;
        // The answers are handed out from the front, one for each question, and the callback does
        // not test for an empty queue, so the list must be as long as the number of questions
        // expected.
        std::vector<OdpovedDuplicity> odpovedi;
        bool bPrepsan1, bPrepsan2;
    } pripady[] = {
        {"Přeskočit", kPreskocit, {}, false, false},
        {"Přepsat", kPrepsat, {}, true, true},
        {"Zachovat, then Přepsat",
         kZobrazitVarovani,
         {OdpovedDuplicity::zachovat, OdpovedDuplicity::prepsat},
         false,
         true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        // Every case starts from the same register: the transaction of the last one is undone by hand.
        Db().Execute("DELETE FROM VECI WHERE ID_VECI_VECI > 2");
        // A rewrite changes the name, the price and the spelling of the number, so all three are
        // put back: key 2 gets 'Puvodni 2', 20 and 'inv-2' again. The key counter is not reset;
        // the new assets just get higher keys in later cases.
        Db().Execute(
            "UPDATE VECI SET NAZEV = 'Puvodni ' || ID_VECI_VECI, CENA = ID_VECI_VECI * 10, "
            "INVC = CASE ID_VECI_VECI WHEN 1 THEN 'INV-1' ELSE 'inv-2' END");
        ObsahVyberu o = Soubor({ZaznamMajetku("NEW-1", 0, 0, 0, 1), ZaznamMajetku("INV-1", 0, 0, 0, 2),
                                ZaznamMajetku("INV-2", 0, 0, 0, 3), ZaznamMajetku("NEW-2", 0, 0, 0, 4)});
        std::deque<OdpovedDuplicity> odpovedi(p.odpovedi.begin(), p.odpovedi.end());
        std::vector<wxString> dotazy;
        PrubehImportu prubeh;
        // Records each question as number in the file, number, name and price in the register,
        // which shows that the second argument is the stored asset before any rewrite.
        prubeh.duplicita = [&](const CRecMajetek& imp, const CRecMajetek& stav) {
            dotazy.push_back(imp.strInvc + "/" + stav.strInvc + "/" + stav.strNazev +
                             wxString::Format("/%.0f", stav.dCena));
            const OdpovedDuplicity a = odpovedi.front();
            odpovedi.pop_front();
            return a;
        };
        ASSERT_TRUE(Sluc(o, p.nRezim, prubeh).Ok());
        // A rewrite also takes over the file's spelling, so the asset with key 2 is found as INV-2
        // afterwards, and still as inv-2 when it was kept.
        const Vec v1 = VecInvc("INV-1"), v2 = VecInvc(p.bPrepsan2 ? "INV-2" : "inv-2");
        EXPECT_EQ(v1.nId, n1);
        EXPECT_EQ(v2.nId, n2) << "a rewritten asset keeps its key";
        EXPECT_EQ(v1.strNazev, p.bPrepsan1 ? "Stul INV-1" : "Puvodni 1");
        EXPECT_EQ(v2.strNazev, p.bPrepsan2 ? "Stul INV-2" : "Puvodni 2");
        EXPECT_EQ(v2.dCena, p.bPrepsan2 ? 3 : 20);
        EXPECT_EQ(Veci().size(), 4u) << "the new numbers are added";
        if (p.nRezim == kZobrazitVarovani)
            EXPECT_EQ(dotazy,
                      (std::vector<wxString>{"INV-1/INV-1/Puvodni 1/10", "INV-2/inv-2/Puvodni 2/20"}));
        else
            EXPECT_TRUE(dotazy.empty());
    }
}

// The counter is read again for each asset. With the trigger that adds 10, the first asset takes
// key 1 and the counter goes to 1 + 1 + 10 = 12; the second takes 12 and leaves 23. A key of
// 2147483647 is refused, as the next free one would not fit in int32_t.
TEST_F(Slouceni, NewAssetsDrawTheirKeysOneByOneAndACounterWithNoValidKeyStopsTheMerge) {
    const struct {
        const char* co;
        const char* citac;           // ID_INVC_FIRSTFREE before the merge
        std::vector<int32_t> klice;  // of the two new assets; none: 115 and nothing merged
        int32_t nCitacPo = 0;
        const char* trigger = nullptr;  // run after each insert into VECI
    } pripady[] = {
        {"from 7", "7", {7, 8}, 9},
        {"moved on by each insert",
         "1",
         {1, 12},
         23,
         "UPDATE IDS SET ID_INVC_FIRSTFREE = ID_INVC_FIRSTFREE + 10"},
        {"set to the end of the range by the first insert",
         "1",
         {},
         0,
         "UPDATE IDS SET ID_INVC_FIRSTFREE = 2147483647"},
        {"the second would be the end of the range", "2147483646", {}},
        {"at the end of the range", "2147483647", {}},
        {"0", "0", {}},
        {"negative", "-3", {}},
        {"NULL", "NULL", {}},
        {"a text", "'sedm'", {}},
        {"not whole", "7.5", {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        TestRegister reg;
        // The value goes into the statement as raw SQL, which lets a case store NULL, a quoted
        // text or a fraction in the counter.
        reg.Db().Execute(wxString("UPDATE IDS SET ID_INVC_FIRSTFREE = ") + p.citac);
        if (p.trigger)
            reg.Db().Execute(wxString("CREATE TRIGGER posun AFTER INSERT ON VECI BEGIN ") + p.trigger +
                             "; END");
        // Taken after the counter and the trigger are in place, so that a difference later can
        // only come from the merge.
        const std::string pred = VypisRegistru(reg.Db());
        ObsahVyberu o = Soubor({ZaznamMajetku("NEW-1"), ZaznamMajetku("NEW-2")});
        o.m_vecMajetek[1].strNabyti = U("nákup");
        const VysledekVyberu v = ZapisDoDatabaze(&reg.Db(), o, kPreskocit, {});
        // Holds for success and failure alike: the merge must end its own transaction.
        EXPECT_FALSE(reg.Db().InTransaction());
        if (p.klice.empty()) {
            // Even where the first asset could be inserted, as from 2147483646, the failure at the
            // second takes it back too.
            EXPECT_EQ(v.nChyba, 115u);
            EXPECT_EQ(VypisRegistru(reg.Db()), pred);
            continue;
        }
        ASSERT_TRUE(v.Ok());
        CSetIDS ids(&reg.Db());
        ids.Open();
        EXPECT_EQ(ids.m_ID_INVC_FIRSTFREE, p.nCitacPo);
        ids.Close();
        // Each row as the recordsets store it: an empty text as NULL.
        Statement st(
            reg.Db().Handle(),
            "SELECT ID_VECI_VECI, INVC, NABYTI IS NULL, POZNAMKA IS NULL, NAZEV FROM VECI ORDER BY 1");
        for (size_t i = 0; i < p.klice.size(); ++i) {
            ASSERT_TRUE(st.Step());
            EXPECT_EQ(st.ColumnLong(0), p.klice[i]);
            EXPECT_EQ(st.ColumnText(1), wxString::Format("NEW-%d", int(i + 1)));
            // Only the second asset was given a NABYTI, so the first row must hold NULL there.
            EXPECT_EQ(st.ColumnBool(2), i == 0) << "NABYTI";
            EXPECT_TRUE(st.ColumnBool(3)) << "POZNAMKA";
            EXPECT_EQ(st.ColumnText(4), wxString::Format("Stul NEW-%d", int(i + 1)));
        }
        EXPECT_FALSE(st.Step());
    }
}

// Writes the same texts once by the merge and once by a CSetVeci recordset, then compares what
// SQLite holds. The texts cover an empty one and characters up to U+10FFFF, the highest code
// point.
TEST_F(Slouceni, ANewAssetsTextsAreStoredAsARecordsetStoresThem) {
    const wxString texty[] = {U("Stůl"), U("€ ž Ő 你 😀"), wxString(), wxString(L"a\U0010FFFFb")};
    // The bytes and the type of each column as SQLite holds them.
    auto uloz = [](Database& db) {
        // The type in front of the bytes tells a NULL from an empty text, since hex gives an empty
        // string for both: they come out as "null" and "text". "Stůl" comes out as
        // "text5374C5AF6C".
        Statement st(db.Handle(),
                     "SELECT typeof(NAZEV) || hex(NAZEV), typeof(NABYTI) || hex(NABYTI), "
                     "typeof(POZNAMKA) || hex(POZNAMKA) FROM VECI ORDER BY INVC");
        std::vector<wxString> v;
        while (st.Step())
            for (int c = 0; c < 3; ++c) v.push_back(st.ColumnText(c));
        return v;
    };
    std::vector<CRecMajetek> majetek;
    for (size_t i = 0; i < std::size(texty); ++i) {
        CRecMajetek r = ZaznamMajetku(wxString::Format("N-%d", int(i)));
        r.strNazev = r.strNabyti = r.strPoznamka = texty[i];
        majetek.push_back(r);
    }
    ObsahVyberu o = Soubor(majetek);
    ASSERT_TRUE(Sluc(o).Ok());

    // The pattern register, filled through the recordset. Only the columns that uloz reads and
    // orders by have to agree with the merged one.
    TestRegister vzor;
    CSetVeci set(&vzor.Db());
    set.Open();
    for (size_t i = 0; i < majetek.size(); ++i) {
        set.AddNew();
        set.m_ID_VECI_VECI = static_cast<int32_t>(i + 1);
        set.m_INVC = majetek[i].strInvc;
        set.m_NAZEV = set.m_NABYTI = set.m_POZNAMKA = texty[i];
        set.Update();
    }
    set.Close();
    EXPECT_EQ(uloz(Db()), uloz(vzor.Db()));
}

// Each case stops the merge at a different point after or during a write, and the dump must equal
// the one taken at the start. As nothing may remain, the cases can share one register without a
// reset.
TEST_F(Slouceni, ACancelOrAFailureAnywhereLeavesTheRegisterExactlyAsBefore) {
    const int32_t nSkupina = m_reg.AddSkupina("Jina");
    m_reg.AddVec("INV-1", "Puvodni 1", 10, nSkupina, 1, 1);
    m_reg.AddVec("INV-2", "Puvodni 2", 20, nSkupina, 1, 1);
    const std::string pred = VypisRegistru(Db());
    const struct {
        const char* co;
        const char* trigger;  // fails a write
        int nRezim;
        std::vector<OdpovedDuplicity> odpovedi;
        bool bPrerusitPoPridani;  // the user's Storno seen after the first row added
        VysledekVyberu cekany;
    } pripady[] = {
        {"Stornovat at the second duplicate",
         nullptr,
         kZobrazitVarovani,
         {OdpovedDuplicity::prepsat, OdpovedDuplicity::stornovat},
         false,
         PrerusenyVyber()},
        {"Storno after the group was added", nullptr, kPreskocit, {}, true, PrerusenyVyber()},
        {"an insert into VECI fails", "BEFORE INSERT ON VECI", kPreskocit, {}, false, ChybaVyberu(115)},
        {"a rewrite of VECI fails", "BEFORE UPDATE ON VECI", kPrepsat, {}, false, ChybaVyberu(115)},
        {"an insert into LIDE fails", "BEFORE INSERT ON LIDE", kPreskocit, {}, false, ChybaVyberu(115)},
        {"a counter cannot be stored", "BEFORE UPDATE ON IDS", kPreskocit, {}, false, ChybaVyberu(115)},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        // RAISE(ABORT) undoes only the failing statement and leaves the transaction open, so the
        // earlier writes go away only if the merge rolls back itself.
        if (p.trigger)
            Db().Execute(wxString("CREATE TRIGGER selhani ") + p.trigger +
                         " BEGIN SELECT RAISE(ABORT, 'injected'); END");
        ObsahVyberu o = Soubor(
            {ZaznamMajetku("NEW-1"), ZaznamMajetku("INV-1"), ZaznamMajetku("INV-2"), ZaznamMajetku("NEW-2")});
        std::deque<OdpovedDuplicity> odpovedi(p.odpovedi.begin(), p.odpovedi.end());
        PrubehImportu prubeh;
        bool bPridano = false;
        // The two callbacks work together: the first message pump sets the flag, and the next look
        // at prerusit then reports the cancel. The register has only the group Jina, so the first
        // row added is the group.
        prubeh.zpracujZpravy = [&] { bPridano = true; };
        prubeh.prerusit = [&] { return p.bPrerusitPoPridani && bPridano; };
        prubeh.duplicita = [&](const CRecMajetek&, const CRecMajetek&) {
            const OdpovedDuplicity a = odpovedi.front();
            odpovedi.pop_front();
            return a;
        };
        const VysledekVyberu v = Sluc(o, p.nRezim, prubeh);
        EXPECT_EQ(v.nChyba, p.cekany.nChyba);
        EXPECT_EQ(v.bPreruseno, p.cekany.bPreruseno);
        // Shows that the merge got as far as the second duplicate, after NEW-1 was added and INV-1
        // rewritten.
        EXPECT_TRUE(odpovedi.empty());
        EXPECT_FALSE(Db().InTransaction());
        EXPECT_EQ(VypisRegistru(Db()), pred);
        // The next case creates a trigger of the same name and must not meet this failure.
        if (p.trigger) Db().Execute("DROP TRIGGER selhani");
    }
}

// INV-1 is already in the register and is skipped, so the progress must report it although nothing
// is written for it.
TEST_F(Slouceni, TheProgressCountsEveryAssetAndTheFlagIsLookedAtOnlyAfterAWrite) {
    m_reg.AddVec("INV-1", "Puvodni 1");
    ObsahVyberu o = Soubor({ZaznamMajetku("INV-1"), ZaznamMajetku("NEW-1"), ZaznamMajetku("NEW-2")});
    std::vector<int32_t> pokrok;
    int nPohledu = 0;
    PrubehImportu prubeh;
    prubeh.pokrok = [&](int32_t n) { pokrok.push_back(n); };
    prubeh.prerusit = [&] {
        ++nPohledu;
        return false;
    };
    ASSERT_TRUE(Sluc(o, kPreskocit, prubeh).Ok());
    EXPECT_EQ(pokrok, (std::vector<int32_t>{1, 2, 3}));
    // Group, room and employee added, then the two new assets; the skipped one is not followed by a look.
    EXPECT_EQ(nPohledu, 5);
}

}  // namespace
