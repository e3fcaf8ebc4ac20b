// The details of one asset read from a real register: every text shown, a discarded asset's missing
// room and employee, hidden code-list rows, and the failures with what they leave behind.
#include <gtest/gtest.h>

#include "SestavaRegistr.h"
#include "reports/PodrobnostiMajetku.h"

namespace {

// Loads one asset's details from a register kept in a real database and compares every text the
// loader fills in. The inherited SestavaRegistr gives each test a fresh register with one group,
// one room and one employee; a test adds or alters rows by SQL, calls Nacti, then reads the result
// code and the shared texty. The last test leaves the fixture's own register alone and builds one
// for each of its cases.
class PodrobnostiMajetkuTest : public ::testing::Test, public SestavaRegistr {
protected:
    // A valid asset with every value stored, its group, room and employee described.
    int32_t Uplny() {
        // The fixture adds its group and room by name alone, so their descriptions are written
        // afterwards.
        Db().Execute(wxString::Format(
            "UPDATE SKUPINA SET POPIS = 'Kancelářský nábytek' WHERE ID_SKUPINA_SKUPINA = %d", idSkupina));
        Db().Execute(
            wxString::Format("UPDATE MISTO SET POPIS = 'Druhé patro' WHERE ID_MISTO_MISTO = %d", idMisto));
        const int32_t id = reg.AddVec("A-7", L"Psací stůl", 1234.5, idSkupina, idMisto, idLide, 19980305);
        // AddVec is given neither of these two values, so they are stored by a separate update.
        Db().Execute(wxString::Format(
            "UPDATE VECI SET NABYTI = 'Nákup', POZNAMKA = 'Dub' WHERE ID_VECI_VECI = %d", id));
        return id;
    }
    // Every call fills the same texty, so a second load in one test needs it cleared first, or old
    // texts could pass for new ones.
    VysledekAkce Nacti(int32_t nIdVeci) { return NactiPodrobnostiMajetku(&Db(), nIdVeci, texty); }

    TextyPodrobnostiMajetku texty;
};

TEST_F(PodrobnostiMajetkuTest, AValidAssetShowsItsValuesGroupRoomAndEmployee) {
    const int32_t id = Uplny();
    const VysledekAkce v = Nacti(id);
    ASSERT_TRUE(v.Ok()) << v.nChyba;
    EXPECT_EQ(texty.m_strInvc, "A-7");
    EXPECT_EQ(texty.m_strNazev, L"Psací stůl");
    EXPECT_EQ(texty.m_strNabyti, L"Nákup");
    EXPECT_EQ(texty.m_strCena, "1234.50");
    EXPECT_EQ(texty.m_strPoznamka, "Dub");
    // Day and month are padded with a space to two places: 19980305 reads " 5. 3.1998".
    EXPECT_EQ(texty.m_strDatum, " 5. 3.1998");
    EXPECT_EQ(texty.m_strDatumVyrazeni, "") << "not discarded";
    EXPECT_EQ(texty.m_strSkupina, L"Nábytek");
    EXPECT_EQ(texty.m_strPopisSkupiny, L"Kancelářský nábytek");
    EXPECT_EQ(texty.m_strMistnost, L"Kancelář");
    EXPECT_EQ(texty.m_strPopisMistnosti, L"Druhé patro");
    EXPECT_EQ(texty.m_strKodOdpovedneho, "K01");
    EXPECT_EQ(texty.m_strJmenoOdpovedneho, L"Jan Novák");
}

TEST_F(PodrobnostiMajetkuTest, ADiscardedAssetShowsItsDiscardDateAndNoRoomOrEmployee) {
    const int32_t id = Uplny();
    // Vyrad stores -1 as both room and employee but leaves the group, so only the group can still
    // be looked up.
    Vyrad(id, 20240315);
    ASSERT_TRUE(Nacti(id).Ok());
    EXPECT_EQ(texty.m_strInvc, "A-7");
    EXPECT_EQ(texty.m_strDatumVyrazeni, L"15. 3.2024");
    EXPECT_EQ(texty.m_strSkupina, L"Nábytek");
    for (const wxString* s : {&texty.m_strMistnost, &texty.m_strPopisMistnosti, &texty.m_strKodOdpovedneho,
                              &texty.m_strJmenoOdpovedneho})
        EXPECT_EQ(*s, "");

    // A discarded row that still names a room and an employee, both gone since, reads the same.
    Db().Execute(
        wxString::Format("UPDATE VECI SET ID_MISTO_VECI = %d, ID_LIDE_VECI = %d WHERE ID_VECI_VECI = %d",
                         idMisto, idLide, id));
    // With these rows gone, a valid asset would fail with 78, so success here shows that the
    // discard mark decides, not the stored keys.
    Db().Execute("DELETE FROM MISTO");
    Db().Execute("DELETE FROM LIDE");
    texty = {};
    ASSERT_TRUE(Nacti(id).Ok());
    EXPECT_EQ(texty.m_strDatumVyrazeni, L"15. 3.2024");
    EXPECT_EQ(texty.m_strMistnost, "");
    EXPECT_EQ(texty.m_strKodOdpovedneho, "");
}

TEST_F(PodrobnostiMajetkuTest, HiddenGroupRoomAndEmployeeStillShow) {
    // The false argument adds the row as hidden; the asset below then uses three such rows.
    const int32_t idSkryta = reg.AddSkupina(L"Stroje", L"Dílna", false);
    const int32_t idSklad = reg.AddMisto(L"Sklad", -1, false);
    const int32_t idBila = reg.AddLide("K02", "Eva", L"Bílá", false);
    const int32_t id = reg.AddVec("B-1", L"Soustruh", 10, idSkryta, idSklad, idBila);
    ASSERT_TRUE(Nacti(id).Ok());
    EXPECT_EQ(texty.m_strSkupina, "Stroje");
    EXPECT_EQ(texty.m_strPopisSkupiny, L"Dílna");
    EXPECT_EQ(texty.m_strMistnost, "Sklad");
    EXPECT_EQ(texty.m_strKodOdpovedneho, "K02");
    EXPECT_EQ(texty.m_strJmenoOdpovedneho, L"Eva Bílá");
}

TEST_F(PodrobnostiMajetkuTest, AMissingRowIs78ADatabaseError79AndTheTextsStayAsTheyWere) {
    const struct {
        const char* co;
        const char* zmena;
        uint32_t nChyba;
    } pripady[] = {
        {"the asset is gone", "DELETE FROM VECI", 78},
        {"its group row is missing", "DELETE FROM SKUPINA", 78},
        {"its room row is missing", "DELETE FROM MISTO", 78},
        {"its employee row is missing", "DELETE FROM LIDE", 78},
        {"the employee table is gone", "DROP TABLE LIDE", 79},
        {"the asset table is gone", "DROP TABLE VECI", 79},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        // A new register for each case, because a deleted row or dropped table would spoil the
        // cases after it.
        SestavaRegistr r;
        const int32_t id = r.Vec("A-1");
        r.Db().Execute(p.zmena);
        TextyPodrobnostiMajetku t;
        // A mark to recognise afterwards. In the employee cases the asset, group and room can all
        // still be read, so a loader that wrote texts as it went would overwrite it.
        t.m_strInvc = "dříve";
        const VysledekAkce v = NactiPodrobnostiMajetku(&r.Db(), id, t);
        EXPECT_EQ(v.nChyba, p.nChyba);
        EXPECT_TRUE(v.bKonec);
        EXPECT_EQ(t.m_strInvc, L"dříve");
        EXPECT_EQ(t.m_strSkupina, "");
    }
}

}  // namespace
