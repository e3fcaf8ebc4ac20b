/*
 * Checks how a program directory's register and label database are swapped for working copies from
 * its Temp directory, and which working copies are accepted at all. The fixture prepares both
 * pairs of files and keeps their bytes, so that a test can tell by comparison which pair is live.
 * The swap gets the directory and a callback that opens the live files. Failed renames and the
 * callback's answers lead to one of three results: done, old files put back, or fatal. The check
 * of the copies runs before the swap, and what it remembers about the register is tested too.
 */
#include <gtest/gtest.h>

#include "Poskozeni.h"
#include "Soubory.h"
#include "TestRegister.h"
#include "backup/VymenaDatabazi.h"
#include "data/LabelSchema.h"
#include "data/RegisterSchema.h"
#include "data/SchemaCheck.h"
#include "platform/db/Statement.h"

namespace fs = std::filesystem;

namespace {

// A program directory whose live register holds one group and whose working copies in Temp hold
// another register (two groups) and another label database.
class Vymena : public ::testing::Test {
protected:
    // Both registers are closed before their files are copied or read, so that the bytes on disk
    // are the finished databases. The second register is a mere source: its files are copied while
    // it still exists, at the end of the constructor it is gone.
    Vymena() {
        m_reg.AddSkupina("Stará");
        m_reg.Db().Close();
        fs::create_directory(Dir() / "Temp");
        TestRegister nova;
        nova.AddSkupina("Nová");
        nova.AddSkupina("Druhá");
        nova.Db().Close();
        fs::copy_file(nova.RegisterPath(), Dir() / "Temp" / "stavarn.tmp");
        fs::copy_file(nova.LabelsPath(), Dir() / "Temp" / "Labels.tmp");
        m_stary = Obsah(m_reg.RegisterPath());
        m_stareStitky = Obsah(m_reg.LabelsPath());
        m_novy = Obsah(Dir() / "Temp" / "stavarn.tmp");
        m_noveStitky = Obsah(Dir() / "Temp" / "Labels.tmp");
        // With identical registers the comparisons in the tests could not tell a swap from a
        // rollback.
        EXPECT_NE(m_stary, m_novy);
    }
    const fs::path& Dir() const { return m_reg.Dir().Path(); }
    wxString Adresar() const { return W(Dir()); }

    // Opens both live files as the dialog does.
    bool Otevri() {
        // The two databases are local to the try block, so they are gone before the swap learns
        // the result and goes on with the files. Just DbException counts as a failed open; another
        // exception would leave the callback.
        try {
            Database reg, labels;
            reg.Open(W(Dir() / "stavarn.mdb"), RegisterTables());
            labels.Open(W(Dir() / "Labels.mdb"), LabelTables());
            return true;
        } catch (const DbException&) {
            return false;
        }
    }

