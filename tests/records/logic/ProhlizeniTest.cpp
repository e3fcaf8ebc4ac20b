// The browse page's decisions over a real register: the rows it walks, the moves, the look-ups.
#include <gtest/gtest.h>

#include "NovyMajetekRegistr.h"
#include "core/Zpravy.h"
#include "data/SetVeci.h"
#include "records/Prohlizeni.h"

namespace {

using namespace prohlizeni;
using F = IdyFormulare;

// The register base supplies reg, Db() and the keys idSkupina, idMisto and idLide that the test
// assets refer to. gtest builds a new fixture for each test, so changed tables and the contents of
// m do not carry over to the next one.
struct ProhlizeniTest : ::testing::Test, NovyMajetekRegistr {
    // "M-01" ... "M-nn": text order is number order.
    void Majetky(int n) {
        // The zero padding holds up to 99: without it M-10 would sort before M-9. With it, asset i
        // stands on row i of an ordered set, which the expected numbers of the move tests rely on.
        for (int i = 1; i <= n; ++i)
            reg.AddVec(wxString::Format("M-%02d", i), wxString::Format("Vec %d", i), i, idSkupina, idMisto,
                       idLide);
    }
    // The check here is EXPECT because gtest's ASSERT macros return without a value and cannot be
    // used in a function that returns one. Callers therefore repeat ASSERT_TRUE(set) before they
    // dereference the set.
    std::unique_ptr<CSetVeci> Otevreny() {
        auto p = Otevrit(&Db());
        EXPECT_TRUE(p);
        return p;
    }
    ProhlizenyMajetek m;
};

TEST_F(ProhlizeniTest, NoValidAssetsNothingMovesAndNoNeighbours) {
    const int32_t id = reg.AddVec("X-1", W("Vyřazená"), 1, idSkupina, idMisto, idLide);
    // The asset row stays in the table and is only marked discarded, so the empty set below shows
    // that opening filters on VYRAZENO and not that the table is empty.
    Db().Execute(wxString::Format("UPDATE VECI SET VYRAZENO=1 WHERE ID_VECI_VECI=%d", id));
    auto set = Otevreny();
    ASSERT_TRUE(set);
    EXPECT_TRUE(set->IsBOF() && set->IsEOF());
    uint32_t nChyba = 0;
    EXPECT_FALSE(ExistujePredchozi(set.get(), nChyba));
    EXPECT_FALSE(ExistujeDalsi(set.get(), nChyba));
    // Having no neighbour is an answer and not an error, so the code stays 0. The dropped-table
    // test shows the same false with a code.
    EXPECT_EQ(nChyba, 0u);
    // On an empty set each move succeeds but asks for no display, and m keeps the -1 it has before
    // anything is shown.
    for (Posun p : {Posun::Zacatek, Posun::Konec, Posun::Dalsi, Posun::Predchozi, Posun::StrankaVpred,
                    Posun::StrankaVzad}) {
        const VysledekAkce v = Posunout(&Db(), *set, p, m);
        EXPECT_TRUE(v.Ok());
        EXPECT_FALSE(v.bZobrazit);
        EXPECT_EQ(m.m_nIdVeci, -1);
    }
    // A null set is a permitted argument and means no neighbour.
    EXPECT_FALSE(ExistujeDalsi(nullptr, nChyba));
}

TEST_F(ProhlizeniTest, OpensOnTheHighestNumberInTextOrder) {
    // Text order is A-1, A-10, A-2, A-9, so the last row is A-9, although A-10 is higher as a
    // number. The insertion order differs from it, so an unsorted set would end on A-2.
    for (const char* invc : {"A-1", "A-10", "A-9", "A-2"})
        reg.AddVec(invc, "x", 1, idSkupina, idMisto, idLide);
    auto set = Otevreny();
    ASSERT_TRUE(set);
    // No move comes before this call, so it shows the row the set was left on by opening.
    ASSERT_TRUE(ZobrazZaznam(&Db(), *set, m).Ok());
    EXPECT_EQ(m.m_strInvc, "A-9");
    uint32_t nChyba = 0;
    EXPECT_FALSE(ExistujeDalsi(set.get(), nChyba));
    EXPECT_TRUE(ExistujePredchozi(set.get(), nChyba));
    EXPECT_EQ(set->m_INVC, "A-9") << "the tests move back to the shown row";
}

TEST_F(ProhlizeniTest, MovesAreClampedAtBothEnds) {
    Majetky(50);
    struct Pripad {
        int nZRadku;  // 1-based, reached by moving from the first row
        Posun posun;
        const char* invc;
    };
    // A page is 40 rows: 5 + 40 = 45 and 45 - 40 = 5 land exactly, while 30 + 40 stops at 50 and
    // 10 - 40 stops at 1. The single steps at rows 50 and 1 stay where they are.
    const Pripad pripady[] = {
        {30, Posun::StrankaVpred, "M-50"}, {10, Posun::StrankaVzad, "M-01"}, {5, Posun::StrankaVpred, "M-45"},
        {45, Posun::StrankaVzad, "M-05"},  {50, Posun::Dalsi, "M-50"},       {1, Posun::Predchozi, "M-01"},
        {20, Posun::Zacatek, "M-01"},      {20, Posun::Konec, "M-50"},       {20, Posun::Dalsi, "M-21"},
        {20, Posun::Predchozi, "M-19"},
    };
    for (const Pripad& p : pripady) {
        // A new set for each case keeps the position left by the previous move out of the next. It
        // opens on the last row, hence MoveFirst before the starting row is counted.
        auto set = Otevreny();
        ASSERT_TRUE(set);
        set->MoveFirst();
        // Move is relative to the current row: row 30 is reached by moving 29 from the first.
        if (p.nZRadku > 1) set->Move(p.nZRadku - 1);
        const VysledekAkce v = Posunout(&Db(), *set, p.posun, m);
        ASSERT_TRUE(v.Ok()) << p.nZRadku;
        // The row is displayed again even when the move was stopped at an end, and the result
        // names the inventory number's field.
        EXPECT_TRUE(v.bZobrazit);
        EXPECT_EQ(v.nPole, F::IDC_INVC);
        EXPECT_EQ(m.m_strInvc, p.invc) << p.nZRadku << " " << static_cast<int>(p.posun);
    }
}

TEST_F(ProhlizeniTest, ShownRowWithItsPartsByKey) {
    // The price is shown rounded to two decimals, 12.3456 as 12.35. The date is stored as the
    // number yyyymmdd, and its day and month are padded with a space to two places.
    reg.AddVec("A-1", W("Psací stůl"), 12.3456, idSkupina, idMisto, idLide, 20240305);
    Db().Execute(wxString::Format("UPDATE SKUPINA SET UKAZOVAT=0 WHERE ID_SKUPINA_SKUPINA=%d", idSkupina));
    auto set = Otevreny();
    ASSERT_TRUE(set);
    ASSERT_TRUE(ZobrazZaznam(&Db(), *set, m).Ok());
    EXPECT_EQ(m.m_strCena, "12.35");
    EXPECT_EQ(m.m_strDatum, " 5. 3.2024");
    EXPECT_EQ(m.m_strSkupina, W("Nábytek")) << "a hidden group still shows";
    EXPECT_EQ(m.m_strPopisSkupiny, W("Stoly a židle"));
    EXPECT_EQ(m.m_strMistnost, W("Kancelář 12"));
    EXPECT_EQ(m.m_strKodOdpovedneho, "JN");
    EXPECT_EQ(m.m_strJmenoOdpovedneho, W("Jan Novák"));
    // The keys are kept beside the texts because later changes to a group, room or employee are
    // matched to the shown asset by key.
    EXPECT_EQ(m.m_nIdSkupina, idSkupina);
    EXPECT_EQ(m.m_nIdMisto, idMisto);
    EXPECT_EQ(m.m_nIdLide, idLide);
}

TEST_F(ProhlizeniTest, MissingOrBrokenPartsAndTables) {
    struct Pripad {
        const char* sql;
        uint32_t nChyba;
    };
    // Each run on a fresh register: the next asset's employee is the one that goes.
    const Pripad pripady[] = {
        {"DELETE FROM LIDE WHERE KOD='DRUHY'", 39},
        {"DELETE FROM SKUPINA WHERE NAZEV='Druha'", 39},
        {"DROP TABLE LIDE", 5},
        {"DROP TABLE MISTO", 16},
        {"DROP TABLE SKUPINA", 11},
    };
    for (const Pripad& p : pripady) {
        // This register is separate from the fixture's own, so a table dropped in one case is
        // whole again in the next.
        NovyMajetekRegistr r;
        const int32_t idDruhy = r.reg.AddLide("DRUHY", "Petr", W("Dvořák"));
        const int32_t idDruha = r.reg.AddSkupina("Druha");
        r.reg.AddVec("A-1", "x", 1, r.idSkupina, r.idMisto, r.idLide);
        r.reg.AddVec("A-2", "y", 1, idDruha, r.idMisto, idDruhy);
        auto set = Otevrit(&r.Db());
        ASSERT_TRUE(set);
        // A-1 is shown first while everything is intact, and it uses neither DRUHY nor Druha. The
        // change is made after that, so the error comes from the move to A-2.
        set->MoveFirst();
        ASSERT_TRUE(ZobrazZaznam(&r.Db(), *set, m).Ok());
        r.Db().Execute(p.sql);
        const VysledekAkce v = Posunout(&r.Db(), *set, Posun::Dalsi, m);
        // A missing row gives 39 whichever part it belongs to, while an unreadable table gives a
        // code of its own: 5, 16 or 11.
        EXPECT_EQ(v.nChyba, p.nChyba) << p.sql;
        EXPECT_TRUE(v.bKonec) << p.sql;
    }
}

TEST_F(ProhlizeniTest, DroppedAssetTableRefusesOpeningAndFailsMovesAndTests) {
    Majetky(3);
    auto set = Otevreny();
    ASSERT_TRUE(set);
    Db().Execute("DROP TABLE VECI");
    EXPECT_FALSE(Otevrit(&Db()));
    uint32_t nChyba = 0;
    EXPECT_FALSE(ExistujePredchozi(set.get(), nChyba));
    // False alone could also mean the first row. The set stands on M-03, which has predecessors,
    // so the code is what tells a failed read from a real end.
    EXPECT_EQ(nChyba, 41u);
    const VysledekAkce v = Posunout(&Db(), *set, Posun::Zacatek, m);
    EXPECT_EQ(v.nChyba, 40u);
    EXPECT_TRUE(v.bKonec);
}

TEST_F(ProhlizeniTest, FindAssetByTheNumberAsTyped) {
    const int32_t id = reg.AddVec("A-1", "x", 1, idSkupina, idMisto, idLide);
    const int32_t idVyrazeny = reg.AddVec("B-1", "y", 1, idSkupina, idMisto, idLide);
    Db().Execute(wxString::Format("UPDATE VECI SET VYRAZENO=1 WHERE ID_VECI_VECI=%d", idVyrazeny));
    struct Pripad {
        const char* invc;
        uint32_t nChyba;
    };
    // The number is compared as typed: a leading or trailing space makes it unknown (73), and a
    // discarded asset counts as unknown too. An empty number gives 72, and one with a quote or a
    // bracket gives 120.
    for (const Pripad& p : {Pripad{" A-1", 73}, Pripad{"A-1 ", 73}, Pripad{"B-1", 73}, Pripad{"", 72},
                            Pripad{"x'y", 120}, Pripad{"A[1", 120}}) {
        const VysledekAkce v = NajdiMajetek(&Db(), p.invc);
        EXPECT_EQ(v.nChyba, p.nChyba) << p.invc;
        EXPECT_EQ(v.nPole, IDC_HLEDANE_INVC) << p.invc;
        EXPECT_FALSE(v.bKonec) << "the dialog stays open";
    }
    const VysledekAkce v = NajdiMajetek(&Db(), "A-1");
    EXPECT_TRUE(v.Ok());
    EXPECT_EQ(v.nId, id);
    Db().Execute("DROP TABLE VECI");
    // A read that fails is kept apart from a number not found: 40 here, not 73.
    EXPECT_EQ(NajdiMajetek(&Db(), "A-1").nChyba, 40u);
}

TEST_F(ProhlizeniTest, GoToFindsAnAssetWhoseDiscardWasUndoneSinceTheRowsWereRead) {
    Majetky(3);
    const int32_t idVyrazeny = reg.AddVec("M-00", W("Vrácená"), 1, idSkupina, idMisto, idLide);
    Db().Execute(wxString::Format("UPDATE VECI SET VYRAZENO=1 WHERE ID_VECI_VECI=%d", idVyrazeny));
    auto set = Otevreny();
    ASSERT_TRUE(set);
    // The set was opened while M-00 was discarded, so its rows are M-01 to M-03. The look-up by
    // number below goes to the database and finds M-00 all the same.
    Db().Execute(wxString::Format("UPDATE VECI SET VYRAZENO=0 WHERE ID_VECI_VECI=%d", idVyrazeny));
    ASSERT_TRUE(NajdiMajetek(&Db(), "M-00").Ok());

    // The owning pointer is handed over, not the set as in Posunout. The checks after it call
    // set.get() again, so they look at whichever set the pointer then owns.
    const VysledekAkce v = JdiNa(&Db(), set, idVyrazeny, m);
    ASSERT_TRUE(v.Ok()) << v.nChyba;
    EXPECT_EQ(m.m_strNazev, W("Vrácená"));
    uint32_t nChyba = 0;
    EXPECT_FALSE(ExistujePredchozi(set.get(), nChyba)) << "the new rows, in order: it is the first";
    EXPECT_TRUE(ExistujeDalsi(set.get(), nChyba));

    // No asset has this key, so reading the rows anew does not help and the result is an error
    // that ends the page.
    const VysledekAkce nic = JdiNa(&Db(), set, 99999, m);
    EXPECT_EQ(nic.nChyba, 40u);
    EXPECT_TRUE(nic.bKonec);
}

TEST_F(ProhlizeniTest, CodeListResultsOnlyForTheShownParts) {
    reg.AddVec("A-1", "x", 1, idSkupina, idMisto, idLide);
    auto set = Otevreny();
    ASSERT_TRUE(set);
    ASSERT_TRUE(ZobrazZaznam(&Db(), *set, m).Ok());
    // The return value tells whether the shown asset was concerned. A change to another group is
    // ignored.
    EXPECT_FALSE(ZmenaSkupiny(m, idSkupina + 100, "jiná", ""));
    EXPECT_TRUE(ZmenaSkupiny(m, idSkupina, "Stoly", "popis"));
    EXPECT_EQ(m.m_strSkupina, "Stoly");
    EXPECT_TRUE(ZmenaMistnosti(m, idMisto, "Sklad", "dole"));
    EXPECT_EQ(m.m_strPopisMistnosti, "dole");
    EXPECT_TRUE(ZmenaZamestnance(m, idLide, "JN2", "Jana", W("Nováková")));
    EXPECT_EQ(m.m_strJmenoOdpovedneho, W("Jana Nováková"));
    // This replaces the responsible employee by way of the room, so the shown key becomes 77. That
    // is why the replacement for idLide is refused next and the one for 77 is accepted.
    EXPECT_TRUE(OdpovednostMistnosti(m, idMisto, 77, "PD", "Petr Dvořák"));
    EXPECT_EQ(m.m_nIdLide, 77);
    EXPECT_FALSE(NahradaOdpovednosti(m, idLide, 78, "Q", "q"));
    EXPECT_TRUE(NahradaOdpovednosti(m, 77, 78, "Q", "Quido Q"));
    EXPECT_EQ(m.m_strKodOdpovedneho, "Q");

    ProhlizenyMajetek prazdny;
    // With no asset shown, the key -1 must not pass as a match.
    EXPECT_FALSE(OdpovednostMistnosti(prazdny, -1, 5, "a", "b"));
    EXPECT_FALSE(NahradaOdpovednosti(prazdny, -1, 5, "a", "b"));
}

TEST_F(ProhlizeniTest, RereadAfterAMoveFromTheAssetsRowAsItIsNow) {
    const int32_t idVec = reg.AddVec("A-1", "x", 1, idSkupina, idMisto, idLide);
    const int32_t idDruhe = reg.AddLide("PD", "Petr", W("Dvořák"));
    const int32_t idSklad = reg.AddMisto("Sklad", idDruhe);
    const int32_t idStroje = reg.AddSkupina("Stroje", "velke");
    auto set = Otevreny();
    ASSERT_TRUE(set);
    ASSERT_TRUE(ZobrazZaznam(&Db(), *set, m).Ok());
    // The asset's row changes behind the shown record, and m still holds the old keys. The new
    // room is found only by reading the asset's row again.
    Db().Execute(
        wxString::Format("UPDATE VECI SET ID_MISTO_VECI=%d, ID_SKUPINA_VECI=%d, ID_LIDE_VECI=%d "
                         "WHERE ID_VECI_VECI=%d",
                         idSklad, idStroje, idDruhe, idVec));
    EXPECT_TRUE(MajetekPresunut(&Db(), m, PRESUN_MISTNOSTI));
    EXPECT_EQ(m.m_strMistnost, "Sklad");
    EXPECT_EQ(m.m_nIdMisto, idSklad);
    EXPECT_EQ(m.m_strSkupina, W("Nábytek")) << "only the moved kind is read";
    EXPECT_TRUE(MajetekPresunut(&Db(), m, PRESUN_SKUPIN));
    EXPECT_EQ(m.m_strPopisSkupiny, "velke");
    EXPECT_TRUE(MajetekPresunut(&Db(), m, PRESUN_ODPOVEDNOSTI));
    EXPECT_EQ(m.m_strJmenoOdpovedneho, W("Petr Dvořák"));

    Db().Execute("DROP TABLE MISTO");
    // This copy is compared after the failed reread, which must return false and leave the shown
    // room's name as it was.
    const ProhlizenyMajetek pred = m;
    EXPECT_FALSE(MajetekPresunut(&Db(), m, PRESUN_MISTNOSTI));
    EXPECT_EQ(m.m_strMistnost, pred.m_strMistnost);
}

}  // namespace
