/*
 * Drives the import dialog end to end against real files: a fixture writes a backup of the live
 * register and label files, the test changes or damages something, and the dialog then runs with
 * scripted answers to its message boxes. Results are judged by the exact texts shown, by whether
 * the dialog stayed open and with which result, and by comparing the files byte for byte. Order
 * matters: the backup comes first, then the change to the register, then the snapshot of the live
 * files, so that an unwanted restore shows up as a difference.
 */
#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/stattext.h>

#include "ExpectDialog.h"
#include "OdmitnutaVolba.h"
#include "ProgramovyAdresar.h"
#include "backup/CteniZalohy.h"
#include "backup/DlgImportVsechDat.h"
#include "backup/SouborZalohy.h"
#include "backup/ZapisZalohy.h"
#include "data/LabelSchema.h"
#include "data/RegisterSchema.h"
#include "data/VymenaSouboru.h"
#include "logic/Poskozeni.h"

namespace fs = std::filesystem;

namespace {

using driver::Shown;
using Dlg = CDlgImportVsechDat;

// Both texts are plain byte strings, so they go through U() before being compared with what a box
// showed.
const char* const kPreruseno = "Import dat byl přerušen, obnova dat nebyla provedena!";
const char* const kHotovo = "Import dat byl úspěšně dokončen !";

// Keeps two pairs of file contents apart: what the last backup holds, for restores that must
// succeed, and what was live just before a restore, for those that must change nothing.
class Import : public ProgramovyAdresar {
protected:
    Import() : m_registr(Obsah(Registr())), m_stitky(Obsah(Stitky())) {}

    // A backup of the live files as they are now, written by the backup's own code: one file, or a
    // diskette set in the diskette directory.
    ZahlaviZalohy Zalohuj(bool bDiskety) {
        m_registr = Obsah(Registr());
        m_stitky = Obsah(Stitky());
        CSouborZalohy main, labels;
        EXPECT_TRUE(main.OtevriProCteni(W(Registr())) && labels.OtevriProCteni(W(Stitky())));
        std::vector<UsekMedia> plan;
        uint32_t celkem = 0;
        // The plan is computed for a single file too, because it also yields the total that goes
        // into the header.
        EXPECT_TRUE(PlanMedia(m_registr.size(), m_stitky.size(), plan, celkem));
        // One chunk then covers both files from offset 0. With a total of 100 and labels of 30,
        // the register part is 70 long and the label part 30.
        if (!bDiskety) plan = {{0, celkem - uint32_t(m_stitky.size()), 0, uint32_t(m_stitky.size())}};
        fs::create_directories(bDiskety ? Mechanika() : Dir() / "Export");
        ZahlaviZalohy z{0, 0, 0, 0, celkem, uint32_t(plan.size()), 0, 20240305, kMagicZalohy, 321};
        for (uint32_t k = 0; k < plan.size(); ++k) {
            // Only the chunk ranges and the sequence number differ between media; the total, the
            // media count and the rest of the header stay the same across the set.
            z.offMain = plan[k].offMain, z.lenMain = plan[k].lenMain;
            z.offLabels = plan[k].offLabels, z.lenLabels = plan[k].lenLabels;
            z.poradi = k;
            bool bPreruseno = false;
            const wxString jmeno = bDiskety ? JmenoMedia(ZakladDiskety(), k) : W(VychoziZaloha());
            EXPECT_TRUE(WriteMedium(jmeno, main, labels, z, kKonecZalohy, {}, 0, celkem, bPreruseno));
        }
        // After the loop z describes the last medium. The header is read back from the first one,
        // since the tests build the expected confirmation text from it.
        z = HlavickaSouboru(bDiskety ? Mechanika() / "Zaloha.stm" : VychoziZaloha());
        return z;
    }

    // Runs `sql` on a closed database file.
    static void Uprav(const fs::path& soubor, const std::vector<wxString>& tabulky, const char* sql) {
        Database db;
        db.Open(W(soubor), tabulky);
        db.Execute(sql);
    }

    // The register changed after the backup.
    void Zmen() { Db().Execute(U("INSERT INTO SKUPINA VALUES (100, 'Nová', '', 1)")); }

