#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>

#include "../platform/controls/NaObrazovce.h"
#include "ExpectDialog.h"
#include "GuiTestApp.h"
#include "ShownMenus.h"
#include "TempDir.h"
#include "core/Chyba.h"
#include "core/DlgNastaveni.h"
#include "core/DlgUzamceni.h"
#include "core/MainFrame.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "platform/controls/QVMessageBox.h"

TEST(FramePlacement, CentredWhenItFitsElseAtTheOrigin) {
    struct Case {
        int w, h;
        wxRect expected;
    } cases[] = {
        {640, 480, wxRect(0, 0, 640, 480)},  {800, 600, wxRect(45, 5, 710, 590)},
        {710, 590, wxRect(0, 0, 710, 590)},  {1920, 1080, wxRect(605, 245, 710, 590)},
        {700, 1000, wxRect(0, 0, 700, 590)}, {1000, 500, wxRect(0, 0, 710, 500)},
    };
    for (const Case& c : cases) EXPECT_EQ(UmisteniRamu(c.w, c.h), c.expected) << c.w << "x" << c.h;
}

TEST(FramePlacement, ModelessDialogCentredOverTheMainWindow) {
    EXPECT_EQ(StredNad(wxRect(45, 5, 710, 590), wxSize(401, 300)), wxPoint(45 + 154, 5 + 145));
    EXPECT_EQ(StredNad(wxRect(0, 0, 300, 200), wxSize(400, 300)), wxPoint(-50, -50));
}

TEST(ViewSwitchState, MaximizedStateFollowsTheSwitches) {
    struct Step {
        int32_t newKind;
        bool maximizedNow;
        int32_t nSestava;
        StavZobrazeni expected;
    };
    const auto M = StavZobrazeni::Maximalizovat, R = StavZobrazeni::Obnovit, K = StavZobrazeni::Ponechat;
    struct Sequence {
        const char* what;
        std::vector<Step> steps;
    } sequences[] = {
        {"report view keeps the size when the setting is 0",
         {{VIEW_SESTAVA, false, 0, K}, {VIEW_ZADAVANI, false, 0, R}}},
        {"full screen for reports restores the entry view's state",
         {{VIEW_SESTAVA, false, 1, M},
          {VIEW_ZADAVANI, true, 1, R},
          {VIEW_SOUCET, false, 1, M},
          {VIEW_VYHLEDAVANI, true, 1, R}}},
        {"a maximized entry view stays maximized after a report",
         {{VIEW_SESTAVA, true, 0, M}, {VIEW_ZADAVANI, false, 0, M}}},
        {"maximizing during a report does not carry over to the entry view",
         {{VIEW_SESTAVA, false, 0, K}, {VIEW_SOUCET, true, 0, M}, {VIEW_ZADAVANI, true, 0, R}}},
        {"between data views the state is the one last left",
         {{VIEW_VYHLEDAVANI, true, 0, M}, {VIEW_ZADAVANI, false, 0, R}}},
    };
    for (const Sequence& s : sequences) {
        g_bMaxNyni = g_bMaxZadavani = g_bSestavaZobrazena = false;
        int i = 0;
        for (const Step& step : s.steps) {
            EXPECT_EQ(ZaznamenejPrepnuti(step.newKind, step.maximizedNow, step.nSestava), step.expected)
                << s.what << ", step " << i;
            EXPECT_EQ(g_bSestavaZobrazena, step.newKind == VIEW_SESTAVA || step.newKind == VIEW_SOUCET);
            ++i;
        }
    }
    g_bMaxNyni = g_bMaxZadavani = g_bSestavaZobrazena = false;
}

namespace {

// A stand-in for a report view, so the switch can be tried on a second kind.
class TestView : public CView {
public:
    TestView(wxWindow* parent, wxWindowID id, int32_t kind) : CView(parent, id), m_kind(kind) { ++s_created; }
    int32_t GetKind() const override { return m_kind; }
    void Reinitialize(const ViewSwitchRequest&) override { ++m_reinitialized; }
    void FocusAfterSwitch() override { SetFocus(); }

