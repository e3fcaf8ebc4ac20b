#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/evtloop.h>
#include <wx/gtk/print.h>
#include <wx/printdlg.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/translation.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "DialogDriver.h"
#include "DrzitelZamku.h"
#include "ExpectDialog.h"
#include "FileSizeLimit.h"
#include "GuiTestApp.h"
#include "TempDir.h"
#include "TestRegister.h"
#include "core/Chyba.h"
#include "core/DlgJmenoUzivatele.h"
#include "core/DlgKontrolaIdentity.h"
#include "core/DlgPrvniNastaveni.h"
#include "core/HistorieZaznamu.h"
#include "core/MainFrame.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "core/Stavarn2Doc.h"
#include "data/LabelSchema.h"
#include "data/RegisterSchema.h"
#include "data/SetSkupina.h"
#include "data/VymenaSouboru.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/QVMessageBox.h"
#include "records/NovyMajetek.h"
#include "records/PageNovy.h"
#include "records/Sheet.h"
#include "records/ViewZadavani.h"

namespace {

class Startup : public ::testing::Test {
protected:
    Startup() : m_cwd(m_dir.Path()) {}

    void SetUp() override { CreateRegisterFile(wxString::FromUTF8(m_dir.File("stavarn.mdb"))); }

    void TearDown() override {
        // Destroy only queues a top-level window for deletion, so the list does not change under
        // the loop. The events pumped afterwards let the deletions happen while the database and
        // document are still in place; only then are those reset.
        for (wxWindow* w : wxTopLevelWindows) w->Destroy();
        PumpEvents();
        CStavarn2App& app = wxGetApp();
        // A plain pointer that has to be cleared by hand; several tests read null here as the sign
        // that a start ended without an open register.
        app.m_pDB = nullptr;
        app.m_pDoc.reset();
        app.m_nastaveni.Reset();
        app.m_historie = CHistorieZaznamu();
        app.GetPrintData() = wxPrintData();
        // OnInit loads the toolkit's Czech texts; the other tests expect the state the test program
        // starts in.
        wxTranslations::Set(nullptr);
        std::setlocale(LC_MESSAGES, "C");
    }

    // Runs the program's main loop as its entry does; a loop still running after a few seconds is ended
    // with -99, so that a missing quit request fails the test instead of hanging it.
    static int Run() {
        // The timer is local to the call, so it is destroyed when OnRun returns and cannot end a
        // later loop.
        wxTimer guard;
        guard.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
            // GetActive gives null when no loop is running, and then there is nothing to end.
            if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) loop->Exit(-99);
        });
        guard.StartOnce(5000);
        return wxGetApp().OnRun();
    }

    // Writes a settings file for the user Jan, so that the next start is not a first start; bHeslo
    // decides whether that start asks for the password. The result is that of the save, for the
    // caller to assert.
    bool Settings(bool bHeslo) {
        CNastaveni n;
        n.m_strJmeno = "Jan";
        n.m_strHeslo = "tajne";
        n.m_bHesloPriStartu = bHeslo;
        return n.Save("stset.dat");
    }

    // Answers the name prompt: the name goes straight into the dialog's member, without typing,
    // and the returned IDOK becomes the dialog's result.
    static int NameIs(CDlgJmenoUzivatele* dlg, const char* name) {
        dlg->m_strJmeno = wxString::FromUTF8(name);
        return IDOK;
    }

    // The directory is declared before m_cwd because the constructor passes its path on; members
    // are built in this order and destroyed in reverse, so the directory outlasts m_cwd.
    TempDir m_dir;
    CurrentDir m_cwd;
    ScriptedMessageBoxes m_boxes;
};

}  // namespace

TEST_F(Startup, CancelInTheNamePromptWritesNothingAndShowsNoWindow) {
    // Starts as the opposite of the expected result, so a false at the end must come from
    // InitInstance.
    bool ok = true;
    wxTEST_DIALOG(ok = wxGetApp().InitInstance(), ExpectDialog<CDlgJmenoUzivatele>(IDCANCEL));
    EXPECT_FALSE(ok);
    EXPECT_FALSE(std::filesystem::exists(m_dir.Path() / "stset.dat"));
    EXPECT_TRUE(wxTopLevelWindows.empty());
    EXPECT_EQ(wxGetApp().m_pDB, nullptr);
}

