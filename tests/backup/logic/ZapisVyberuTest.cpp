/*
 * Compares exported files byte for byte with images put together by hand, and checks that an
 * interrupted or failed export leaves the target as it was. Vzor builds the data and VzorBajty the
 * file it has to become, so a change to one needs the matching change in the other. The writer
 * fills a second file beside the target until it finishes, which is why the tests list the
 * directory as well as read the target.
 */
#include <gtest/gtest.h>

#include <optional>

#include "FileSizeLimit.h"
#include "RozlozenyVyber.h"
#include "Soubory.h"
#include "TempDir.h"
#include "backup/SberVyberu.h"
#include "backup/ZapisVyberu.h"

namespace fs = std::filesystem;

namespace {

wxString U(const char* s) {
    return wxString::FromUTF8(s);
}

// One record of each kind with every field set apart from its neighbours.
DataVyberu Vzor() {
    DataVyberu d;
    d.Vyprazdni(20240305);
    // The map keys 7, 3 and 9 do not reach the file. A record is written with its nIndex, and the
    // assets below refer to that index, so their 0 means the group under key 7.
    d.m_mapSkupiny[7] = CRecCiselnik{0, false, U("Nábytek"), U("Stoly a židle")};
    d.m_mapMistnosti[3] = CRecCiselnik{0, true, U("Kancelář 12"), wxString()};
    CRecZamestnanec z;
    z.nIndex = 0;
    z.nNarozeni = 19800214;
    z.bRozsirene = true;
    z.bIsDoklad = true;
    z.bIsNarozeni = true;
    z.bUkazovat = true;
    z.strKod = "JN";
    z.strJmeno = "Jan";
    z.strPrijmeni = U("Novák");
    z.strDoklad = "OP123";
    z.strAdresa = U("Dlouhá 5, Brno");
    d.m_mapZamestnanci[9] = z;
    CRecMajetek m;
    m.nSkupina = 0;
    m.nMistnost = 0;
    m.nZamestnanec = 0;
    m.nDatumPorizeni = 20230101;
    m.nDatumVyrazeni = -1;
    m.dCena = 1234.5;
    m.strInvc = "INV-1";
    m.strNazev = U("Stůl");
    m.strNabyti = U("nákup");
    d.m_vecMajetek.push_back(m);
    m.nMistnost = -1;
    m.nZamestnanec = -1;
    m.nDatumVyrazeni = 20240101;
    m.bVyrazeno = true;
    m.dCena = -0.25;
    m.strInvc = "INV-2";
    m.strNazev = U("Židle");
    m.strNabyti.clear();
    m.strPoznamka = "rozbitá";
    d.m_vecMajetek.push_back(m);
    d.m_zahlavi.pocetSkupin = 1;
    d.m_zahlavi.pocetMistnosti = 1;
    d.m_zahlavi.pocetZamestnancu = 1;
    d.m_zahlavi.pocetMajetku = 2;
    return d;
}

// The same file written out by hand.
std::string VzorBajty() {
    // A hex escape in a C++ literal takes in as many hex digits as follow it, so "N\xE1" must end
    // before the b of "bytek"; "Nov\xE1k" can stay whole because k is no hex digit.
    StavitelVyberu b;
    b.Slovo(0x01010101).Slovo(20240305).Slovo(1).Slovo(1).Slovo(1).Slovo(2);
    // The group, hidden.
    b.Slovo(0x02020202)
        .Slovo(0)
        .Slovo(7)
        .Slovo(13)
        .Bajty(
            "N\xE1"
            "bytek")
        .Bajty(
            "Stoly a \x9E"
            "idle");
    b.Slovo(0).Slovo(0x02020202);
    // The room, its POPIS empty: length 0 and no bytes.
    b.Slovo(0x02020202).Slovo(0).Slovo(11).Slovo(0).Bajty("Kancel\xE1\xF8 12").Slovo(1).Slovo(0x02020202);
    b.Slovo(0x02020202).Slovo(0).Slovo(2).Slovo(3).Slovo(5).Slovo(5).Slovo(14).Slovo(0).Slovo(19800214);
    b.Bajty("JN").Bajty("Jan").Bajty("Nov\xE1k").Bajty("OP123").Bajty("Dlouh\xE1 5, Brno");
    b.Slovo(1).Slovo(1).Slovo(1).Slovo(0).Slovo(0).Slovo(1).Slovo(0x02020202);
    b.Slovo(0x02020202).Slovo(0).Slovo(0).Slovo(0).Slovo(20230101).Slovo(0xFFFFFFFF).Double(1234.5);
    b.Slovo(5)
        .Slovo(4)
        .Slovo(5)
        .Slovo(0)
        .Bajty("INV-1")
        .Bajty("St\xF9l")
        .Bajty("n\xE1kup")
        .Slovo(0)
        .Slovo(0x02020202);
    // This record settles an order that the zeros of the first asset cannot show: the -1 of room
    // and employee, written as 0xFFFFFFFF, come before the group's 0.
    b.Slovo(0x02020202)
        .Slovo(0xFFFFFFFF)
        .Slovo(0xFFFFFFFF)
        .Slovo(0)
        .Slovo(20230101)
        .Slovo(20240101)
        .Double(-0.25);
    b.Slovo(5)
        .Slovo(5)
        .Slovo(0)
        .Slovo(7)
        .Bajty("INV-2")
        .Bajty(
            "\x8E"
            "idle")
        .Bajty("rozbit\xE1");
    b.Slovo(1).Slovo(0x02020202);
    b.Slovo(0x01010101);
    return b.Bajty();
}

// Gives each test a TempDir and one target path in it. Inside the tests the plain name ZapisVyberu
// means this class, so the function under test has to be called as ::ZapisVyberu.
class ZapisVyberu : public ::testing::Test {
protected:
    fs::path Cil() const { return m_dir.Path() / "Zaloha.sts"; }
    TempDir m_dir;
};

TEST_F(ZapisVyberu, EveryRecordLiesAsLaidOutLittleEndianWithCodePage1250Texts) {
    int nPoMajetku = 0;
    // The callback runs once after each asset and its result asks for a stop. The comma expression
    // counts the call and then gives false, so the export runs to its end.
    ASSERT_EQ(::ZapisVyberu(Vzor(), W(Cil()), [&] { return ++nPoMajetku, false; }), KonecZapisu::Zapsano);
    EXPECT_EQ(nPoMajetku, 2);
    EXPECT_TRUE(Obsah(Cil()) == VzorBajty());
    EXPECT_EQ(Jmena(m_dir.Path()), std::vector<std::string>{"Zaloha.sts"});
}

TEST_F(ZapisVyberu, ATextIsItsCodePageBytesAndALengthCountsThemWithAMissingCharacterAsAQuestionMark) {
    const struct {
        const char* text;
        std::string bajty;
    } pripady[] = {
        {"€", "\x80"},           {"ő", "\xF5"}, {"Čínský 中 znak", "\xC8\xEDnsk\xFD ? znak"},
        {"ž€ő", "\x9E\x80\xF5"}, {"", ""},
    };
    // The length word counts code page bytes, not UTF-8 bytes: the text with 中 has 18 bytes in
    // UTF-8 but 13 here, as each accented letter and the question mark take one.
    for (const auto& p : pripady) {
        CRecCiselnik r{4, true, U(p.text), U(p.text)};
        std::string out;
        PridejCiselnik(out, r);
        const std::string ocekavane = StavitelVyberu()
                                          .Slovo(0x02020202)
                                          .Slovo(4)
                                          .Slovo(uint32_t(p.bajty.size()))
                                          .Slovo(uint32_t(p.bajty.size()))
                                          .Bajty(p.bajty)
                                          .Bajty(p.bajty)
                                          .Slovo(1)
                                          .Slovo(0x02020202)
                                          .Bajty();
        EXPECT_TRUE(out == ocekavane) << p.text;
    }
}

TEST_F(ZapisVyberu, AFileLongerThanTheBufferIsWholeAndInOrder) {
    DataVyberu d = Vzor();
    std::string ocekavane = VzorBajty();
    // The last 4 bytes are the closing 0x01010101, which has to come off before records are added
    // and goes back on at the end. The first 24 bytes are the six header words, replaced because
    // the asset count grows from 2 to 3002.
    ocekavane.resize(ocekavane.size() - 4);
    for (int i = 0; i < 3000; ++i) {
        CRecMajetek m;
        m.strInvc = wxString::Format("INV-%05d", i);
        m.strNazev = U("Psací stůl");
        m.dCena = i * 1.5;
        d.m_vecMajetek.push_back(m);
        // The expected records come from PridejMajetek itself, so this test proves order and
        // completeness across buffer flushes, not the layout of a record.
        PridejMajetek(ocekavane, m);
    }
    StavitelVyberu hlavicka;
    hlavicka.Slovo(0x01010101).Slovo(20240305).Slovo(1).Slovo(1).Slovo(1).Slovo(3002);
    d.m_zahlavi.pocetMajetku = 3002;
    ocekavane.replace(0, 24, hlavicka.Bajty());
    ocekavane += StavitelVyberu().Slovo(0x01010101).Bajty();
    ASSERT_GT(ocekavane.size(), 3 * kBufferVyberu);
    ASSERT_EQ(::ZapisVyberu(d, W(Cil()), {}), KonecZapisu::Zapsano);
    EXPECT_EQ(Obsah(Cil()).size(), ocekavane.size());
    EXPECT_TRUE(Obsah(Cil()) == ocekavane);
}

// Twenty assets of 1,000-byte notes, so that the file is far past the buffer before the tenth.
DataVyberu Dvacet() {
    DataVyberu d = Vzor();
    d.m_vecMajetek.clear();
    for (int i = 0; i < 20; ++i) {
        CRecMajetek m;
        m.strInvc = wxString::Format("INV-%02d", i);
        m.strNazev = "x";
        m.strPoznamka = wxString('p', 1000);
        d.m_vecMajetek.push_back(m);
    }
    d.m_zahlavi.pocetMajetku = 20;
    return d;
}

TEST_F(ZapisVyberu, ACancelOrAFailureLeavesTheEarlierFileAsItWasAndNoTemporaryFile) {
    const std::string dobra = Vzorek(30000, 3);
    struct Pripad {
        const char* co;
        std::optional<rlim_t> limit;  // the disk is full past this size
        int nStop;                    // stop after this asset, 0 never
        KonecZapisu konec;
        int nZapsano;  // assets the export went through
    } pripady[] = {
        {"Storno after 10 of 20", std::nullopt, 10, KonecZapisu::Preruseno, 10},
        // 196 bytes before the assets, 1,067 each: the first 16,000-byte block goes out in the 15th.
        {"the disk full at the first block", 8000, 0, KonecZapisu::Chyba, 15},
        {"the disk full at the last block", 20000, 0, KonecZapisu::Chyba, 20},
    };
    for (const Pripad& p : pripady) {
        Zapis(Cil(), dobra);
        int n = 0;
        KonecZapisu konec;
        {
            // The limit lives only in this block. If it lasted longer, the next round could not
            // write the 30,000 bytes of dobra under a limit of 8,000.
            std::optional<FileSizeLimit> limit;
            if (p.limit) limit.emplace(*p.limit);
            // n is at least 1 when compared, so nStop 0 never matches. At a limit of 20,000 the
            // first block still fits and the shortfall shows only in the final write, after the
            // callback has seen all 20 assets.
            konec = ::ZapisVyberu(Dvacet(), W(Cil()), [&] { return ++n == p.nStop; });
        }
        EXPECT_EQ(konec, p.konec) << p.co;
        EXPECT_EQ(n, p.nZapsano) << p.co;
        EXPECT_TRUE(Obsah(Cil()) == dobra) << p.co;
        EXPECT_EQ(Jmena(m_dir.Path()), std::vector<std::string>{"Zaloha.sts"}) << p.co;
    }
}

TEST_F(ZapisVyberu, ATargetThatCannotBeWrittenFailsAndLeavesNothingBehind) {
    const struct {
        const char* co;
        fs::path cil;
    } pripady[] = {
        {"a directory that is not there", m_dir.Path() / "chybi" / "Zaloha.sts"},
        {"a directory in the target's place", m_dir.Path() / "adresar"},
    };
    fs::create_directory(m_dir.Path() / "adresar");
    for (const auto& p : pripady) {
        EXPECT_EQ(::ZapisVyberu(Vzor(), W(p.cil), {}), KonecZapisu::Chyba) << p.co;
        EXPECT_EQ(Jmena(m_dir.Path()), std::vector<std::string>{"adresar"}) << p.co;
        EXPECT_TRUE(fs::is_empty(m_dir.Path() / "adresar")) << p.co;
    }
}

TEST_F(ZapisVyberu, AWriterGoneBeforeItsEndLeavesTheEarlierFile) {
    Zapis(Cil(), "earlier");
    {
        // Drives the writer class directly and leaves the block without a finishing call, so its
        // destructor has to drop the unfinished file. While it is open the directory holds two
        // names, the earlier target and the file being filled.
        CZapisVyberu zapis;
        ASSERT_TRUE(zapis.Otevri(W(Cil())));
        const DataVyberu d = Dvacet();
        ASSERT_TRUE(zapis.Zapis(d.m_zahlavi));
        for (const CRecMajetek& m : d.m_vecMajetek) ASSERT_TRUE(zapis.Zapis(m));
        EXPECT_EQ(Jmena(m_dir.Path()).size(), 2u);
    }
    EXPECT_EQ(Obsah(Cil()), "earlier");
    EXPECT_EQ(Jmena(m_dir.Path()), std::vector<std::string>{"Zaloha.sts"});
}

}  // namespace
