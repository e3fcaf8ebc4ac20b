/*
 * Checks the backup format as plain calculation: how the register and the labels are cut into
 * diskettes, what each medium's file is called, how progress is rounded, and how a medium's header
 * is encoded and judged. The cases are mostly tables of input and expected result. The header
 * tests begin with the valid header from Platne() and change a field or two, so that a refusal can
 * be traced to one cause. The diskette directory is the one setting changed for the whole program,
 * and its test puts it back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "backup/CteniZalohy.h"
#include "backup/ZahlaviZalohy.h"

namespace {

// One expected split. The sizes are in bytes, and a UsekMedia reads as register offset, register
// length, label offset, label length.
struct PripadPlanu {
    uint64_t main, labels;
    std::vector<UsekMedia> plan;
};

TEST(PlanMedia, FillsDiskettesWithTheRegisterThenTheLabels) {
    // A medium takes 1400000 bytes. With 1000000 and 500000 the first has 400000 left for labels
    // and the second gets the other 100000. A register of exactly 1400000 pushes all labels to the
    // next medium, whose register offset is then 0, not 1400000.
    const PripadPlanu pripady[] = {
        {1400001, 10, {{0, 1400000, 0, 0}, {1400000, 1, 0, 10}}},
        {1000000, 500000, {{0, 1000000, 0, 400000}, {0, 0, 400000, 100000}}},
        {1400000, 7, {{0, 1400000, 0, 0}, {0, 0, 0, 7}}},
        {10, 20, {{0, 10, 0, 20}}},
        {0, 1400001, {{0, 0, 0, 1400000}, {0, 0, 1400000, 1}}},
        {2800000, 0, {{0, 1400000, 0, 0}, {1400000, 1400000, 0, 0}}},
        {0, 0, {}},
    };
    for (const PripadPlanu& p : pripady) {
        std::vector<UsekMedia> plan;
        // Starts at 1 so that the empty case proves the total is written even when it is 0.
        uint32_t celkem = 1;
        ASSERT_TRUE(PlanMedia(p.main, p.labels, plan, celkem)) << p.main << "/" << p.labels;
        EXPECT_EQ(plan, p.plan) << p.main << "/" << p.labels;
        EXPECT_EQ(celkem, p.main + p.labels);
    }
}

TEST(PlanMedia, RefusesSizesPastTheHeadersWords) {
    // Each size and also their sum must fit in 32 bits. Twice max / 2 + 1 is exactly 2^32, so that
    // pair is refused although either half would fit alone.
    const uint64_t max = 0xFFFFFFFFu;
    const std::pair<uint64_t, uint64_t> pripady[] = {
        {max + 1, 0}, {0, max + 1}, {max, 1}, {max / 2 + 1, max / 2 + 1}};
    for (auto [main, labels] : pripady) {
        std::vector<UsekMedia> plan;
        uint32_t celkem = 0;
        EXPECT_FALSE(PlanMedia(main, labels, plan, celkem)) << main << "/" << labels;
        EXPECT_TRUE(plan.empty());
        EXPECT_FALSE(DelkyZalohyVeSlovech(main, labels));
    }
    EXPECT_TRUE(DelkyZalohyVeSlovech(max - 1, 1));
}

TEST(JmenaMedii, TheExtensionOfTheFileNameBecomesStm) {
    // Only a dot in the last path component counts, so the one in v1.2 is left alone. A name
    // without a dot is kept whole and gets stm with no dot before it.
    const std::pair<const char*, const char*> cile[] = {
        {"/data/zaloha.bak", "/data/zaloha.stm"}, {"/data/zaloha", "/data/zalohastm"},
        {"/d/v1.2/zaloha", "/d/v1.2/zalohastm"},  {"/d/v1.2/zaloha.x.y", "/d/v1.2/zaloha.x.stm"},
        {"/data/zaloha.", "/data/zaloha.stm"},
    };
    for (auto [cil, jmeno] : cile) EXPECT_EQ(JmenoMedia(ZakladJmena(cil), 0), jmeno) << cil;

    // Medium 0 is the stm file and medium k after it carries k - 1 in at least two digits, so 11
    // gives e10 and 101 gives e100.
    const std::pair<uint32_t, const char*> media[] = {{0, "/a/Zaloha.stm"},
                                                      {1, "/a/Zaloha.e00"},
                                                      {2, "/a/Zaloha.e01"},
                                                      {11, "/a/Zaloha.e10"},
                                                      {101, "/a/Zaloha.e100"}};
    for (auto [k, jmeno] : media) EXPECT_EQ(JmenoMedia("/a/Zaloha.", k), jmeno) << k;
}

TEST(JmenaMedii, ADisketteSetLivesInTheDisketteDirectory) {
    // The directory outlives the test, so the old value is kept here and restored for whatever
    // runs later in the same process.
    const wxString puvodni = DisketovaMechanika();
    NastavDisketovouMechaniku("/tmp/mechanika");
    EXPECT_EQ(ZakladDiskety(), "/tmp/mechanika/Zaloha.");
    NastavDisketovouMechaniku(puvodni);
}

TEST(Pokrok, RoundsToWholePerCentsWithinTheBar) {
    // 99.9 % rounds up to 100, 0.5 % to 1 and 0.4 % down to 0. More done than the total stays at
    // 100, and a total of 0 gives 0 rather than a division by zero. In the last case the count
    // times 100 no longer fits in 32 bits.
    struct {
        uint32_t celkem, hotovo;
        int procent;
    } pripady[] = {{1000, 999, 100},  {1000, 4, 0}, {1000, 5, 1}, {1000, 1000, 100},
                   {1000, 4000, 100}, {0, 0, 0},    {0, 10, 0},   {0xFFFFFFFFu, 0xFFFFFFFFu, 100}};
    for (auto p : pripady)
        EXPECT_EQ(ProcentaPokroku(p.celkem, p.hotovo), p.procent) << p.hotovo << "/" << p.celkem;
    EXPECT_EQ(TextPokroku(100), "100 % hotovo");
    EXPECT_EQ(TextPokroku(0), "0 % hotovo");
}

// The chunks of 1000 and 500 fill the total of 1500 exactly, so a single byte more in either is
// already refused.
ZahlaviZalohy Platne() {
    ZahlaviZalohy z;
    z.offMain = 0;
    z.lenMain = 1000;
    z.offLabels = 0;
    z.lenLabels = 500;
    z.celkem = 1500;
    z.pocetMedii = 1;
    z.poradi = 0;
    z.datum = 20240305;
    z.magic = kMagicZalohy;
    z.id = 4711;
    return z;
}

TEST(Zahlavi, IsTenLittleEndianWordsInTheirOrder) {
    ZahlaviZalohy z = Platne();
    z.offMain = 0x04030201;
    const BajtyZahlavi b = ZakodujZahlavi(z);
    const unsigned char zacatek[] = {0x01, 0x02, 0x03, 0x04, 0xE8, 0x03, 0, 0};
    EXPECT_TRUE(std::equal(std::begin(zacatek), std::end(zacatek), b.begin()));
    const unsigned char magic[] = {0x11, 0xFF, 0x00, 0xFF};
    EXPECT_TRUE(std::equal(std::begin(magic), std::end(magic), b.begin() + 32));
    // 4711 is 0x1267, so the low byte 0x67 comes first and 0x12 after it. The id is the tenth word
    // and starts at byte 36.
    EXPECT_EQ(b[36], 4711 & 0xFF);
    EXPECT_EQ(b[37], 4711 >> 8);
    EXPECT_EQ(DekodujZahlavi(b.data()), z);
}

TEST(Zahlavi, IsTakenOnlyWhenItsChunksLieWithinItsTotal) {
    struct Pripad {
        const char* co;
        void (*zmena)(ZahlaviZalohy&);
        bool platne;
    };
    const Pripad pripady[] = {
        {"as written", [](ZahlaviZalohy&) {}, true},
        {"no media", [](ZahlaviZalohy& z) { z.pocetMedii = 0; }, false},
        {"total 0", [](ZahlaviZalohy& z) { z.celkem = 0; }, false},
        {"register chunk past the total", [](ZahlaviZalohy& z) { z.lenMain = 1501, z.lenLabels = 0; }, false},
        {"both chunks past the total", [](ZahlaviZalohy& z) { z.lenLabels = 501; }, false},
        {"offset past 2^32",
         [](ZahlaviZalohy& z) {
             // The end of this chunk is 0x100000010. Added in 32 bits it would wrap to 0x10 and
             // seem to lie within the total, so the check has to add in a wider type.
             z.offMain = 0xFFFFFFF0u;
             z.lenMain = 0x20;
             z.lenLabels = 0;
             z.celkem = 0xFFFFFFFFu;
         },
         false},
        {"label offset past the total", [](ZahlaviZalohy& z) { z.offLabels = 1001; }, false},
        {"wrong magic", [](ZahlaviZalohy& z) { z.magic = 0x11FF00FF; }, false},
        {"another number", [](ZahlaviZalohy& z) { z.poradi = 1; }, false},
    };
    for (const Pripad& p : pripady) {
        ZahlaviZalohy z = Platne();
        p.zmena(z);
        // The first medium has no earlier header to be compared with, hence the nullptr.
        EXPECT_EQ(ZahlaviPlatne(z, 0, nullptr), p.platne) << p.co;
    }
}

TEST(Zahlavi, ALaterMediumMustBelongToTheFirstOnesBackup) {
    ZahlaviZalohy prvni = Platne();
    prvni.pocetMedii = 3;
    // Media are numbered from 0, so with a count of 3 the last valid number is 2. The last case
    // asks for 3 and gets 3, which leaves the count as the only ground for refusal.
    struct {
        const char* co;
        void (*zmena)(ZahlaviZalohy&);
        uint32_t ocekavane;
        bool platne;
    } pripady[] = {
        {"the next one", [](ZahlaviZalohy& z) { z.poradi = 1; }, 1, true},
        {"the second when the third is asked for", [](ZahlaviZalohy& z) { z.poradi = 1; }, 2, false},
        {"another backup's id", [](ZahlaviZalohy& z) { z.poradi = 1, z.id = 1; }, 1, false},
        {"another day", [](ZahlaviZalohy& z) { z.poradi = 1, z.datum = 20240306; }, 1, false},
        {"another count", [](ZahlaviZalohy& z) { z.poradi = 1, z.pocetMedii = 4; }, 1, false},
        {"another total", [](ZahlaviZalohy& z) { z.poradi = 1, z.celkem = 1600; }, 1, false},
        {"number past the count", [](ZahlaviZalohy& z) { z.poradi = 3; }, 3, false},
    };
    for (auto p : pripady) {
        ZahlaviZalohy z = prvni;
        p.zmena(z);
        EXPECT_EQ(ZahlaviPlatne(z, p.ocekavane, &prvni), p.platne) << p.co;
    }
}

TEST(Zahlavi, TheConfirmationShowsTheDayTheSizeInKilobytesAndTheMedia) {
    ZahlaviZalohy z = Platne();
    z.celkem = 1500000;
    z.pocetMedii = 2;
    // 1500000 / 1024 is 1464.8, and the text shows it cut down to 1464, not rounded.
    EXPECT_EQ(TextPotvrzeniImportu(z),
              wxString::FromUTF8(
                  "Záloha, kterou se snažíte importovat, má tyto vlastnosti:\n\nDatum vytvoření:   "
                  "5. 3.2024\nCelková velikost:  1464 KB\nPočet médií:  2\n\nChcete skutečně provést "
                  "kompletní import těchto dat?"));
    EXPECT_EQ(TextVymenyDisku(1), wxString::FromUTF8("Vložte, prosím, disk s číslem : 2 "));
}

}  // namespace
