// The inventory-card dialog's decisions and its pages' arithmetic without a window, on a real register
// built by the tools' code: what a load lists and names, what adding keeps, and where a card goes.
#include <gtest/gtest.h>

#include <numeric>
#include <unordered_set>
#include <vector>

#include "TestRegister.h"
#include "reports/KartyLogika.h"

namespace {

// Czech literals go through an explicit UTF-8 conversion, because wxString built straight from a
// char pointer converts by the current locale. Pure ASCII texts can do without it.
wxString W(const char* s) {
    return wxString::FromUTF8(s);
}

// The texts of one column in the order of the rows, as TextKarty gives them. The names of groups,
// rooms and employees come from nazvy, so it has to be the cache filled by the load that produced
// the rows.
std::vector<wxString> Sloupec(const std::vector<PolozkaKarty>& polozky, long nSloupec,
                              const NazvyKaret& nazvy) {
    std::vector<wxString> texty;
    for (const PolozkaKarty& p : polozky) texty.push_back(TextKarty(p, nSloupec, nazvy));
    return texty;
}

// Each test gets a new fixture and with it a register of its own, so changes made through Db() do
// not carry over to the next test.
class KartyLogika : public ::testing::Test {
protected:
    Database& Db() { return m_reg.Db(); }
    TestRegister m_reg;
};

}  // namespace

TEST_F(KartyLogika, LoadsListTheirLiveAssetsAscendingWithEveryFieldAndHiddenNames) {
    const int32_t nSkupina = m_reg.AddSkupina(W("Stroje"), "", false);
    const int32_t nJina = m_reg.AddSkupina(W("Nábytek"));
    const int32_t nMisto = m_reg.AddMisto(W("Dílna"), -1, false);
    const int32_t nLide = m_reg.AddLide("K7", "Jan", W("Novák"), false);
    // B-2 goes in before A-1, so the ascending order expected below cannot come from the order of
    // insertion. A-0 would sort first and shares the group, room and employee, so it shows at once
    // if a retired asset slips in. C-3 differs in the group alone.
    m_reg.AddVec("B-2", W("Soustruh"), 1234.5, nSkupina, nMisto, nLide, 19980305);
    m_reg.AddVec("A-1", W("Vrtačka"), 10, nSkupina, nMisto, nLide, 20240301);
    const int32_t nVyrazena = m_reg.AddVec("A-0", W("Pila"), 10, nSkupina, nMisto, nLide);
    m_reg.AddVec("C-3", W("Židle"), 10, nJina, nMisto, nLide, 20240331);
    Db().Execute(wxString::Format("UPDATE VECI SET VYRAZENO = 1 WHERE ID_VECI_VECI = %d", nVyrazena));
    Db().Execute(W("UPDATE VECI SET POZNAMKA = 'R&D', NABYTI = 'dar' WHERE INVC = 'B-2'"));

    NazvyKaret nazvy;
    std::vector<PolozkaKarty> polozky;
    ASSERT_TRUE(NaplnKarty(&Db(), DotazKaret(RezimKaret::Skupina, nSkupina), nazvy, polozky).Ok());
    EXPECT_EQ(Sloupec(polozky, 0, nazvy), (std::vector<wxString>{"A-1", "B-2"}));
    EXPECT_EQ(Sloupec(polozky, 1, nazvy), (std::vector<wxString>{W("Vrtačka"), W("Soustruh")}));
    EXPECT_EQ(Sloupec(polozky, 2, nazvy), (std::vector<wxString>{"Stroje", "Stroje"}));
    EXPECT_EQ(Sloupec(polozky, 3, nazvy), (std::vector<wxString>{W("Dílna"), W("Dílna")}));
    // A hidden employee still shows, surname first.
    EXPECT_EQ(Sloupec(polozky, 4, nazvy), (std::vector<wxString>{W("Novák Jan"), W("Novák Jan")}));
    EXPECT_EQ(Sloupec(polozky, 5, nazvy), (std::vector<wxString>{"", ""}));
    const PolozkaKarty& b = polozky[1];
    EXPECT_EQ(b.strPoznamka, "R&D");
    EXPECT_EQ(b.strNabyti, "dar");
    EXPECT_EQ(b.dCena, 1234.5);
    // Dates are whole numbers in the form yyyymmdd: 19980305 is 5 March 1998.
    EXPECT_EQ(b.nDatumPorizeni, 19980305);
    EXPECT_EQ(b.nIdSkupina, nSkupina);
    EXPECT_EQ(b.nIdMisto, nMisto);
    EXPECT_EQ(b.nIdLide, nLide);

    // One query with the inventory numbers it must list. The period includes both its ends: A-1
    // lies on the first day and C-3 on the last, while B-2 from 1998 stays out. A group id that
    // does not exist is a successful load of no rows.
    struct Pripad {
        wxString strDotaz;
        std::vector<wxString> invc;
    } pripady[] = {
        {DotazKaret(RezimKaret::Mistnost, nMisto), {"A-1", "B-2", "C-3"}},
        {DotazKaret(RezimKaret::Zamestnanec, nLide), {"A-1", "B-2", "C-3"}},
        {DotazKaret(RezimKaret::Obdobi, 20240301, 20240331), {"A-1", "C-3"}},
        {DotazKaret(RezimKaret::Skupina, nJina + 100), {}},
    };
    for (const Pripad& p : pripady) {
        // The same vector serves each load, so the expected lists also show that a load replaces
        // the earlier rows instead of appending to them.
        ASSERT_TRUE(NaplnKarty(&Db(), p.strDotaz, nazvy, polozky).Ok()) << p.strDotaz;
        EXPECT_EQ(Sloupec(polozky, 0, nazvy), p.invc) << p.strDotaz;
    }
    // Stroje came with the first load and Nábytek with the first one that listed C-3; the later
    // loads met no new group.
    EXPECT_EQ(nazvy.skupiny.size(), 2u) << "the caches grow with the loads";
}

