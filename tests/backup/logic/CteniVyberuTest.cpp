/*
 * Checks CtiVyber, the reader of selected-data files, without a dialog or a register.
 * StavitelVyberu turns records into bytes, a test bends the records or the bytes, and Precti
 * writes them to a temporary file, reads that back and returns the result. The result carries an
 * error code or a cancel flag, while the records go into the caller's object. The global
 * allocation operators are replaced for the program, so that Precti can note the largest block
 * requested while the reader runs; two tests use this to show that lengths and counts in a file do
 * not size memory.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "Soubory.h"
#include "StavitelVyberu.h"
#include "TempDir.h"
#include "backup/CteniVyberu.h"

namespace fs = std::filesystem;

// The largest allocation asked of the program while a test watches, so that a length read from a file
// is seen sizing memory before the file was found to hold it.
namespace {
// Set only around the CtiVyber call in Precti, so allocations made while a test builds its data do
// not count.
std::atomic<bool> g_bSledovat{false};
std::atomic<size_t> g_nNejvetsi{0};

void* Alokuj(size_t n) {
    if (g_bSledovat.load(std::memory_order_relaxed)) {
        // Raises the maximum without a lock. A failed exchange loads the current value into nyni,
        // so the loop ends with n stored or once another thread has stored something at least as
        // large.
        size_t nyni = g_nNejvetsi.load(std::memory_order_relaxed);
        while (n > nyni && !g_nNejvetsi.compare_exchange_weak(nyni, n)) {
        }
    }
    // malloc(0) may return null, which would pass for a failure here, while operator new must
    // return a pointer for size 0 too; hence at least one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

// The forms of new and delete below belong together: memory taken with malloc has to go back
// through free, whether the plain, array or sized delete is called.
void* operator new(size_t n) {
    return Alokuj(n);
}
void* operator new[](size_t n) {
    return Alokuj(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}

namespace {

wxString U(const char* s) {
    return wxString::FromUTF8(s);
}

// One group, two rooms, one employee with extended data, three assets (the last discarded).
ObsahVyberu Vzor() {
    ObsahVyberu o;
    o.m_zahlavi.datum = 20240305;
    o.m_mapSkupiny[0] = ZaznamCiselniku(0, U("Kancelář"), U("Stoly a židle"), false);
    o.m_mapMistnosti[1] = ZaznamCiselniku(1, U("Sklad €"), "");
    o.m_mapMistnosti[0] = ZaznamCiselniku(0, U("Kancelář"), U("Öszi ő"));
    CRecZamestnanec z = ZaznamZamestnance(0, "K01", "Jan", U("Novák"));
    // The flags have to agree with the fields. Function and birth date are filled below; a flag
    // without its field, or a field without its flag, is refused with 114.
    z.bRozsirene = z.bIsFunkce = z.bIsNarozeni = true;
    z.strFunkce = U("účetní");
    z.nNarozeni = 19700101;
    o.m_mapZamestnanci[0] = z;
    // The numbers after INVC are group, room, employee and price. INV-3 names room -1 and employee
    // -1, which is accepted because it is discarded.
    o.m_vecMajetek = {ZaznamMajetku("INV-1", 0, 1, 0, 1234.5), ZaznamMajetku("INV-2", 0, 0, 0, 0.25),
                      ZaznamMajetku("INV-3", 0, -1, -1, 99)};
    o.m_vecMajetek[1].strNabyti = U("nákup");
    o.m_vecMajetek[1].strPoznamka = U("poznámka");
    o.m_vecMajetek[2].bVyrazeno = true;
    o.m_vecMajetek[2].nDatumVyrazeni = 20250101;
    return o;
}

class Cteni : public ::testing::Test {
protected:
    fs::path Soubor() const { return m_dir.Path() / "Zaloha.sts"; }

    // Sends the bytes through a real file. The reader fills o, which can be looked at after an
    // error or a cancel as well; pokrok gets the number of assets read so far and stops the
    // reading by returning true.
    VysledekVyberu Precti(const std::string& bajty, ObsahVyberu& o,
                          const std::function<bool(int32_t)>& pokrok = {}) {
        Zapis(Soubor(), bajty);
        CVstupVyberu f;
        EXPECT_TRUE(f.Otevri(W(Soubor())));
        g_nNejvetsi = 0;
        g_bSledovat = true;
        const VysledekVyberu v = CtiVyber(f, o, pokrok);
        g_bSledovat = false;
        return v;
    }
    VysledekVyberu Precti(const std::string& bajty) {
        ObsahVyberu o;
        return Precti(bajty, o);
    }

    TempDir m_dir;
};

TEST_F(Cteni, AWholeFileComesBackRecordByRecord) {
    const ObsahVyberu vzor = Vzor();
    ObsahVyberu o;
    std::vector<int32_t> pokrok;
    const VysledekVyberu v = Precti(StavitelVyberu().Vse(vzor).Bajty(), o, [&](int32_t n) {
        pokrok.push_back(n);
        return false;
    });
    ASSERT_TRUE(v.Ok()) << v.nChyba;
    EXPECT_EQ(o.m_zahlavi.datum, 20240305);
    EXPECT_EQ(o.m_zahlavi.pocetMistnosti, 2);
    EXPECT_EQ(pokrok, (std::vector<int32_t>{1, 2, 3}));
    // Sizes are asserted before indexing, because [] on a missing index would add an empty record.
    ASSERT_EQ(o.m_mapSkupiny.size(), 1u);
    EXPECT_EQ(o.m_mapSkupiny[0].strNazev, U("Kancelář"));
    EXPECT_EQ(o.m_mapSkupiny[0].strPopis, U("Stoly a židle"));
    EXPECT_FALSE(o.m_mapSkupiny[0].bUkazovat);
    ASSERT_EQ(o.m_mapMistnosti.size(), 2u);
    EXPECT_EQ(o.m_mapMistnosti[1].strNazev, U("Sklad €"));
    EXPECT_EQ(o.m_mapMistnosti[0].strPopis, U("Öszi ő"));
    EXPECT_TRUE(o.m_mapMistnosti[1].strPopis.empty());
    const CRecZamestnanec& z = o.m_mapZamestnanci[0];
    EXPECT_EQ(z.strPrijmeni, U("Novák"));
    EXPECT_EQ(z.strFunkce, U("účetní"));
    EXPECT_EQ(z.nNarozeni, 19700101);
    EXPECT_TRUE(z.bRozsirene && z.bIsFunkce && z.bIsNarozeni && z.bUkazovat);
    EXPECT_FALSE(z.bIsDoklad || z.bIsAdresa);
    ASSERT_EQ(o.m_vecMajetek.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const CRecMajetek &a = o.m_vecMajetek[i], &b = vzor.m_vecMajetek[i];
        EXPECT_EQ(a.strInvc, b.strInvc);
        EXPECT_EQ(a.strNazev, b.strNazev);
        EXPECT_EQ(a.strNabyti, b.strNabyti);
        EXPECT_EQ(a.strPoznamka, b.strPoznamka);
        EXPECT_EQ(a.dCena, b.dCena);
        EXPECT_EQ(a.nDatumPorizeni, b.nDatumPorizeni);
        EXPECT_EQ(a.nDatumVyrazeni, b.nDatumVyrazeni);
        EXPECT_EQ(a.bVyrazeno, b.bVyrazeno);
        EXPECT_EQ(a.nMistnost, b.nMistnost);
        EXPECT_EQ(a.nSkupina, 0);
    }
}

// The file of Vzor() with one record or field built differently.
struct Zmena {
    const char* co;
    std::function<void(ObsahVyberu&)> obsah;  // changes what is written
    uint32_t nChyba;
};

// What decides the code: a broken rule within or between fields gives 114, an index used twice in
// one list 52, and a price or date that cannot be a real value 113.
TEST_F(Cteni, EveryBrokenRuleIsRefusedWithItsCode) {
    const Zmena zmeny[] = {
        {"no group", [](ObsahVyberu& o) { o.m_mapSkupiny.clear(); }, 114},
        {"group index -1", [](ObsahVyberu& o) { o.m_mapSkupiny[0].nIndex = -1; }, 114},
        {"group name empty", [](ObsahVyberu& o) { o.m_mapSkupiny[0].strNazev.clear(); }, 114},
        {"group name of 33", [](ObsahVyberu& o) { o.m_mapSkupiny[0].strNazev = wxString('a', 33); }, 114},
        {"room description of 129", [](ObsahVyberu& o) { o.m_mapMistnosti[0].strPopis = wxString('a', 129); },
         114},
        {"two rooms of one index", [](ObsahVyberu& o) { o.m_mapMistnosti[1].nIndex = 0; }, 52},
        {"employee without extended data but a function",
         [](ObsahVyberu& o) {
             // Switches the flags and the birth date off, -1 meaning none, so that the function
             // text is the single thing out of place.
             CRecZamestnanec& z = o.m_mapZamestnanci[0];
             z.bRozsirene = z.bIsFunkce = z.bIsNarozeni = false;
             z.nNarozeni = -1;
             z.strFunkce = "x";
         },
         114},
        {"extended data with nothing in them",
         [](ObsahVyberu& o) {
             CRecZamestnanec& z = o.m_mapZamestnanci[0];
             z.bIsFunkce = z.bIsNarozeni = false;
             z.nNarozeni = -1;
             z.strFunkce.clear();
         },
         114},
        {"IS_DOKLAD without a document", [](ObsahVyberu& o) { o.m_mapZamestnanci[0].bIsDoklad = true; }, 114},
        {"a birth date without IS_NAROZENI",
         [](ObsahVyberu& o) { o.m_mapZamestnanci[0].bIsNarozeni = false; }, 114},
        {"employee code empty", [](ObsahVyberu& o) { o.m_mapZamestnanci[0].strKod.clear(); }, 114},
        {"INVC of 33", [](ObsahVyberu& o) { o.m_vecMajetek[1].strInvc = wxString('9', 33); }, 114},
        {"asset name of 129", [](ObsahVyberu& o) { o.m_vecMajetek[0].strNazev = wxString('n', 129); }, 114},
        {"NABYTI of 65", [](ObsahVyberu& o) { o.m_vecMajetek[0].strNabyti = wxString('n', 65); }, 114},
        {"group index -1 of an asset", [](ObsahVyberu& o) { o.m_vecMajetek[2].nSkupina = -1; }, 114},
        {"an asset's group not in the file", [](ObsahVyberu& o) { o.m_vecMajetek[0].nSkupina = 1; }, 114},
        {"an asset's room not in the file", [](ObsahVyberu& o) { o.m_vecMajetek[0].nMistnost = 2; }, 114},
        {"an asset's employee not in the file", [](ObsahVyberu& o) { o.m_vecMajetek[1].nZamestnanec = -1; },
         114},
        // What no export writes: the file is damaged.
        {"price NaN", [](ObsahVyberu& o) { o.m_vecMajetek[1].dCena = std::nan(""); }, 113},
        {"price +inf", [](ObsahVyberu& o) { o.m_vecMajetek[0].dCena = HUGE_VAL; }, 113},
        {"price -inf", [](ObsahVyberu& o) { o.m_vecMajetek[2].dCena = -HUGE_VAL; }, 113},
        {"acquired 20241399", [](ObsahVyberu& o) { o.m_vecMajetek[0].nDatumPorizeni = 20241399; }, 113},
        {"acquired 2147483647", [](ObsahVyberu& o) { o.m_vecMajetek[1].nDatumPorizeni = 2147483647; }, 113},
        {"acquired 29.2.2023", [](ObsahVyberu& o) { o.m_vecMajetek[1].nDatumPorizeni = 20230229; }, 113},
        {"discarded 0", [](ObsahVyberu& o) { o.m_vecMajetek[2].nDatumVyrazeni = 0; }, 113},
        {"born -2", [](ObsahVyberu& o) { o.m_mapZamestnanci[0].nNarozeni = -2; }, 113},
        // A text ends at U+0000: a required one must not end before its first character.
        {"INVC cut to nothing", [](ObsahVyberu& o) { o.m_vecMajetek[0].strInvc = wxString(L"\0INV", 4); },
         114},
        {"group name cut to nothing",
         [](ObsahVyberu& o) { o.m_mapSkupiny[0].strNazev = wxString(L"\0K", 2); }, 114},
        {"employee surname cut to nothing",
         [](ObsahVyberu& o) { o.m_mapZamestnanci[0].strPrijmeni = wxString(L"\0N", 2); }, 114},
    };
    for (const Zmena& z : zmeny) {
        ObsahVyberu o = Vzor();
        z.obsah(o);
        EXPECT_EQ(Precti(StavitelVyberu().Vse(o).Bajty()).nChyba, z.nChyba) << z.co;
    }
}

TEST_F(Cteni, TextsEndAtTheirFirstNulAndTheLargestPricesAndEdgeDaysAreTaken) {
    ObsahVyberu o = Vzor();
    o.m_vecMajetek[0].strNazev = wxString(L"St\u016fl\0 skryt\u00fd", 11);
    o.m_vecMajetek[1].strPoznamka = wxString(L"\0", 1);
    o.m_mapMistnosti[0].strPopis = wxString(L"A\0B\0C", 5);
    o.m_vecMajetek[0].dCena = 1.7976931348623157e308;
    o.m_vecMajetek[1].dCena = -1.7976931348623157e308;
    o.m_vecMajetek[1].nDatumPorizeni = 20240229;
    o.m_vecMajetek[2].nDatumPorizeni = 99991231;
    // Dates are year * 10000 + month * 100 + day, so 10101 is 1 January of year 1. 20240229 is
    // taken as a leap day, while 20230229 is refused above.
    o.m_vecMajetek[2].nDatumVyrazeni = 10101;
    ObsahVyberu precteno;
    const VysledekVyberu v = Precti(StavitelVyberu().Vse(o).Bajty(), precteno);
    ASSERT_TRUE(v.Ok()) << v.nChyba;
    EXPECT_EQ(precteno.m_vecMajetek[0].strNazev, U("Stůl"));
    EXPECT_TRUE(precteno.m_vecMajetek[1].strPoznamka.empty());
    EXPECT_EQ(precteno.m_mapMistnosti[0].strPopis, "A");
    EXPECT_EQ(precteno.m_vecMajetek[0].dCena, 1.7976931348623157e308);
    EXPECT_EQ(precteno.m_vecMajetek[1].dCena, -1.7976931348623157e308);
    EXPECT_EQ(precteno.m_vecMajetek[2].nDatumVyrazeni, 10101);
}

TEST_F(Cteni, ADiscardedAssetMayNameNoRoomAndNoEmployee) {
    ObsahVyberu o = Vzor();
    // The file has rooms 0 and 1, so 7 is unknown. An asset in use would be refused with 114; for
    // the discarded INV-3 the number is kept as it stands.
    o.m_vecMajetek[2].nMistnost = 7;
    o.m_vecMajetek[2].nZamestnanec = 0;
    ObsahVyberu precteno;
    ASSERT_TRUE(Precti(StavitelVyberu().Vse(o).Bajty(), precteno).Ok());
    EXPECT_EQ(precteno.m_vecMajetek[2].nMistnost, 7);
}

TEST_F(Cteni, BrokenWordsAndShortFilesAreToldApart) {
    const std::string dobry = StavitelVyberu().Vse(Vzor()).Bajty();
    // Returns the good file with the four bytes at nPozice replaced, lowest byte first: 0x01010102
    // becomes 02 01 01 01.
    auto se = [&](size_t nPozice, uint32_t nSlovo) {
        std::string s = dobry;
        for (int i = 0; i < 4; ++i) s[nPozice + i] = static_cast<char>(nSlovo >> (8 * i));
        return s;
    };
    // Header, then the group: MARK at 24, index 28, lengths 32 and 36, 8 + 13 text bytes, UKAZOVAT, MARK.
    const size_t nKonecSkupiny = 24 + 16 + 8 + 13 + 4;
    // The words at 12 and 20 of the header are the numbers of rooms and assets. With se(32, 30)
    // the group's name starts at 40 and would run to 70, but the file ends at 60. A length of 30
    // is below the refused 33, so the outcome is 113 for a short file, not 114.
    const struct {
        const char* co;
        std::string bajty;
        uint32_t nChyba;
    } pripady[] = {
        {"an empty file", "", 113},
        {"half a header", dobry.substr(0, 12), 113},
        {"a wrong MAGIC", se(0, 0x01010102), 114},
        {"no assets announced", se(20, 0), 114},
        {"-1 rooms announced", se(12, 0xFFFFFFFF), 114},
        {"a wrong opening MARK", se(24, 0x02020203), 114},
        {"a wrong closing MARK", se(nKonecSkupiny, 0), 114},
        {"a group name longer than the file", se(32, 30).substr(0, 60), 113},
        {"no closing MAGIC", dobry.substr(0, dobry.size() - 4), 113},
        {"a wrong closing MAGIC", se(dobry.size() - 4, kMarkVyberu), 114},
    };
    for (const auto& p : pripady) EXPECT_EQ(Precti(p.bajty).nChyba, p.nChyba) << p.co;
}

TEST_F(Cteni, AHugeAddressLengthIsRefusedBeforeAnythingIsAllocatedForIt) {
    ObsahVyberu o = Vzor();
    StavitelVyberu s;
    ZahlaviVyberu z;
    z.pocetSkupin = 1;
    z.pocetZamestnancu = 1;
    z.pocetMajetku = 1;
    s.Hlavicka(z).Ciselnik(o.m_mapSkupiny[0]);
    CRecZamestnanec zam = o.m_mapZamestnanci[0];
    zam.strAdresa = "Praha";
    zam.bIsAdresa = true;
    // Announces 0x7FFFFFFF bytes of address, about 2 GiB, though little more than Praha and 100
    // filler bytes follow.
    s.Zamestnanec(zam, 0x7FFFFFFF).Bajty(std::string(100, 'x'));
    EXPECT_EQ(Precti(s.Bajty()).nChyba, 113u);
    // 1 MiB is far above what this small file needs and far below the announced length, so a
    // buffer sized from that length would be seen.
    EXPECT_LT(g_nNejvetsi.load(), size_t{1} << 20) << "largest allocation while reading";
}

TEST_F(Cteni, ACountFromTheFileSizesNothing) {
    ObsahVyberu o = Vzor();
    o.m_vecMajetek.resize(1);
    std::string bajty = StavitelVyberu().Vse(o).Bajty();
    // Drops the closing MAGIC, so the data end where a second asset would begin and the file is
    // short instead of holding a wrong word.
    bajty.resize(bajty.size() - 4);
    // 0x7FFFFFFF assets announced, one there.
    for (int i = 0; i < 4; ++i) bajty[20 + i] = static_cast<char>(0x7FFFFFFFu >> (8 * i));
    EXPECT_EQ(Precti(bajty).nChyba, 113u);
    EXPECT_LT(g_nNejvetsi.load(), size_t{1} << 20);
}

TEST_F(Cteni, AFileCutAfterTheTenthOfTwentyAssetsIsShort) {
    ObsahVyberu o = Vzor();
    o.m_vecMajetek.clear();
    for (int i = 0; i < 20; ++i) o.m_vecMajetek.push_back(ZaznamMajetku(wxString::Format("C-%02d", i)));
    StavitelVyberu s;
    s.Vse(o);
    // Used for measuring: C-00 to C-19 are equally long, so one record gives the size of the
    // others. The cut takes ten of them and the 4 bytes of the closing MAGIC.
    StavitelVyberu jeden;
    jeden.Majetek(o.m_vecMajetek[0]);
    // Everything up to the tenth asset, as a cancelled export leaves it.
    const size_t nKonec = s.Velikost() - 4 - 10 * jeden.Velikost();
    ObsahVyberu precteno;
    int32_t nPosledni = 0;
    EXPECT_EQ(Precti(s.Bajty().substr(0, nKonec), precteno,
                     [&](int32_t n) {
                         nPosledni = n;
                         return false;
                     })
                  .nChyba,
              113u);
    EXPECT_EQ(nPosledni, 10);
}

TEST_F(Cteni, TheCallbackStopsTheReadingAsACancel) {
    ObsahVyberu o;
    const VysledekVyberu v =
        Precti(StavitelVyberu().Vse(Vzor()).Bajty(), o, [](int32_t n) { return n == 2; });
    // A cancel is not an error: the flag is set and the code stays 0, so a caller has to look at
    // both. The second asset was stored before the callback stopped the reading.
    EXPECT_TRUE(v.bPreruseno);
    EXPECT_EQ(v.nChyba, 0u);
    EXPECT_EQ(o.m_vecMajetek.size(), 2u);
}

TEST(CteniSouboru, AMissingFileOrADirectoryDoesNotOpen) {
    TempDir dir;
    CVstupVyberu f;
    EXPECT_FALSE(f.Otevri(W(dir.Path() / "nic.sts")));
    EXPECT_FALSE(f.Otevri(W(dir.Path())));
}

TEST(ProcentaVyberu, RoundHalfUpAndGoPastTheRange) {
    // 1 of 3 is 33.3 and goes down, 2 of 3 is 66.7 and goes up, and 1 of 200 is exactly 0.5 and
    // becomes 1. 3 of 2 gives 150, as the result is not held at 100.
    EXPECT_EQ(ProcentaVyberu(0, 3), 0);
    EXPECT_EQ(ProcentaVyberu(1, 3), 33);
    EXPECT_EQ(ProcentaVyberu(2, 3), 67);
    EXPECT_EQ(ProcentaVyberu(1, 200), 1);
    EXPECT_EQ(ProcentaVyberu(3, 2), 150);
}

}  // namespace
