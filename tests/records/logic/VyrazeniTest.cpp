// The discard page's decisions on a real register: the look-up, the list, the discard in one transaction
// and its failures, and the renames and re-reads that keep the listed rows current.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "NovyMajetekRegistr.h"
#include "records/Vyrazeni.h"

namespace {

// The register comes in as a base class, so the tests reach Db(), reg and the ids of its group,
// room and person directly. GoogleTest builds a new fixture for each test, so m and seznam start
// empty and nothing listed in one test shows up in the next.
class VyrazeniTest : public ::testing::Test, public NovyMajetekRegistr {
protected:
    // Returns the new row's ID_VECI_VECI. Dates are integers in the form yyyymmdd, so a later day
    // is always the greater number; the discard test relies on this with 20240301 and 20240302.
    int32_t Vec(const char* invc, const char* nazev, int32_t datum = 20240101) {
        return reg.AddVec(W(invc), W(nazev), 100.0, idSkupina, idMisto, idLide, datum);
    }
    // Looks the number up and adds it, as the user does with "OK" and "Přidat".
    void Pridej(const char* invc) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test
        // carries on with a shorter list. The number is streamed into both messages to show which
        // asset was at fault.
        m.m_strInvc = W(invc);
        ASSERT_EQ(vyrazeni::NacistMajetek(&Db(), m).nChyba, 0u) << invc;
        ASSERT_EQ(vyrazeni::Pridat(m, seznam).nChyba, 0u) << invc;
    }
    // The row's whole content as text, for comparing one row before and after an action without
    // naming its columns.
    std::string Radek(int32_t id) { return Obsah(Db(), "VECI WHERE ID_VECI_VECI = " + std::to_string(id)); }

    VyrazovanyMajetek m;
    std::vector<PolozkaVyrazeni> seznam;
};

TEST_F(VyrazeniTest, LookUpLoadsOnlyALiveAssetOfLiveGroupAndRoom) {
    const int32_t id = Vec("A-1", "Stůl", 20230505);
    reg.AddVec("D-1", W("Vyřazená židle"), 1.0, idSkupina, idMisto, idLide);
    Db().Execute("UPDATE VECI SET VYRAZENO = 1 WHERE INVC = 'D-1'");

    // Blanks around the number and the case of its letters do not matter: " a-1 " finds the row
    // stored as "A-1". The typed text and the stored number live in two fields, and both are
    // checked below.
    m.m_strInvc = " a-1 ";
    VysledekAkce v = vyrazeni::NacistMajetek(&Db(), m);
    EXPECT_EQ(v.nChyba, 0u);
    EXPECT_EQ(v.nPole, vyrazeni::IDC_PRIDAT);
    EXPECT_EQ(m.m_strInvc, "a-1") << "the field keeps the typed text";
    EXPECT_EQ(m.m_strInvcMajetku, "A-1");
    EXPECT_EQ(m.m_strNazev, W("Stůl"));
    EXPECT_EQ(m.m_strSkupina, W("Nábytek"));
    EXPECT_EQ(m.m_strMistnost, W("Kancelář 12"));
    EXPECT_EQ(m.m_nIdVeci, id);
    EXPECT_EQ(m.m_nIdSkupina, idSkupina);
    EXPECT_EQ(m.m_nIdMisto, idMisto);
    EXPECT_EQ(m.m_nDatum, 20230505);

    // A discarded asset (D-1) is answered with 49, exactly like a number that does not exist
    // (B-9). A quote or a bracket is refused with 120, and blanks alone count as no number, 48.
    // The loaded A-1 stays in m through all five cases, because only m_strInvc is overwritten
    // before each look-up.
    const struct {
        const char* invc;
        uint32_t nChyba;
    } odmitnute[] = {{"D-1", 49}, {"x'y", 120}, {"A[1", 120}, {"  ", 48}, {"B-9", 49}};
    for (const auto& o : odmitnute) {
        m.m_strInvc = W(o.invc);
        v = vyrazeni::NacistMajetek(&Db(), m);
        EXPECT_EQ(v.nChyba, o.nChyba) << o.invc;
        EXPECT_EQ(v.nPole, vyrazeni::IDC_INVC) << o.invc;
        EXPECT_EQ(m.m_nIdVeci, id) << o.invc << ": a refused look-up keeps the loaded asset";
    }
}