    int32_t m_kind;
    int m_reinitialized = 0;
    static int s_created;
};
int TestView::s_created = 0;

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestView::s_created = 0;
        for (int32_t kind : {VIEW_ZADAVANI, VIEW_SESTAVA})
            Registr().Pohled(kind, [kind](wxWindow* parent, wxWindowID id) -> CView* {
                return new TestView(parent, id, kind);
            });
        m_frame = new CMainFrame;
        ASSERT_TRUE(m_frame->Create(wxSize(800, 600)));
        m_first = Registr().VytvorPohled(VIEW_ZADAVANI, m_frame, ID_PRVNI_PANEL);
        m_frame->SetActiveView(m_first);
        m_frame->Show();
    }
    void TearDown() override {
        m_frame->Destroy();
        PumpEvents();
        // The next test finds the program's own views again.
        RegisterProgramViews();
    }
    int ViewCount() const {
        int n = 0;
        for (wxWindow* child : m_frame->GetChildren())
            if (dynamic_cast<CView*>(child)) ++n;
        return n;
    }

    CMainFrame* m_frame = nullptr;
    CView* m_first = nullptr;
};

}  // namespace

TEST_F(FrameTest, EachViewIsCreatedOnceAndKeptHidden) {
    ViewSwitchRequest toReport{VIEW_SESTAVA, VIEW_ZADAVANI};
    ViewSwitchRequest toEntry{VIEW_ZADAVANI, VIEW_SESTAVA};
    m_frame->SwitchView(toReport);
    CView* report = m_frame->GetActiveView();
    ASSERT_NE(report, m_first);
    EXPECT_EQ(report->GetId(), ID_PRVNI_PANEL);
    EXPECT_EQ(m_first->GetId(), VIEW_ZADAVANI);
    EXPECT_FALSE(m_first->IsShown());

    m_frame->SwitchView(toEntry);
    EXPECT_EQ(m_frame->GetActiveView(), m_first);
    EXPECT_EQ(report->GetId(), VIEW_SESTAVA);
    m_frame->SwitchView(toReport);
    EXPECT_EQ(m_frame->GetActiveView(), report);
    EXPECT_EQ(static_cast<TestView*>(report)->m_reinitialized, 2);

    // Asking for the kind already shown starts it afresh but makes no second view.
    m_frame->SwitchView(toReport);
    EXPECT_EQ(m_frame->GetActiveView(), report);
    EXPECT_EQ(ViewCount(), 2);
    EXPECT_EQ(TestView::s_created, 2);
}

