// The summary fill on a real register with the queries the summary commands build: how records fold
// into rows, the band, the group names, the failures; and the breakdown of each row through its detail
// query, which must list exactly the row's pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <vector>

#include "SestavaRegistr.h"
#include "reports/DotazySestav.h"
#include "reports/NaplnSouctu.h"
#include "reports/RozpisKusu.h"

namespace {

// Puts assets into a register database, folds them into summary rows with NaplnSoucet and compares
// the rows as the texts they show. Napln has to run before Rozpis: the breakdown takes its row
// from soucet and the kind of summary from m_radek, and both are set by the fill. The group names
// in skupiny outlive a fill, so two fills in one test share them. The two SoucetRadky tests at the
// end need no database; they sort rows built by hand.
class SoucetTest : public ::testing::Test, public SestavaRegistr {
protected:
    // Keeps the kind in m_radek so that Rozpis asks for the details of the same assets, valid or
    // discarded. skupiny is handed over as it stands, not emptied first.
    VysledekAkce Napln(RadekSestavy radek = RadekSestavy::VsePlatne) {
        m_radek = radek;
        return NaplnSoucet(&Db(), DotazSouctu(radek, ParametrySestavy{}), skupiny, soucet);
    }
    // Room and employee are the same for each piece made here, so two pieces can differ only in
    // what the caller passes. A group of -1 means the fixture's own. Dates are numbers of the form
    // year, month, day: 20240105 shows as " 5. 1.2024".
    int32_t Kus(const wxString& invc, const wxString& nazev, double cena, int32_t skupina = -1,
                int32_t datum = 20240105) {
        return reg.AddVec(invc, nazev, cena, skupina == -1 ? idSkupina : skupina, idMisto, idLide, datum);
    }
    // Column n of the rows from top to bottom: 0 name, 1 price, 2 count, 3 total, 4 group, 5 date.
    // A row holds only the key of its group, so the text of column 4 comes from skupiny.
    std::vector<wxString> Sloupec(int n) const {
        std::vector<wxString> texty;
        for (const RadekSouctu& r : soucet.radky) texty.push_back(TextRadkuSouctu(r, n, skupiny));
        return texty;
    }
    // The breakdown of row i as its double-click asks for it.
    VysledekAkce Rozpis(size_t i, std::vector<PolozkaRozpisu>& polozky) {
        // at() throws when there is no row i, which fails the test instead of reading past the
        // end.
        const RadekSouctu& r = soucet.radky.at(i);
        // The four values put into the query are the ones rows split on. The price goes in as the
        // double itself, since its shown text has only two decimals and would not find 12.3456789.
        const wxString dotaz = DoplnDotazPodrobnosti(DotazPodrobnostiSouctu(m_radek, ParametrySestavy{}),
                                                     r.strNazev, r.dCena, r.nIdSkupina, r.nPorizeno);
        return NaplnRozpis(&Db(), dotaz, polozky);
    }

