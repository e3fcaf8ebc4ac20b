/*
 * Exercises the full backup: a single file, a set of diskettes, and the restore that joins the set
 * again. Odpovedi stands in for the user and the progress display, so a test can choose the
 * answers, mend the cause while a question is open, and check afterwards what was asked. Zaloha
 * supplies source files of known contents and a matching header; Sada replaces them with larger
 * ones and writes a two-diskette set from the plan. The failures are real ones, made with missing
 * directories, altered bytes and a limit on file size.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <optional>

#include "FileSizeLimit.h"
#include "Soubory.h"
#include "TempDir.h"
#include "backup/CteniZalohy.h"
#include "backup/SouborZalohy.h"
#include "backup/ZahlaviZalohy.h"
#include "backup/ZapisZalohy.h"
#include "platform/controls/QVMessageBox.h"

namespace fs = std::filesystem;

namespace {

// The questions a run asked, answered from a list (yes / OK once it is empty), and the progress seen.
struct Odpovedi {
    std::vector<int> odpovedi;
    std::vector<wxString> otazky;
    std::vector<std::pair<uint32_t, uint32_t>> pokrok;
    // Runs inside the question, before the answer is returned, so what it mends is already in
    // place when the code tries again.
    std::function<void()> priOtazce;
    std::atomic<bool> prerusit{false};

    // The result points into this object and its lambdas capture it, so the object must outlive
    // the run and stay where it is. Several calls all record into the same lists.
    SpojeniVlakna Spojeni() {
        SpojeniVlakna s;
        s.pPrerusit = &prerusit;
        s.pokrok = [this](uint32_t c, uint32_t h) { pokrok.emplace_back(c, h); };
        s.dotaz = [this](const wxString& text, int, unsigned) {
            otazky.push_back(text);
            if (priOtazce) priOtazce();
            // Yes means another try, so a test that leaves the cause unmended must end its list
            // with QVMB_IDNO, or the question would keep coming back.
            if (odpovedi.empty()) return QVMB_IDYES;
            const int a = odpovedi.front();
            odpovedi.erase(odpovedi.begin());
            return a;
        };
        return s;
    }
};

class Zaloha : public ::testing::Test {
protected:
    // Different seeds make exchanged files visible. Neither size is a multiple of the 64000-byte
    // block, so both files end in a partial one.
    Zaloha() {
        Zapis(Main(), Vzorek(150000, 1));
        Zapis(Labels(), Vzorek(70001, 2));
    }
    fs::path Main() const { return m_dir.Path() / "stavarn.mdb"; }
    fs::path Labels() const { return m_dir.Path() / "Labels.mdb"; }
    // The Export directory is not made by the fixture; a test that expects the write to succeed
    // creates it first.
    fs::path Cil() const { return m_dir.Path() / "Export" / "Zaloha.stm"; }

    // The lengths repeat the sizes the constructor writes and must change together with them. The
    // total is 150000 + 70001 = 220001.
    ZahlaviZalohy Jediny() const {
        ZahlaviZalohy z;
        z.lenMain = 150000;
        z.lenLabels = 70001;
        z.celkem = z.lenMain + z.lenLabels;
        z.pocetMedii = 1;
        z.datum = 20240305;
        z.magic = kMagicZalohy;
        z.id = 77;
        return z;
    }

    // Opens the sources afresh on each call, so every run reads them from the beginning.
    bool ZapisJediny(Odpovedi& o, bool& bPreruseno) {
        CSouborZalohy main, labels;
        EXPECT_TRUE(main.OtevriProCteni(W(Main())) && labels.OtevriProCteni(W(Labels())));
        return WriteZaloha(W(Cil()), main, labels, Jediny(), kKonecZalohy, o.Spojeni(), bPreruseno);
    }

    TempDir m_dir;
};

TEST_F(Zaloha, ASingleFileIsTheHeaderBothFilesAndTheTrailer) {
    fs::create_directory(m_dir.Path() / "Export");
    Odpovedi o;
    // Starts at the opposite of the expected value, so the check proves that the writer sets it.
    bool bPreruseno = true;
    ASSERT_TRUE(ZapisJediny(o, bPreruseno));
    EXPECT_FALSE(bPreruseno);
    const BajtyZahlavi hlava = ZakodujZahlavi(Jediny());
    // The length 4 is needed because the trailer begins with a zero byte, at which a plain C
    // string would end.
    const std::string ocekavany = std::string(hlava.begin(), hlava.end()) + Obsah(Main()) + Obsah(Labels()) +
                                  std::string("\x00\xFF\x11\xFF", 4);
    // The 44 bytes are the 40 of the header and the 4 of the trailer.
    EXPECT_EQ(Obsah(Cil()).size(), 44u + 150000 + 70001);
    EXPECT_TRUE(Obsah(Cil()) == ocekavany);
    // The listing also shows that no temporary file stays beside the backup.
    EXPECT_EQ(Jmena(Cil().parent_path()), std::vector<std::string>{"Zaloha.stm"});
    // Every block is reported, the last at the total.
    ASSERT_EQ(o.pokrok.size(), 3u + 2u);
    // Each pair is the total and the bytes done. The main file reports 64000, 128000 and 150000;
    // the labels start a new block and report 214000 and 220001.
    EXPECT_EQ(o.pokrok.front(), std::make_pair(220001u, 64000u));
    EXPECT_EQ(o.pokrok[2], std::make_pair(220001u, 150000u));
    EXPECT_EQ(o.pokrok.back(), std::make_pair(220001u, 220001u));
    EXPECT_TRUE(o.otazky.empty());
}

TEST_F(Zaloha, TheSecondDisketteOfARegisterOneBytePastTheFirstIs55Bytes) {
    Zapis(Main(), Vzorek(1400001, 5));
    Zapis(Labels(), "0123456789");
    std::vector<UsekMedia> plan;
    uint32_t celkem = 0;
    // The first diskette takes 1400000 bytes of the main file. Its last byte and the 10 bytes of
    // labels are left for the second, which makes 40 + 1 + 10 + 4 = 55.
    ASSERT_TRUE(PlanMedia(1400001, 10, plan, celkem));
    ASSERT_EQ(plan.size(), 2u);
    CSouborZalohy main, labels;
    ASSERT_TRUE(main.OtevriProCteni(W(Main())) && labels.OtevriProCteni(W(Labels())));
    // The position after the count of 2 runs from zero, so the second diskette has 1.
    ZahlaviZalohy z{plan[1].offMain,
                    plan[1].lenMain,
                    plan[1].offLabels,
                    plan[1].lenLabels,
                    celkem,
                    2,
                    1,
                    20240305,
                    kMagicZalohy,
                    5};
    Odpovedi o;
    bool bPreruseno = false;
    const fs::path medium = m_dir.Path() / "Zaloha.e00";
    // The capacity passed here is what the first diskette has already done. Progress therefore
    // continues from it, to 1400001 after the main file's byte and 1400011 after the labels.
    ASSERT_TRUE(WriteMedium(W(medium), main, labels, z, kKonecZalohy, o.Spojeni(), kKapacitaDiskety, celkem,
                            bPreruseno));
    const BajtyZahlavi hlava = ZakodujZahlavi(z);
    EXPECT_TRUE(Obsah(medium) == std::string(hlava.begin(), hlava.end()) + Obsah(Main()).substr(1400000) +
                                     "0123456789" + std::string("\x00\xFF\x11\xFF", 4));
    EXPECT_EQ(Obsah(medium).size(), 55u);
    EXPECT_EQ(o.pokrok, (std::vector<std::pair<uint32_t, uint32_t>>{{1400011, 1400001}, {1400011, 1400011}}));
}

TEST_F(Zaloha, AnEarlierBackupSurvivesACancelAndAFullDisk) {
    fs::create_directory(m_dir.Path() / "Export");
    const std::string dobra = Vzorek(1000, 9);
    struct Pripad {
        const char* co;
        // The limit is handed over empty and set only by the case that needs it, after the earlier
        // backup has been written.
        std::function<void(Odpovedi&, std::optional<FileSizeLimit>&)> priprav;
        wxString otazka;
    };
    const Pripad pripady[] = {
        {"Storno after the first block", [](Odpovedi& o, auto&) { o.prerusit = true; }, wxString()},
        {"a full disk answered no",
         [](Odpovedi& o, std::optional<FileSizeLimit>& limit) {
             // The header and first block, 64040 bytes, fit under this limit and the second block
             // does not, so the disk fills up with part of the file written.
             limit.emplace(100000);
             o.odpovedi = {QVMB_IDNO};
         },
         TextMistaNaDisku()},
    };
    for (const Pripad& p : pripady) {
        Zapis(Cil(), dobra);
        Odpovedi o;
        std::optional<FileSizeLimit> limit;
        p.priprav(o, limit);
        bool bPreruseno = false;
        EXPECT_FALSE(ZapisJediny(o, bPreruseno)) << p.co;
        // Lifted at once, so that it cannot touch the next case's writing.
        limit.reset();
        EXPECT_TRUE(bPreruseno) << p.co;
        // Had the new backup been written straight over the old one, these bytes would already be
        // lost.
        EXPECT_TRUE(Obsah(Cil()) == dobra) << p.co;
        EXPECT_EQ(Jmena(Cil().parent_path()), std::vector<std::string>{"Zaloha.stm"}) << p.co;
        // An empty text in the table means that no question is expected.
        EXPECT_EQ(o.otazky, p.otazka.empty() ? std::vector<wxString>{} : std::vector<wxString>{p.otazka})
            << p.co;
    }
}

TEST_F(Zaloha, AFullDiskAnsweredYesWritesTheMediumAgainFromItsStart) {
    fs::create_directory(m_dir.Path() / "Export");
    Odpovedi o;
    // In force from the start, so the first attempt must fail; the hook below lifts it during the
    // question, and the empty answer list then says yes.
    std::optional<FileSizeLimit> limit(std::in_place, 100000);
    // The user makes room before answering.
    o.priOtazce = [&] { limit.reset(); };
    bool bPreruseno = false;
    ASSERT_TRUE(ZapisJediny(o, bPreruseno));
    EXPECT_EQ(o.otazky, std::vector<wxString>{TextMistaNaDisku()});
    // The exact size shows that the second attempt did not append to what the first had left.
    EXPECT_EQ(Obsah(Cil()).size(), 44u + 220001);
    // Offset 40 skips the header, so the main file is there from its first byte.
    EXPECT_TRUE(Obsah(Cil()).substr(40, 150000) == Obsah(Main()));
    EXPECT_EQ(Jmena(Cil().parent_path()), std::vector<std::string>{"Zaloha.stm"});
}

TEST_F(Zaloha, AMissingTargetIsAskedAboutByItsCause) {
    // The drive setting outlives the test, so it is kept here and put back at the end.
    const wxString puvodni = DisketovaMechanika();
    const fs::path mechanika = m_dir.Path() / "A";
    // The directory does not exist yet, which makes it stand for a drive without a diskette.
    NastavDisketovouMechaniku(W(mechanika));
    struct {
        const char* co;
        fs::path cil;
        bool disketa;
        wxString otazka;
        fs::path vytvor;  // what the user mends before saying yes
    } pripady[] = {
        {"missing directory", m_dir.Path() / "nic" / "Zaloha.stm", false, TextCesty(), m_dir.Path() / "nic"},
        {"no diskette", mechanika / "Zaloha.stm", true, TextMechanikyDiskety(), mechanika},
    };
    for (auto& p : pripady) {
        Odpovedi o;
        // The first yes retries with nothing mended and brings the same question again; the no
        // then ends the run.
        o.odpovedi = {QVMB_IDYES, QVMB_IDNO};
        bool bPreruseno = false;
        CSouborZalohy main, labels;
        ASSERT_TRUE(main.OtevriProCteni(W(Main())) && labels.OtevriProCteni(W(Labels())));
        ZahlaviZalohy z = Jediny();
        // Twice asked, then no: cancelled, nothing written.
        bool ok = p.disketa ? WriteMedium(W(p.cil), main, labels, z, kKonecZalohy, o.Spojeni(), 0, z.celkem,
                                          bPreruseno)
                            : WriteZaloha(W(p.cil), main, labels, z, kKonecZalohy, o.Spojeni(), bPreruseno);
        EXPECT_FALSE(ok) << p.co;
        EXPECT_TRUE(bPreruseno) << p.co;
        EXPECT_EQ(o.otazky, std::vector<wxString>(2, p.otazka)) << p.co;
        // Mended and answered yes: the medium is written.
        o.otazky.clear();
        // Both answers are used up by now, so this question is answered yes, once the hook has
        // made the directory.
        o.priOtazce = [&] { fs::create_directory(p.vytvor); };
        ok = p.disketa
                 ? WriteMedium(W(p.cil), main, labels, z, kKonecZalohy, o.Spojeni(), 0, z.celkem, bPreruseno)
                 : WriteZaloha(W(p.cil), main, labels, z, kKonecZalohy, o.Spojeni(), bPreruseno);
        EXPECT_TRUE(ok) << p.co;
        EXPECT_EQ(Obsah(p.cil).size(), 44u + 220001) << p.co;
    }
    NastavDisketovouMechaniku(puvodni);
}

TEST_F(Zaloha, TheFileClassTellsTheCauses) {
    const wxString puvodni = DisketovaMechanika();
    // The same kind of missing path gives another cause under this directory: hardIO there, but
    // fileNotFound or badPath elsewhere.
    NastavDisketovouMechaniku(W(m_dir.Path() / "A"));
    CSouborZalohy f;
    EXPECT_FALSE(f.OtevriProCteni(W(m_dir.Path() / "nic.stm")));
    EXPECT_EQ(f.Pricina(), PricinaChyby::fileNotFound);
    EXPECT_FALSE(f.OtevriProCteni(W(m_dir.Path() / "A" / "Zaloha.stm")));
    EXPECT_EQ(f.Pricina(), PricinaChyby::hardIO);
    EXPECT_FALSE(f.VytvorDocasny(W(m_dir.Path() / "nic" / "x.stm")));
    EXPECT_EQ(f.Pricina(), PricinaChyby::badPath);
    EXPECT_FALSE(f.Vytvor(W(m_dir.Path() / "A" / "x.stm")));
    EXPECT_EQ(f.Pricina(), PricinaChyby::hardIO);
    {
        // The block ends the limit before further files are made. Of the 2000 bytes only 1000 fit,
        // so the write fails, and "velky" stays on disk because Vytvor was given that name
        // directly.
        FileSizeLimit limit(1000);
        ASSERT_TRUE(f.Vytvor(W(m_dir.Path() / "velky")));
        const std::string data(2000, 'x');
        EXPECT_FALSE(f.Zapis(data.data(), data.size()));
        EXPECT_EQ(f.Pricina(), PricinaChyby::diskFull);
    }
    // A rename over a directory fails for none of the four.
    fs::create_directory(m_dir.Path() / "adresar.stm");
    // Creating succeeds although a directory holds the final name; the clash comes only in
    // Dokonci.
    ASSERT_TRUE(f.VytvorDocasny(W(m_dir.Path() / "adresar.stm")));
    EXPECT_FALSE(f.Dokonci());
    EXPECT_EQ(f.Pricina(), PricinaChyby::generic);
    // No temporary file is left after the failed Dokonci, and the failed opens above created
    // nothing.
    EXPECT_EQ(Jmena(m_dir.Path()),
              (std::vector<std::string>{"Labels.mdb", "adresar.stm", "stavarn.mdb", "velky"}));
    NastavDisketovouMechaniku(puvodni);
}

// A diskette set written by the plan, read back by position into the working files.
class Sada : public Zaloha {
protected:
    Sada() {
        // Replaces the smaller files of the base class, so the lengths in Jediny do not hold for
        // this fixture. The first diskette gets 1400000 bytes of the main file, the second the
        // other 100000 and all 100010 of the labels.
        Zapis(Main(), Vzorek(1500000, 3));
        Zapis(Labels(), Vzorek(100010, 4));
        fs::create_directory(m_dir.Path() / "A");
        std::vector<UsekMedia> plan;
        uint32_t celkem = 0;
        EXPECT_TRUE(PlanMedia(1500000, 100010, plan, celkem));
        CSouborZalohy main, labels;
        EXPECT_TRUE(main.OtevriProCteni(W(Main())) && labels.OtevriProCteni(W(Labels())));
        Odpovedi o;
        for (uint32_t k = 0; k < plan.size(); ++k) {
            // Total, count, date and id are the same on every diskette; only the pieces and the
            // position k differ.
            ZahlaviZalohy z{plan[k].offMain,
                            plan[k].lenMain,
                            plan[k].offLabels,
                            plan[k].lenLabels,
                            celkem,
                            uint32_t(plan.size()),
                            k,
                            20240305,
                            kMagicZalohy,
                            99};
            bool bPreruseno = false;
            EXPECT_TRUE(WriteMedium(W(Medium(k)), main, labels, z, kKonecZalohy, o.Spojeni(),
                                    k * kKapacitaDiskety, celkem, bPreruseno));
        }
    }
    fs::path Medium(uint32_t k) const {
        return fs::path(JmenoMedia(W(m_dir.Path() / "A" / "Zaloha."), k).utf8_string());
    }

    // Reads every medium as the restore does; false on the first that fails.
    bool Obnov(Odpovedi& o, bool& bPreruseno) {
        CSouborZalohy tmpMain, tmpLabels, medium;
        // Both working files stay open across all the media, since each medium adds only its own
        // pieces to them.
        EXPECT_TRUE(tmpMain.Vytvor(W(m_dir.Path() / "stavarn.tmp")) &&
                    tmpLabels.Vytvor(W(m_dir.Path() / "Labels.tmp")));
        ZahlaviZalohy prvni, z;
        // The first medium has nothing to be compared with, hence the null. Its header then gives
        // the number of media and is the measure for the others.
        if (!OpenMedium(W(Medium(0)), 0, o.Spojeni(), nullptr, prvni, medium, bPreruseno)) return false;
        z = prvni;
        for (uint32_t i = 0; i < prvni.pocetMedii; ++i) {
            if (i > 0 && !OpenMedium(W(Medium(i)), i, o.Spojeni(), &prvni, z, medium, bPreruseno))
                return false;
            if (!ReadMedium(z, tmpMain, tmpLabels, medium, o.Spojeni(), bPreruseno)) return false;
            // The same object opens the next medium, so this one is closed first.
            medium.Zavri();
        }
        return true;
    }
};

TEST_F(Sada, RebuildsBothFilesByteForByte) {
    EXPECT_EQ(Obsah(Medium(0)).size(), 44u + 1400000);
    EXPECT_EQ(Obsah(Medium(1)).size(), 44u + 200010);
    Odpovedi o;
    bool bPreruseno = false;
    ASSERT_TRUE(Obnov(o, bPreruseno));
    EXPECT_TRUE(Obsah(m_dir.Path() / "stavarn.tmp") == Obsah(Main()));
    EXPECT_TRUE(Obsah(m_dir.Path() / "Labels.tmp") == Obsah(Labels()));
    EXPECT_EQ(o.pokrok.back(), std::make_pair(1600010u, 1600010u));
    EXPECT_TRUE(o.otazky.empty());
}

TEST_F(Sada, AMediumOutOfOrderOrOfAnotherBackupIsAskedAgainUnderTheSameName) {
    const std::string druhy = Obsah(Medium(1));
    std::string cizi = druhy;
    // The id is the tenth four-byte field, at bytes 36 to 39, so one flipped bit here makes the
    // medium belong to another backup while everything else still fits.
    cizi[36] ^= 1;  // another id
    // The list holds copies made before the loop, so writing over Medium(1) does not change the
    // cases.
    for (const std::string& spatny : {Obsah(Medium(0)), cizi}) {
        Zapis(Medium(1), spatny);
        Odpovedi o;
        // The user puts the right diskette in and says yes.
        o.priOtazce = [&] { Zapis(Medium(1), druhy); };
        bool bPreruseno = false;
        ASSERT_TRUE(Obnov(o, bPreruseno));
        EXPECT_EQ(o.otazky, std::vector<wxString>{TextSpatneZalohy()});
        EXPECT_TRUE(Obsah(m_dir.Path() / "Labels.tmp") == Obsah(Labels()));
    }
}

TEST_F(Sada, ShortOrBrokenMediaFailAndBadHeadersAreRefusedBeforeCopying) {
    const std::string druhy = Obsah(Medium(1));
    // Decodes the good header, lets the case change one field and puts it back before the
    // untouched rest, so nothing but that field can cause the refusal.
    auto hlavicka = [&](auto zmena) {
        ZahlaviZalohy z = DekodujZahlavi(reinterpret_cast<const unsigned char*>(druhy.data()));
        zmena(z);
        const BajtyZahlavi b = ZakodujZahlavi(z);
        return std::string(b.begin(), b.end()) + druhy.substr(40);
    };
    // The first three cases have a good header and fail while the contents are copied: 1000 bytes
    // leave 960 after the header, where it declares 200010. The last three are refused on the
    // header itself, which brings up the question.
    struct {
        const char* co;
        std::string medium;
        bool preruseno;  // refused by the question (answered no); otherwise a failure
    } pripady[] = {
        {"one byte short", druhy.substr(0, druhy.size() - 1), false},
        {"wrong trailer", druhy.substr(0, druhy.size() - 1) + "x", false},
        {"chunk shorter than declared", druhy.substr(0, 1000), false},
        {"header of 39 bytes", druhy.substr(0, 39), true},
        {"no media", hlavicka([](ZahlaviZalohy& z) { z.pocetMedii = 0; }), true},
        {"total 0", hlavicka([](ZahlaviZalohy& z) { z.celkem = 0; }), true},
    };
    for (auto& p : pripady) {
        Zapis(Medium(1), p.medium);
        Odpovedi o;
        o.odpovedi = {QVMB_IDNO};
        // Set to the opposite of what is expected, so a value left untouched fails the check.
        bool bPreruseno = !p.preruseno;
        EXPECT_FALSE(Obnov(o, bPreruseno)) << p.co;
        EXPECT_EQ(bPreruseno, p.preruseno) << p.co;
        EXPECT_EQ(o.otazky.size(), p.preruseno ? 1u : 0u) << p.co;
    }
}

TEST_F(Sada, AMissingMediumIsAskedFor) {
    const std::string druhy = Obsah(Medium(1));
    fs::remove(Medium(1));
    Odpovedi o;
    // The diskette appears while the question is open, and the default yes makes the reader look
    // for it again.
    o.priOtazce = [&] { Zapis(Medium(1), druhy); };
    bool bPreruseno = false;
    ASSERT_TRUE(Obnov(o, bPreruseno));
    EXPECT_EQ(o.otazky, std::vector<wxString>{TextNenalezeno()});
}

TEST_F(Sada, AFullDiskWhileRestoringCopiesTheMediumAgain) {
    Odpovedi o;
    // Set after the fixture has written the media. The first one holds 1400000 bytes for the main
    // working file, so copying stops about halfway through it.
    std::optional<FileSizeLimit> limit(std::in_place, 700000);
    o.priOtazce = [&] { limit.reset(); };
    bool bPreruseno = false;
    ASSERT_TRUE(Obnov(o, bPreruseno));
    EXPECT_EQ(o.otazky, std::vector<wxString>{TextMistaImportu()});
    // Equal contents show that the repeated copy went over the same positions and did not follow
    // the part already written.
    EXPECT_TRUE(Obsah(m_dir.Path() / "stavarn.tmp") == Obsah(Main()));
}

}  // namespace
