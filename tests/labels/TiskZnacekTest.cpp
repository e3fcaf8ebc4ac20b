// The inventory-marks dialog as a user meets it: opened by the views' commands over the main frame, on a
// register and a label database of its own directory, the pickers answered by script and "Tisk" read
// back from the print request it makes.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>
#include <wx/toplevel.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "DialogDriver.h"
#include "DvaSeznamyTest.h"
#include "ExpectDialog.h"
#include "GuiTestApp.h"
#include "HlavniOkno.h"
#include "StitkyRegistr.h"
#include "TestRegister.h"
#include "core/Chyba.h"
#include "core/MainFrame.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "core/TiskoveUlohy.h"
#include "core/View.h"
#include "data/LabelSchema.h"
#include "labels/DlgTiskZnacek.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/print/Tisk.h"
#include "reports/DlgVolbaMistnosti.h"
#include "reports/DlgVolbaObdobiPorizeni.h"
#include "reports/DlgVolbaSkupiny.h"
#include "reports/DlgVolbaZamestnance.h"
#include "reports/VolbaParametru.h"

// POSIX leaves the declaration of environ to the program.
extern char** environ;

namespace {

// Run as a second process of this program with STV_DRZ_STITKY set: holds that label database
// exclusively, as another running copy would, until the file named by STV_DRZ_HOTOVO is removed.
[[maybe_unused]] const int g_drzitel = [] {
    // This runs while the globals are initialised, before main. In an ordinary run the variables
    // are not set and it returns 0 at once; in the holder process it never returns, so no test
    // runs there.
    const char* szCesta = std::getenv("STV_DRZ_STITKY");
    const char* szHotovo = std::getenv("STV_DRZ_HOTOVO");
    if (!szCesta || !szHotovo) return 0;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(szCesta, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) std::_Exit(2);
    // BEGIN EXCLUSIVE takes the lock at once instead of at the first write, so the database is
    // held as soon as the statement succeeds.
    if (sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) !=
        SQLITE_OK)
        std::_Exit(3);
    // Written after the lock is taken, so whoever sees the file knows that the database is held.
    // If opening or locking fails, the process exits without creating it.
    std::ofstream(szHotovo) << "drzim";
    // At most 600 waits of 100 ms, about a minute, so a holder whose parent died without removing
    // the file still ends.
    for (int i = 0; i < 600 && std::filesystem::exists(szHotovo); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Leaves without running destructors or main; the system drops the database lock together with
    // the process.
    std::_Exit(0);
}();

// Another process holding a label database while it lives.
class DrzitelStitku {
public:
    // Starts this same program with the two variables added and waits for the file that says the
    // lock is held. The wait ends after 300 rounds of 100 ms, about 30 seconds, and a failed start
    // skips it; the caller therefore has to ask Drzi() before relying on the lock.
    DrzitelStitku(const std::string& strCesta, const std::string& strHotovo) : m_strHotovo(strHotovo) {
        // The environment array stores pointers into these two strings, so they must outlive the
        // call to posix_spawn.
        const std::string cesta = "STV_DRZ_STITKY=" + strCesta, hotovo = "STV_DRZ_HOTOVO=" + strHotovo;
        // The child gets an extended list of its own. This process's environment is not changed,
        // so later children do not turn into holders.
        std::vector<char*> env;
        for (char** e = environ; *e; ++e) env.push_back(*e);
        env.push_back(const_cast<char*>(cesta.c_str()));
        env.push_back(const_cast<char*>(hotovo.c_str()));
        env.push_back(nullptr);
        char arg0[] = "drzitel";
        char* argv[] = {arg0, nullptr};
        if (posix_spawn(&m_pid, "/proc/self/exe", nullptr, nullptr, argv, env.data()) != 0) m_pid = -1;
        for (int i = 0; i < 300 && m_pid > 0 && !std::filesystem::exists(m_strHotovo); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Removing the file ends the child's waiting loop, and waitpid then blocks until the process
    // is gone. After the destructor the lock is released and no zombie is left.
    ~DrzitelStitku() {
        std::filesystem::remove(m_strHotovo);
        int status = 0;
        if (m_pid > 0) waitpid(m_pid, &status, 0);
    }
    bool Drzi() const { return m_pid > 0 && std::filesystem::exists(m_strHotovo); }

private:
    std::string m_strHotovo;
    pid_t m_pid = -1;
};

using namespace dva_seznamy;
using D = CDlgTiskZnacek;

// Fixture with a main frame over a register of its own. The print dialog is always answered with a
// refusal, so "Tisk" can be checked by the request it leaves in the application and in the
// dialog's parameter block, with nothing printed.
class TiskZnacek : public DvaSeznamyTest<D> {
protected:
    void SetUp() override {
        CStavarn2App& app = wxGetApp();
        app.m_pDB = &m_reg.Db();
        // The directory of the test's own register, set before the frame opens, so that the
        // commands work on the test's label database.
        app.m_strAdresar = wxString::FromUTF8(m_reg.Dir().Path().string());
        m_predchoziTisk = SetTiskovyDialogHook([this](wxPrintData&, const CPrintInfo&) {
            ++m_nTiskovychDialogu;
            return false;
        });
        OtevriRam();
    }
    // The frame goes while the database pointer is still set. The print parameters are cleared
    // afterwards, because they may point into a dialog that went with the frame.
    void TearDown() override {
        ZavriRam();
        CStavarn2App& app = wxGetApp();
        app.m_nDruhTisku = 0;
        app.m_pParametryTisku = nullptr;
        app.m_pDB = nullptr;
        app.m_strAdresar.clear();
    }

    // Opens the dialog for printing, as the menu command does.
    D* Otevri() { return OtevriPrikazem(ID_TISK_ZNACKY); }
    // Writes through the dialog's own connection, since the dialog holds the label database and
    // another one could not open it. X and Y are the measured distances, not offsets: 21.5 gives
    // an offset of 21.5 - 20 = 1.5 mm. The update needs the calibration row to exist.
    void Kalibruj(D* dlg, double dX, double dY) {
        dlg->m_dbStitky.Execute(
            wxString::Format("UPDATE KALIBRACE SET KALIBROVANO = 1, X = %g, Y = %g", dX, dY));
    }

    int m_nTiskovychDialogu = 0;
};

}  // namespace

TEST_F(TiskZnacek, BothCommandsOpenItOverADisabledFrameHoldingTheLabelDatabaseUntilStorno) {
    struct Pripad {
        int nPrikaz;
        int bNahled;
        int nZavrit;  // Storno, Esc
    } pripady[] = {{ID_TISK_ZNACKY, 0, IDCANCEL}, {ID_NAHLED_ZNACKY, 1, WXK_ESCAPE}};
    for (const Pripad& p : pripady) {
        ASSERT_TRUE(Povolen(p.nPrikaz));
        Prikaz(p.nPrikaz);
        D* dlg = Dialog();
        ASSERT_NE(dlg, nullptr) << p.nPrikaz;
        EXPECT_TRUE(dlg->IsShown());
        EXPECT_EQ(dlg->GetId(), 200);
        EXPECT_EQ(dlg->m_bNahled, p.bNahled);
        EXPECT_FALSE(RamPovolen());
        EXPECT_EQ(Popis(dlg), W("Žádná zatím nezvolena"));
        EXPECT_EQ(driver::Control<wxStaticText>(dlg, D::IDC_POPIS)->GetForegroundColour(),
                  wxColour(0, 0, 192));
        // Both lists are empty and nothing is selected, so there is nothing to add, remove, select
        // or invert.
        for (int nId : {D::IDC_ODEBRAT, D::IDC_PRIDAT, D::IDC_TISK_VSE, D::IDC_TISK_INVERTOVAT,
                        D::IDC_DATA_VSE, D::IDC_DATA_INVERTOVAT})
            EXPECT_FALSE(driver::Enabled(dlg, nId)) << nId;
        EXPECT_EQ(dlg->m_pTypy->GetSelection(), wxNOT_FOUND);

        // Declared outside the check because the same object is opened again after the dialog has
        // closed; the failed attempt must leave it usable.
        Database jina;
        EXPECT_THROW(jina.Open(wxString::FromUTF8(m_reg.LabelsPath()), LabelTables()), DbException)
            << "the dialog holds the label database";

        if (p.nZavrit == IDCANCEL)
            driver::Click(dlg, IDCANCEL);
        else
            driver::PressKey(dlg->m_pData, WXK_ESCAPE);
        // The dialog goes away while events are processed, so its absence and the enabled frame
        // are checked after this.
        PumpEvents();
        EXPECT_EQ(Dialog(), nullptr);
        EXPECT_TRUE(RamPovolen());
        EXPECT_NO_THROW(jina.Open(wxString::FromUTF8(m_reg.LabelsPath()), LabelTables()));
        // Closed before the next round, whose dialog has to get the label database for itself.
        jina.Close();
    }
    EXPECT_TRUE(m_boxy.Calls().empty());
}

TEST_F(TiskZnacek, NoDialogOpensWhenTheLabelDatabaseCannotBeUsed) {
    {
        // The block ends the holder before the second half of the test, which needs the database
        // free.
        DrzitelStitku drzitel(m_reg.LabelsPath(), m_reg.Dir().File("drzim"));
        ASSERT_TRUE(drzitel.Drzi());
        Prikaz(ID_TISK_ZNACKY);
        EXPECT_EQ(Dialog(), nullptr);
        EXPECT_TRUE(RamPovolen());
        ASSERT_EQ(m_boxy.Calls().size(), 1u);
        EXPECT_EQ(m_boxy.Calls()[0].kind, QVMB_ERROR);
        EXPECT_TRUE(m_boxy.Calls()[0].text.Contains("Labels.mdb")) << m_boxy.Calls()[0].text;
    }
    m_boxy.Clear();
    {
        // The connection closes with this block. Left open, it would make the command fail on the
        // lock instead of on the missing calibration row.
        Database stitky;
        stitky.Open(wxString::FromUTF8(m_reg.LabelsPath()), LabelTables());
        stitky.Execute("DELETE FROM KALIBRACE");
    }
    Prikaz(ID_NAHLED_ZNACKY);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(RamPovolen());
    // The missing calibration row gives error 90 and no dialog, and the database that had already
    // been opened is let go.
    EXPECT_EQ(Zpravy(), Chyby({90}));
    Database jina;
    EXPECT_NO_THROW(jina.Open(wxString::FromUTF8(m_reg.LabelsPath()), LabelTables())) << "closed again";
}

TEST_F(TiskZnacek, LoadsReplaceOnlyTheSourceListAndAddingTwiceKeepsEachAssetOnce) {
    D* dlg = Otevri();
    ASSERT_NE(dlg, nullptr);
    // Typed in lower case here and with a capital below; both find the same group, and the caption
    // shows the name as it was typed.
    PridejSkupinu(dlg, "nábytek");
    EXPECT_EQ(Popis(dlg), W("Majetek ve skupině: nábytek"));
    EXPECT_EQ(Sloupec(dlg->m_pData), (std::vector<wxString>{"N-1", "N-2", "N-3"})) << "no discarded asset";
    EXPECT_EQ(Sloupec(dlg->m_pData, 3), (std::vector<wxString>{W("Kancelář"), W("Dílna"), W("Kancelář")}));
    EXPECT_EQ(Sloupec(dlg->m_pData, 4), (std::vector<wxString>{"K01", "K01", "K01"}));
    EXPECT_EQ(Sloupec(dlg->m_pTisk), (std::vector<wxString>{"N-1", "N-2", "N-3"}));
    PridejSkupinu(dlg, "Nábytek");
    EXPECT_EQ(Sloupec(dlg->m_pTisk), (std::vector<wxString>{"N-1", "N-2", "N-3"})) << "each asset once";
    EXPECT_TRUE(driver::Enabled(dlg, D::IDC_TISK_VSE));

    // Another room: its assets, a hidden group's name among them; the print list stays.
    wxTEST_DIALOG(driver::Click(dlg, D::IDC_V_MISTNOSTI), Zvoleno<CDlgVolbaMistnosti>(W("Dílna")));
    EXPECT_EQ(Popis(dlg), W("Majetek v místnosti: Dílna"));
    // N-2 belongs to the group loaded before and S-1 does not, so this list has one asset already
    // marked for printing and one new one.
    EXPECT_EQ(Sloupec(dlg->m_pData), (std::vector<wxString>{"N-2", "S-1"}));
    EXPECT_EQ(Sloupec(dlg->m_pData, 2), (std::vector<wxString>{W("Nábytek"), "Stroje"}));
    EXPECT_EQ(Sloupec(dlg->m_pTisk), (std::vector<wxString>{"N-1", "N-2", "N-3"}));
    EXPECT_EQ(driver::FocusId(), D::IDC_DATA_SEZNAM);
    EXPECT_FALSE(driver::Enabled(dlg, D::IDC_PRIDAT)) << "nothing selected after a load";

    // Storno in a picker changes nothing.
    wxTEST_DIALOG(driver::Click(dlg, D::IDC_ZA_OBDOBI), ExpectDialog<CDlgVolbaObdobiPorizeni>(IDCANCEL));
    EXPECT_EQ(Popis(dlg), W("Majetek v místnosti: Dílna"));
    EXPECT_EQ(Sloupec(dlg->m_pData), (std::vector<wxString>{"N-2", "S-1"}));

    // Inverting the selection of the source list and adding brings the one new asset.
    dlg->m_pData->Vyber(0);
    // Of two rows the first is selected, so inverting leaves row 1, S-1.
    driver::Click(dlg, D::IDC_DATA_INVERTOVAT);
    EXPECT_EQ(dlg->m_pData->Vybrane(), std::vector<long>{1});
    driver::Click(dlg, D::IDC_PRIDAT);
    EXPECT_EQ(Sloupec(dlg->m_pTisk), (std::vector<wxString>{"N-1", "N-2", "N-3", "S-1"}));

    // Removing from the print list lets the asset be added again.
    dlg->m_pTisk->Vyber(1);
    PumpEvents();
    driver::Click(dlg, D::IDC_ODEBRAT);
    // With N-2 gone from the print list, adding both source rows skips S-1, which is still there,
    // and puts N-2 at the end. Duplicates are skipped one by one; they do not stop the rest of the
    // selection.
    EXPECT_EQ(Sloupec(dlg->m_pTisk), (std::vector<wxString>{"N-1", "N-3", "S-1"}));
    driver::Click(dlg, D::IDC_DATA_VSE);
    driver::Click(dlg, D::IDC_PRIDAT);
    EXPECT_EQ(Sloupec(dlg->m_pTisk), (std::vector<wxString>{"N-1", "N-3", "S-1", "N-2"}));

    // The period and employee loads, and a click on "Název" sorting the print list.
    wxTEST_DIALOG(driver::Click(dlg, D::IDC_ZA_OBDOBI), Obdobi("1.3.2024", "15.3.2024"));
    // Day and month are padded to two places, so 1.3.2024 reads " 1. 3.2024" and two spaces follow
    // "od:".
    EXPECT_EQ(Popis(dlg), W("Majetek od:  1. 3.2024 do 15. 3.2024"));
    EXPECT_EQ(Sloupec(dlg->m_pData), (std::vector<wxString>{"N-1", "N-3"}));
    wxTEST_DIALOG(driver::Click(dlg, D::IDC_ZAMESTNANCE), Zvoleno<CDlgVolbaZamestnance>("k01"));
    EXPECT_EQ(Popis(dlg), W("Majetek zaměstnance: k01"));
    // The employee's code is found whatever its case: "k01" loads the assets of K01.
    EXPECT_EQ(Sloupec(dlg->m_pData), (std::vector<wxString>{"N-1", "N-2", "N-3", "S-1"}));
    // The header click is made by hand, with the list as its source and column 1, the name. The
    // assets arrived as N-1, N-3, S-1, N-2, so a list left unsorted would not give the order
    // expected below.
    wxListEvent klik(wxEVT_LIST_COL_CLICK, D::IDC_TISK_SEZNAM);
    klik.m_col = 1;
    klik.SetEventObject(dlg->m_pTisk);
    dlg->m_pTisk->GetEventHandler()->ProcessEvent(klik);
    EXPECT_EQ(Sloupec(dlg->m_pTisk, 1),
              (std::vector<wxString>{W("Skříň"), W("Soustruh"), W("Stůl"), W("Židle")}));
    EXPECT_TRUE(m_boxy.Calls().empty());
}

TEST_F(TiskZnacek, AFailedLoadShowsItsErrorAndClosesTheDialog) {
    // N-2 now points at room 999, so loading its group fails with 89 instead of leaving the asset
    // out.
    m_reg.Db().Execute(wxString::Format("UPDATE VECI SET ID_MISTO_VECI = 999 WHERE INVC = 'N-2'"));
    D* dlg = Otevri();
    ASSERT_NE(dlg, nullptr);
    wxTEST_DIALOG(driver::Click(dlg, D::IDC_VE_SKUPINE), Zvoleno<CDlgVolbaSkupiny>(W("Nábytek")));
    PumpEvents();
    EXPECT_EQ(Zpravy(), Chyby({89}));
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(RamPovolen());
}

// Walks through the refusals in the order in which "Tisk" checks: type, style, assets. Each step
// fills in one missing choice, and the messages pile up in the box record, so every comparison
// repeats the earlier ones.
TEST_F(TiskZnacek, TiskWantsATypeThenAStyleThenAssetsAndFillsTheBlockFromThem) {
    D* dlg = Otevri();
    ASSERT_NE(dlg, nullptr);
    Kalibruj(dlg, 21.5, 18);
    PridejTyp(dlg->m_dbStitky, 7, "A4 3x8");
    PridejStyl(dlg->m_dbStitky, 9, "Firma");
    // A type with 0 in one direction and 8 in the other; it can be chosen in the combo but makes
    // no sheet.
    PridejTyp(dlg->m_dbStitky, 8, W("Prázdný"), 0, 8);

    driver::Click(dlg, D::IDC_TISK);
    EXPECT_EQ(Zpravy(), Chyby({98})) << "before looking at the list";
    EXPECT_EQ(driver::FocusId(), D::IDC_TYP);
    // Refills the combo and selects the type with this key, as after saving one.
    dlg->NaplnTypy(7);
    driver::Click(dlg, D::IDC_TISK);
    EXPECT_EQ(Zpravy(), Chyby({98, 99}));
    EXPECT_EQ(driver::FocusId(), D::IDC_STYL);
    dlg->NaplnStyly(9);
    driver::Click(dlg, D::IDC_TISK);
    EXPECT_EQ(Zpravy(), Chyby({98, 99, 100}));
    // None of the refused attempts got as far as a print request.
    EXPECT_EQ(wxGetApp().m_nDruhTisku, 0);

    PridejSkupinu(dlg, "Nábytek");
    driver::Click(dlg, D::IDC_TISK);
    EXPECT_EQ(Zpravy(), Chyby({98, 99, 100})) << "calibrated: no question";
    EXPECT_EQ(wxGetApp().m_nDruhTisku, TISK_ZNACKY);
    // The application gets the address of the dialog's own block, not a copy, so the pointer is
    // good only while the dialog lives.
    EXPECT_EQ(wxGetApp().m_pParametryTisku, &dlg->m_parametry);
    const ParametryTiskuStitku& b = dlg->m_parametry;
    // The stored distances less 20 mm: 21.5 - 20 = 1.5 and 18 - 20 = -2.
    EXPECT_DOUBLE_EQ(b.dKalibraceX, 1.5);
    EXPECT_DOUBLE_EQ(b.dKalibraceY, -2);
    EXPECT_EQ(b.N, 3);
    EXPECT_EQ(b.M, 8);
    EXPECT_EQ(b.E, 37);
    EXPECT_EQ(b.strZahlavi, "Majetek firmy");
    EXPECT_EQ(b.lfStitek.lfFaceName, "Times New Roman");
    EXPECT_EQ(b.dRamB, 2.25);
    // The block points at the print list's own vector. A job that is to outlive the dialog has to
    // copy it, as the label job does when it is constructed.
    ASSERT_EQ(b.pSeznam, &dlg->m_pTisk->Polozky());
    EXPECT_EQ(b.pSeznam->size(), 3u);
    // The hook refused the print dialog, so the job has ended and its slot is empty again.
    EXPECT_EQ(Registr().ZivaUloha(TISK_ZNACKY), nullptr);

    // A type that cannot lay out a sheet is refused; the dialog stays.
    dlg->NaplnTypy(8);
    driver::Click(dlg, D::IDC_TISK);
    EXPECT_EQ(Zpravy(), Chyby({98, 99, 100, 89}));
    EXPECT_EQ(Dialog(), dlg);

    // A style whose row went is a database error that closes the dialog.
    dlg->NaplnTypy(7);
    // Deleted behind the combo's back: style 9 is still selected there, but its row can no longer
    // be read.
    dlg->m_dbStitky.Execute("DELETE FROM VZHLED");
    driver::Click(dlg, D::IDC_TISK);
    PumpEvents();
    // Here 90 closes the dialog while 89 for the type above left it open. The number alone does
    // not decide this, since a failed load closes the dialog with 89.
    EXPECT_EQ(Zpravy(), Chyby({98, 99, 100, 89, 90}));
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(RamPovolen());
}

TEST_F(TiskZnacek, WithoutACalibrationYesStopsTheTiskAndNoPrintsWithTheStoredOffsets) {
    D* dlg = Otevri();
    ASSERT_NE(dlg, nullptr);
    // Sets the distances but not KALIBROVANO, so the question has to depend on that flag and not
    // on the values being untouched.
    dlg->m_dbStitky.Execute("UPDATE KALIBRACE SET X = 23, Y = 17.5");
    PridejTyp(dlg->m_dbStitky, 1, "A4");
    PridejStyl(dlg->m_dbStitky, 1, "Firma");
    dlg->NaplnTypy(1);
    dlg->NaplnStyly(1);
    PridejSkupinu(dlg, "Nábytek");

    // Yes comes first, while the print kind is still 0; after a print the kind would stay set and
    // hide a request made by mistake.
    struct Pripad {
        int nOdpoved;
        int32_t nDruh;
    } pripady[] = {{QVMB_IDYES, 0}, {QVMB_IDNO, TISK_ZNACKY}};
    for (const Pripad& p : pripady) {
        // Clearing comes before the answer is queued, so each round counts its own single
        // question.
        m_boxy.Clear();
        m_boxy.Answer(p.nOdpoved);
        driver::Click(dlg, D::IDC_TISK);
        ASSERT_EQ(m_boxy.Calls().size(), 1u);
        EXPECT_EQ(m_boxy.Calls()[0].kind, QVMB_WARNING);
        EXPECT_EQ(m_boxy.Calls()[0].buttons, QVMB_YESNO);
        EXPECT_TRUE(
            m_boxy.Calls()[0].text.StartsWith(W("Pozor, zatím ještě nikdy nebyla provedena kalibrace")));
        EXPECT_EQ(wxGetApp().m_nDruhTisku, p.nDruh);
        EXPECT_EQ(Dialog(), dlg);
    }
    // Answering No still uses what is stored: 23 - 20 = 3 and 17.5 - 20 = -2.5.
    EXPECT_DOUBLE_EQ(dlg->m_parametry.dKalibraceX, 3);
    EXPECT_DOUBLE_EQ(dlg->m_parametry.dKalibraceY, -2.5);
}

TEST_F(TiskZnacek, ASavedTypeIsSelectedAndAHiddenOneLeavesNoSelection) {
    D* dlg = Otevri();
    ASSERT_NE(dlg, nullptr);
    PridejTyp(dlg->m_dbStitky, 1, "A4 3x8");
    PridejTyp(dlg->m_dbStitky, 2, "A5 2x5");
    // The last argument makes this type hidden, so the combo lists two of the three.
    PridejTyp(dlg->m_dbStitky, 3, "Skryty", 3, 8, false);
    PridejStyl(dlg->m_dbStitky, 4, "Firma");
    PridejStyl(dlg->m_dbStitky, 5, W("Šedý"));

    // The type and style dialogs answer with the key they saved; the combo is refilled with it chosen.
    dlg->NaplnTypy(2);
    EXPECT_EQ(dlg->m_pTypy->GetStringSelection(), "A5 2x5");
    EXPECT_EQ(dlg->m_pTypy->GetCount(), 2u) << "live types only";
    dlg->NaplnStyly(5);
    EXPECT_EQ(dlg->m_pStyly->GetStringSelection(), W("Šedý"));

    // Order matters: No has to leave both types and the selection at index 1, and Yes then removes
    // type 2. One type remains, and it is not selected in place of the one that went.
    struct Pripad {
        int nOdpoved;
        unsigned nTypu;
        int nVybrany;
    } pripady[] = {{QVMB_IDNO, 2, 1}, {QVMB_IDYES, 1, wxNOT_FOUND}};
    for (const Pripad& p : pripady) {
        m_boxy.Clear();
        m_boxy.Answer(p.nOdpoved);
        // The first argument is the chosen action, here 2 for removal as the question shows; the
        // second is the type's key.
        dlg->ProvedVolbuTypu(2, 2);
        EXPECT_EQ(Zpravy(),
                  std::vector<wxString>{W("Pozor, skutečně si přejete odstranit zvolený typ štítků?")});
        EXPECT_EQ(dlg->m_pTypy->GetCount(), p.nTypu);
        EXPECT_EQ(dlg->m_pTypy->GetSelection(), p.nVybrany);
    }
    // A type no longer live: 89, the combo as it was.
    m_boxy.Clear();
    dlg->NaplnTypy(1);
    // Type 3 was hidden from the start. The question is still asked, and the error follows the
    // answer.
    dlg->ProvedVolbuTypu(2, 3);
    EXPECT_EQ(Zpravy(), (std::vector<wxString>{W("Pozor, skutečně si přejete odstranit zvolený typ štítků?"),
                                               CChyba::Text(89)}));
    EXPECT_EQ(dlg->m_pTypy->GetStringSelection(), "A4 3x8");

    m_boxy.Clear();
    dlg->ProvedVolbuStylu(2, 5);
    EXPECT_EQ(Zpravy(),
              std::vector<wxString>{W("Pozor, skutečně si přejete odstranit zvolený styl štítků?")});
    EXPECT_EQ(dlg->m_pStyly->GetCount(), 1u);
    EXPECT_EQ(dlg->m_pStyly->GetSelection(), wxNOT_FOUND);
    // Removal only hides: the row of style 5 is still there with UKAZOVAT at 0. Step() has to find
    // it, so a deleted row would fail the test.
    Statement st(dlg->m_dbStitky.Handle(), "SELECT UKAZOVAT FROM VZHLED WHERE ID_VZHLED_VZHLED = 5");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(sqlite3_column_int(st.Get(), 0), 0);
}

TEST_F(TiskZnacek, EnterDoesNothing) {
    D* dlg = Otevri();
    ASSERT_NE(dlg, nullptr);
    PridejSkupinu(dlg, "Nábytek");
    // Enter is sent to both lists, a combo and the dialog itself, since each could pass the key on
    // to a default button or close the dialog.
    for (wxWindow* w : std::initializer_list<wxWindow*>{dlg->m_pData, dlg->m_pTisk, dlg->m_pTypy, dlg}) {
        w->SetFocus();
        driver::PressKey(w, WXK_RETURN);
        PumpEvents();
        ASSERT_EQ(Dialog(), dlg);
        EXPECT_TRUE(dlg->IsShown());
        EXPECT_EQ(Sloupec(dlg->m_pTisk), (std::vector<wxString>{"N-1", "N-2", "N-3"}));
    }
    EXPECT_TRUE(m_boxy.Calls().empty());
    // The kind is still 0, so Enter did not set off "Tisk" either; the empty box record shows that
    // it was not even tried and refused.
    EXPECT_EQ(wxGetApp().m_nDruhTisku, 0);
}