TEST_F(FrameTest, EnableFrameUIDisablesMenusBarsAndView) {
    m_frame->EnableFrameUI(false);
    wxMenuBar* bar = m_frame->GetMenuBar();
    ASSERT_EQ(bar->GetMenuCount(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_FALSE(bar->IsEnabledTop(i)) << i;
    EXPECT_FALSE(m_frame->m_wndToolBar->IsEnabled());
    EXPECT_FALSE(m_frame->m_wndStatusBar->IsEnabled());
    EXPECT_FALSE(m_first->IsEnabled());

    m_frame->EnableFrameUI(true);
    for (size_t i = 0; i < 6; ++i) EXPECT_TRUE(bar->IsEnabledTop(i)) << i;
    EXPECT_TRUE(m_frame->m_wndToolBar->IsEnabled());
    EXPECT_TRUE(m_frame->m_wndStatusBar->IsEnabled());
    EXPECT_TRUE(m_first->IsEnabled());
}

TEST_F(FrameTest, MenuCarriesTheProgramsTextsAndStatusLines) {
    wxMenuBar* bar = m_frame->GetMenuBar();
    const char* titles[] = {"&Soubor", "Úpr&avy", "&Zobrazení", "Čís&elníky", "Na&vigace", "&Nápověda"};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(bar->GetMenuLabel(i), wxString::FromUTF8(titles[i]));
    struct Item {
        int id;
        const char* label;
        const char* help;
    } items[] = {
        {ID_NASTAVENI_PROGRAMU, "N&astavení programu...", "Umožní změnit základní nastavení programu"},
        {ID_UZAMCENI, "&Uzamčení...", "Uzamkne program před nežádoucím použitím"},
        {ID_PRESUN_ODPOVEDNOSTI, "&Přesun odpovědnosti...",
         "Umožné provést přesun odpovědnosti za majetek mezi zaměstnanci"},
        {ID_TISK_KARTY, "I&nventární karty ...", ""},
        {ID_NAV_STRANKA_VPRED, "O &stránku vpřed", "Přejde o 40 záznamů vpřed"},
        {ID_O_PROGRAMU, "&O tomto programu...", "Zobrazí informace o této aplikaci"},
    };
    for (const Item& it : items) {
        wxMenuItem* item = bar->FindItem(it.id);
        ASSERT_NE(item, nullptr) << it.id;
        EXPECT_EQ(item->GetItemLabel().BeforeFirst('\t'), wxString::FromUTF8(it.label)) << it.id;
        EXPECT_EQ(item->GetHelp(), wxString::FromUTF8(it.help)) << it.id;
    }
    wxToolBar* tb = m_frame->m_wndToolBar;
    EXPECT_EQ(tb->GetToolShortHelp(ID_TISK_ZOBRAZENE), "Tisk sestavy");
    EXPECT_EQ(tb->GetToolLongHelp(ID_TISK_ZOBRAZENE), "Vytiskne obyčejnou nebo součtovou sestavu");
    EXPECT_EQ(tb->GetToolPos(ID_APP_EXIT), 12);
    EXPECT_EQ(m_frame->m_wndStatusBar->GetFieldsCount(), 4);
    EXPECT_EQ(m_frame->GetTitle(), "Stavarin 2.0");
}

TEST_F(FrameTest, CommandsWithoutAHandlerAreDisabled) {
    m_frame->GetMenuBar()->UpdateMenus();
    wxMenuBar* bar = m_frame->GetMenuBar();
    EXPECT_TRUE(bar->IsEnabled(ID_NASTAVENI_PROGRAMU));
    EXPECT_TRUE(bar->IsEnabled(ID_APP_EXIT));
    EXPECT_TRUE(bar->IsEnabled(ID_FILE_PRINT_SETUP));
    // The report printing is not there to handle it.
    EXPECT_FALSE(bar->IsEnabled(ID_TISK_SESTAVA));
}

TEST(EditCommands, EnabledByTheFocusedEditsState) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "edit");
    auto* edit = new wxTextCtrl(frame, wxID_ANY);
    auto* readOnly =
        new wxTextCtrl(frame, wxID_ANY, "pevný text", wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    frame->Show();

    EXPECT_FALSE(EditCommandEnabled(ID_UPRAVY_VYBRAT_VSE, *edit)) << "select all in an empty edit";
    edit->ChangeValue("inventář");
    edit->SetSelection(0, 0);
    EXPECT_TRUE(EditCommandEnabled(ID_UPRAVY_VYBRAT_VSE, *edit));
    EXPECT_FALSE(EditCommandEnabled(ID_UPRAVY_KOPIROVAT, *edit)) << "copy without a selection";
    EXPECT_FALSE(EditCommandEnabled(ID_UPRAVY_VYJMOUT, *edit));
    edit->SetSelection(0, 3);
    EXPECT_TRUE(EditCommandEnabled(ID_UPRAVY_VYBRAT_VSE, *edit));
    EXPECT_TRUE(EditCommandEnabled(ID_UPRAVY_KOPIROVAT, *edit));
    EXPECT_TRUE(EditCommandEnabled(ID_UPRAVY_VYJMOUT, *edit));
    EXPECT_TRUE(EditCommandEnabled(ID_UPRAVY_ODSTRANIT, *edit));
    edit->SelectAll();
    EXPECT_FALSE(EditCommandEnabled(ID_UPRAVY_VYBRAT_VSE, *edit)) << "whole text already selected";

    readOnly->SetSelection(0, 3);
    EXPECT_TRUE(EditCommandEnabled(ID_UPRAVY_KOPIROVAT, *readOnly));
    EXPECT_FALSE(EditCommandEnabled(ID_UPRAVY_VYJMOUT, *readOnly));
    EXPECT_FALSE(EditCommandEnabled(ID_UPRAVY_ODSTRANIT, *readOnly));
    EXPECT_FALSE(EditCommandEnabled(ID_UPRAVY_VLOZIT, *readOnly));
    frame->Destroy();
    PumpEvents();
}

namespace {

class FrameCommands : public FrameTest {
protected:
    FrameCommands() : m_cwd(m_dir.Path()) {}
    void Command(int id) {
        wxCommandEvent cmd(wxEVT_MENU, id);
        cmd.SetEventObject(m_frame);
        m_frame->GetEventHandler()->ProcessEvent(cmd);
    }
    void TearDown() override {
        wxGetApp().m_nastaveni.Reset();
        FrameTest::TearDown();
    }
    TempDir m_dir;
    CurrentDir m_cwd;
    ScriptedMessageBoxes m_boxes;
};

}  // namespace

TEST_F(FrameCommands, LockNotAllowedOnlyTellsSo) {
    wxGetApp().m_nastaveni.m_bUzamykani = false;
    Command(ID_UZAMCENI);
    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    EXPECT_EQ(m_boxes.Calls()[0].kind, QVMB_INFORMATION);
    EXPECT_TRUE(m_boxes.Calls()[0].text.StartsWith(
        wxString::FromUTF8("Funkce zabezpečení za běhu není aktivována.")));
    EXPECT_FALSE(wxGetApp().m_bUkoncit);
}

TEST_F(FrameCommands, LockConfirmedStornoEndsTheProgram) {
    wxGetApp().m_nastaveni.m_bUzamykani = true;
    wxTEST_DIALOG(Command(ID_UZAMCENI), ExpectDialog<CDlgUzamceni>(IDCANCEL));
    EXPECT_TRUE(wxGetApp().m_bUkoncit);
    wxGetApp().m_bUkoncit = false;
}

TEST_F(FrameCommands, SettingsAreSavedAlsoAfterStorno) {
    wxGetApp().m_nastaveni.m_strJmeno = "Jan";
    wxTEST_DIALOG(Command(ID_NASTAVENI_PROGRAMU), ExpectDialog<CDlgNastaveni>(IDCANCEL));
    CNastaveni saved;
    ASSERT_TRUE(saved.Load("stset.dat"));
    EXPECT_EQ(saved.m_strJmeno, "Jan");
}

TEST_F(FrameCommands, SettingsKeptWhenTheFileCannotBeWritten) {
    wxGetApp().m_nastaveni.m_nSestava = 0;
    std::filesystem::create_directory(m_dir.Path() / "stset.dat");
    wxTEST_DIALOG(Command(ID_NASTAVENI_PROGRAMU), ExpectDialog<CDlgNastaveni>([](CDlgNastaveni* dlg) {
                      dlg->m_pNastaveni->m_nSestava = 1;
                      return IDOK;
                  }));
    EXPECT_TRUE(m_boxes.Shown(CChyba::Text(19), QVMB_ERROR));
    EXPECT_EQ(wxGetApp().m_nastaveni.m_nSestava, 0);
}

TEST_F(FrameTest, EveryMenuCommandHasAnIdOfItsOwn) {
    std::set<int> ids;
    size_t items = 0;
    std::function<void(wxMenu*)> walk = [&](wxMenu* menu) {
        for (wxMenuItem* item : menu->GetMenuItems()) {
            if (item->IsSeparator()) continue;
            if (item->IsSubMenu()) {
                walk(item->GetSubMenu());
                continue;
            }
            ++items;
            ids.insert(item->GetId());
        }
    };
    wxMenuBar* bar = m_frame->GetMenuBar();
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) walk(bar->GetMenu(i));
    EXPECT_EQ(items, 75u);
    EXPECT_EQ(ids.size(), items);
    for (int id : ids) EXPECT_TRUE(JePrikaz(id) || id == ID_FILE_PRINT_SETUP) << id;
}