// Both prompts of a first start are accepted, in the order listed; wxTEST_DIALOG fails the test if
// an expected dialog does not come or another one does.
TEST_F(Startup, FirstStartSavesTheSettingsAndOpensTheMainWindow) {
    bool ok = false;
    wxTEST_DIALOG(ok = wxGetApp().InitInstance(),
                  ExpectDialog<CDlgJmenoUzivatele>([](CDlgJmenoUzivatele* d) { return NameIs(d, "Účetní"); }),
                  ExpectDialog<CDlgPrvniNastaveni>([](CDlgPrvniNastaveni*) { return IDOK; }));
    ASSERT_TRUE(ok);
    // Loaded into a fresh object, so the check is about the file and not about the settings held
    // in memory.
    CNastaveni saved;
    ASSERT_TRUE(saved.Load("stset.dat"));
    EXPECT_EQ(saved.m_strJmeno, wxString::FromUTF8("Účetní"));

    CStavarn2App& app = wxGetApp();
    ASSERT_NE(app.m_pDB, nullptr);
    EXPECT_TRUE(app.m_pDB->IsOpen());
    CMainFrame* frame = GetMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetTitle(), "Stavarin 2.0");
    auto* view = dynamic_cast<CViewZadavani*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    // The entry view opens with its four pages, and the one for new records is in front.
    EXPECT_EQ(view->m_pSheet->GetPageCount(), 4u);
    EXPECT_EQ(view->m_pSheet->GetActivePage(), view->m_pPageNovy);
    EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(Startup, DamagedSettingsFileIsAFirstStartAgain) {
    // The saved settings ask for a password, so if the cut file were still accepted, the identity
    // dialog would come instead of the expected name prompt.
    ASSERT_TRUE(Settings(true));
    // The closing signature cut short.
    std::filesystem::resize_file(m_dir.Path() / "stset.dat", 94);
    bool ok = false;
    // The password is not asked: the file did not count.
    wxTEST_DIALOG(ok = wxGetApp().InitInstance(),
                  ExpectDialog<CDlgJmenoUzivatele>([](CDlgJmenoUzivatele* d) { return NameIs(d, "Eva"); }),
                  ExpectDialog<CDlgPrvniNastaveni>(IDCANCEL));
    ASSERT_TRUE(ok);
    CNastaveni saved;
    ASSERT_TRUE(saved.Load("stset.dat"));
    EXPECT_EQ(saved.m_strJmeno, "Eva");
    // The damaged file had this flag set. Cancel in the second dialog, unlike Cancel in the name
    // prompt, lets the start go on, and the flag is saved as false.
    EXPECT_FALSE(saved.m_bHesloPriStartu);
}

TEST_F(Startup, PasswordAtStartIsAskedAndStornoEndsTheProgram) {
    ASSERT_TRUE(Settings(true));
    bool ok = true;
    // The settings load and ask for the password; Cancel must stop the start before the register
    // is opened or a window made.
    wxTEST_DIALOG(ok = wxGetApp().InitInstance(), ExpectDialog<CDlgKontrolaIdentity>(IDCANCEL));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(wxTopLevelWindows.empty());
    EXPECT_EQ(wxGetApp().m_pDB, nullptr);
}

TEST_F(Startup, RightPasswordOpensTheMainWindow) {
    ASSERT_TRUE(Settings(true));
    bool ok = false;
    // The scripted IDOK is the dialog's result for an accepted password; the start then goes on
    // with the settings from the file, hence the name Jan below.
    wxTEST_DIALOG(ok = wxGetApp().InitInstance(), ExpectDialog<CDlgKontrolaIdentity>(IDOK));
    EXPECT_TRUE(ok);
    EXPECT_NE(GetMainFrame(), nullptr);
    EXPECT_EQ(wxGetApp().m_nastaveni.m_strJmeno, "Jan");
}

TEST_F(Startup, NoPasswordAskedWithoutTheSetting) {
    ASSERT_TRUE(Settings(false));
    bool ok = false;
    // No dialog is scripted here, because with the password flag off and valid settings the start
    // has nothing to ask.
    ok = wxGetApp().InitInstance();
    EXPECT_TRUE(ok);
}