TEST_F(VyrazeniTest, LookUpOfAnAssetWhoseGroupOrRoomIsHiddenGives50AndEmptiesTheAsset) {
    Vec("A-1", "Stůl");
    // Both flags go back to 1 at the start of each round, so the second round hides the room alone
    // and cannot pass on the group hidden in the first. The look-up that succeeds before the
    // hiding matters too: it fills m, so the -1 and the empty texts afterwards prove that error 50
    // clears the asset, where 48, 49 and 120 keep it.
    for (const char* skryj : {"UPDATE SKUPINA SET UKAZOVAT = 0", "UPDATE MISTO SET UKAZOVAT = 0"}) {
        Db().Execute("UPDATE SKUPINA SET UKAZOVAT = 1");
        Db().Execute("UPDATE MISTO SET UKAZOVAT = 1");
        m.m_strInvc = "A-1";
        ASSERT_EQ(vyrazeni::NacistMajetek(&Db(), m).nChyba, 0u);
        Db().Execute(skryj);
        const VysledekAkce v = vyrazeni::NacistMajetek(&Db(), m);
        EXPECT_EQ(v.nChyba, 50u) << skryj;
        EXPECT_EQ(m.m_nIdVeci, -1) << skryj;
        EXPECT_EQ(m.m_nIdSkupina, -1) << skryj;
        EXPECT_TRUE(m.m_strInvc.empty() && m.m_strNazev.empty() && m.m_strSkupina.empty()) << skryj;
    }
}

TEST_F(VyrazeniTest, AddingPutsTheRowOnTopOnceAndEmptiesTheAsset) {
    // With no asset loaded Pridat gives 48, the code the look-up gives for a blank number.
    EXPECT_EQ(vyrazeni::Pridat(m, seznam).nChyba, 48u) << "nothing loaded";
    Vec("A-1", "Stůl");
    Vec("A-2", "Skříň");
    Pridej("a-1");
    Pridej("A-2");
    EXPECT_EQ(m.m_nIdVeci, -1);
    EXPECT_TRUE(m.m_strInvc.empty());
    ASSERT_EQ(seznam.size(), 2u);
    EXPECT_EQ(seznam[0].m_strInvc, "A-2");
    EXPECT_EQ(seznam[1].m_strInvc, "A-1") << "the list shows the number as stored";
    EXPECT_EQ(seznam[1].Text(2), W("Nábytek"));
    EXPECT_EQ(seznam[1].Text(3), W("Kancelář 12"));

    // Looking up a listed asset succeeds, as the look-up is not given the list. The duplicate is
    // caught only by Pridat, which answers 53, points back to the number field and leaves the list
    // at two rows.
    m.m_strInvc = "A-1";
    ASSERT_EQ(vyrazeni::NacistMajetek(&Db(), m).nChyba, 0u);
    const VysledekAkce v = vyrazeni::Pridat(m, seznam);
    EXPECT_EQ(v.nChyba, 53u);
    EXPECT_EQ(v.nPole, vyrazeni::IDC_INVC);
    EXPECT_EQ(seznam.size(), 2u);
}

TEST_F(VyrazeniTest, DateAndListAreCheckedBeforeTheQuestion) {
    int32_t nDatum = -1;
    const struct {
        const char* datum;
        bool bSeznam;
        uint32_t nChyba;
        int nPole;
    } pripady[] = {{" ", true, 55, vyrazeni::IDC_DATUM_VYRAZENI},
                   {"31.2.2024", true, 56, vyrazeni::IDC_DATUM_VYRAZENI},
                   {"zítra", true, 56, vyrazeni::IDC_DATUM_VYRAZENI},
                   {"1.3.2024", false, 57, vyrazeni::IDC_INVC},
                   {" 1. 3. 2024 ", true, 0, 0}};
    // A single default-made row is enough to pass as a filled list. A day missing from the
    // calendar, 31.2.2024, gets the same 56 as plain text, while a blank field has its own code
    // 55. An empty list sends the focus to the number field, not to the date.
    for (const auto& p : pripady) {
        std::vector<PolozkaVyrazeni> s(p.bSeznam ? 1 : 0);
        m.m_strDatumVyrazeni = W(p.datum);
        const VysledekAkce v = vyrazeni::ZkontrolujVyrazeni(m, s, nDatum);
        EXPECT_EQ(v.nChyba, p.nChyba) << p.datum;
        EXPECT_EQ(v.nPole, p.nPole) << p.datum;
    }
    // Read after the loop, when the last case has been accepted: " 1. 3. 2024 " with its inner and
    // outer blanks becomes 20240301.
    EXPECT_EQ(nDatum, 20240301);
}

