/*
 * Collects the assets of chosen groups, rooms or employees from a register with SeberData and
 * checks the DataVyberu it fills. Seber empties the shared m_data and collects into it again, so
 * each call stands for a whole export. Other tests compare the bytes PridejMajetek writes for a
 * kept asset with those for a plain record, and check the list of items offered for export.
 * Damaged registers must give an error code and leave no data behind.
 */
#include <gtest/gtest.h>

#include "StavitelVyberu.h"
#include "TestRegister.h"
#include "backup/SberVyberu.h"
#include "backup/ZapisVyberu.h"
#include "data/SetVeci.h"

namespace {

// Decodes the literals as UTF-8 whatever the locale is.
wxString U(const char* s) {
    return wxString::FromUTF8(s);
}

class SberVyberu : public ::testing::Test {
protected:
    Database& Db() { return m_reg.Db(); }

    // Emptying first matters, as tests call this several times on the same m_data. The fixed date
    // ends up in the header, where a test looks for it.
    VysledekAkce Seber(const std::vector<int32_t>& klice, int nRezim = EXPORT_SKUPINY,
                       bool bVyrazene = false) {
        m_data.Vyprazdni(20240305);
        return SeberData(&Db(), klice, DotazyRezimu(nRezim), bVyrazene, m_data);
    }
    // Leaves the asset with room 77 and employee 88, keys that no test adds to the register. A
    // collection that looked them up would fail on a missing row, so success shows that a
    // discarded asset's references are not followed.
    void Vyrad(int32_t nVec) {
        Db().Execute(wxString::Format(
            "UPDATE VECI SET VYRAZENO = 1, DATUM_VYRAZENI = 20240601, ID_MISTO_VECI = 77, ID_LIDE_VECI = 88 "
            "WHERE ID_VECI_VECI = %d",
            nVec));
    }
    // Keeps the order of collection, which is what the tests of order compare.
    std::vector<wxString> Invc() const {
        std::vector<wxString> v;
        for (const CRecMajetek& m : m_data.m_vecMajetek) v.push_back(m.strInvc);
        return v;
    }
    // The header's asset count is checked besides the containers, since it is a separate value
    // that could survive them.
    void Prazdne() const {
        EXPECT_TRUE(m_data.m_mapSkupiny.empty());
        EXPECT_TRUE(m_data.m_mapMistnosti.empty());
        EXPECT_TRUE(m_data.m_mapZamestnanci.empty());
        EXPECT_TRUE(m_data.m_vecMajetek.empty());
        EXPECT_EQ(m_data.m_zahlavi.pocetMajetku, 0);
    }