TEST_F(KartyLogika, AFailedLoadEmptiesTheRowsAndTheNames) {
    const wxString strVse = "SELECT * FROM VECI WHERE NOT VECI.VYRAZENO ORDER BY VECI.INVC DESC";
    // A way of damaging the register and the error number the load must report. 116 is expected
    // where an asset points to a row that is not there, 117 where a value or the table itself
    // cannot be read.
    struct Pripad {
        const char* szPopis;
        const char* szOprava;
        uint32_t nChyba;
    } pripady[] = {
        {"a room row missing", "UPDATE VECI SET ID_MISTO_VECI = 999 WHERE INVC = 'A-2'", 116},
        {"a group row missing", "UPDATE VECI SET ID_SKUPINA_VECI = 999 WHERE INVC = 'A-2'", 116},
        {"an employee row missing", "UPDATE VECI SET ID_LIDE_VECI = 999 WHERE INVC = 'A-2'", 116},
        {"a key the register cannot read", "UPDATE VECI SET ID_SKUPINA_VECI = 'x' WHERE INVC = 'A-2'", 117},
        {"the assets' table dropped", "DROP TABLE VECI", 117},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.szPopis);
        // Each case damages its own register, so one case's damage, such as the dropped table,
        // cannot affect the next.
        TestRegister reg;
        const int32_t s = reg.AddSkupina(W("Nábytek")), m = reg.AddMisto(W("Sklad")), l = reg.AddLide("K1");
        reg.AddVec("A-1", W("Stůl"), 10, s, m, l);
        reg.AddVec("A-2", W("Skříň"), 10, s, m, l);
        reg.Db().Execute(p.szOprava);
        NazvyKaret nazvy;
        // Both outputs start with leftovers, a name under key 77 and three rows. A failed load has
        // to clear these as well as anything it gathered before the error, so that the caller is
        // not left with half a list.
        nazvy.skupiny[77] = "Z minula";
        std::vector<PolozkaKarty> polozky(3);
        const VysledekAkce v = NaplnKarty(&reg.Db(), strVse, nazvy, polozky);
        EXPECT_EQ(v.nChyba, p.nChyba);
        EXPECT_TRUE(polozky.empty());
        EXPECT_TRUE(nazvy.skupiny.empty() && nazvy.mistnosti.empty() && nazvy.zamestnanci.empty());
    }
}