TEST_F(FrameTest, AnAcceleratorRunsItsCommandOnlyWhileTheShownViewEnablesIt) {
    bool enabled = false;
    std::vector<int> run;
    m_first->Bind(wxEVT_UPDATE_UI, [&](wxUpdateUIEvent& e) { e.Enable(enabled); });
    m_first->Bind(wxEVT_MENU, [&](wxCommandEvent& e) { run.push_back(e.GetId()); });
    // A key as the toolkit hands it to the window with the focus; true when something used it up.
    auto press = [this](int flags, int code) {
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = code;
        key.m_controlDown = (flags & wxACCEL_CTRL) != 0;
        key.m_shiftDown = (flags & wxACCEL_SHIFT) != 0;
        key.m_altDown = (flags & wxACCEL_ALT) != 0;
        key.SetEventObject(m_first);
        return m_first->GetEventHandler()->ProcessEvent(key);
    };
    const struct {
        int flags, code, id;
    } keys[] = {
        {wxACCEL_CTRL, 'C', ID_UPRAVY_KOPIROVAT},
        {wxACCEL_CTRL, WXK_INSERT, ID_UPRAVY_KOPIROVAT},
        {wxACCEL_CTRL, 'V', ID_UPRAVY_VLOZIT},
        {wxACCEL_SHIFT, WXK_INSERT, ID_UPRAVY_VLOZIT},
        {wxACCEL_CTRL, 'X', ID_UPRAVY_VYJMOUT},
        {wxACCEL_SHIFT, WXK_DELETE, ID_UPRAVY_ODSTRANIT},
        {wxACCEL_CTRL, 'Z', ID_UPRAVY_ZPET},
        {wxACCEL_ALT, WXK_BACK, ID_UPRAVY_ZPET},
        {wxACCEL_SHIFT, WXK_SPACE, ID_HISTORIE_ZAZNAMU},
    };
    for (const auto& k : keys) {
        run.clear();
        enabled = false;
        // A disabled command uses up its key and does nothing: the control must not take it instead.
        EXPECT_TRUE(press(k.flags, k.code)) << k.id;
        EXPECT_TRUE(run.empty()) << k.id;
        enabled = true;
        EXPECT_TRUE(press(k.flags, k.code)) << k.id;
        EXPECT_EQ(run, std::vector<int>{k.id}) << k.id;
    }
    // Other keys go on to the control: a plain space, and Shift+Space's neighbour Ctrl+Space.
    run.clear();
    EXPECT_FALSE(press(0, WXK_SPACE));
    EXPECT_FALSE(press(wxACCEL_CTRL, WXK_SPACE));
    EXPECT_TRUE(run.empty());
}