    // Group records by key, filled as rows need them and emptied by a failed fill.
    SkupinySouctu skupiny;
    NaplnenySoucet soucet;
    RadekSestavy m_radek = RadekSestavy::VsePlatne;
};

TEST_F(SoucetTest, LikePiecesFoldIntoOneRowAndEveryPieceCountsOnceInTheBand) {
    Kus("A-1", L"Židle", 250.5);
    Kus("A-2", L"Židle", 250.5);
    Kus("A-3", L"Stůl", 99.9);
    Kus("A-4", L"Židle", 250.5);
    // The fourth piece comes after another name, so folding must not depend on like pieces being
    // entered one after the other.
    Vyrad(Kus("A-5", L"Židle", 250.5));

    ASSERT_TRUE(Napln().Ok());
    ASSERT_EQ(soucet.radky.size(), 2u);
    EXPECT_EQ(Sloupec(0), (std::vector<wxString>{L"Stůl", L"Židle"})) << "names ascending";
    EXPECT_EQ(Sloupec(1), (std::vector<wxString>{"99.90", "250.50"}));
    EXPECT_EQ(Sloupec(2), (std::vector<wxString>{"1", "3"}));
    EXPECT_EQ(Sloupec(3), (std::vector<wxString>{"99.90", "751.50"}));
    EXPECT_EQ(Sloupec(4), (std::vector<wxString>{L"Nábytek", L"Nábytek"}));
    EXPECT_EQ(Sloupec(5), (std::vector<wxString>{" 5. 1.2024", " 5. 1.2024"}));
    EXPECT_EQ(soucet.nPocet, 4);
    // 751.50 for the three chairs and 99.90 for the table make 851.40. Had the discarded A-5 been
    // counted, the chairs alone would come to 1002.00.
    EXPECT_DOUBLE_EQ(soucet.dCelkem, 3 * 250.5 + 99.9);
    EXPECT_EQ(soucet.strVysledek, L"Nalezeno celkem 4 kusů v hodnotě 851.40 Kč");
}

TEST_F(SoucetTest, RowsSplitOnTheNameToTheByteThePriceTheGroupAndTheDate) {
    const int32_t idStroje = reg.AddSkupina(L"Stroje");
    const double dPresne = 0.1 + 0.2;  // 0.30000000000000004, the double next to 0.3
    // If both were the same double, the last case below would have one row and prove nothing about
    // prices.
    ASSERT_NE(dPresne, 0.3);
    struct Zadani {
        const wchar_t* nazev;
        double cena;
        bool bStroje;
        int32_t datum;
    };
    const struct {
        const char* co;
        std::vector<Zadani> kusy;
        // Given in row order, so they also tell which row comes first: in the date case the single
        // piece of 2023 stands before the two of 2024.
        std::vector<wxString> pocty;  // the rows' counts
    } pripady[] = {
        {"names that differ in letter case",
         {{L"Stůl", 10, false, 20240105}, {L"STŮL", 10, false, 20240105}, {L"Stůl", 10, false, 20240105}},
         {"1", "2"}},
        {"two groups", {{L"Stůl", 10, false, 20240105}, {L"Stůl", 10, true, 20240105}}, {"1", "1"}},
        {"two acquisition dates",
         {{L"Stůl", 10, false, 20240105}, {L"Stůl", 10, false, 20230105}, {L"Stůl", 10, false, 20240105}},
         {"1", "2"}},
        {"prices one double apart",
         {{L"Stůl", 0.3, false, 20240105},
          {L"Stůl", dPresne, false, 20240105},
          {L"Stůl", dPresne, false, 20240105}},
         {"1", "2"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        // Only the assets go; the groups stay, as idStroje is used by later cases. Left-over
        // assets would add to the counts of the next case.
        Db().Execute("DELETE FROM VECI");
        int n = 0;
        for (const Zadani& k : p.kusy)
            Kus(wxString::Format("%d", ++n), k.nazev, k.cena, k.bStroje ? idStroje : -1, k.datum);
        ASSERT_TRUE(Napln().Ok());
        EXPECT_EQ(Sloupec(2), p.pocty);
        // However the pieces are split, the band counts each of them once.
        EXPECT_EQ(soucet.nPocet, static_cast<int32_t>(p.kusy.size()));
    }
}

TEST_F(SoucetTest, RowsComeByNameThenPriceThenDateAscendingAndGroupKeysDescending) {
    const int32_t idStroje = reg.AddSkupina(L"Stroje");  // a higher key than Nábytek
    // This piece and number 6 agree in name, price and date, so only the group key can order them.
    // Stroje has the higher key and comes first, as keys run downwards.
    Kus("1", L"Čistička", 5, idStroje);
    Kus("2", L"Chladnička", 7);
    // The three Hrnec are entered against their final order: price 3 goes first although it is
    // entered last, then the two of price 7 by date, 2023 before 2024.
    Kus("3", L"Hrnec", 7, -1, 20240101);
    Kus("4", L"Hrnec", 7, -1, 20230101);
    Kus("5", L"Hrnec", 3);
    Kus("6", L"Čistička", 5);
    ASSERT_TRUE(Napln().Ok());
    EXPECT_EQ(Sloupec(0),
              (std::vector<wxString>{L"Čistička", L"Čistička", L"Hrnec", L"Hrnec", L"Hrnec", L"Chladnička"}))
        << "Czech order: ch after h";
    EXPECT_EQ(Sloupec(4),
              (std::vector<wxString>{L"Stroje", L"Nábytek", L"Nábytek", L"Nábytek", L"Nábytek", L"Nábytek"}));
    EXPECT_EQ(Sloupec(1), (std::vector<wxString>{"5.00", "5.00", "3.00", "7.00", "7.00", "7.00"}));
    EXPECT_EQ(Sloupec(5), (std::vector<wxString>{" 5. 1.2024", " 5. 1.2024", " 5. 1.2024", " 1. 1.2023",
                                                 " 1. 1.2024", " 5. 1.2024"}));
}

TEST_F(SoucetTest, AnEmptySummarySaysSo) {
    // The table is not empty here, but its one asset is discarded and the query for valid assets
    // skips it.
    Vyrad(Kus("1", L"Stůl", 10));
    // Finding nothing is a success for a summary, unlike for a breakdown, which fails with 78 when
    // it finds no piece.
    ASSERT_TRUE(Napln().Ok());
    EXPECT_TRUE(soucet.radky.empty());
    EXPECT_EQ(soucet.nPocet, 0);
    EXPECT_EQ(soucet.strVysledek, L"Nebyl nalezen žádný odpovídající majetek");
}

TEST_F(SoucetTest, GroupNamesAreReadOnceByKeyHiddenOnesTooAndKeptUntilAFailure) {
    const int32_t idSkryta = reg.AddSkupina(L"Archiv", L"", false);
    Kus("1", L"Stůl", 10, idSkryta);
    Kus("2", L"Židle", 10);
    ASSERT_TRUE(Napln().Ok());
    EXPECT_EQ(Sloupec(4), (std::vector<wxString>{L"Archiv", L"Nábytek"}));
    // One entry for each key met, the hidden group included.
    ASSERT_EQ(skupiny.size(), 2u);

    // A rename shows only in a new view: this one keeps the name it read first.
    Db().Execute(
        wxString::Format("UPDATE SKUPINA SET NAZEV = 'Sklad' WHERE ID_SKUPINA_SKUPINA = %d", idSkryta));
    // The key is already in skupiny, so its name is not read from the table again; a fresh read
    // would show "Sklad".
    ASSERT_TRUE(Napln().Ok());
    EXPECT_EQ(Sloupec(4), (std::vector<wxString>{L"Archiv", L"Nábytek"}));
}

TEST_F(SoucetTest, AFailedFillReportsItsCodeAndLeavesNothing) {
    const struct {
        const char* co;
        const char* zmena;
        uint32_t nChyba;
    } pripady[] = {
        {"a row's group has no row", "DELETE FROM SKUPINA WHERE NAZEV = 'Stroje'", 78},
        {"the group table is gone", "DROP TABLE SKUPINA", 11},
        {"an asset that cannot be read", "UPDATE VECI SET DATUM_PORIZENI = 'nikdy' WHERE INVC = '1'", 79},
        // Columns the summary does not show are read as strictly, on the first record and later ones.
        {"an asset with no employee key", "UPDATE VECI SET ID_LIDE_VECI = NULL WHERE INVC = '1'", 79},
        {"an asset whose discard date is a fraction", "UPDATE VECI SET DATUM_VYRAZENI = 0.5 WHERE INVC = '2'",
         79},
        {"an asset whose discard flag is a text", "UPDATE VECI SET VYRAZENO = 'ne' WHERE INVC = '2'", 79},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        TestRegister vlastni;  // each case on a register of its own
        const int32_t idNabytek = vlastni.AddSkupina(L"Nábytek");
        const int32_t idStroje = vlastni.AddSkupina(L"Stroje");
        vlastni.AddVec("1", L"Stůl", 10, idNabytek, -1, -1, 20240105);
        vlastni.AddVec("2", L"Vrtačka", 10, idStroje, -1, -1, 20240105);
        // A name from an earlier fill. The last check of the loop thus shows that a failure
        // empties the map, not merely that it adds nothing to it.
        skupiny = {{99, ZaznamCiselniku{99, L"z dřívějška", L""}}};
        // soucet is shared by the cases; this holds on later rounds because the failed fill before
        // it left no rows.
        ASSERT_EQ(soucet.radky.size(), 0u);
        // The damage is done after the assets are stored, so the fill meets it while reading.
        vlastni.Db().Execute(p.zmena);
        const VysledekAkce v =
            NaplnSoucet(&vlastni.Db(), DotazSouctu(RadekSestavy::VsePlatne, {}), skupiny, soucet);
        EXPECT_EQ(v.nChyba, p.nChyba);
        // A fault may turn up after other assets have been folded. Rows, sentence and count must
        // all be blank then, or a partial sum could pass for the whole.
        EXPECT_TRUE(soucet.radky.empty());
        EXPECT_TRUE(soucet.strVysledek.empty());
        EXPECT_EQ(soucet.nPocet, 0);
        EXPECT_TRUE(skupiny.empty()) << "the group names go too";
    }
}

// The texts a summary does not show are no reason to refuse an asset, whatever they hold.
TEST_F(SoucetTest, TextsTheSummaryDoesNotShowMayHoldAnything) {
    Kus("1", L"Stůl", 10);
    Kus("2", L"Stůl", 10);
    // A number, a blob and a NULL in three text columns. A wrong value in a key, date or flag
    // column is refused with 79, as the cases above show.
    Db().Execute("UPDATE VECI SET INVC = 12.5, NABYTI = x'FF00', POZNAMKA = NULL WHERE INVC = '1'");
    ASSERT_TRUE(Napln().Ok());
    // Both assets still fold into one row, so the odd texts do not split it either.
    EXPECT_EQ(Sloupec(2), (std::vector<wxString>{"2"}));
    EXPECT_EQ(soucet.strVysledek, L"Nalezeno celkem 2 kusů v hodnotě 20.00 Kč");
}

// Every row of a register full of near misses lists exactly its own pieces, ascending.
TEST_F(SoucetTest, EachRowsBreakdownListsExactlyItsPieces) {
    const int32_t idStroje = reg.AddSkupina(L"Stroje");
    const double dPresne = 0.1 + 0.2;
    // Eleven valid pieces make eight rows: 07 with 03, 11 with 09 and 08 with 01 share a row, and
    // 05, 02, 12, 04 and 06 stand alone, each off by one value from another row.
    Kus("07", L"Stůl", dPresne);
    Kus("03", L"Stůl", dPresne);
    Kus("05", L"Stůl", 0.3);
    Kus("02", L"STŮL", dPresne);
    Kus("11", L"Stůl", 12.3456789);
    Kus("09", L"Stůl", 12.3456789);
    Kus("12", L"Stůl", 12.3456789, idStroje);
    Kus("04", L"Stůl", 12.3456789, -1, 20230101);
    // The apostrophes end up inside a quoted SQL text, so the detail query has to escape them to
    // find this row.
    Kus("08", L"Kočkův 'pelech'", 0);
    Kus("01", L"Kočkův 'pelech'", 0);
    // Shows as 0.00 like the two pieces before it, yet it is another price and needs a row and a
    // breakdown of its own.
    Kus("06", L"Kočkův 'pelech'", 1e-300);
    // Equal to 07 and 03 in all four values; only its being discarded keeps it out of their
    // breakdown.
    Vyrad(Kus("10", L"Stůl", dPresne));

    // The numbers in the query stay in the C locale under a Czech one.
    const bool bCesky = std::setlocale(LC_NUMERIC, "cs_CZ.UTF-8") != nullptr;
    ASSERT_TRUE(Napln().Ok());
    ASSERT_EQ(soucet.radky.size(), 8u);
    int32_t nKusu = 0;
    std::vector<wxString> vsechny;
    for (size_t i = 0; i < soucet.radky.size(); ++i) {
        // The exact price is in the trace because 0.3 and 0.30000000000000004 both show as 0.30.
        SCOPED_TRACE(TextRadkuSouctu(soucet.radky[i], 0, skupiny) + " " + SqlPresne(soucet.radky[i].dCena));
        std::vector<PolozkaRozpisu> polozky;
        ASSERT_TRUE(Rozpis(i, polozky).Ok());
        EXPECT_EQ(static_cast<int32_t>(polozky.size()), soucet.radky[i].nPocet);
        // Strictly less, so a piece listed twice in one breakdown fails here as well.
        for (size_t j = 1; j < polozky.size(); ++j) EXPECT_LT(polozky[j - 1].strInvc, polozky[j].strInvc);
        for (const PolozkaRozpisu& p : polozky) vsechny.push_back(p.strInvc);
        nKusu += soucet.radky[i].nPocet;
    }
    if (bCesky) std::setlocale(LC_NUMERIC, "C");
    // The pieces were collected row by row, so they need sorting before they can be compared with
    // the full list.
    std::sort(vsechny.begin(), vsechny.end());
    EXPECT_EQ(vsechny,
              (std::vector<wxString>{"01", "02", "03", "04", "05", "06", "07", "08", "09", "11", "12"}))
        << "every valid piece in exactly one breakdown";
    EXPECT_EQ(nKusu, 11);
}

TEST_F(SoucetTest, ABreakdownNamesRoomsAndEmployeesOrShowsTheDiscardDate) {
    // The last argument hides the room, and the same goes for the employee below; a breakdown must
    // name hidden ones too.
    const int32_t idSklad = reg.AddMisto(L"Sklad", -1, false);
    const int32_t idBila = reg.AddLide("K02", "Eva", L"Bílá", false);
    reg.AddVec("3", L"Stůl", 10, idSkupina, idSklad, idBila, 20240105);
    Kus("1", L"Stůl", 10);
    Kus("2", L"Stůl", 10);
    ASSERT_TRUE(Napln().Ok());
    // Pieces in different rooms and with different employees still share one row.
    ASSERT_EQ(soucet.radky.size(), 1u);
    std::vector<PolozkaRozpisu> polozky;
    ASSERT_TRUE(Rozpis(0, polozky).Ok());
    ASSERT_EQ(polozky.size(), 3u);
    const wxString ocekavane[3][4] = {{"1", L"Kancelář", L"Novák Jan (K01)", "---"},
                                      {"2", L"Kancelář", L"Novák Jan (K01)", "---"},
                                      {"3", L"Sklad", L"Bílá Eva (K02)", "---"}};
    for (size_t i = 0; i < 3; ++i)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(polozky[i].Text(c), ocekavane[i][c]) << i << "," << c;

    // The discarded summary: no room, no employee, the dates.
    Db().Execute("DELETE FROM VECI");
    Vyrad(Kus("5", L"Stůl", 10), 20240320);
    Vyrad(Kus("4", L"Stůl", 10), 20231101);
    // This also switches m_radek, so the Rozpis below asks for discarded pieces. Their different
    // discard dates do not split the row.
    ASSERT_TRUE(Napln(RadekSestavy::VseVyrazene).Ok());
    ASSERT_EQ(soucet.radky.size(), 1u);
    ASSERT_TRUE(Rozpis(0, polozky).Ok());
    // polozky still held the three pieces from before; two now means the fill replaces the list
    // and does not append to it.
    ASSERT_EQ(polozky.size(), 2u);
    EXPECT_EQ(polozky[0].Text(0), "4");
    EXPECT_EQ(polozky[0].Text(1), "---");
    EXPECT_EQ(polozky[0].Text(2), "---");
    EXPECT_EQ(polozky[0].Text(3), " 1.11.2023");
    EXPECT_EQ(polozky[1].Text(3), "20. 3.2024");
}

TEST_F(SoucetTest, ABreakdownThatFindsNoPieceOrAMissingRoomFails) {
    Kus("1", L"Stůl", 10);
    // The summary is filled once and the register then changes beneath it, as when a row is
    // double-clicked after its data have gone.
    ASSERT_TRUE(Napln().Ok());
    const struct {
        const char* co;
        const char* zmena;
        uint32_t nChyba;
    } pripady[] = {
        {"the employee's row is gone", "DELETE FROM LIDE", 78},
        {"the room's row is gone", "DELETE FROM MISTO", 78},
        {"the room table is gone", "DROP TABLE MISTO", 79},
        {"the piece is gone", "DELETE FROM VECI", 78},
    };
    // Nothing is put back between the cases, so the damage adds up and their order matters. The
    // last one gives 78 although the room table is still missing: without a piece there is no room
    // to look up.
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        Db().Execute(p.zmena);
        // One left-over item, to show that a failure empties the list.
        std::vector<PolozkaRozpisu> polozky{PolozkaRozpisu{}};
        EXPECT_EQ(Rozpis(0, polozky).nChyba, p.nChyba);
        EXPECT_TRUE(polozky.empty());
    }
}

TEST(SoucetRadky, EveryColumnSortsAscendingAndEqualRowsKeepTheirOrder) {
    // In Czech order without regard to case these run auta, Čalounění, Hala, that is keys 2, 1, 3;
    // sorting column 4 by key would give another result.
    SkupinySouctu skupiny{{1, {1, L"Čalounění", L""}}, {2, {2, L"auta", L""}}, {3, {3, L"Hala", L""}}};
    auto radek = [](const wchar_t* nazev, double cena, int32_t pocet, int32_t skupina, int32_t datum) {
        RadekSouctu r;
        r.strNazev = nazev;
        r.dCena = cena;
        r.nPocet = pocet;
        r.dCelkem = cena * pocet;
        r.nIdSkupina = skupina;
        r.nPorizeno = datum;
        return r;
    };
    // Ties are built in: chata and Cukr share a group and keep that order in column 4, and Hrad
    // and Cukr share the price 2.5. Prices must compare as numbers, since as texts "10.00" would
    // come before "2.50".
    const std::vector<RadekSouctu> radky = {
        radek(L"chata", 10, 2, 1, 20240101),
        radek(L"Hrad", 2.5, 1, 2, 20230101),
        radek(L"čaj", 100, 3, 3, 20220101),
        radek(L"Cukr", 2.5, 9, 1, 20250101),
    };
    const struct {
        int nSloupec;
        std::vector<wxString> nazvy;
    } pripady[] = {
        {0, {"Cukr", L"čaj", "Hrad", "chata"}}, {1, {"Hrad", "Cukr", "chata", L"čaj"}},
        {2, {"Hrad", "chata", L"čaj", "Cukr"}}, {3, {"Hrad", "chata", "Cukr", L"čaj"}},
        {4, {"Hrad", "chata", "Cukr", L"čaj"}}, {5, {L"čaj", "Hrad", "chata", "Cukr"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nSloupec);
        std::vector<RadekSouctu> serazene = radky;
        long nVybrana = 2;  // čaj
        // The index goes in as the row's old place and comes back as its new one: for column 0,
        // čaj moves from 2 to 1.
        SeradRadkySouctu(serazene, p.nSloupec, skupiny, nVybrana);
        std::vector<wxString> nazvy;
        for (const RadekSouctu& r : serazene) nazvy.push_back(r.strNazev);
        EXPECT_EQ(nazvy, p.nazvy);
        // A negative index would turn into a huge one in the cast below.
        ASSERT_GE(nVybrana, 0);
        EXPECT_EQ(serazene[static_cast<size_t>(nVybrana)].strNazev, L"čaj")
            << "the selection follows its row";
        // A second click changes nothing: always ascending.
        SeradRadkySouctu(serazene, p.nSloupec, skupiny, nVybrana);
        nazvy.clear();
        for (const RadekSouctu& r : serazene) nazvy.push_back(r.strNazev);
        EXPECT_EQ(nazvy, p.nazvy);
    }
}

TEST(SoucetRadky, TheBreakdownSortsTextsInCzechAndTheDiscardDateAsANumber) {
    // A discard date of -1 means the piece has none. The employee gets the room's text, and no
    // case here sorts by that column.
    auto kus = [](const char* invc, const wchar_t* misto, int32_t vyrazeno) {
        PolozkaRozpisu p;
        p.strInvc = invc;
        p.strMisto = misto;
        p.strZamestnanec = misto;
        p.nVyrazeno = vyrazeno;
        return p;
    };
    // By date the two of -1 come first in their old order, 3 then 1, followed by 20231231 and
    // 20240101. As shown texts, " 1. 1.2024" would come before "31.12.2023".
    const std::vector<PolozkaRozpisu> polozky = {kus("4", L"Chodba", 20240101), kus("3", L"Hala", -1),
                                                 kus("2", L"---", 20231231), kus("1", L"Čítárna", -1)};
    const struct {
        int nSloupec;
        std::vector<wxString> cisla;
    } pripady[] = {{0, {"1", "2", "3", "4"}}, {1, {"2", "1", "3", "4"}}, {3, {"3", "1", "2", "4"}}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nSloupec);
        std::vector<PolozkaRozpisu> serazene = polozky;
        // No row is selected, and the sort has to accept that.
        long nVybrana = -1;
        SeradPolozky(serazene, p.nSloupec, nVybrana);
        std::vector<wxString> cisla;
        for (const PolozkaRozpisu& r : serazene) cisla.push_back(r.strInvc);
        EXPECT_EQ(cisla, p.cisla);
    }
}

}  // namespace