    TestRegister m_reg;
    DataVyberu m_data;
};

// The maps are keyed by register key, while the assets refer to records by an index given in order
// of first use. V1 is in B, V2 in A and V3 in B, so B gets 0 and A gets 1.
TEST_F(SberVyberu, IndexesFollowTheFirstMeetingAndTheMapsTheRegisterKeys) {
    const int32_t jn = m_reg.AddLide("JN", "Jan", U("Novák"));
    // Gives the employee a document and an address but leaves their flags off. The texts must be
    // collected all the same, with the flags as stored.
    Db().Execute(
        "UPDATE LIDE SET ROZSIRENE = 1, IS_FUNKCE = 1, FUNKCE = 'referent', NAROZENI = 19800214, "
        "DOKLAD = 'OP1', ADRESA = 'Brno' WHERE ID_LIDE_LIDE = 1");
    const int32_t a = m_reg.AddMisto("A");
    const int32_t b = m_reg.AddMisto("B");
    Db().Execute(wxString::Format("UPDATE MISTO SET POPIS = 'druhá' WHERE ID_MISTO_MISTO = %d", b));
    const int32_t sk = m_reg.AddSkupina(U("Nábytek"), "stoly");
    m_reg.AddVec("V1", U("Stůl"), 10.5, sk, b, jn, 20230102);
    m_reg.AddVec("V2", U("Židle"), 3, sk, a, jn);
    m_reg.AddVec("V3", U("Skříň"), 7, sk, b, jn);

    ASSERT_TRUE(Seber({sk}).Ok());
    const ZahlaviVyberu& z = m_data.m_zahlavi;
    EXPECT_EQ(z.magic, 0x01010101u);
    EXPECT_EQ(z.datum, 20240305);
    EXPECT_EQ((std::vector<int32_t>{z.pocetSkupin, z.pocetMistnosti, z.pocetZamestnancu, z.pocetMajetku}),
              (std::vector<int32_t>{1, 2, 1, 3}));
    // B was met first: index 0, though its key is the higher one.
    ASSERT_EQ(m_data.m_mapMistnosti.size(), 2u);
    // The map is ordered by key, so A comes first in it despite its index 1; its order must not be
    // taken for the order of the indexes.
    EXPECT_EQ(m_data.m_mapMistnosti.begin()->first, a);
    EXPECT_EQ(m_data.m_mapMistnosti.at(a).nIndex, 1);
    EXPECT_EQ(m_data.m_mapMistnosti.at(b).nIndex, 0);
    EXPECT_EQ(m_data.m_mapMistnosti.at(b).strPopis, U("druhá"));
    ASSERT_EQ(m_data.m_vecMajetek.size(), 3u);
    // These are indexes into the collected rooms, not register keys.
    EXPECT_EQ(m_data.m_vecMajetek[0].nMistnost, 0);
    EXPECT_EQ(m_data.m_vecMajetek[1].nMistnost, 1);
    EXPECT_EQ(m_data.m_vecMajetek[2].nMistnost, 0);
    const CRecMajetek& v1 = m_data.m_vecMajetek[0];
    EXPECT_EQ(v1.strInvc, "V1");
    EXPECT_EQ(v1.strNazev, U("Stůl"));
    EXPECT_EQ(v1.dCena, 10.5);
    EXPECT_EQ(v1.nDatumPorizeni, 20230102);
    EXPECT_EQ(v1.nDatumVyrazeni, -1);
    EXPECT_EQ(v1.nSkupina, 0);
    EXPECT_EQ(v1.nZamestnanec, 0);
    const CRecCiselnik& s = m_data.m_mapSkupiny.at(sk);
    EXPECT_EQ(s.strNazev, U("Nábytek"));
    EXPECT_EQ(s.strPopis, "stoly");
    EXPECT_TRUE(s.bUkazovat);
    const CRecZamestnanec& e = m_data.m_mapZamestnanci.at(jn);
    EXPECT_EQ(e.strKod, "JN");
    EXPECT_EQ(e.strPrijmeni, U("Novák"));
    EXPECT_EQ(e.strFunkce, "referent");
    EXPECT_EQ(e.strDoklad, "OP1");
    EXPECT_EQ(e.strAdresa, "Brno");
    EXPECT_EQ(e.nNarozeni, 19800214);
    EXPECT_TRUE(e.bRozsirene && e.bIsFunkce && e.bUkazovat);
    EXPECT_FALSE(e.bIsDoklad || e.bIsNarozeni || e.bIsAdresa);
}

// The same register is collected twice: without discarded assets nothing is left to export, which
// is error 111, and with them the asset comes with -1 for the room and the employee.
TEST_F(SberVyberu, ADiscardedAssetComesOnlyWith1043AndThenWithoutARoomOrAnEmployee) {
    const int32_t skryta = m_reg.AddSkupina("Stare", "", false);
    const int32_t m = m_reg.AddMisto("M");
    const int32_t l = m_reg.AddLide("L");
    Vyrad(m_reg.AddVec("V1", "a", 1, skryta, m, l));

    EXPECT_EQ(Seber({skryta}).nChyba, 111u);
    Prazdne();

    ASSERT_TRUE(Seber({skryta}, EXPORT_SKUPINY, true).Ok());
    ASSERT_EQ(m_data.m_vecMajetek.size(), 1u);
    EXPECT_EQ(m_data.m_vecMajetek[0].nMistnost, -1);
    EXPECT_EQ(m_data.m_vecMajetek[0].nZamestnanec, -1);
    EXPECT_TRUE(m_data.m_vecMajetek[0].bVyrazeno);
    EXPECT_EQ(m_data.m_vecMajetek[0].nDatumVyrazeni, 20240601);
    EXPECT_TRUE(m_data.m_mapMistnosti.empty());
    EXPECT_TRUE(m_data.m_mapZamestnanci.empty());
    // Its hidden group is still written.
    ASSERT_EQ(m_data.m_mapSkupiny.count(skryta), 1u);
    EXPECT_FALSE(m_data.m_mapSkupiny.at(skryta).bUkazovat);
}

// The keys are passed as b, a and taken from the last to the first, so the assets of A come before
// B1, although B1 has the lowest key.
TEST_F(SberVyberu, TheListIsWalkedFromItsBottomAndASharedRoomIsKeptOnce) {
    const int32_t m = m_reg.AddMisto("M");
    const int32_t l = m_reg.AddLide("L");
    const int32_t a = m_reg.AddSkupina("A");
    const int32_t b = m_reg.AddSkupina("B");
    m_reg.AddVec("B1", "x", 1, b, m, l);
    m_reg.AddVec("A1", "x", 1, a, m, l);
    m_reg.AddVec("A2", "x", 1, a, m, l);
    // A added first, B on top of it.
    ASSERT_TRUE(Seber({b, a}).Ok());
    EXPECT_EQ(Invc(), (std::vector<wxString>{"A1", "A2", "B1"}));
    EXPECT_EQ(m_data.m_mapSkupiny.at(a).nIndex, 0);
    EXPECT_EQ(m_data.m_mapSkupiny.at(b).nIndex, 1);
    // B1 is third in the list, and B was the second group met, hence index 1.
    EXPECT_EQ(m_data.m_vecMajetek[2].nSkupina, 1);
    EXPECT_EQ(m_data.m_mapMistnosti.size(), 1u);
    EXPECT_EQ(m_data.m_zahlavi.pocetMistnosti, 1);
}

// The mode decides which column of the asset the key is compared with. The numbers Z, Y, X run
// against the order of insertion, so sorting by inventory number instead of by key would show:
// group S1 must give Z before X.
TEST_F(SberVyberu, EachModeTakesTheAssetsOfItsKeyInKeyOrder) {
    const int32_t m1 = m_reg.AddMisto("M1"), m2 = m_reg.AddMisto("M2");
    const int32_t l1 = m_reg.AddLide("L1"), l2 = m_reg.AddLide("L2");
    const int32_t s1 = m_reg.AddSkupina("S1"), s2 = m_reg.AddSkupina("S2");
    m_reg.AddVec("Z", "x", 1, s1, m2, l1);
    m_reg.AddVec("Y", "x", 1, s2, m1, l2);
    m_reg.AddVec("X", "x", 1, s1, m1, l2);
    const struct {
        int nRezim;
        int32_t nKlic;
        std::vector<wxString> invc;
    } pripady[] = {
        {EXPORT_SKUPINY, s1, {"Z", "X"}},
        {EXPORT_MISTNOSTI, m1, {"Y", "X"}},
        {EXPORT_ZAMESTNANCI, l2, {"Y", "X"}},
        {EXPORT_ZAMESTNANCI, l1, {"Z"}},
    };
    for (const auto& p : pripady) {
        ASSERT_TRUE(Seber({p.nKlic}, p.nRezim).Ok()) << p.nRezim;
        EXPECT_EQ(Invc(), p.invc) << p.nRezim;
    }
}

TEST_F(SberVyberu, TheAssetsTextsComeAsTheRegisterHoldsThem) {
    const int32_t s = m_reg.AddSkupina("S");
    const int32_t v = m_reg.AddVec("I", "x", 1, s, m_reg.AddMisto("M"), m_reg.AddLide("L"));
    // Characters of one to four bytes in UTF-8, and an empty text, which the register holds as NULL.
    const char* texty[] = {"INV-1", "Žluťoučký kůň", "€ 中 😀", ""};
    // Writes each text through the recordset and collects it again, with the same asset reused for
    // all of them.
    for (const char* t : texty) {
        CSetVeci set(&Db());
        set.Open(wxString::Format("SELECT * FROM VECI WHERE VECI.ID_VECI_VECI = %d", v));
        set.Edit();
        set.m_NAZEV = U(t);
        set.m_POZNAMKA = U(t);
        set.Update();
        set.Close();
        ASSERT_TRUE(Seber({s}).Ok()) << t;
        ASSERT_EQ(m_data.m_vecMajetek.size(), 1u);
        EXPECT_EQ(m_data.m_vecMajetek[0].strNazev, U(t));
        EXPECT_EQ(m_data.m_vecMajetek[0].strPoznamka, U(t));
        // The inventory number stays the same while the texts beside it change length, which shows
        // that the texts of one row are kept apart.
        EXPECT_EQ(m_data.m_vecMajetek[0].strInvc, "I");
    }
}

// The collection keeps the texts' UTF-8 and writes code page 1250 from it: each record must read back as the
// database layer reads the row and be written with the bytes of that record.
TEST_F(SberVyberu, AKeptAssetReadsBackAsTheLayerReadsItAndIsWrittenAsItsRecord) {
    const int32_t s = m_reg.AddSkupina("S");
    const int32_t v = m_reg.AddVec("I", "x", 1, s, m_reg.AddMisto("M"), m_reg.AddLide("L"));
    // These are SQL expressions put into the UPDATE as they stand, so they can store what a
    // recordset would not be asked to write: raw bytes, a NUL, NULL or a bare number.
    const char* texty[] = {
        "'INV-1'",
        "'Žluťoučký kůň'",
        "'€ 中 😀 ÿ'",                       // in the page, not in it, past U+FFFF, in it
        "'a' || char(0) || 'b'",            // a NUL inside
        "CAST(X'61FF62C3' AS TEXT)",        // not UTF-8, and cut off in a character
        "CAST(X'EDA080F4908080' AS TEXT)",  // a surrogate and past U+10FFFF
        "NULL",
        "42",
    };
    for (const char* t : texty) {
        Db().Execute(
            wxString::Format("UPDATE VECI SET NAZEV = %s, POZNAMKA = %s, NABYTI = 'n' WHERE "
                             "ID_VECI_VECI = %d",
                             t, t, v));
        CSetVeci set(&Db());
        set.Open(wxString::Format("SELECT * FROM VECI WHERE VECI.ID_VECI_VECI = %d", v));
        // What the database layer makes of the stored value is the measure here, also for bytes
        // that are not valid UTF-8.
        const wxString strVrstva = set.m_NAZEV;
        set.Close();
        ASSERT_TRUE(Seber({s}, EXPORT_SKUPINY, true).Ok()) << t;
        ASSERT_EQ(m_data.m_vecMajetek.size(), 1u);
        const CRecMajetek r = m_data.m_vecMajetek[0];
        EXPECT_TRUE(r.strNazev == strVrstva) << t;
        EXPECT_TRUE(r.strPoznamka == strVrstva) << t;
        // NABYTI holds a plain text next to the odd ones and must not be touched by them.
        EXPECT_EQ(r.strNabyti, "n");
        std::string zKopie, zRecordu;
        // The overload with an index writes straight from the collection, the other one from a
        // CRecMajetek. Both append to a string, so comparing the two strings compares the written
        // records byte for byte.
        PridejMajetek(zKopie, m_data.m_vecMajetek, 0);
        PridejMajetek(zRecordu, r);
        EXPECT_TRUE(zKopie == zRecordu) << t;
    }
}

// A record made elsewhere reads back and is written as it was given, also with a character UTF-8 cannot
// carry.
TEST_F(SberVyberu, ARecordAddedWholeReadsBackAndIsWrittenAsGiven) {
    // U+D800 is half of a surrogate pair and has no UTF-8 form, so a collection that kept only
    // UTF-8 would lose it. U+1F600 is a valid character of four bytes.
    const wxString divne[] = {U("Stůl"), wxString(wxUniChar(0xD800)) + "x", "", wxString(wxUniChar(0x1F600))};
    for (const wxString& t : divne) {
        MajetekVyberu m;
        const CRecMajetek r = ZaznamMajetku(t);
        // Adds a finished record, not a row from the database, so the texts enter the collection
        // as wxString.
        m.push_back(r);
        ASSERT_EQ(m.size(), 1u);
        EXPECT_TRUE(m[0].strInvc == t);
        EXPECT_EQ(m[0].dCena, r.dCena);
        std::string zKopie, zRecordu;
        PridejMajetek(zKopie, m, 0);
        PridejMajetek(zRecordu, r);
        EXPECT_TRUE(zKopie == zRecordu);
    }
}

// Collects 1500 assets so that the storage has to grow while it is being filled, then checks that
// earlier rows kept their texts and numbers.
TEST_F(SberVyberu, AGroupPastTheArraysFirstSizesKeepsEveryAssetWhole) {
    const int32_t s = m_reg.AddSkupina("S");
    const int32_t m = m_reg.AddMisto("M");
    const int32_t l = m_reg.AddLide("L");
    // The doubled percent signs survive Format and reach SQLite's printf as single ones. The
    // INSERT names no columns, so the values must follow the column order of VECI: room, employee,
    // then the group after NABYTI. Row 2 becomes INV-0002 with price 1.0 and date 20240103.
    Db().Execute(
        wxString::Format("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) "
                         "INSERT INTO VECI SELECT i, printf('INV-%%04d', i), i * 0.5, printf('Stůl č. %%d', "
                         "i), 20240101 + i, -1, "
                         "%d, %d, 'nákup', %d, NULL, 0 FROM n",
                         m, l, s));
    ASSERT_TRUE(Seber({s}).Ok());
    ASSERT_EQ(m_data.m_vecMajetek.size(), 1500u);
    for (int i = 1; i <= 1500; ++i) {
        const CRecMajetek& r = m_data.m_vecMajetek[size_t(i - 1)];
        ASSERT_EQ(r.strInvc, wxString::Format("INV-%04d", i));
        ASSERT_EQ(r.strNazev, wxString::Format(U("Stůl č. %d"), i));
        ASSERT_EQ(r.strNabyti, U("nákup"));
        // Halves are exact in binary, so the prices can be compared without a tolerance.
        ASSERT_EQ(r.dCena, i * 0.5);
        // The dates are just running numbers: row 1500 has 20241601, which is no calendar day and
        // must still come through unchanged.
        ASSERT_EQ(r.nDatumPorizeni, 20240101 + i);
    }
}

// A referenced row that does not exist gives 109; a value of the wrong type or a missing table
// gives 110. Either way, what was collected before the error has to be dropped.
TEST_F(SberVyberu, AMissingRowIs109ABrokenRegister110AndNothingIsKept) {
    const int32_t m = m_reg.AddMisto("M");
    const int32_t l = m_reg.AddLide("L");
    const int32_t s = m_reg.AddSkupina("S");
    const int32_t s2 = m_reg.AddSkupina("S2");
    // V2 gets key 2 and its group S2 key 2, the values the damaging statements below use. S is
    // collected first, as the key list is taken from its end.
    m_reg.AddVec("V1", "x", 1, s, m, l);
    m_reg.AddVec("V2", "x", 1, s2, m, l);
    const struct {
        const char* co;
        const char* sql;
        uint32_t chyba;
    } pripady[] = {
        {"the group's row", "DELETE FROM SKUPINA WHERE ID_SKUPINA_SKUPINA = 2", 109},
        {"the room's row", "DELETE FROM MISTO", 109},
        {"the employee's row", "DELETE FROM LIDE", 109},
        {"a text in a date column", "UPDATE VECI SET DATUM_PORIZENI = 'x' WHERE ID_VECI_VECI = 2", 110},
        {"a fraction where a key belongs", "UPDATE VECI SET ID_MISTO_VECI = 1.5 WHERE ID_VECI_VECI = 2", 110},
        {"no table of rooms", "ALTER TABLE MISTO RENAME TO MISTA", 110},
    };
    for (const auto& p : pripady) {
        // The damage lives only inside this transaction. SQLite also rolls back ALTER TABLE, so
        // each case starts from the intact register.
        Db().BeginTrans();
        Db().Execute(p.sql);
        // The second group's asset meets the broken row after the first was collected.
        const VysledekAkce v = Seber({s2, s});
        Db().Rollback();
        EXPECT_EQ(v.nChyba, p.chyba) << p.co;
        EXPECT_TRUE(v.bKonec) << p.co;
        Prazdne();
    }
    // The same call succeeds once all damage is rolled back, so the errors above came from the
    // damage and not from the data.
    EXPECT_TRUE(Seber({s2, s}).Ok());
}

// Hidden rows are left out and the last row of the query comes first. SeberData takes its keys
// from the end, so a list passed on in this order is collected in the order of the query.
TEST_F(SberVyberu, TheSourceListHoldsTheLiveRowsOfTheModeInReverseQueryOrder) {
    const int32_t m1 = m_reg.AddMisto("M1");
    m_reg.AddMisto("skryta", -1, false);
    const int32_t m3 = m_reg.AddMisto("M3");
    Db().Execute(wxString::Format("UPDATE MISTO SET POPIS = 'p3' WHERE ID_MISTO_MISTO = %d", m3));
    const int32_t l1 = m_reg.AddLide("K1", "Jan", U("Novák"));
    const int32_t l2 = m_reg.AddLide("K2", "Eva", "Nova");
    const int32_t s = m_reg.AddSkupina("S", "ps");

    // Turns each item into its key and three column texts, so that a whole list can be compared at
    // once.
    auto radky = [&](int nRezim) {
        std::vector<std::vector<wxString>> v;
        for (const PolozkaExportu& p : NactiPolozkyExportu(&Db(), nRezim))
            v.push_back({wxString::Format("%d", p.m_nId), p.Text(0), p.Text(1), p.Text(2)});
        return v;
    };
    auto k = [](int32_t n) { return wxString::Format("%d", n); };
    // Rooms and groups fill only the name and the description; their third text must come back
    // empty, while employees use all three.
    EXPECT_EQ(radky(EXPORT_MISTNOSTI),
              (std::vector<std::vector<wxString>>{{k(m3), "M3", "p3", ""}, {k(m1), "M1", "", ""}}));
    EXPECT_EQ(
        radky(EXPORT_ZAMESTNANCI),
        (std::vector<std::vector<wxString>>{{k(l2), "K2", "Eva", "Nova"}, {k(l1), "K1", "Jan", U("Novák")}}));
    EXPECT_EQ(radky(EXPORT_SKUPINY), (std::vector<std::vector<wxString>>{{k(s), "S", "ps", ""}}));
}

}  // namespace