TEST_F(VyrazeniTest, DiscardStoresTheListedRowsAndKeepsThoseAcquiredLater) {
    const int32_t a = Vec("A-1", "Stůl", 20240301);   // acquired on the discard date
    const int32_t b = Vec("A-2", "Skříň", 20240302);  // a day later
    const int32_t c = Vec("A-3", "Lavice", 20200101);
    const int32_t d = Vec("A-4", "Police", 20200101);  // not listed
    Pridej("A-1");
    Pridej("A-2");
    Pridej("A-3");
    const std::string predD = Radek(d);

    // The limit is inclusive: A-1, acquired on 20240301, may be discarded on that same day, while
    // A-2 from 20240302 may not. Code 58 therefore reports a partial success: the run is
    // committed, bKonec stays false, and the list passed in shrinks to the rows still waiting.
    const VysledekAkce v = vyrazeni::Vyradit(&Db(), seznam, 20240301);
    EXPECT_EQ(v.nChyba, 58u);
    EXPECT_FALSE(v.bKonec);
    ASSERT_EQ(seznam.size(), 1u);
    EXPECT_EQ(seznam[0].m_nIdVeci, b);
    // A discarded row loses its room and its person, both set to -1, but keeps its group.
    for (int32_t id : {a, c}) {
        const std::string w = " FROM VECI WHERE ID_VECI_VECI = " + std::to_string(id);
        EXPECT_EQ(Cislo(Db(), "SELECT VYRAZENO" + w), 1) << id;
        EXPECT_EQ(Cislo(Db(), "SELECT DATUM_VYRAZENI" + w), 20240301) << id;
        EXPECT_EQ(Cislo(Db(), "SELECT ID_MISTO_VECI" + w), -1) << id;
        EXPECT_EQ(Cislo(Db(), "SELECT ID_LIDE_VECI" + w), -1) << id;
        EXPECT_EQ(Cislo(Db(), "SELECT ID_SKUPINA_VECI" + w), idSkupina) << id;
    }
    EXPECT_EQ(Cislo(Db(), "SELECT VYRAZENO FROM VECI WHERE ID_VECI_VECI = " + std::to_string(b)), 0);
    EXPECT_EQ(Radek(d), predD);
    EXPECT_FALSE(Db().InTransaction()) << "committed";

    // The row left over can be discarded by the same call with a later date. 20240302 now equals
    // the acquisition date of A-2, so the code is 0 and the list ends empty.
    EXPECT_EQ(vyrazeni::Vyradit(&Db(), seznam, 20240302).nChyba, 0u) << "the second attempt";
    EXPECT_TRUE(seznam.empty());
}