    TestRegister m_reg;
    // Contents taken before a test touches the files: the reference for comparisons and the means
    // to put a file back.
    std::string m_stary, m_stareStitky, m_novy, m_noveStitky;
};

TEST_F(Vymena, TheWorkingCopiesBecomeTheLiveFilesAndNoSafetyCopyStays) {
    ASSERT_TRUE(PracovniKopieJsouDatabaze(Adresar()));
    int otevreni = 0;
    // The comma operator counts the call first and then returns what the real open says.
    EXPECT_EQ(VymenDatabaze(Adresar(), [&] { return ++otevreni, Otevri(); }), VysledekVymeny::hotovo);
    EXPECT_EQ(otevreni, 1);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both binary contents on a failure.
    EXPECT_TRUE(Obsah(Dir() / "stavarn.mdb") == m_novy);
    EXPECT_TRUE(Obsah(Dir() / "Labels.mdb") == m_noveStitky);
    EXPECT_TRUE(Jmena(Dir() / "Temp").empty());
}

// The cases share one directory, so each relies on the one before it having brought the old files
// back. The callback refuses the first otevreniPredVracenim calls without opening anything. With
// 1, call one gives 1 > 1, false, and forces the rollback; call two gives 2 > 1 and opens the old
// files. With 0, a rename has already failed and the single call opens the old files.
TEST_F(Vymena, AFailedRenameOrOpenPutsTheOldFilesBack) {
    struct {
        const char* co;
        std::function<void()> priprav;
        int otevreniPredVracenim;  // opens that fail before the old files are back
    } pripady[] = {
        {"no Temp/Labels.tmp at the second rename", [&] { fs::remove(Dir() / "Temp" / "Labels.tmp"); }, 0},
        {"no Temp/stavarn.tmp at the first rename", [&] { fs::remove(Dir() / "Temp" / "stavarn.tmp"); }, 0},
        {"the new register does not open", [] {}, 1},
    };
    for (auto& p : pripady) {
        p.priprav();
        int otevreni = 0;
        const auto vysledek =
            VymenDatabaze(Adresar(), [&] { return ++otevreni > p.otevreniPredVracenim && Otevri(); });
        EXPECT_EQ(vysledek, VysledekVymeny::vraceno) << p.co;
        EXPECT_EQ(otevreni, p.otevreniPredVracenim + 1) << p.co;
        EXPECT_TRUE(Obsah(Dir() / "stavarn.mdb") == m_stary) << p.co;
        EXPECT_TRUE(Obsah(Dir() / "Labels.mdb") == m_stareStitky) << p.co;
        EXPECT_FALSE(fs::exists(Dir() / "Temp" / "stavarn.old")) << p.co;
        EXPECT_FALSE(fs::exists(Dir() / "Temp" / "Labels.old")) << p.co;
        // The next case starts from the working copies again.
        Zapis(Dir() / "Temp" / "stavarn.tmp", m_novy);
        // Both copies are written anew, because a case may have removed one and the swap may have
        // moved the other.
        Zapis(Dir() / "Temp" / "Labels.tmp", m_noveStitky);
    }
}

// The callback refuses every open, so neither the new files nor the old ones count as usable. The
// old contents must then survive under their .old names.
TEST_F(Vymena, OldFilesThatDoNotOpenEitherAreKeptInTemp) {
    EXPECT_EQ(VymenDatabaze(Adresar(), [] { return false; }), VysledekVymeny::fatalni);
    EXPECT_TRUE(Obsah(Dir() / "Temp" / "stavarn.old") == m_stary);
    EXPECT_TRUE(Obsah(Dir() / "Temp" / "Labels.old") == m_stareStitky);
}

TEST_F(Vymena, OnlySoundDatabasesPassAsWorkingCopies) {
    const fs::path kopie = Dir() / "Temp" / "stavarn.tmp";
    // Each content replaces the register alone while the label copy stays good, so a refusal is
    // due to the register. The overwritten page keeps the file's length: bytes 4096 to 8191 are
    // replaced and the rest is kept. This needs a register of at least 8192 bytes, since substr
    // throws beyond the end.
    struct {
        const char* co;
        std::string obsah;
    } pripady[] = {
        {"garbage", Vzorek(m_novy.size(), 5)},
        {"cut short", m_novy.substr(0, m_novy.size() / 2)},
        {"a page overwritten", m_novy.substr(0, 4096) + Vzorek(4096, 6) + m_novy.substr(8192)},
        {"empty", ""},
        {"the label database", m_noveStitky},
    };
    for (auto& p : pripady) {
        Zapis(kopie, p.obsah);
        EXPECT_FALSE(PracovniKopieJsouDatabaze(Adresar())) << p.co;
    }
    // The good register must be back before the schema cases, or they would be refused for the
    // last bad content.
    Zapis(kopie, m_novy);
    // Sound databases, but not as the program made them.
    struct {
        const char* co;
        bool bStitky;
        const char* zmena;
    } schemata[] = {
        {"CENA dropped", false, "ALTER TABLE VECI DROP COLUMN CENA"},
        {"NAZEV renamed", false, "ALTER TABLE MISTO RENAME COLUMN NAZEV TO JMENO"},
        {"IDS empty", false, "DELETE FROM IDS"},
        {"STITKY without NAZEV", true, "ALTER TABLE STITKY DROP COLUMN NAZEV"},
    };
    // Each change goes through the database itself, so the file stays a valid one and just its
    // schema or content is off. The original bytes return after each case, so that one defect is
    // tested at a time.
    for (auto& p : schemata) {
        const fs::path soubor = Dir() / "Temp" / (p.bStitky ? "Labels.tmp" : "stavarn.tmp");
        const std::string puvodni = Obsah(soubor);
        {
            // The inner block ends the connection before the check looks at the file.
            Database db;
            db.Open(W(soubor), p.bStitky ? LabelTables() : RegisterTables());
            db.Execute(p.zmena);
        }
        EXPECT_FALSE(PracovniKopieJsouDatabaze(Adresar())) << p.co;
        Zapis(soubor, puvodni);
    }
    // A flipped byte that only the full check finds.
    PrevratBajtIndexu(kopie, "SKUPINA_NAZEV", "Nov");
    {
        // Proves that the flipped byte gets past quick_check, so the refusal below must come from
        // a more thorough test.
        Database db;
        db.Open(W(kopie), RegisterTables());
        Statement st(db.Handle(), "PRAGMA quick_check");
        ASSERT_TRUE(st.Step());
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st.Get(), 0)), "ok");
    }
    EXPECT_FALSE(PracovniKopieJsouDatabaze(Adresar()));
    Zapis(kopie, m_novy);
    // The same copy passes once its bytes are restored, which ties the refusal above to the
    // flipped byte.
    EXPECT_TRUE(PracovniKopieJsouDatabaze(Adresar()));
    Zapis(Dir() / "Temp" / "Labels.tmp", m_novy);
    EXPECT_FALSE(PracovniKopieJsouDatabaze(Adresar()));
}