    // Needs an earlier Zapamatuj(), or it compares with empty strings. The register has to be open
    // on entry, which proves the dialog reopened it; it is closed for the byte comparison and
    // opened again so the test can go on. EXPECT_TRUE on == keeps a failure from printing whole
    // database files.
    void LiveFilesUntouched(const char* co = "") {
        EXPECT_TRUE(Db().IsOpen()) << co;
        Db().Close();
        EXPECT_TRUE(Obsah(Registr()) == m_pred) << co;
        EXPECT_TRUE(Obsah(Stitky()) == m_predStitky) << co;
        EXPECT_TRUE(wxGetApp().m_pDoc->Otevri());
    }
    void Zapamatuj() {
        m_pred = Obsah(Registr());
        m_predStitky = Obsah(Stitky());
    }

    std::string m_registr, m_stitky;   // what the backup holds
    std::string m_pred, m_predStitky;  // the live files before the restore
};

TEST_F(Import, StartsFromTheDefaultFile) {
    Shown<Dlg> dlg(nullptr);
    EXPECT_EQ(driver::Text(dlg.get(), Dlg::IDC_SOUBOR), W(VychoziZaloha()));
    EXPECT_EQ(driver::Control<wxStaticText>(dlg.get(), Dlg::IDC_TEXT_POKROKU)->GetLabel(), "0 % hotovo");
    EXPECT_TRUE(fs::is_directory(Dir() / "Temp"));
    // The click opens a modal file dialog, which the expectation answers in place of a user. The
    // check fails if no such dialog appears.
    wxTEST_DIALOG(
        driver::Click(dlg.get(), Dlg::IDC_ZMENIT),
        OdmitnutaVolba(W(Dir() / "Export"), U("Záložní soubory (*.stm)|*.stm|Všechny soubory (*.*)|*.*"),
                       "Zaloha.stm", true));
}

TEST_F(Import, ARoundTripBringsBackTheBackedUpFilesByteForByte) {
    Db().Execute(
        U("INSERT INTO VECI SELECT 2, 'INV-2', 300.0, 'Židle', 20240305, -1, 1, 1, 'nákup', 1, NULL, 0"));
    const ZahlaviZalohy z = Zalohuj(false);
    // Makes the live register differ from the backup, otherwise a restore that did nothing would
    // pass as well.
    Zmen();
    EXPECT_EQ(Skupiny().size(), 2u);

    Shown<Dlg> dlg(nullptr);
    Boxy boxy;
    Spust(dlg.get());
    // The whole list is compared, so an extra box between the confirmation and the final message
    // fails the test too.
    EXPECT_EQ(boxy.Texty(), (std::vector<wxString>{TextPotvrzeniImportu(z), U(kHotovo)}));
    EXPECT_EQ(boxy.Druhy()[0], QVMB_INFORMATION);
    EXPECT_FALSE(dlg.Open());
    EXPECT_EQ(dlg.Result(), IDOK);
    EXPECT_EQ(Skupiny(), std::vector<wxString>{U("Nábytek")});
    Db().Close();
    EXPECT_TRUE(Obsah(Registr()) == m_registr);
    EXPECT_TRUE(Obsah(Stitky()) == m_stitky);
    EXPECT_TRUE(Jmena(Dir() / "Temp").empty());
}

TEST_F(Import, ARefusedConfirmationOrStornoLeavesTheDialogOpenAndTheFilesAsTheyWere) {
    Zalohuj(false);
    Zmen();
    // Taken after Zmen(), so the snapshot has two groups while the backup has one, and a restore
    // despite the refusal would be noticed.
    Zapamatuj();
    Shown<Dlg> dlg(nullptr);
    {
        Boxy boxy([](const QVMessageBoxCall& c) {
            return c.text.StartsWith(U("Záloha, kterou")) ? QVMB_IDNO : QVMB_IDOK;
        });
        Spust(dlg.get());
        // Must be an ASSERT, because the next line indexes the second text.
        ASSERT_EQ(boxy.Texty().size(), 2u);
        EXPECT_EQ(boxy.Texty()[1], U(kPreruseno));
    }
    {
        // Here the question is answered yes, but the dialog's cancel button is clicked while the
        // box is still up. The cancel has to win over the yes.
        Boxy boxy([&](const QVMessageBoxCall& c) {
            if (c.text.StartsWith(U("Záloha, kterou"))) driver::Click(dlg.get(), IDCANCEL);
            return QVMB_IDYES;
        });
        Spust(dlg.get());
        ASSERT_EQ(boxy.Texty().size(), 2u);
        EXPECT_EQ(boxy.Texty()[1], U(kPreruseno));
    }
    EXPECT_TRUE(dlg.Open());
    EXPECT_TRUE(driver::Enabled(dlg.get(), IDOK));
    EXPECT_TRUE(driver::Enabled(dlg.get(), Dlg::IDC_ZMENIT));
    EXPECT_EQ(Skupiny().size(), 2u);
    LiveFilesUntouched();

    // A third start goes through.
    Boxy boxy;
    Spust(dlg.get());
    EXPECT_EQ(boxy.Texty().back(), U(kHotovo));
    EXPECT_EQ(Skupiny(), std::vector<wxString>{U("Nábytek")});
}

TEST_F(Import, BrokenBackupsLeaveTheLiveFilesUntouched) {
    Zalohuj(false);
    const std::string dobra = Obsah(VychoziZaloha());
    // Swaps a changed header in over the first 40 bytes and keeps the payload and the tail of the
    // good backup, so each case differs from it in the header alone.
    auto hlavicka = [&](auto zmena) {
        ZahlaviZalohy z = HlavickaSouboru(VychoziZaloha());
        zmena(z);
        const BajtyZahlavi b = ZakodujZahlavi(z);
        return std::string(b.begin(), b.end()) + dobra.substr(40);
    };
    // A medium is a 40-byte header, the payload and a 4-byte tail; a file of 1044 bytes carries
    // 1000 of payload.
    const size_t payload = dobra.size() - 44;
    struct {
        const char* co;
        std::string obsah;
        uint32_t chyba;  // 0: refused by the question (answered no)
    } pripady[] = {
        {"one byte short", dobra.substr(0, dobra.size() - 1), 104},
        {"garbage under a valid header",
         dobra.substr(0, 40) + Vzorek(payload, 8) + dobra.substr(dobra.size() - 4), 104},
        {"no media", hlavicka([](ZahlaviZalohy& z) { z.pocetMedii = 0; }), 0},
        {"register chunk past the total", hlavicka([](ZahlaviZalohy& z) { z.lenMain = z.celkem + 1; }), 0},
        {"chunk past 2^32", hlavicka([](ZahlaviZalohy& z) {
             // The sum of offset and length overflows 32 bits: 0xFFFFFF00 plus a chunk of 0x1000
             // wraps to 0xF00, which looks well inside the total. The total is raised to its
             // maximum so that it does not give the case away.
             z.offMain = 0xFFFFFF00u;
             z.celkem = 0xFFFFFFFFu;
         }),
         0},
        {"total 0", hlavicka([](ZahlaviZalohy& z) { z.celkem = 0; }), 0},
    };
    for (auto& p : pripady) {
        Zapis(VychoziZaloha(), p.obsah);
        Zapamatuj();
        Shown<Dlg> dlg(nullptr);
        // Says no only to the bad-backup question. The confirmation gets a yes, so the cases with
        // an error code get as far as reading the payload.
        Boxy boxy(
            [](const QVMessageBoxCall& c) { return c.text == TextSpatneZalohy() ? QVMB_IDNO : QVMB_IDYES; });
        Spust(dlg.get());
        // An error closes the dialog as cancelled, whereas a refused question leaves it open for
        // another try.
        if (p.chyba) {
            EXPECT_EQ(boxy.Texty().back(), Chyba(p.chyba)) << p.co;
            EXPECT_FALSE(dlg.Open()) << p.co;
            EXPECT_EQ(dlg.Result(), IDCANCEL) << p.co;
        } else {
            EXPECT_EQ(boxy.Texty(), (std::vector<wxString>{TextSpatneZalohy(), U(kPreruseno)})) << p.co;
            EXPECT_TRUE(dlg.Open()) << p.co;
        }
        LiveFilesUntouched(p.co);
        EXPECT_TRUE(Jmena(Dir() / "Temp").empty()) << p.co;
    }
}

TEST_F(Import, ABackupOfARegisterTheProgramCannotUseIsRefusedAndTheLiveFilesStay) {
    Zapamatuj();
    // Each case damages the live files to get its backup, so the good contents are kept here to be
    // put back before the import.
    const std::string zivy = m_pred, ziveStitky = m_predStitky;
    struct {
        const char* co;
        std::function<void()> poskod;  // on the live files, closed, before they are backed up
    } pripady[] = {
        {"CENA dropped", [&] { Uprav(Registr(), RegisterTables(), "ALTER TABLE VECI DROP COLUMN CENA"); }},
        {"NAZEV renamed",
         [&] { Uprav(Registr(), RegisterTables(), "ALTER TABLE SKUPINA RENAME COLUMN NAZEV TO JMENO"); }},
        {"IDS empty", [&] { Uprav(Registr(), RegisterTables(), "DELETE FROM IDS"); }},
        {"STITKY without NAZEV",
         [&] { Uprav(Stitky(), LabelTables(), "ALTER TABLE STITKY DROP COLUMN NAZEV"); }},
        {"a flipped byte that the quick check passes",
         [&] { PrevratBajtIndexu(Registr(), "VECI_NAZEV", "St"); }},
    };
    for (auto& p : pripady) {
        // The damage and the rewriting below work on the files directly, so the register stays
        // closed until Otevri() further down.
        Db().Close();
        p.poskod();
        Zalohuj(false);
        Zapis(Registr(), zivy);
        Zapis(Stitky(), ziveStitky);
        ASSERT_TRUE(wxGetApp().m_pDoc->Otevri()) << p.co;
        Zapamatuj();

        Shown<Dlg> dlg(nullptr);
        Boxy boxy;
        Spust(dlg.get());
        EXPECT_EQ(boxy.Texty().back(), Chyba(104)) << p.co;
        // One box comes before the error, so the refusal happens after the user has agreed to the
        // restore.
        EXPECT_EQ(boxy.Texty().size(), 2u) << p.co;
        EXPECT_FALSE(dlg.Open()) << p.co;
        EXPECT_EQ(dlg.Result(), IDCANCEL) << p.co;
        LiveFilesUntouched(p.co);
        EXPECT_TRUE(Jmena(Dir() / "Temp").empty()) << p.co;
        // Nothing may be left beside the live files either, such as a half-swapped copy under
        // another name.
        EXPECT_EQ(Jmena(Dir()), (std::vector<std::string>{"Export", "Labels.mdb", "Temp", "stavarn.mdb"}))
            << p.co;
    }
}

TEST_F(Import, ADisketteSetIsReadFromItsFirstMediumAndAWrongDisketteIsAskedAgain) {
    ZvetsiRegistr();
    const ZahlaviZalohy z = Zalohuj(true);
    // The rest relies on a second medium existing; the register was enlarged above for that.
    ASSERT_GE(z.pocetMedii, 2u);
    const fs::path druhy = Mechanika() / "Zaloha.e00";
    const std::string spravny = Obsah(druhy);
    // The first diskette is in the drive when the second is asked for.
    Zapis(druhy, Obsah(Mechanika() / "Zaloha.stm"));
    Zmen();

    Shown<Dlg> dlg(nullptr);
    // Points at a later member of the set, yet the import has to begin with the .stm file.
    dlg->m_strSoubor = W(Mechanika() / "Zaloha.e01");
    Boxy boxy([&](const QVMessageBoxCall& c) {
        // Puts the right diskette in while the complaint is showing, so the OK that follows makes
        // the retry succeed.
        if (c.text == TextSpatneZalohy()) Zapis(druhy, spravny);
        return QVMB_IDOK;
    });
    Spust(dlg.get());
    std::vector<wxString> ocekavane = {TextPotvrzeniImportu(z), TextVymenyDisku(1), TextSpatneZalohy()};
    // The retry does not repeat the request for medium 1, so the requests go on from 2. A set of
    // four media adds those for 2 and 3.
    for (uint32_t k = 2; k < z.pocetMedii; ++k) ocekavane.push_back(TextVymenyDisku(k));
    ocekavane.push_back(U(kHotovo));
    EXPECT_EQ(boxy.Texty(), ocekavane);
    EXPECT_EQ(dlg.Result(), IDOK);
    EXPECT_EQ(Skupiny(), std::vector<wxString>{U("Nábytek")});
    Db().Close();
    EXPECT_TRUE(Obsah(Registr()) == m_registr);
    EXPECT_TRUE(Obsah(Stitky()) == m_stitky);
}

TEST_F(Import, AMissingBackupIsAskedAboutAndAWorkingFileThatCannotBeMadeIsError103) {
    Zapamatuj();
    {
        Shown<Dlg> dlg(nullptr);
        // No backup has been written yet, so the dialog asks about the missing file, and the no
        // ends the run with the dialog still open.
        Boxy boxy(
            [](const QVMessageBoxCall& c) { return c.text == TextNenalezeno() ? QVMB_IDNO : QVMB_IDOK; });
        Spust(dlg.get());
        EXPECT_EQ(boxy.Texty(), (std::vector<wxString>{TextNenalezeno(), U(kPreruseno)}));
        EXPECT_TRUE(dlg.Open());
        LiveFilesUntouched();
    }
    {
        Zalohuj(false);
        Shown<Dlg> dlg(nullptr);
        // A directory in the way of a working copy cannot be replaced.
        EXPECT_TRUE(Jmena(Dir() / "Temp").empty()) << "the cancelled run left no working copy";
        fs::create_directories(Dir() / "Temp" / "Labels.tmp");
        Boxy boxy;
        Spust(dlg.get());
        // The error is the only box, because the working copies are created before the
        // confirmation is asked.
        EXPECT_EQ(boxy.Texty(), std::vector<wxString>{Chyba(103)});
        EXPECT_FALSE(dlg.Open());
        EXPECT_EQ(dlg.Result(), IDCANCEL);
        LiveFilesUntouched();
    }
}

// While the restore runs, with the register closed and the working copies in Temp, a second copy's
// start-up recovery finds the lock taken and leaves them; after the restore the lock is free and gone.
// A restore that finds the lock taken does not start (103) and leaves the files as they were.
TEST_F(Import, ARestoreHoldsTheSwapLockFromStartToEnd) {
    const ZahlaviZalohy z = Zalohuj(false);
    Zmen();
    Zapamatuj();
    {
        Shown<Dlg> dlg(nullptr);
        // Starts as true so that the false expected below can only come from the call in the
        // handler; if the confirmation never appeared, the test would fail.
        bool bObnoveno = true;
        std::vector<std::string> temp;
        Boxy boxy([&](const QVMessageBoxCall& c) {
            if (c.text == TextPotvrzeniImportu(z)) {
                EXPECT_FALSE(Db().IsOpen());
                bObnoveno = DokonciVymenu(W(Dir()));
                temp = Jmena(Dir() / "Temp");
            }
            return QVMB_IDYES;
        });
        Spust(dlg.get());
        EXPECT_FALSE(bObnoveno);
        EXPECT_EQ(temp, (std::vector<std::string>{"Labels.tmp", "Vymena.lock", "stavarn.tmp"}));
        EXPECT_EQ(boxy.Texty().back(), U(kHotovo));
        EXPECT_EQ(Skupiny(), std::vector<wxString>{U("Nábytek")});
        EXPECT_TRUE(Jmena(Dir() / "Temp").empty());
        // The temporary takes the lock and gives it up at the end of the statement, which shows
        // that the finished restore no longer holds it.
        EXPECT_TRUE(ZamekVymeny(W(Dir())).Drzeny());
    }
    Zmen();
    Zapamatuj();
    // Declared before the dialog and held to the end of the test, so the restore cannot get the
    // lock at any point.
    ZamekVymeny jiny(W(Dir()));
    ASSERT_TRUE(jiny.Drzeny());
    Shown<Dlg> dlg(nullptr);
    Boxy boxy;
    Spust(dlg.get());
    EXPECT_EQ(boxy.Texty(), std::vector<wxString>{Chyba(103)});
    EXPECT_FALSE(dlg.Open());
    EXPECT_EQ(dlg.Result(), IDCANCEL);
    LiveFilesUntouched();
    // The lock file here belongs to jiny; the refused restore added no working copies.
    EXPECT_EQ(Jmena(Dir() / "Temp"), std::vector<std::string>{"Vymena.lock"});
}

}  // namespace