TEST_F(KartyLogika, AddingKeepsEachAssetOnceInTheDataListsOrder) {
    std::vector<PolozkaKarty> zdroj(5);
    for (int i = 0; i < 5; ++i) {
        zdroj[i].strInvc = wxString::Format("I-%d", i);
        zdroj[i].nIdVeci = 100 + i;
    }
    // An asset is recognised by nIdVeci, not by its inventory number: I-3 now has the id of I-1
    // and counts as the same asset.
    zdroj[3].nIdVeci = 101;  // the same asset twice in one list
    std::vector<PolozkaKarty> tisk(1, zdroj[2]);
    // The key set mirrors the ids in the print list and must be built from it before the first
    // add, or I-2 would be taken a second time.
    std::unordered_set<int32_t> klice = KliceKaret(tisk);
    // Traced by index: 0 and 1 are added, 2 is already in the list, 3 repeats id 101, 4 is added,
    // and 9 lies past the end and is skipped without an error. New cards go after those already
    // there, which gives I-2, I-0, I-1, I-4.
    ASSERT_TRUE(PridejKarty(zdroj, {0, 1, 2, 3, 4, 9}, tisk, klice).Ok());
    std::vector<wxString> invc;
    for (const PolozkaKarty& p : tisk) invc.push_back(p.strInvc);
    EXPECT_EQ(invc, (std::vector<wxString>{"I-2", "I-0", "I-1", "I-4"}));
    // PridejKarty updates the set along with the list, so the next add can use it without
    // rebuilding it.
    EXPECT_EQ(klice, KliceKaret(tisk));
    ASSERT_TRUE(PridejKarty(zdroj, {0, 1, 2, 3, 4}, tisk, klice).Ok());
    EXPECT_EQ(tisk.size(), 4u) << "a second add of the same load adds nothing";
}

TEST_F(KartyLogika, SortingFollowsTheCzechOrderOfTheColumn) {
    NazvyKaret nazvy;
    // By code point Č would come after D. Czech order makes it a letter of its own between C and
    // D, so Cibulka precedes Čermák even though e comes before i.
    nazvy.zamestnanci = {{1, W("Čermák Jan")}, {2, W("Cibulka Petr")}, {3, W("Dvořák Ota")}};
    std::vector<PolozkaKarty> p(3);
    p[0].nIdLide = 1;
    p[1].nIdLide = 2;
    p[2].nIdLide = 3;
    p[0].strNazev = "b";
    p[1].strNazev = "B";
    EXPECT_LT(PorovnejKarty(p[1], p[0], 4, nazvy), 0) << "C before Č";
    EXPECT_LT(PorovnejKarty(p[0], p[2], 4, nazvy), 0) << "Č before D";
    // The two rows differ in name and employee, yet a column without a comparison of its own must
    // report them as equal.
    EXPECT_EQ(PorovnejKarty(p[0], p[1], 7, nazvy), 0) << "another column compares equal";
}

TEST_F(KartyLogika, TwoCardsAPageTheLastAloneOnTheLeft) {
    // The page count is half the number of cards rounded up: 3 cards need 2 pages, and no cards
    // need none.
    EXPECT_EQ(PocetStranKaret(0), 0u);
    EXPECT_EQ(PocetStranKaret(1), 1u);
    EXPECT_EQ(PocetStranKaret(3), 2u);
    EXPECT_EQ(PocetStranKaret(4), 2u);
    struct Pripad {
        // Pages count from 1 and cards from 0, so page 2 starts at card 2. With 3 cards it holds
        // one, with 4 it holds two. Page 0 and a page past the last give a count of zero.
        unsigned nStrana;
        size_t nKaret, nPrvni, nPocet;
    } pripady[] = {{1, 3, 0, 2}, {2, 3, 2, 1}, {3, 3, 0, 0}, {0, 3, 0, 0}, {2, 4, 2, 2}};
    for (const Pripad& p : pripady) {
        const KartyStrany s = KartyNaStrane(p.nStrana, p.nKaret);
        EXPECT_EQ(s.nPocet, p.nPocet) << p.nStrana << "/" << p.nKaret;
        // The first index carries no meaning on a page without cards, so it is checked only when
        // there are some.
        if (p.nPocet) {
            EXPECT_EQ(s.nPrvni, p.nPrvni) << p.nStrana << "/" << p.nKaret;
        }
    }
}