// The open after the swap need not check again the register the restore has just checked, renamed into
// place; the old one the rollback puts back, and a register of a refused restore, are checked.
TEST_F(Vymena, TheOpenAfterTheSwapKnowsTheCheckedRegisterAndNoOther) {
    const wxString zivy = W(Dir() / "stavarn.mdb");
    std::vector<bool> overeny;
    // Builds a callback that refuses the first nNezdaru opens and notes at each call whether the
    // live register is known as checked. The count is captured by value because the parameter is
    // gone when the outer lambda returns; the other captures are locals of the test.
    auto otevri = [&](int nNezdaru) {
        return [&, nNezdaru] {
            overeny.push_back(IsCheckedFile(zivy));
            return int(overeny.size()) > nNezdaru && Otevri();
        };
    };
    ASSERT_TRUE(PracovniKopieJsouDatabaze(Adresar()));
    EXPECT_EQ(VymenDatabaze(Adresar(), otevri(0)), VysledekVymeny::hotovo);
    EXPECT_EQ(overeny, std::vector<bool>{true});

    // The roles are now reversed: the live register holds m_novy and the working copy m_stary. The
    // first open sees the checked copy and is refused; the second sees m_novy put back, which no
    // longer counts as checked although the same content passed earlier.
    overeny.clear();
    Zapis(Dir() / "Temp" / "stavarn.tmp", m_stary);
    Zapis(Dir() / "Temp" / "Labels.tmp", m_stareStitky);
    ASSERT_TRUE(PracovniKopieJsouDatabaze(Adresar()));
    EXPECT_EQ(VymenDatabaze(Adresar(), otevri(1)), VysledekVymeny::vraceno);
    EXPECT_EQ(overeny, (std::vector<bool>{true, false}));

    // Sound register, labels refused: nothing is remembered.
    Zapis(Dir() / "Temp" / "stavarn.tmp", m_novy);
    Zapis(Dir() / "Temp" / "Labels.tmp", "x");
    ASSERT_FALSE(PracovniKopieJsouDatabaze(Adresar()));
    EXPECT_FALSE(IsCheckedFile(W(Dir() / "Temp" / "stavarn.tmp")));
}

}  // namespace