TEST_F(VyrazeniTest, AVanishedOrUnwritableRowRollsTheWholeRunBack) {
    const struct {
        const char* co;
        const char* sql;
        uint32_t nChyba;
    } pripady[] = {
        {"a listed row deleted", "DELETE FROM VECI WHERE INVC = 'A-1'", 50},
        {"the update refused",
         "CREATE TRIGGER nelze BEFORE UPDATE ON VECI WHEN NEW.INVC = 'A-1' BEGIN SELECT RAISE(ABORT, 'x'); "
         "END",
         51},
    };
    // Each case builds its own register in place of the fixture's, because a deleted row or a
    // trigger would otherwise stay behind and spoil the next case.
    for (const auto& p : pripady) {
        NovyMajetekRegistr r;
        VyrazovanyMajetek mm;
        std::vector<PolozkaVyrazeni> s;
        for (const char* invc : {"A-1", "A-2", "A-3"}) {
            r.reg.AddVec(invc, W("Stůl"), 1.0, r.idSkupina, r.idMisto, r.idLide, 20200101);
            mm.m_strInvc = invc;
            ASSERT_EQ(vyrazeni::NacistMajetek(&r.Db(), mm).nChyba, 0u);
            ASSERT_EQ(vyrazeni::Pridat(mm, s).nChyba, 0u);
        }
        // A-1 on top, so that the walk from the bottom writes the other two before it fails.
        std::rotate(s.begin(), s.end() - 1, s.end());
        // Pridat puts new rows on top, so the list was A-3, A-2, A-1, and the rotation brings the
        // last one to the front: A-1, A-3, A-2. Had A-1 stayed at the bottom, the run would fail
        // on its first row and there would be nothing to roll back.
        ASSERT_EQ(s[0].m_strInvc, "A-1");
        r.Db().Execute(p.sql);
        // Taken after the fault is planted, so the deleted row is already absent from the expected
        // content and only changes made by Vyradit could make a difference.
        const std::string pred = Obsah(r.Db(), "VECI");
        const VysledekAkce v = vyrazeni::Vyradit(&r.Db(), s, 20240101);
        EXPECT_EQ(v.nChyba, p.nChyba) << p.co;
        // Unlike the partial success 58, both failures set bKonec.
        EXPECT_TRUE(v.bKonec) << p.co;
        EXPECT_EQ(Obsah(r.Db(), "VECI"), pred) << p.co << ": nothing of the run is stored";
        EXPECT_FALSE(r.Db().InTransaction()) << p.co;
    }
}

TEST_F(VyrazeniTest, RenamesAndMovesFollowTheListedRows) {
    const int32_t idDruha = reg.AddSkupina(W("Stroje"));
    const int32_t idTreti = reg.AddSkupina(W("Dílna"));
    const int32_t idMisto2 = reg.AddMisto(W("Sklad"));
    Vec("A-1", "Stůl");
    Vec("A-2", "Skříň");
    reg.AddVec("B-1", W("Soustruh"), 1.0, idDruha, idMisto, idLide);
    Pridej("A-1");
    Pridej("B-1");
    Pridej("A-2");
    // The list is now A-2, B-1, A-1 from the top, and A-1 is loaded in m as well. Changes to its
    // group must therefore reach both the list and the loaded asset, while B-1 in the second group
    // serves as the row that must not change.
    m.m_strInvc = "A-1";
    ASSERT_EQ(vyrazeni::NacistMajetek(&Db(), m).nChyba, 0u);

    // A rename takes no database: rows are matched by the id they hold in memory and get the new
    // text. The result is true here, where m and two rows carry the id, and false below for a room
    // that none of them has yet.
    EXPECT_TRUE(vyrazeni::ZmenaSkupiny(m, seznam, idSkupina, W("Kancelářský nábytek")));
    EXPECT_EQ(m.m_strSkupina, W("Kancelářský nábytek"));
    EXPECT_EQ(seznam[0].m_strSkupina, W("Kancelářský nábytek"));
    EXPECT_EQ(seznam[1].m_strSkupina, W("Stroje"));
    EXPECT_EQ(seznam[2].m_strSkupina, W("Kancelářský nábytek"));
    EXPECT_FALSE(vyrazeni::ZmenaMistnosti(m, seznam, idMisto2, "X"));

    // A move of the group's assets into "Dílna", as the move dialog writes it.
    Db().Execute(wxString::Format("UPDATE VECI SET ID_SKUPINA_VECI = %d WHERE ID_SKUPINA_VECI = %d", idTreti,
                                  idSkupina));
    // Only the database knows of this move; the listed A-2 still says "Kancelář 12" until the
    // rooms are read again.
    Db().Execute(wxString::Format("UPDATE VECI SET ID_MISTO_VECI = %d WHERE INVC = 'A-2'", idMisto2));
    // The re-read fetches the current group of each asset and replaces both the id and the name,
    // in m as well as in the list.
    EXPECT_TRUE(vyrazeni::PrecistSkupinu(&Db(), m, seznam));
    EXPECT_EQ(m.m_nIdSkupina, idTreti);
    EXPECT_EQ(m.m_strSkupina, W("Dílna"));
    EXPECT_EQ(seznam[0].m_nIdSkupina, idTreti);
    EXPECT_EQ(seznam[2].m_nIdSkupina, idTreti);
    EXPECT_EQ(seznam[1].m_nIdSkupina, idDruha);
    EXPECT_EQ(seznam[0].m_strMistnost, W("Kancelář 12")) << "a group move reads no room";

    // This works only because the re-read also stored the new id. Rows still holding idSkupina
    // would be passed over by a rename of idTreti.
    vyrazeni::ZmenaSkupiny(m, seznam, idTreti, W("Dílna 2"));
    EXPECT_EQ(seznam[0].m_strSkupina, W("Dílna 2")) << "the later rename finds the moved rows";
    EXPECT_EQ(seznam[2].m_strSkupina, W("Dílna 2"));

    // Now the room of A-2 catches up with the database, while A-1, which was not moved, keeps its
    // room id.
    EXPECT_TRUE(vyrazeni::PrecistMistnost(&Db(), m, seznam));
    EXPECT_EQ(seznam[0].m_nIdMisto, idMisto2);
    EXPECT_EQ(seznam[0].m_strMistnost, W("Sklad"));
    EXPECT_EQ(seznam[2].m_nIdMisto, idMisto);
}