TEST_F(Startup, RegisterThatCannotBeOpenedIsFatalBeforeAnyWindow) {
    ASSERT_TRUE(Settings(false));
    struct Case {
        const char* what;
        std::function<void(Database& holder)> spoil;
    } cases[] = {
        {"missing", [this](Database&) { std::filesystem::remove(m_dir.Path() / "stavarn.mdb"); }},
        {"held by another copy",
         [this](Database& holder) {
             holder.Open(wxString::FromUTF8(m_dir.File("stavarn.mdb")), RegisterTables());
         }},
        // Damaged so that some later page would fail on it.
        {"without CENA",
         [this](Database& holder) {
             holder.Open(wxString::FromUTF8(m_dir.File("stavarn.mdb")), RegisterTables());
             holder.Execute("ALTER TABLE VECI DROP COLUMN CENA");
             holder.Close();
         }},
        {"without its counter row",
         [this](Database& holder) {
             holder.Open(wxString::FromUTF8(m_dir.File("stavarn.mdb")), RegisterTables());
             holder.Execute("DELETE FROM IDS");
             holder.Close();
         }},
        {"a recorded swap without its safety copies",
         [this](Database&) {
             std::filesystem::create_directory(m_dir.Path() / "Temp");
             std::ofstream(m_dir.Path() / "Temp" / "Vymena.dat") << "navrat";
         }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(m_dir.Path() / "stavarn.mdb");
        CreateRegisterFile(wxString::FromUTF8(m_dir.File("stavarn.mdb")));
        Database holder;
        c.spoil(holder);
        m_boxes.Clear();
        const bool ok = wxGetApp().InitInstance();
        EXPECT_FALSE(ok) << c.what;
        EXPECT_TRUE(m_boxes.Shown(CChyba::Text(2), QVMB_ERROR)) << c.what;
        EXPECT_TRUE(wxTopLevelWindows.empty()) << c.what;
        EXPECT_EQ(wxGetApp().m_pDB, nullptr) << c.what;
        if (std::string(c.what) == "missing") {
            EXPECT_FALSE(std::filesystem::exists(m_dir.Path() / "stavarn.mdb"));
        }
    }
}

TEST_F(Startup, SettingsThatCannotBeSavedEndTheFirstStart) {
    // A directory where the file should be: it can be neither read nor replaced.
    std::filesystem::create_directory(m_dir.Path() / "stset.dat");
    bool ok = true;
    // The unreadable settings lead to the first-start prompts. Both are accepted, so the start
    // gets as far as saving, fails there with error 19 and leaves no window.
    wxTEST_DIALOG(ok = wxGetApp().InitInstance(),
                  ExpectDialog<CDlgJmenoUzivatele>([](CDlgJmenoUzivatele* d) { return NameIs(d, "Jan"); }),
                  ExpectDialog<CDlgPrvniNastaveni>(IDOK));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(m_boxes.Shown(CChyba::Text(19), QVMB_ERROR));
    EXPECT_TRUE(wxTopLevelWindows.empty());
}

TEST_F(Startup, AStartUpEndedEarlyQuitsWithCodeZero) {
    // The order of the cases matters: the first needs a directory without settings to get the name
    // prompt, while the second writes a settings file that would suppress it.
    struct Case {
        const char* what;
        std::function<bool()> start;
    } cases[] = {
        {"Storno in the name prompt",
         [] {
             // Starts as false, so the true expected below must come from OnInit, which reports
             // success even though the start was cancelled.
             bool ok = false;
             wxTEST_DIALOG(ok = wxGetApp().OnInit(), ExpectDialog<CDlgJmenoUzivatele>(IDCANCEL));
             return ok;
         }},
        {"register missing (error 2)",
         [this] {
             // With settings that ask for no password the start reaches the missing register
             // without any dialog.
             Settings(false);
             std::filesystem::remove(m_dir.Path() / "stavarn.mdb");
             return wxGetApp().OnInit();
         }},
    };
    for (const Case& c : cases) {
        // The entry runs the loop only after a successful OnInit; the loop must then end by itself.
        EXPECT_TRUE(c.start()) << c.what;
        EXPECT_TRUE(wxTopLevelWindows.empty()) << c.what;
        // A quit asked for during OnInit, before the loop runs, must still end it with 0; if the
        // request were lost, the guard in Run would give -99.
        EXPECT_EQ(Run(), 0) << c.what;
    }
    EXPECT_TRUE(m_boxes.Shown(CChyba::Text(2), QVMB_ERROR));
}

// A restore killed between its two renames left the new register beside the old label database; the
// start finishes the swap before the register opens, so the program works on the new pair.
TEST_F(Startup, AnUnfinishedSwapIsFinishedBeforeTheRegisterOpens) {
    ASSERT_TRUE(Settings(false));
    const std::filesystem::path dir = m_dir.Path();
    CreateLabelsFile(wxString::FromUTF8(m_dir.File("Labels.mdb")));
    std::filesystem::create_directory(dir / "Temp");
    {
        TestRegister nova;
        nova.AddSkupina(L"Obnovená");
        nova.Db().Close();
        std::filesystem::copy_file(nova.RegisterPath(), dir / "Temp" / "stavarn.tmp");
        std::filesystem::copy_file(nova.LabelsPath(), dir / "Temp" / "Labels.tmp");
    }
    struct Pad {};
    EXPECT_THROW(VymenDatabaze(
                     wxString::FromUTF8(dir.string()), [] { return true; },
                     [](KrokVymeny k) {
                         if (k == KrokVymeny::prvniPrejmenovan) throw Pad();
                     }),
                 Pad);
    ASSERT_TRUE(std::filesystem::exists(dir / "Temp" / "Labels.tmp"));

    ASSERT_TRUE(wxGetApp().InitInstance());
    CSetSkupina skupiny(wxGetApp().m_pDB);
    skupiny.Open();
    ASSERT_FALSE(skupiny.IsEOF());
    EXPECT_EQ(skupiny.m_NAZEV, L"Obnovená");
    EXPECT_TRUE(std::filesystem::is_empty(dir / "Temp"));
}

// Another copy is restoring: its register is closed and its working copies wait in Temp. This copy must
// neither clean them away nor open the register; it ends as it does when that copy has the register.
TEST_F(Startup, WhileAnotherCopyRestoresTheStartEndsAndLeavesItsFilesAlone) {
    ASSERT_TRUE(Settings(false));
    const std::filesystem::path temp = m_dir.Path() / "Temp";
    std::filesystem::create_directory(temp);
    ZamekVymeny restore(wxString::FromUTF8(m_dir.Path().string()));
    ASSERT_TRUE(restore.Drzeny());
    std::ofstream(temp / "stavarn.tmp") << "registr";
    std::ofstream(temp / "Labels.tmp") << "stitky";
    EXPECT_FALSE(wxGetApp().InitInstance());
    EXPECT_TRUE(m_boxes.Shown(CChyba::Text(2), QVMB_ERROR));
    EXPECT_TRUE(wxTopLevelWindows.empty());
    EXPECT_EQ(wxGetApp().m_pDB, nullptr);
    EXPECT_TRUE(std::filesystem::exists(temp / "stavarn.tmp"));
    EXPECT_TRUE(std::filesystem::exists(temp / "Labels.tmp"));

    // Once that restore is over, the start goes on and clears what it left.
    restore.Uvolni();
    m_boxes.Clear();
    EXPECT_TRUE(wxGetApp().InitInstance());
    EXPECT_TRUE(std::filesystem::is_empty(temp));
}

// A copy that passed its recovery before another copy began a restore does not open the register that
// restore has closed; once the restore is over, it does.
TEST_F(Startup, TheRegisterIsNotOpenedWhileAnotherCopyRestores) {
    const wxString adresar = wxString::FromUTF8(m_dir.Path().string());
    std::filesystem::create_directory(m_dir.Path() / "Temp");
    {
        DrzitelZamku restore(adresar);
        ASSERT_TRUE(restore.Drzi());
        CStavarn2Doc doc(adresar);
        EXPECT_FALSE(doc.m_db.IsOpen());
        EXPECT_TRUE(m_boxes.Shown(CChyba::Text(2), QVMB_ERROR));
    }
    m_boxes.Clear();
    CStavarn2Doc doc(adresar);
    EXPECT_TRUE(doc.m_db.IsOpen());
    EXPECT_TRUE(std::filesystem::is_empty(m_dir.Path() / "Temp"));
}

// Under a file-size limit a write must fail with EFBIG, which the backup asks about as a full disk; the
// signal the kernel sends with it would otherwise end the program.
TEST_F(Startup, AWritePastTheFileSizeLimitFailsAndTheProgramGoesOn) {
    std::signal(SIGXFSZ, SIG_DFL);
    bool ok = false;
    wxTEST_DIALOG(ok = wxGetApp().OnInit(), ExpectDialog<CDlgJmenoUzivatele>(IDCANCEL));
    EXPECT_TRUE(ok);
    EXPECT_EQ(Run(), 0);

    const int fd = ::open((m_dir.Path() / "velky").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    const char buf[64] = {};
    ssize_t zapsano, znovu;
    int chyba;
    {
        FileSizeLimit limit(16, false);
        zapsano = ::write(fd, buf, sizeof buf);
        znovu = ::write(fd, buf, sizeof buf);
        chyba = errno;
    }
    ::close(fd);
    EXPECT_EQ(zapsano, 16);
    EXPECT_EQ(znovu, -1);
    EXPECT_EQ(chyba, EFBIG);
}

TEST_F(Startup, PrintSetupKeepsTheChosenPrinterForTheRun) {
    ASSERT_TRUE(Settings(false));
    CStavarn2App& app = wxGetApp();
    ASSERT_TRUE(app.OnInit());
    CMainFrame* frame = GetMainFrame();
    ASSERT_NE(frame, nullptr);
    // GTK's print and page dialogs read the native data as theirs; data of another kind crashes them.
    EXPECT_NE(dynamic_cast<wxGtkPrintNativeData*>(app.GetPrintData().GetNativeData()), nullptr);

    auto setup = [frame] { driver::Command(frame, ID_FILE_PRINT_SETUP); };
    auto choose = [](const char* printer, wxPrintOrientation orientation, int result) {
        return ExpectDialog<wxPrintDialogBase>([=](wxPrintDialogBase* dlg) {
            wxPrintData& data = dlg->GetPrintDialogData().GetPrintData();
            data.SetPrinterName(printer);
            data.SetOrientation(orientation);
            data.SetPaperId(wxPAPER_A5);
            return result;
        });
    };
    wxTEST_DIALOG(setup(), choose("Print to File", wxLANDSCAPE, wxID_OK));
    EXPECT_EQ(GetMainFrame(), frame);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(app.GetPrintData().GetPrinterName(), "Print to File");
    EXPECT_EQ(app.GetPrintData().GetOrientation(), wxLANDSCAPE);
    EXPECT_EQ(app.GetPrintData().GetPaperId(), wxPAPER_A5);

    // Storno keeps what was chosen before; the orientation switches of the print jobs keep the printer.
    wxTEST_DIALOG(setup(), choose("jiná", wxPORTRAIT, wxID_CANCEL));
    EXPECT_EQ(app.GetPrintData().GetPrinterName(), "Print to File");
    app.SetTiskNaVysku();
    EXPECT_EQ(app.GetPrintData().GetOrientation(), wxPORTRAIT);
    app.SetTiskNaSirku();
    EXPECT_EQ(app.GetPrintData().GetOrientation(), wxLANDSCAPE);
    EXPECT_EQ(app.GetPrintData().GetPrinterName(), "Print to File");
    EXPECT_TRUE(m_boxes.Calls().empty());
}

namespace {

// Lets the display deliver events until `done` holds or two seconds pass.
bool WaitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        PumpEvents();
        wxMilliSleep(10);
    }
    return true;
}

}  // namespace

