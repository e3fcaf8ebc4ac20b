/*
 * Drives the full-export dialog through its controls against a program directory on disk, then
 * checks the files written, the message boxes raised and the state of the register. A test puts a
 * Boxy in scope to answer and record the boxes before it starts the export, usually with Spust.
 * The hard disk gets one file and diskettes get a set, whose first question is the point where
 * several tests step in while the export runs. Success, cancelling and failure are each checked to
 * leave the register open, except where a test ruins the register file on purpose.
 */
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/stattext.h>

#include <optional>

#include "DrzitelZamku.h"
#include "ExpectDialog.h"
#include "FileSizeLimit.h"
#include "OdmitnutaVolba.h"
#include "ProgramovyAdresar.h"
#include "backup/DlgExportVsechDat.h"
#include "backup/ZapisZalohy.h"
#include "core/Datum.h"

namespace fs = std::filesystem;

namespace {

using driver::Shown;
using Dlg = CDlgExportVsechDat;

wxString Pokrok(wxWindow* dlg) {
    return driver::Control<wxStaticText>(dlg, Dlg::IDC_TEXT_POKROKU)->GetLabel();
}

// Adds nothing to the base fixture; the derived class only gives these tests their suite name.
class Export : public ProgramovyAdresar {};

TEST_F(Export, TheDefaultFileHoldsBothDatabasesByteForByte) {
    Shown<Dlg> dlg(nullptr);
    EXPECT_EQ(driver::Text(dlg.get(), Dlg::IDC_SOUBOR), W(VychoziZaloha()));
    EXPECT_EQ(Pokrok(dlg.get()), "0 % hotovo");
    EXPECT_TRUE(fs::is_directory(Dir() / "Export"));
    // Read before the export starts, so the backup is compared with the bytes as they stood then.
    const std::string registr = Obsah(Registr()), stitky = Obsah(Stitky());

    Boxy boxy;
    Spust(dlg.get());
    EXPECT_EQ(boxy.Texty(), std::vector<wxString>{U("Export dat byl úspěšně dokončen !")});
    EXPECT_FALSE(dlg.Open());
    EXPECT_EQ(dlg.Result(), IDOK);
    EXPECT_EQ(Pokrok(dlg.get()), "100 % hotovo");

    const std::string zaloha = Obsah(VychoziZaloha());
    // The 44 bytes are a 40-byte header in front of the data and a 4-byte mark behind it. The
    // register therefore begins at byte 40 and the labels at 40 plus the register's size.
    ASSERT_EQ(zaloha.size(), 44 + registr.size() + stitky.size());
    const ZahlaviZalohy z = HlavickaSouboru(VychoziZaloha());
    // Offsets count from the start of each database, not of the backup file. One medium holds both
    // databases whole, so both are 0.
    EXPECT_EQ(z.offMain, 0u);
    EXPECT_EQ(z.lenMain, registr.size());
    EXPECT_EQ(z.offLabels, 0u);
    EXPECT_EQ(z.lenLabels, stitky.size());
    EXPECT_EQ(z.celkem, registr.size() + stitky.size());
    EXPECT_EQ(z.pocetMedii, 1u);
    EXPECT_EQ(z.poradi, 0u);
    EXPECT_EQ(z.datum, uint32_t(DatumFromOleDate(wxDateTime::Now())));
    EXPECT_EQ(z.magic, kMagicZalohy);
    // The id is not known in advance, so only its upper bound is checked here; the diskette test
    // compares it across a set.
    EXPECT_LE(z.id, 32767u);
    EXPECT_TRUE(zaloha.substr(40, registr.size()) == registr);
    EXPECT_TRUE(zaloha.substr(40 + registr.size(), stitky.size()) == stitky);
    // The length 4 is needed because the mark starts with a zero byte, at which a plain C string
    // would end.
    EXPECT_EQ(zaloha.substr(zaloha.size() - 4), std::string("\x00\xFF\x11\xFF", 4));
    EXPECT_EQ(Jmena(Dir() / "Export"), std::vector<std::string>{"Zaloha.stm"});
    // The register is open again for the program.
    EXPECT_EQ(Skupiny(), std::vector<wxString>{U("Nábytek")});
}

// A click on either box reverses the choice, even one that unticks the chosen box: from the hard
// disk, clicking its box gives diskettes and clicking it again gives the hard disk. The steps
// share one dialog, so each starts where the last one ended.
TEST_F(Export, TheTargetBoxesAreAnEitherOrPair) {
    Shown<Dlg> dlg(nullptr);
    struct {
        int klik;
        bool naDisk;
    } kroky[] = {{Dlg::IDC_NA_DISK, false},
                 {Dlg::IDC_NA_DISK, true},
                 {Dlg::IDC_NA_DISKETY, false},
                 {Dlg::IDC_NA_DISKETY, true},
                 {Dlg::IDC_NA_DISKETY, false}};
    for (auto k : kroky) {
        driver::Toggle(dlg.get(), k.klik);
        auto* disk = driver::Control<wxCheckBox>(dlg.get(), Dlg::IDC_NA_DISK);
        auto* diskety = driver::Control<wxCheckBox>(dlg.get(), Dlg::IDC_NA_DISKETY);
        EXPECT_EQ(disk->GetValue(), k.naDisk);
        EXPECT_EQ(diskety->GetValue(), !k.naDisk);
        EXPECT_EQ(dlg->m_bNaDisk, k.naDisk);
        EXPECT_EQ(driver::Enabled(dlg.get(), Dlg::IDC_ZMENIT), k.naDisk);
        EXPECT_EQ(driver::Enabled(dlg.get(), Dlg::IDC_SOUBOR), k.naDisk);
        // Every switch to the hard disk brings the default target back.
        EXPECT_EQ(driver::Text(dlg.get(), Dlg::IDC_SOUBOR), k.naDisk ? W(VychoziZaloha()) : wxString());
    }
}

TEST_F(Export, ChangeAsksForASaveFileWithoutQuestionsOrADirectoryChange) {
    Shown<Dlg> dlg(nullptr);
    // Opening the dialog has already made this directory. With it removed, the check after the
    // click shows that the button makes it too.
    fs::remove_all(Dir() / "Export");
    wxTEST_DIALOG(driver::Click(dlg.get(), Dlg::IDC_ZMENIT),
                  OdmitnutaVolba(W(Dir() / "Export"), U("Záložní soubory (*.stm)|*.stm"), "Zaloha.stm"));
    // The directory is made for the dialog; a refused dialog changes nothing.
    EXPECT_TRUE(fs::is_directory(Dir() / "Export"));
    EXPECT_EQ(driver::Text(dlg.get(), Dlg::IDC_SOUBOR), W(VychoziZaloha()));
}

TEST_F(Export, AChosenFileGetsTheExtensionStmInItsOwnDirectory) {
    // The dot in the directory's name matters: cutting the whole path at a dot without regard to
    // the separator could turn v1.2/zaloha into v1.stm.
    fs::create_directory(Dir() / "v1.2");
    for (const char* zvoleny : {"zaloha.bak", "zaloha"}) {
        Shown<Dlg> dlg(nullptr);
        dlg->m_strSoubor = W(Dir() / "v1.2" / zvoleny);
        Boxy boxy;
        Spust(dlg.get());
        EXPECT_EQ(dlg.Result(), IDOK);
        // An extension is replaced, but a name without one gets the three letters with no dot:
        // zaloha.bak becomes zaloha.stm, zaloha becomes zalohastm.
        const std::string jmeno = std::string(zvoleny) == "zaloha" ? "zalohastm" : "zaloha.stm";
        EXPECT_EQ(Jmena(Dir() / "v1.2"), std::vector<std::string>{jmeno}) << zvoleny;
        EXPECT_FALSE(fs::exists(Dir() / "v1.stm"));
        fs::remove(Dir() / "v1.2" / jmeno);
    }
}

TEST_F(Export, ADisketteSetAsksForEachDisketteAndForAMissingDrive) {
    ZvetsiRegistr();
    // Taken after the register has grown, as the plan and the header checks below depend on these
    // sizes.
    const uint64_t registr = fs::file_size(Registr()), stitky = fs::file_size(Stitky());
    std::vector<UsekMedia> plan;
    uint32_t celkem = 0;
    ASSERT_TRUE(PlanMedia(registr, stitky, plan, celkem));
    // With fewer than two media the loops over the later diskettes would check nothing.
    ASSERT_GE(plan.size(), 2u);

    Shown<Dlg> dlg(nullptr);
    driver::Toggle(dlg.get(), Dlg::IDC_NA_DISKETY);
    Boxy boxy([&](const QVMessageBoxCall& c) {
        // No diskette in the drive: the user puts one in.
        if (c.text == TextMechanikyDiskety()) fs::create_directory(Mechanika());
        return QVMB_IDOK;
    });
    Spust(dlg.get());
    // The message with the count also asks for the first diskette, so the missing drive comes
    // second and the numbered requests start at diskette 2.
    std::vector<wxString> ocekavane = {
        wxString::Format(
            U("Celkový počet disket potřebných pro provedení exportu je: %d\n\nVložte první disketu do "
              "počítače a stiskněte 'OK'."),
            int(plan.size())),
        TextMechanikyDiskety()};
    for (size_t k = 1; k < plan.size(); ++k)
        ocekavane.push_back(
            wxString::Format(U("Vložte, prosím, disketu s pořadovým číslem: %d"), int(k + 1)));
    ocekavane.push_back(U("Export dat byl úspěšně dokončen !"));
    EXPECT_EQ(boxy.Texty(), ocekavane);
    EXPECT_EQ(dlg.Result(), IDOK);

    std::vector<std::string> jmena = {"Zaloha.stm"};
    // The first medium is Zaloha.stm, so the numbering of the others lags by one: index 1 is
    // Zaloha.e00, index 2 is Zaloha.e01.
    for (size_t k = 1; k < plan.size(); ++k)
        jmena.push_back(wxString::Format("Zaloha.e%02d", int(k - 1)).ToStdString());
    std::sort(jmena.begin(), jmena.end());
    // The drive is a plain directory that is never emptied between diskettes, so the whole set can
    // be listed at once.
    EXPECT_EQ(Jmena(Mechanika()), jmena);
    const ZahlaviZalohy prvni = HlavickaSouboru(Mechanika() / "Zaloha.stm");
    for (uint32_t k = 0; k < plan.size(); ++k) {
        const fs::path medium = fs::path(JmenoMedia(ZakladDiskety(), k).utf8_string());
        const ZahlaviZalohy z = HlavickaSouboru(medium);
        EXPECT_EQ(UsekMedia({z.offMain, z.lenMain, z.offLabels, z.lenLabels}), plan[k]) << k;
        EXPECT_EQ(z.poradi, k);
        EXPECT_EQ(z.pocetMedii, plan.size());
        EXPECT_EQ(z.id, prvni.id);
        // The total covers both databases on every medium, while lenMain and lenLabels give only
        // that medium's share.
        EXPECT_EQ(z.celkem, registr + stitky);
        EXPECT_EQ(fs::file_size(medium), 44u + z.lenMain + z.lenLabels);
    }
    EXPECT_TRUE(Db().IsOpen());
}

TEST_F(Export, StornoWhileRunningCancelsAndASecondStartWorks) {
    fs::create_directory(Mechanika());
    Shown<Dlg> dlg(nullptr);
    driver::Toggle(dlg.get(), Dlg::IDC_NA_DISKETY);
    {
        Boxy boxy([&](const QVMessageBoxCall& c) {
            // The user presses Storno while the first diskette is asked for, then puts it in.
            if (c.text.StartsWith(U("Celkový počet disket"))) driver::Click(dlg.get(), IDCANCEL);
            // The box is still answered with OK, so it is the Storno click alone that stops the
            // export.
            return QVMB_IDOK;
        });
        Spust(dlg.get());
        ASSERT_EQ(boxy.Texty().size(), 2u);
        EXPECT_EQ(boxy.Texty()[1], U("Export dat byl přerušen, záloha není kompletní!"));
    }
    EXPECT_TRUE(dlg.Open());
    EXPECT_EQ(Pokrok(dlg.get()), "0% hotovo");
    for (int id : {IDOK, Dlg::IDC_NA_DISK, Dlg::IDC_NA_DISKETY})
        EXPECT_TRUE(driver::Enabled(dlg.get(), id)) << id;
    // Change stays disabled because the target is still diskettes; it belongs to the hard disk
    // only.
    EXPECT_FALSE(driver::Enabled(dlg.get(), Dlg::IDC_ZMENIT));
    EXPECT_TRUE(Jmena(Mechanika()).empty());
    EXPECT_EQ(Skupiny(), std::vector<wxString>{U("Nábytek")});

    driver::Toggle(dlg.get(), Dlg::IDC_NA_DISK);
    Boxy boxy;
    Spust(dlg.get());
    EXPECT_EQ(boxy.Texty(), std::vector<wxString>{U("Export dat byl úspěšně dokončen !")});
    EXPECT_EQ(dlg.Result(), IDOK);
    EXPECT_EQ(fs::file_size(VychoziZaloha()), 44 + fs::file_size(Registr()) + fs::file_size(Stitky()));
}

// While the backup runs the register is closed, and the swap's lock is held so that a copy of the program
// started meanwhile does not open it; it is free again once the register is. A backup that finds the lock
// held by another copy (which is restoring) does not start: 101, the register open, nothing written.
TEST_F(Export, ABackupHoldsTheSwapLockWhileTheRegisterIsClosed) {
    fs::create_directory(Mechanika());
    {
        Shown<Dlg> dlg(nullptr);
        driver::Toggle(dlg.get(), Dlg::IDC_NA_DISKETY);
        // Empty until the question comes, so a run that never asked is told apart from one that
        // found the lock free.
        std::optional<bool> obsazeny;
        Boxy boxy([&](const QVMessageBoxCall& c) {
            if (c.text.StartsWith(U("Celkový počet disket"))) {
                EXPECT_FALSE(Db().IsOpen());
                obsazeny = ZamekVymeny(W(Dir())).Obsazeny();
            }
            return QVMB_IDOK;
        });
        Spust(dlg.get());
        EXPECT_EQ(obsazeny, std::optional<bool>(true));
        EXPECT_EQ(boxy.Texty().back(), U("Export dat byl úspěšně dokončen !"));
        EXPECT_TRUE(ZamekVymeny(W(Dir())).Drzeny());
    }
    // Plays the other copy of the program and keeps the lock to the end of the test.
    DrzitelZamku restore(W(Dir()));
    ASSERT_TRUE(restore.Drzi());
    Shown<Dlg> dlg(nullptr);
    Boxy boxy;
    Spust(dlg.get());
    EXPECT_EQ(boxy.Texty(), std::vector<wxString>{Chyba(101)});
    EXPECT_EQ(dlg.Result(), IDCANCEL);
    EXPECT_TRUE(Db().IsOpen());
    EXPECT_FALSE(fs::exists(VychoziZaloha()));
}

TEST_F(Export, AFullDiskAnsweredNoKeepsTheEarlierBackup) {
    fs::create_directories(Dir() / "Export");
    const std::string dobra = Vzorek(5000, 1);
    Zapis(VychoziZaloha(), dobra);
    Shown<Dlg> dlg(nullptr);
    std::optional<FileSizeLimit> limit;
    Boxy boxy([&](const QVMessageBoxCall& c) {
        if (c.text != TextMistaNaDisku()) return QVMB_IDOK;
        // Lifted before the answer, so the cleaning up that follows No is not held back by the
        // limit.
        limit.reset();
        return QVMB_IDNO;
    });
    // No file may grow past 20000 bytes from here on, which the backup has to exceed for the space
    // question to appear.
    limit.emplace(20000);
    Spust(dlg.get());
    limit.reset();
    EXPECT_EQ(boxy.Texty(), (std::vector<wxString>{TextMistaNaDisku(),
                                                   U("Export dat byl přerušen, záloha není kompletní!")}));
    EXPECT_TRUE(dlg.Open());
    EXPECT_TRUE(Obsah(VychoziZaloha()) == dobra);
    EXPECT_EQ(Jmena(Dir() / "Export"), std::vector<std::string>{"Zaloha.stm"});
    EXPECT_TRUE(Db().IsOpen());
}

TEST_F(Export, FailuresEndTheDialogWithTheirErrorAndTheRegisterOpen) {
    struct {
        const char* co;
        std::function<void()> priprav;
        uint32_t chyba;
    } pripady[] = {
        // Sizes go into 32-bit words: refused before anything is written.
        {"a label database past 4 GB", [&] { fs::resize_file(Stitky(), 0x100000000ull); }, 102},
        // The finished medium cannot take the target's name.
        {"the target is a directory", [&] { fs::create_directories(VychoziZaloha()); }, 102},
        {"no label database", [&] { fs::rename(Stitky(), Dir() / "Labels.bak"); }, 101},
    };
    for (auto& p : pripady) {
        Shown<Dlg> dlg(nullptr);
        // The fault is made after the dialog has opened, so it is the export that meets it and not
        // the opening.
        p.priprav();
        Boxy boxy;
        Spust(dlg.get());
        EXPECT_EQ(boxy.Texty(), std::vector<wxString>{Chyba(p.chyba)}) << p.co;
        EXPECT_FALSE(dlg.Open()) << p.co;
        EXPECT_EQ(dlg.Result(), IDCANCEL) << p.co;
        EXPECT_TRUE(Db().IsOpen()) << p.co;
    }
    EXPECT_EQ(Jmena(Dir() / "Export"), std::vector<std::string>{"Zaloha.stm"});
    EXPECT_TRUE(fs::is_directory(VychoziZaloha()));
}

TEST_F(Export, ARegisterThatCannotBeOpenedAgainEndsTheProgramAfterTheDialog) {
    fs::create_directory(Mechanika());
    Dlg dlg(nullptr);
    driver::Toggle(&dlg, Dlg::IDC_NA_DISKETY);
    Boxy boxy([&](const QVMessageBoxCall& c) {
        if (!c.text.StartsWith(U("Celkový počet disket"))) return QVMB_IDOK;
        // At this question the register is closed, so its file can be overwritten. Cancel then
        // ends the export, and the reopening finds a file that is no database.
        Zapis(Registr(), "no database");
        return QVMB_IDCANCEL;
    });
    const int vysledek = driver::RunModal(dlg, [&] {
        driver::Click(&dlg, IDOK);
        PumpUntil([&] { return !dlg.m_bBezi; });
        // The request to end the program must not be set while the dialog is still open; it is
        // expected only once the modal loop has returned.
        EXPECT_FALSE(wxGetApp().m_bUkoncit);
    });
    EXPECT_EQ(vysledek, IDCANCEL);
    EXPECT_EQ(boxy.Texty().back(), Chyba(2));
    EXPECT_TRUE(wxGetApp().m_bUkoncit);
    EXPECT_FALSE(Db().IsOpen());
}

TEST_F(Export, ADialogDestroyedWhileItsWorkerAsksLeavesNoThreadAndTheRegisterOpen) {
    fs::create_directory(Mechanika());
    // Declared outside the block so that it outlives the dialog and would record a box raised
    // during destruction.
    Boxy boxy;
    {
        Shown<Dlg> dlg(nullptr);
        driver::Toggle(dlg.get(), Dlg::IDC_NA_DISKETY);
        // A bare click returns while the export is still running, so the block's end destroys the
        // dialog in the middle of it.
        driver::Click(dlg.get(), IDOK);
        ASSERT_TRUE(dlg->m_bBezi);
        EXPECT_FALSE(Db().IsOpen());
        // The first question is on its way when the window goes.
    }
    EXPECT_TRUE(boxy.Texty().empty());
    EXPECT_TRUE(Db().IsOpen());
    EXPECT_TRUE(Jmena(Mechanika()).empty());
}

}  // namespace
