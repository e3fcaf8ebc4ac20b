#include <gtest/gtest.h>
#include <wx/toplevel.h>

#include <filesystem>

#include "ExpectDialog.h"
#include "GuiTestApp.h"
#include "TempDir.h"
#include "core/Chyba.h"
#include "core/DlgJmenoUzivatele.h"
#include "core/DlgKontrolaIdentity.h"
#include "core/DlgPrvniNastaveni.h"
#include "core/MainFrame.h"
#include "core/Stavarn2App.h"
#include "core/Stavarn2Doc.h"
#include "data/RegisterSchema.h"
#include "platform/controls/QVMessageBox.h"
#include "records/PageNovy.h"
#include "records/Sheet.h"
#include "records/ViewZadavani.h"

namespace {

class Startup : public ::testing::Test {
protected:
    Startup() : m_cwd(m_dir.Path()) {}

    void SetUp() override { CreateRegisterFile(wxString::FromUTF8(m_dir.File("stavarn.mdb"))); }

    void TearDown() override {
        for (wxWindow* w : wxTopLevelWindows) w->Destroy();
        PumpEvents();
        CStavarn2App& app = wxGetApp();
        app.m_pDB = nullptr;
        app.m_pDoc.reset();
        app.m_nastaveni.Reset();
    }

    bool Settings(bool bHeslo) {
        CNastaveni n;
        n.m_strJmeno = "Jan";
        n.m_strHeslo = "tajne";
        n.m_bHesloPriStartu = bHeslo;
        return n.Save("stset.dat");
    }

    static int NameIs(CDlgJmenoUzivatele* dlg, const char* name) {
        dlg->m_strJmeno = wxString::FromUTF8(name);
        return IDOK;
    }

    TempDir m_dir;
    CurrentDir m_cwd;
    ScriptedMessageBoxes m_boxes;
};

}  // namespace

TEST_F(Startup, CancelInTheNamePromptWritesNothingAndShowsNoWindow) {
    bool ok = true;
    wxTEST_DIALOG(ok = wxGetApp().InitInstance(), ExpectDialog<CDlgJmenoUzivatele>(IDCANCEL));
    EXPECT_FALSE(ok);
    EXPECT_FALSE(std::filesystem::exists(m_dir.Path() / "stset.dat"));
    EXPECT_TRUE(wxTopLevelWindows.empty());
    EXPECT_EQ(wxGetApp().m_pDB, nullptr);
}

TEST_F(Startup, FirstStartSavesTheSettingsAndOpensTheMainWindow) {
    bool ok = false;
    wxTEST_DIALOG(ok = wxGetApp().InitInstance(),
                  ExpectDialog<CDlgJmenoUzivatele>([](CDlgJmenoUzivatele* d) { return NameIs(d, "Účetní"); }),
                  ExpectDialog<CDlgPrvniNastaveni>([](CDlgPrvniNastaveni*) { return IDOK; }));
    ASSERT_TRUE(ok);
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
    EXPECT_EQ(view->m_pSheet->GetPageCount(), 4u);
    EXPECT_EQ(view->m_pSheet->GetActivePage(), view->m_pPageNovy);
    EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(Startup, DamagedSettingsFileIsAFirstStartAgain) {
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
    EXPECT_FALSE(saved.m_bHesloPriStartu);
}

TEST_F(Startup, PasswordAtStartIsAskedAndStornoEndsTheProgram) {
    ASSERT_TRUE(Settings(true));
    bool ok = true;
    wxTEST_DIALOG(ok = wxGetApp().InitInstance(), ExpectDialog<CDlgKontrolaIdentity>(IDCANCEL));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(wxTopLevelWindows.empty());
    EXPECT_EQ(wxGetApp().m_pDB, nullptr);
}

TEST_F(Startup, RightPasswordOpensTheMainWindow) {
    ASSERT_TRUE(Settings(true));
    bool ok = false;
    wxTEST_DIALOG(ok = wxGetApp().InitInstance(), ExpectDialog<CDlgKontrolaIdentity>(IDOK));
    EXPECT_TRUE(ok);
    EXPECT_NE(GetMainFrame(), nullptr);
    EXPECT_EQ(wxGetApp().m_nastaveni.m_strJmeno, "Jan");
}

TEST_F(Startup, NoPasswordAskedWithoutTheSetting) {
    ASSERT_TRUE(Settings(false));
    bool ok = false;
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
    };
    for (const Case& c : cases) {
        if (!std::filesystem::exists(m_dir.Path() / "stavarn.mdb"))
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
    wxTEST_DIALOG(ok = wxGetApp().InitInstance(),
                  ExpectDialog<CDlgJmenoUzivatele>([](CDlgJmenoUzivatele* d) { return NameIs(d, "Jan"); }),
                  ExpectDialog<CDlgPrvniNastaveni>(IDOK));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(m_boxes.Shown(CChyba::Text(19), QVMB_ERROR));
    EXPECT_TRUE(wxTopLevelWindows.empty());
}