TEST_F(VyrazeniTest, AReReadStopsSilentlyAtAMissingAsset) {
    const int32_t idDruha = reg.AddSkupina(W("Stroje"));
    Vec("A-1", "Stůl");
    Vec("A-2", "Skříň");
    Pridej("A-1");
    Pridej("A-2");
    // Both assets move to the other group before A-2 is deleted. The list is A-2, A-1, so A-1 at
    // the bottom is refreshed first and keeps its new group, while A-2 keeps the old one. The
    // result is false although one row has changed.
    Db().Execute(wxString::Format("UPDATE VECI SET ID_SKUPINA_VECI = %d", idDruha));
    Db().Execute("DELETE FROM VECI WHERE INVC = 'A-2'");
    // The walk starts at the last row, then meets the vanished A-2 on top and stops.
    EXPECT_FALSE(vyrazeni::PrecistSkupinu(&Db(), m, seznam));
    EXPECT_EQ(seznam[1].m_nIdSkupina, idDruha);
    EXPECT_EQ(seznam[0].m_nIdSkupina, idSkupina);
    std::vector<PolozkaVyrazeni> prazdny;
    VyrazovanyMajetek nic;
    // Counts the queries from here on. The result false alone would not tell a call that read
    // nothing from one that stopped at a missing asset.
    PocitadloDotazu dotazy(Db());
    EXPECT_FALSE(vyrazeni::PrecistMistnost(&Db(), nic, prazdny));
    EXPECT_EQ(dotazy.Pocet(), 0) << "nothing loaded and nothing listed reads nothing";
}

// In Czech "ch" is a letter of its own after "h", and "Č" comes before both, so the order is Čep,
// hrad, chata. Comparing plain character codes would give chata, hrad, Čep. The second pass sorts
// an already sorted list and shows that a repeated sort does not turn the direction round.
TEST(PolozkaVyrazeniTest, SortIsAscendingInCzechOrderEveryTime) {
    std::vector<PolozkaVyrazeni> s(3);
    s[0].m_strNazev = "chata", s[0].m_strInvc = "3";
    s[1].m_strNazev = "hrad", s[1].m_strInvc = "1";
    s[2].m_strNazev = W("Čep"), s[2].m_strInvc = "2";
    for (int i = 0; i < 2; ++i) {
        long nVybrana = -1;
        SeradPolozky(s, 1, nVybrana);
        EXPECT_EQ(s[0].m_strNazev, W("Čep"));
        EXPECT_EQ(s[1].m_strNazev, "hrad");
        EXPECT_EQ(s[2].m_strNazev, "chata");
    }
    long nVybrana = 0;
    SeradPolozky(s, 7, nVybrana);
    EXPECT_EQ(s[0].m_strNazev, W("Čep")) << "a column beyond the four compares equal";
}

}  // namespace