// The stand-in view has no control with a letter, as the report view: Alt with a menu's letter opens
// that menu on every press, and F10 the first, also with the focus in the view.
TEST_F(FrameTest, WithoutAControlOfItsLetterAltOpensTheMenuOnEveryPressAndF10TheFirst) {
    obrazovka::Zamer(m_first);
    ShownMenus menus(m_frame);
    wxMenuBar* bar = m_frame->GetMenuBar();
    const struct {
        const char* what;
        int key, modifiers;
        size_t menu;
    } presses[] = {
        {"Alt+S", 's', wxMOD_ALT, 0},    {"Alt+S again", 's', wxMOD_ALT, 0},
        {"F10", WXK_F10, wxMOD_NONE, 0}, {"F10 again", WXK_F10, wxMOD_NONE, 0},
        {"Alt+E", 'e', wxMOD_ALT, 3},    {"Alt+Z", 'z', wxMOD_ALT, 2},
    };
    wxUIActionSimulator sim;
    for (const auto& p : presses) {
        SCOPED_TRACE(p.what);
        sim.Char(p.key, p.modifiers);
        ASSERT_TRUE(PumpUntil([&] { return menus.Shown(bar->GetMenu(p.menu)); }, std::chrono::seconds(5)));
        sim.Char(WXK_ESCAPE);
        ASSERT_TRUE(PumpUntil([&] { return menus.None(); }, std::chrono::seconds(5)));
        EXPECT_EQ(wxWindow::FindFocus(), m_first) << "the menu gives the focus back";
    }
}