TEST_F(Startup, ShiftSpaceFillsThePageOnlyOnceThereIsAHistory) {
    using F = CFormularMajetku;
    ASSERT_TRUE(Settings(false));
    ASSERT_TRUE(wxGetApp().InitInstance());
    CMainFrame* frame = GetMainFrame();
    auto* view = dynamic_cast<CViewZadavani*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    CQVEdit* invc = view->m_pPageNovy->m_formular.Pole(F::IDC_INVC);
    CQVEdit* nazev = view->m_pPageNovy->m_formular.Pole(F::IDC_NAZEV);
    frame->Raise();
    // Focus arrives through the display's events, so they are pumped here and the focus is awaited
    // below before any key is sent.
    nazev->SetFocus();
    PumpEvents();
    wxUIActionSimulator sim;
    // Without a window manager the keyboard goes to the window under the pointer.
    sim.MouseMove(nazev->GetScreenRect().GetPosition() + wxPoint(4, 4));
    // Simulated keys go to whatever has the focus, so without it the rest of the test would mean
    // nothing and stops here.
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == nazev; }));

    // A capital letter typed with Shift still held over the space: before the first store the command
    // is disabled, so the key does nothing at all.
    sim.Text("Ab");
    sim.Char(WXK_SPACE, wxMOD_SHIFT);
    sim.Text("c");
    // The text shows that the key was swallowed whole: "Ab", nothing for Shift+Space, then "c"
    // gives "Abc", not "Ab c".
    EXPECT_TRUE(WaitFor([&] { return nazev->GetValue() == "Abc"; })) << nazev->GetValue();
    EXPECT_EQ(invc->GetValue(), "");
    EXPECT_EQ(wxWindow::FindFocus(), nazev);

    // A reference to the application's own history, so filling two slots is enough to enable the
    // command. The -1 stands for no key, as these fields hold only text.
    CHistorieZaznamu& historie = wxGetApp().m_historie;
    historie.Nastav(novy::SlotPole(F::IDC_INVC), "INV-7", -1);
    historie.Nastav(novy::SlotPole(F::IDC_NAZEV), wxString::FromUTF8("Židle"), -1);
    sim.Char(WXK_SPACE, wxMOD_SHIFT);
    EXPECT_TRUE(WaitFor([&] { return invc->GetValue() == "INV-7"; })) << invc->GetValue();
    // One key press fills both fields, and the stored name replaces the typed "Abc" instead of
    // being added to it.
    EXPECT_EQ(nazev->GetValue(), wxString::FromUTF8("Židle"));
}
