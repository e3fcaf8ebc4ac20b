// The rules of the snake game, played step by step with random numbers the test chooses.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "FileSizeLimit.h"
#include "TempDir.h"
#include "snake/HraHad.h"
#include "snake/SouborRekordu.h"

namespace {

// Hands out the queued numbers, then `zbytek` (1: no bonus, and the place (1, 1)); counts the calls.
struct Nahoda {
    std::deque<int> fronta;
    int zbytek = 1;
    // Counts queued and default numbers alike, which lets a test tell how many places were tried.
    int volani = 0;
    int operator()() {
        ++volani;
        if (fronta.empty()) return zbytek;
        const int v = fronta.front();
        fronta.pop_front();
        return v;
    }
};

// A game together with its source of numbers. The lambda keeps the address of this object, so an
// Hra must stay where it was built: a copy would go on drawing from the original.
struct Hra {
    Nahoda nahoda;
    // Declared after nahoda, so the source exists before the game is built and is destroyed after
    // it.
    CHraHad hra{[this] { return nahoda(); }};
};

// Builds a level snake, head first and the body to its left: Rada(10, 10, 3) gives (10, 10), (9,
// 10), (8, 10). Columns do not wrap, so the head's column must be at least the length less one.
std::deque<Bunka> Rada(int hlavaX, int y, int delka) {
    std::deque<Bunka> had;
    for (int i = 0; i < delka; ++i) had.push_back({hlavaX - i, y});
    return had;
}

TEST(HraHad, TheFirstGameStartsOnRowTenMovingRightAt160Ms) {
    Hra h;
    // The first number becomes the column of the food and the second its row.
    h.nahoda.fronta = {20, 5};
    ASSERT_EQ(h.hra.NovaHra(), CHraHad::Vysledek::Pokracuje);
    ASSERT_EQ(h.hra.Had().size(), 11u);
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(h.hra.Had()[i], (Bunka{10 - i, 10})) << i;
    EXPECT_EQ(h.hra.Smer(), CHraHad::VPRAVO);
    EXPECT_EQ(h.hra.Interval(), 160);
    EXPECT_TRUE(h.hra.Hraje());
    EXPECT_EQ(h.hra.Skore(), 0);
    EXPECT_FALSE(h.hra.JeBonus());
    EXPECT_EQ(h.hra.Jidlo(), (Bunka{20, 5}));
    EXPECT_TRUE(h.hra.Deska(0, 10));
    EXPECT_TRUE(h.hra.Deska(10, 10));
    // The cell just ahead of the head; together with the two checks before it, this shows that
    // Deska follows the snake.
    EXPECT_FALSE(h.hra.Deska(11, 10));
}

TEST(HraHad, TheEdgesWrapAround) {
    struct Pripad {
        Bunka hlava;
        int smer;
        Bunka dalsi;
    };
    // Columns run from 0 to 34 and rows from 0 to 21, so each of the four edges leads to the
    // opposite one. The last row is a plain step away from any edge.
    const Pripad pripady[] = {
        {{34, 4}, CHraHad::VPRAVO, {0, 4}}, {{0, 4}, CHraHad::VLEVO, {34, 4}},
        {{7, 0}, CHraHad::NAHORU, {7, 21}}, {{7, 21}, CHraHad::DOLU, {7, 0}},
        {{7, 5}, CHraHad::DOLU, {7, 6}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.hlava.x << "," << p.hlava.y << " dir " << p.smer);
        Hra h;
        // With a single cell, head and tail are the same: a step has to cover the new cell and
        // free the old one. The food at (20, 15) is in nobody's way.
        h.hra.NastavStav({p.hlava}, p.smer, {20, 15});
        EXPECT_EQ(h.hra.Krok().vysledek, CHraHad::Vysledek::Pokracuje);
        ASSERT_EQ(h.hra.Had().size(), 1u);
        EXPECT_EQ(h.hra.Had().front(), p.dalsi);
        EXPECT_TRUE(h.hra.Deska(p.dalsi.x, p.dalsi.y));
        EXPECT_FALSE(h.hra.Deska(p.hlava.x, p.hlava.y));
    }
}

TEST(HraHad, TheOppositeArrowDoesNotTurnTheSnake) {
    struct Pripad {
        int smer, klavesa, vysledek;
    };
    // The four opposite pairs keep the old direction, two right-angled turns are taken, and
    // pressing the current direction changes nothing.
    const Pripad pripady[] = {
        {CHraHad::VPRAVO, CHraHad::VLEVO, CHraHad::VPRAVO},
        {CHraHad::VLEVO, CHraHad::VPRAVO, CHraHad::VLEVO},
        {CHraHad::NAHORU, CHraHad::DOLU, CHraHad::NAHORU},
        {CHraHad::DOLU, CHraHad::NAHORU, CHraHad::DOLU},
        {CHraHad::VPRAVO, CHraHad::NAHORU, CHraHad::NAHORU},
        {CHraHad::NAHORU, CHraHad::VLEVO, CHraHad::VLEVO},
        {CHraHad::VPRAVO, CHraHad::VPRAVO, CHraHad::VPRAVO},
    };
    for (const Pripad& p : pripady) {
        Hra h;
        // The body lies to the left whatever the direction is; that does no harm here, as no step
        // follows and only Otoc is tested.
        h.hra.NastavStav(Rada(10, 10, 3), p.smer, {20, 15});
        h.hra.Otoc(p.klavesa);
        EXPECT_EQ(h.hra.Smer(), p.vysledek) << p.smer << " " << p.klavesa;
    }
}

TEST(HraHad, RunningIntoAnyCellOfItselfEndsTheGameTheTailIncluded) {
    // A ring of four: the head's next cell is the tail, which would move away in this very step.
    Hra h;
    h.hra.SetRekord(50);
    // The head at (5, 5) moves right to (6, 5), the last cell of the ring. The collision is judged
    // before the tail moves away.
    h.hra.NastavStav({{5, 5}, {5, 6}, {6, 6}, {6, 5}}, CHraHad::VPRAVO, {20, 15});
    // A bonus is laid out so that the end of the game can be seen to remove it.
    h.hra.NastavBonus({12, 12}, 10, 3);
    EXPECT_EQ(h.hra.Krok().vysledek, CHraHad::Vysledek::Konec);
    EXPECT_FALSE(h.hra.Hraje());
    EXPECT_FALSE(h.hra.JeBonus());
    EXPECT_EQ(h.hra.Had().size(), 4u);  // nothing of the step ran
    EXPECT_EQ(h.hra.Had().front(), (Bunka{5, 5}));

    // Turning back into the neck of a straight snake, down then left then up.
    Hra r;
    r.nahoda.fronta = {20, 5};
    r.hra.NovaHra();
    // The head goes from (10, 10) to (10, 11), then (9, 11), and the third step leads to (9, 10),
    // which the snake has not left yet.
    r.hra.Otoc(CHraHad::DOLU);
    EXPECT_EQ(r.hra.Krok().vysledek, CHraHad::Vysledek::Pokracuje);
    r.hra.Otoc(CHraHad::VLEVO);
    EXPECT_EQ(r.hra.Krok().vysledek, CHraHad::Vysledek::Pokracuje);
    r.hra.Otoc(CHraHad::NAHORU);
    EXPECT_EQ(r.hra.Krok().vysledek, CHraHad::Vysledek::Konec);
}

TEST(HraHad, FoodGivesTenPointsAndTheSnakeGrowsInEachOfTheNextFourSteps) {
    Hra h;
    // The food lies two columns ahead of the starting head at (10, 10).
    h.nahoda.fronta = {12, 10};
    h.hra.NovaHra();
    EXPECT_FALSE(h.hra.Krok().snedl);  // head at 11
    // Queued only now because the previous step drew a number too, its bonus roll, and would have
    // taken the 25. The step that eats draws the next food's place first.
    h.nahoda.fronta = {25, 3};
    const CHraHad::VysledekKroku krok = h.hra.Krok();  // head at 12: on the food block
    EXPECT_TRUE(krok.snedl);
    EXPECT_EQ(h.hra.Skore(), 10);
    EXPECT_EQ(h.hra.Jidlo(), (Bunka{25, 3}));
    EXPECT_EQ(h.hra.Had().size(), 11u);
    // The eating step itself leaves the length at 11; the four steps after it add one cell each,
    // and then the snake stays at 15.
    for (size_t delka : {12u, 13u, 14u, 15u, 15u, 15u}) {
        EXPECT_FALSE(h.hra.Krok().snedl);
        EXPECT_EQ(h.hra.Had().size(), delka);
    }
    EXPECT_EQ(h.hra.Skore(), 10);
    EXPECT_EQ(h.hra.Interval(), 160);
}

TEST(HraHad, EveryHundredPointsSpeedUpOnceAndNeverBelowTwentyMs) {
    // Ten foods in a row: the next food always lies just ahead of the head.
    Hra h;
    h.nahoda.fronta = {11, 10};
    h.hra.NovaHra();
    std::vector<int> intervaly;
    for (int i = 0; i < 20; ++i) {
        // The column the head reaches in the coming step, which is where the current food lies.
        const int hlava = h.hra.Had().front().x + 1;
        // The next food goes one column further on. After twenty rounds the head is at 30 and the
        // food at 31, so neither an edge nor a wrap gets in the way.
        h.nahoda.fronta = {hlava + 1, 10};
        ASSERT_TRUE(h.hra.Krok().snedl) << i;
        intervaly.push_back(h.hra.Interval());
    }
    EXPECT_EQ(h.hra.Skore(), 200);
    // The tenth food (i = 9) brings 100 points and shortens the step from 160 to 152 ms; the
    // twentieth (i = 19) brings 200 and 144 ms.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(intervaly[i], i < 9 ? 160 : i < 19 ? 152 : 144) << i;

    // A bonus of value 10 is worth 100 points and one speed-up, not two.
    Hra b;
    b.hra.NastavStav(Rada(10, 10, 3), CHraHad::VPRAVO, {20, 15});
    // The bonus covers columns 11 and 12 of rows 9 and 10, so the head, moving along row 10,
    // enters its lower left cell.
    b.hra.NastavBonus({11, 9}, 20, 10);
    ASSERT_TRUE(b.hra.Krok().snedl);
    EXPECT_EQ(b.hra.Skore(), 100);
    EXPECT_EQ(b.hra.Interval(), 152);
    EXPECT_FALSE(b.hra.JeBonus());
    // A bonus makes the snake grow by four cells, as food does.
    EXPECT_EQ(b.hra.Rust(), 4);

    // Many of them: the step stops shortening at 20 ms.
    for (int i = 0; i < 30; ++i) {
        // Puts the snake back in front of a new bonus each time, while the shortened interval
        // carries over.
        b.hra.NastavStav(Rada(10, 10, 3), CHraHad::VPRAVO, {20, 15});
        b.hra.NastavBonus({11, 9}, 20, 10);
        ASSERT_TRUE(b.hra.Krok().snedl) << i;
        EXPECT_GE(b.hra.Interval(), 20);
    }
    // At 8 ms a time, 152 comes down to 24 after sixteen bonuses. The next would give 16, so the
    // limit of 20 has to hold, and the remaining passes must not change it.
    EXPECT_EQ(b.hra.Interval(), 20);
}

TEST(HraHad, ABonusAppearsOneTimeInEightAndItsKindGivesLifetimeAndValue) {
    struct Pripad {
        int druh, zivot, hodnota;
    };
    // Each kind is given with its lifetime in steps and its value: the more it is worth, the
    // sooner it goes.
    for (const Pripad& p : {Pripad{0, 40, 1}, Pripad{1, 30, 3}, Pripad{2, 25, 6}, Pripad{3, 20, 10}}) {
        Hra h;
        h.hra.NastavStav(Rada(10, 10, 3), CHraHad::VPRAVO, {20, 15});
        // The kind is also taken by remainder: 4 to 7 give kinds 0 to 3.
        h.nahoda.fronta = {8 * 7, 5, 2, 4 + p.druh};  // roll 56 % 8 == 0, place (5, 2), kind
        h.hra.Krok();
        ASSERT_TRUE(h.hra.JeBonus()) << p.druh;
        EXPECT_EQ(h.hra.Bonus(), (Bunka{5, 2}));
        EXPECT_EQ(h.hra.BonusZivot(), p.zivot);
        EXPECT_EQ(h.hra.BonusHodnota(), p.hodnota);
        // Missed, it lives one step less each step until it is gone.
        for (int i = 1; i <= p.zivot; ++i) {
            // The queue is empty by now, so the rolls of 1 bring no new bonus. The snake stays on
            // row 10 and meets neither the food nor the bonus, even when it wraps round.
            h.hra.Krok();
            EXPECT_EQ(h.hra.BonusZivot(), p.zivot - i);
        }
        EXPECT_FALSE(h.hra.JeBonus());
        EXPECT_EQ(h.hra.Skore(), 0);
    }
    // Any other roll places none.
    Hra h;
    h.hra.NastavStav(Rada(10, 10, 3), CHraHad::VPRAVO, {20, 15});
    // 9 % 8 is 1, not 0.
    h.nahoda.fronta = {9};
    h.hra.Krok();
    EXPECT_FALSE(h.hra.JeBonus());
}

TEST(HraHad, PlacesAreFree2x2BlocksInsideTheBoard) {
    // The fixed seed gives the same 2000 places in every run.
    std::mt19937 gen(20261219);
    // The mask clears the top bit, so the number stays non-negative after the conversion to int.
    CHraHad hra([&] { return static_cast<int>(gen() & 0x7FFFFFFF); });
    std::deque<Bunka> had;
    // Thirty cells spread diagonally over the board; they need not form a possible snake, because
    // only the occupied cells matter here.
    for (int x = 0; x < 30; ++x) had.push_back({x, x % 20});
    hra.NastavStav(had, CHraHad::VPRAVO, {0, 0});
    for (int i = 0; i < 2000; ++i) {
        const std::optional<Bunka> p = hra.NahodnaPozice();
        ASSERT_TRUE(p);
        // The place is the upper left cell of a 2x2 block, so on 35 columns it may be at most 33,
        // and on 22 rows at most 20.
        EXPECT_LT(p->x, 34);
        EXPECT_LT(p->y, 21);
        for (const Bunka& c : had)
            EXPECT_FALSE((c.x == p->x || c.x == p->x + 1) && (c.y == p->y || c.y == p->y + 1))
                << p->x << "," << p->y;
    }

    // The edges and snake cells are refused; food and bonus may share cells.
    Hra h;
    h.hra.NastavStav(Rada(10, 10, 3), CHraHad::VPRAVO, {4, 4});
    h.hra.NastavBonus({4, 4}, 5, 1);
    // Five pairs: (34, 3) sticks out on the right, (3, 21) at the bottom, (9, 9) and (8, 9) touch
    // the snake on row 10, and (4, 4) is accepted although food and bonus are there.
    h.nahoda.fronta = {34, 3, 3, 21, 9, 9, 8, 9, 4, 4};
    EXPECT_EQ(h.hra.NahodnaPozice(), (Bunka{4, 4}));
    // A refused pair uses up both of its numbers, so five tries make ten calls.
    EXPECT_EQ(h.nahoda.volani, 10);
}

TEST(HraHad, AFullBoardEndsTheGameInsideTheStep) {
    // Every try lands on the snake: no free block is left for the next food.
    Hra h;
    h.hra.SetRekord(40);
    // The step takes the head onto the food at (11, 10). Every new place is then (0, 0), a cell
    // that stays covered because it is not the tail.
    h.hra.NastavStav({{10, 10}, {0, 0}, {0, 1}}, CHraHad::VPRAVO, {11, 10});
    h.hra.NastavSkore(50, 0);
    h.nahoda.zbytek = 0;
    // Counting starts afresh, so the check below sees the draws of this one step.
    h.nahoda.volani = 0;
    const CHraHad::VysledekKroku krok = h.hra.Krok();
    EXPECT_EQ(krok.vysledek, CHraHad::Vysledek::PlnaDeska);
    EXPECT_FALSE(h.hra.Hraje());
    EXPECT_TRUE(h.hra.NovyRekord());
    // The game raises its record itself, in the same step that ends it.
    EXPECT_EQ(h.hra.Rekord(), 50);
    // Neither the food's points nor the bonus roll came after the failed placement.
    EXPECT_EQ(h.hra.Skore(), 50);
    EXPECT_EQ(h.hra.Rust(), 0);
    // Two numbers for each try, and the tries stop at kPokusu; a bonus roll would have added one
    // more call.
    EXPECT_EQ(h.nahoda.volani, 2 * CHraHad::kPokusu);
}

TEST(HraHad, OnlyAScoreAboveTheRecordBecomesTheRecord) {
    struct Pripad {
        int skore, rekord;
        bool novy;
        int potom;
    };
    // A score equal to the record, one above it, 0 against 0, and one below it.
    for (const Pripad& p : {Pripad{30, 30, false, 30}, Pripad{40, 30, true, 40}, Pripad{0, 0, false, 0},
                            Pripad{20, 30, false, 30}}) {
        Hra h;
        h.hra.SetRekord(p.rekord);
        // The ring ends the game in its first step without eating anything, so the score compared
        // with the record is the one set below.
        h.hra.NastavStav({{5, 5}, {5, 6}, {6, 6}, {6, 5}}, CHraHad::VPRAVO, {20, 15});
        h.hra.NastavSkore(p.skore, 0);
        ASSERT_EQ(h.hra.Krok().vysledek, CHraHad::Vysledek::Konec);
        EXPECT_EQ(h.hra.NovyRekord(), p.novy) << p.skore;
        EXPECT_EQ(h.hra.Rekord(), p.potom) << p.skore;
    }
    // "Stop" keeps the record, whatever the score.
    Hra h;
    h.hra.NastavStav(Rada(10, 10, 3), CHraHad::VPRAVO, {20, 15});
    // 500 is far above the record of 0, so only the way the game ends can keep it from being taken
    // over.
    h.hra.NastavSkore(500, 0);
    h.hra.Zastav();
    EXPECT_FALSE(h.hra.Hraje());
    EXPECT_EQ(h.hra.Rekord(), 0);
    h.hra.Vyprazdni();
    EXPECT_TRUE(h.hra.Had().empty());
    EXPECT_EQ(h.hra.Skore(), 0);
    EXPECT_FALSE(h.hra.Deska(10, 10));
}

// A missing file also gives an empty string, so this is called only after a write that was
// checked.
std::string Obsah(const std::string& cesta) {
    std::ifstream in(cesta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SouborRekordu, TheRecordIsFourLittleEndianBytesOrZero) {
    TempDir dir;
    const std::string soubor = dir.File("Snakerec.dat");
    struct Pripad {
        std::string bajty;
        int32_t rekord;
    };
    // The number is signed, so four bytes FF give -1. Bytes after the fourth are ignored, and
    // anything shorter than four counts as 0.
    const Pripad pripady[] = {
        {std::string("\x2C\x01\x00\x00", 4), 300},
        {std::string("\xFF\xFF\xFF\xFF", 4), -1},
        {std::string("\x10\x00\x00\x00\x07", 5), 16},
        {std::string("\x2C\x01\x00", 3), 0},
        {std::string(), 0},
    };
    for (const Pripad& p : pripady) {
        std::ofstream(soubor, std::ios::binary | std::ios::trunc) << p.bajty;
        EXPECT_EQ(CtiRekord(soubor), p.rekord) << p.bajty.size();
    }
    EXPECT_EQ(CtiRekord(dir.File("missing.dat")), 0);
    // The path of a directory gives 0 as well, just like a missing file.
    EXPECT_EQ(CtiRekord(dir.Path().string()), 0);

    // 1234567 is 0x12D687, stored with the lowest byte first as 87 D6 12 00.
    ASSERT_TRUE(ZapisRekord(soubor, 1234567));
    EXPECT_EQ(Obsah(soubor), std::string("\x87\xD6\x12\x00", 4));
    ASSERT_TRUE(ZapisRekord(soubor, 10));
    EXPECT_EQ(Obsah(soubor), std::string("\x0A\x00\x00\x00", 4));
}

TEST(SouborRekordu, AFailedWriteKeepsTheOldRecord) {
    TempDir dir;
    const std::string soubor = dir.File("Snakerec.dat");
    ASSERT_TRUE(ZapisRekord(soubor, 70));
    {
        // A size limit of 0 makes the write fail as a full disk would. The inner block ends it
        // before the record is read again.
        FileSizeLimit plnyDisk(0);
        EXPECT_FALSE(ZapisRekord(soubor, 90));
    }
    EXPECT_EQ(CtiRekord(soubor), 70);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
    // Missing directories are not created; the write reports failure instead.
    EXPECT_FALSE(ZapisRekord(dir.File("no/such/dir/Snakerec.dat"), 5));
}

}  // namespace
