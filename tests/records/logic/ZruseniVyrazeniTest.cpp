// Undoing a discard on a real register: the look-up among discarded assets, the checks around the
// question, and the write with its failures.
#include <gtest/gtest.h>

#include <string>

#include "NovyMajetekRegistr.h"
#include "records/ZruseniVyrazeni.h"

namespace {

// D-1 is the discarded asset under test and A-1 a live one, which must be neither found by the
// look-up nor changed by the write.
class ZruseniVyrazeniTest : public ::testing::Test, public NovyMajetekRegistr {
protected:
    void SetUp() override {
        // Room and person are -1, the state in which a discard leaves a row; the rest of that
        // state is written straight by SQL, so these tests do not depend on the discard code.
        idVyrazena = reg.AddVec("D-1", W("Vyřazená židle"), 1234.5, idSkupina, -1, -1, 20190304);
        Db().Execute(
            "UPDATE VECI SET VYRAZENO = 1, DATUM_VYRAZENI = 20231231, NABYTI = 'dar', "
            "POZNAMKA = 'bez opěradla' WHERE ID_VECI_VECI = " +
            std::to_string(idVyrazena));
        reg.AddVec("A-1", W("Stůl"), 10.0, idSkupina, idMisto, idLide);
    }
    std::string Radek(int32_t id) { return Obsah(Db(), "VECI WHERE ID_VECI_VECI = " + std::to_string(id)); }

    // The asset found and the three parts chosen, as the user does before OK.
    void Vybrano() {
        // The look-up comes first because it supplies the id that the write needs. The chosen
        // group differs from the stored one, so a write that ignored the choice would be noticed.
        m.m_strInvc = "D-1";
        ASSERT_EQ(zruseni::NacistMajetek(&Db(), m).nChyba, 0u);
        m.m_nIdSkupina = idSkupina2;
        m.m_nIdMisto = idMisto;
        m.m_nIdLide = idLide;
    }