TEST_F(KartyLogika, PricesAndDatesPrintAsTheCardsShowThem) {
    EXPECT_EQ(CenaKarty(1234.5), "1234.50");
    EXPECT_EQ(CenaKarty(0), "0.00");
    // A day or month below ten is padded with a space instead of a zero, so that the date keeps
    // its width of ten characters.
    EXPECT_EQ(DatumKarty(19980305), " 5. 3.1998");
    EXPECT_EQ(DatumKarty(20241231), "31.12.2024");
}

// The expected numbers are worked out by hand for one page, 11 by 8 inches at 600 dots per inch,
// and for fixed font sizes. The page is split at x = 3300 into a left and a right card, and a
// change to any proportion in SpocitejKartu shows here as a different coordinate.
TEST_F(KartyLogika, TheCardsGeometryFollowsThePageAndTheFonts) {
    MiryKaret m;
    m.W = 6600;
    m.H = 4800;
    m.nPpiX = m.nPpiY = 600;
    m.wA = 50, m.hA = 130, m.wB = 45, m.hB = 110, m.wC = 40, m.hC = 105;
    const GeometrieKarty l = SpocitejKartu(m, false), r = SpocitejKartu(m, true);
    EXPECT_EQ(l.nPulMmX, 12) << "600 × 0.5 / 25.4 = 11.8";
    EXPECT_EQ(l.nPulMmY, 12);
    // A quarter of a millimetre is 600 × 0.25 / 25.4 = 5.9, rounded to 6.
    EXPECT_EQ(l.nCtvrtMmX, 6);
    EXPECT_EQ(l.nCtvrtMmY, 6);
    EXPECT_EQ(l.nLeva, 0);
    // Each card stops 100 short of the middle, which leaves a gap of 200 between them, while the
    // outer edges lie on the page's own edges.
    EXPECT_EQ(l.nPrava, 3300 - 100);
    EXPECT_EQ(r.nLeva, 3300 + 100);
    EXPECT_EQ(r.nPrava, 6600);
    // The contents are inset by another 100 on both sides of the card: 3400 + 100 and 6600 - 100.
    EXPECT_EQ(r.nVnitrniLeva, 3500);
    EXPECT_EQ(r.nVnitrniPrava, 6500);
    EXPECT_EQ(l.nCaraTitulku, 364);
    EXPECT_EQ(l.anRadky[0], 546);
    // The fifth field line lies eight heights of the B font below the first, at 1426.
    EXPECT_EQ(l.anRadky[4], 546 + 8 * 110);
    EXPECT_EQ(l.nHorniTabulky, 1870);
    EXPECT_EQ(l.nHlavickaDole, 2024);
    EXPECT_EQ(l.nDolniTabulky, 4690);
    EXPECT_EQ(l.nVyskaRadku, 190) << "(4690 - 2024) / 14 = 190.4";
    // The middle of the right card, which runs from 3400 to 6600. The second pair of label and
    // value starts from it, so its colon stands 680 to the right of 5000 just as the first stands
    // 680 from the inner edge.
    EXPECT_EQ(r.xStred, 3400 + 1600);
    EXPECT_EQ(r.xDvojtecka, 3500 + 680);
    EXPECT_EQ(r.xDruhaDvojtecka, 5000 + 680);
    EXPECT_EQ(r.xHodnota, 4180 + 90);
    EXPECT_EQ(r.anSloupce[0], 3500 + 450);
    EXPECT_EQ(r.anSloupce[4], 3500 + 2550);
    EXPECT_TRUE(l.Vejde());
    EXPECT_TRUE(r.Vejde());

    // A page too low for the table below the fields, and one too narrow for the margins.
    MiryKaret nizka = m;
    // The table above begins at 1870, so a height of 1900 leaves it next to no room. The row
    // height must still be at least 1, even though Vejde already says that the card does not fit.
    nizka.H = 1900;
    EXPECT_FALSE(SpocitejKartu(nizka, false).Vejde());
    EXPECT_GE(SpocitejKartu(nizka, false).nVyskaRadku, 1);
    MiryKaret uzka = m;
    // Half the width is 150. With the margins of 100 used above, the inner left edge would be 350
    // and the inner right edge 200, so the edges cross and the card must be refused.
    uzka.W = 300;
    EXPECT_FALSE(SpocitejKartu(uzka, true).Vejde());
}