    int32_t idVyrazena = -1;
    // Runs while the fixture is constructed, after the register base class is ready and before
    // SetUp, so the second group exists in every test.
    int32_t idSkupina2 = reg.AddSkupina(W("Stroje"));
    ZruseniVyrazeni m;
};

TEST_F(ZruseniVyrazeniTest, LookUpFindsOnlyADiscardedAssetAndShowsItsData) {
    // A live asset (A-1) and an unknown number (X-9) give the same 122. As no look-up has
    // succeeded yet, m_nIdVeci stays at its initial -1 throughout.
    const struct {
        const char* invc;
        uint32_t nChyba;
    } odmitnute[] = {{"  ", 121}, {"A-1", 122}, {"D'1", 120}, {"D*", 120}, {"X-9", 122}};
    for (const auto& o : odmitnute) {
        m.m_strInvc = W(o.invc);
        const VysledekAkce v = zruseni::NacistMajetek(&Db(), m);
        EXPECT_EQ(v.nChyba, o.nChyba) << o.invc;
        EXPECT_EQ(v.nPole, zruseni::IDC_INVC) << o.invc;
        EXPECT_FALSE(v.bKonec) << o.invc;
        EXPECT_EQ(m.m_nIdVeci, -1) << o.invc;
    }

    // On success the typed text is replaced by the stored number, unlike on the discard page.
    // Price and date are kept twice, as a number and as text: 1234.5 shows as "1234.50", and
    // 20190304 as " 4. 3.2019" with day and month padded to two places.
    m.m_strInvc = " d-1 ";
    const VysledekAkce v = zruseni::NacistMajetek(&Db(), m);
    EXPECT_EQ(v.nChyba, 0u);
    EXPECT_EQ(v.nPole, zruseni::IDC_SKUPINA);
    EXPECT_EQ(m.m_strInvc, "D-1") << "the number as stored";
    EXPECT_EQ(m.m_strNazev, W("Vyřazená židle"));
    EXPECT_EQ(m.m_strNabyti, "dar");
    EXPECT_EQ(m.m_strPoznamka, W("bez opěradla"));
    EXPECT_EQ(m.m_strCena, "1234.50");
    EXPECT_EQ(m.m_dCena, 1234.5);
    EXPECT_EQ(m.m_strDatum, " 4. 3.2019");
    EXPECT_EQ(m.m_nDatum, 20190304);
    EXPECT_EQ(m.m_nIdVeci, idVyrazena);
}

TEST_F(ZruseniVyrazeniTest, ChecksAroundTheQuestionComeInTheirOrder) {
    EXPECT_EQ(zruseni::ZkontrolujMajetek(m).nChyba, 121u) << "nothing found yet";
    m.m_nIdVeci = idVyrazena;
    EXPECT_EQ(zruseni::ZkontrolujMajetek(m).nChyba, 0u);
    // The keys are tested in the order group, room, person and the first one missing decides: with
    // all three at -1 the code is 26. The check gets no database, so any number other than -1 will
    // do here, and 1 need not be a real row.
    const struct {
        int32_t skupina, misto, lide;
        uint32_t nChyba;
        int nPole;
    } pripady[] = {{-1, -1, -1, 26, zruseni::IDC_SKUPINA},
                   {1, -1, -1, 27, zruseni::IDC_MISTNOST},
                   {1, 1, -1, 28, zruseni::IDC_KOD_ODPOVEDNEHO},
                   {1, 1, 1, 0, 0}};
    for (const auto& p : pripady) {
        m.m_nIdSkupina = p.skupina;
        m.m_nIdMisto = p.misto;
        m.m_nIdLide = p.lide;
        const VysledekAkce v = zruseni::ZkontrolujKlice(m);
        EXPECT_EQ(v.nChyba, p.nChyba);
        EXPECT_EQ(v.nPole, p.nPole);
    }
}

TEST_F(ZruseniVyrazeniTest, UndoMakesTheAssetLiveWithTheChosenKeysAndKeepsTheRest) {
    Vybrano();
    const std::string predtim = Obsah(Db(), "VECI WHERE INVC = 'A-1'");
    const VysledekAkce v = zruseni::ZrusitVyrazeni(&Db(), m);
    ASSERT_EQ(v.nChyba, 0u);
    const std::string id = std::to_string(idVyrazena);
    EXPECT_EQ(Cislo(Db(), "SELECT VYRAZENO FROM VECI WHERE ID_VECI_VECI = " + id), 0);
    // The discard date returns to -1, the value for no date, and not to 0.
    EXPECT_EQ(Cislo(Db(), "SELECT DATUM_VYRAZENI FROM VECI WHERE ID_VECI_VECI = " + id), -1);
    EXPECT_EQ(Cislo(Db(), "SELECT ID_SKUPINA_VECI FROM VECI WHERE ID_VECI_VECI = " + id), idSkupina2);
    EXPECT_EQ(Cislo(Db(), "SELECT ID_MISTO_VECI FROM VECI WHERE ID_VECI_VECI = " + id), idMisto);
    EXPECT_EQ(Cislo(Db(), "SELECT ID_LIDE_VECI FROM VECI WHERE ID_VECI_VECI = " + id), idLide);
    EXPECT_EQ(Cislo(Db(), "SELECT DATUM_PORIZENI FROM VECI WHERE ID_VECI_VECI = " + id), 20190304);
    // One count tests three columns together: it is 1 only if price, number and way of acquisition
    // all kept their values.
    EXPECT_EQ(Cislo(Db(), "SELECT COUNT(*) FROM VECI WHERE ID_VECI_VECI = " + id +
                              " AND CENA = 1234.5 AND INVC = 'D-1' AND NABYTI = 'dar'"),
              1);
    EXPECT_EQ(Obsah(Db(), "VECI WHERE INVC = 'A-1'"), predtim) << "no other row changes";
}

TEST_F(ZruseniVyrazeniTest, FailedLookUpAfterASuccessKeepsTheEarlierKeyForTheWrite) {
    Vybrano();
    // The look-ups of the new-asset page work on the same object. An unknown name gives 13 for the
    // group and 18 for the room but leaves the ids alone, so the write below stores the earlier
    // keys although the text fields hold a name that does not exist.
    m.m_strSkupina = W("Stroje");
    ASSERT_EQ(novy::NacistSkupinu(&Db(), m).nChyba, 0u);
    m.m_strSkupina = W("Neexistuje");
    EXPECT_EQ(novy::NacistSkupinu(&Db(), m).nChyba, 13u);
    m.m_strMistnost = W("Neexistuje");
    EXPECT_EQ(novy::NacistMistnost(&Db(), m, 0).nChyba, 18u);
    ASSERT_EQ(zruseni::ZrusitVyrazeni(&Db(), m).nChyba, 0u);
    const std::string id = std::to_string(idVyrazena);
    EXPECT_EQ(Cislo(Db(), "SELECT ID_SKUPINA_VECI FROM VECI WHERE ID_VECI_VECI = " + id), idSkupina2);
    EXPECT_EQ(Cislo(Db(), "SELECT ID_MISTO_VECI FROM VECI WHERE ID_VECI_VECI = " + id), idMisto);
}

TEST_F(ZruseniVyrazeniTest, FailedWriteLeavesTheRowAsItWas) {
    // Each case carries the SQL that plants the fault (pred) and the SQL that takes it away (po),
    // so both can run on one register. The deleted row waits in the table V_X until it is put
    // back.
    struct Pripad {
        const char* co;
        const char* pred;
        const char* po;
        uint32_t nChyba;
    } pripady[] = {
        {"the update fails", "CREATE TRIGGER t BEFORE UPDATE ON VECI BEGIN SELECT RAISE(ABORT, 'disk'); END",
         "DROP TRIGGER t", 123},
        {"the row was deleted", "CREATE TABLE V_X AS SELECT * FROM VECI; DELETE FROM VECI WHERE INVC = 'D-1'",
         "INSERT INTO VECI SELECT * FROM V_X WHERE INVC = 'D-1'; DROP TABLE V_X", 124},
    };
    // Loaded once for both cases, so the second write starts with whatever the first failed one
    // left in m.
    Vybrano();
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        // Taken before the fault and compared after its removal. A changed or half-written row
        // would show as a difference, in D-1 as well as in A-1.
        const std::string predtim = Obsah(Db(), "VECI");
        Db().Execute(p.pred);
        const VysledekAkce v = zruseni::ZrusitVyrazeni(&Db(), m);
        EXPECT_EQ(v.nChyba, p.nChyba);
        EXPECT_TRUE(v.bKonec);
        Db().Execute(p.po);
        EXPECT_EQ(Obsah(Db(), "VECI"), predtim);
    }
}

}  // namespace
