#include <gtest/gtest.h>
#include <wx/accel.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "../platform/controls/NaObrazovce.h"
#include "DialogDriver.h"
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

// The wanted size is 710 by 590, cut down to the display in a direction where that does not fit.
// Centring needs both directions to fit: 800x600 leaves 90 and 10, so the corner is (45, 5), while
// 700x1000 is too narrow and the frame goes to (0, 0) in spite of the 410 spare pixels in height.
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

// The offsets are half the difference in size, in whole pixels: (710 - 401) / 2 is 154 and (590 -
// 300) / 2 is 145, added to the frame's own corner. A dialog larger than the frame gets a negative
// offset, (300 - 400) / 2 = -50, and is not pushed back to the frame's edge.
TEST(FramePlacement, ModelessDialogCentredOverTheMainWindow) {
    EXPECT_EQ(StredNad(wxRect(45, 5, 710, 590), wxSize(401, 300)), wxPoint(45 + 154, 5 + 145));
    EXPECT_EQ(StredNad(wxRect(0, 0, 300, 200), wxSize(400, 300)), wxPoint(-50, -50));
}

TEST(ViewSwitchState, MaximizedStateFollowsTheSwitches) {
    // One switch: the kind of view asked for, whether the frame is maximized at that moment, and
    // the setting, where 1 asks for maximized reports. The expected value is what the frame is to
    // do about its size.
    struct Step {
        int32_t newKind;
        bool maximizedNow;
        int32_t nSestava;
        StavZobrazeni expected;
    };
    const auto M = StavZobrazeni::Maximalizovat, R = StavZobrazeni::Obnovit, K = StavZobrazeni::Ponechat;
    struct Sequence {
        const char* what;
        // The order within a sequence counts, because a call remembers something for later ones.
        // Leaving a data view records the frame's state; leaving a report does not. So in the
        // fourth sequence the record is false, the frame is maximized during the reports, and the
        // return still gives Obnovit. In the third the record is true, and the return gives
        // Maximalizovat though the frame is not maximized at that moment.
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
        // The state lives in globals, so a sequence must start from all false or it would inherit
        // the end of the one before.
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
    // Every construction is counted, so a view that was made and thrown away again would show up
    // too, which a count of the frame's children would not reveal.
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
        // Registration comes before the first VytvorPohled, which needs the factory of that kind.
        // The kind is captured by value because the factory is called after the loop variable is
        // gone.
        for (int32_t kind : {VIEW_ZADAVANI, VIEW_SESTAVA})
            Registr().Pohled(kind, [kind](wxWindow* parent, wxWindowID id) -> CView* {
                return new TestView(parent, id, kind);
            });
        m_frame = new CMainFrame;
        ASSERT_TRUE(m_frame->Create(wxSize(800, 600)));
        // The view on show carries ID_PRVNI_PANEL as its window id, so the first one is created
        // with it; the switch test relies on this when it sees the ids change.
        m_first = Registr().VytvorPohled(VIEW_ZADAVANI, m_frame, ID_PRVNI_PANEL);
        m_frame->SetActiveView(m_first);
        m_frame->Show();
    }
    // Destroy only marks the frame for deletion; the events have to run for it and its views to
    // go, and that happens before the program's factories come back.
    void TearDown() override {
        m_frame->Destroy();
        PumpEvents();
        // The next test finds the program's own views again.
        RegisterProgramViews();
    }
    // Counts hidden views as well, since hiding a window leaves it among its parent's children.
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

// A view that is switched away from stays alive, hidden, with its kind as its window id, and the
// one that comes in takes over ID_PRVNI_PANEL. So the id of the shown panel is constant while the
// window behind it changes.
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
    // Two so far: the switch that created the view also reinitialized it, and the return to it did
    // so again.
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
    // Stops the test here if the count differs, as the loops below ask for menus 0 to 5.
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
        // An item's label may hold its shortcut behind a tab; BeforeFirst cuts that off and
        // returns the whole text when there is no tab.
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
    // UpdateMenus sends the update event for the items, and the answers set the state that
    // IsEnabled reads afterwards. Without this call the test would see whatever state was set
    // last.
    m_frame->GetMenuBar()->UpdateMenus();
    wxMenuBar* bar = m_frame->GetMenuBar();
    EXPECT_TRUE(bar->IsEnabled(ID_NASTAVENI_PROGRAMU));
    EXPECT_TRUE(bar->IsEnabled(ID_APP_EXIT));
    EXPECT_TRUE(bar->IsEnabled(ID_FILE_PRINT_SETUP));
    // The report printing is not there to handle it.
    EXPECT_FALSE(bar->IsEnabled(ID_TISK_SESTAVA));
}

// EditCommandEnabled is asked directly with a command and an edit, so the test needs no main
// frame, and the answers follow from the edit's text, selection and read-only state.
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
    // Three of the eight characters are selected; select all stays on because there is still more
    // to select.
    edit->SetSelection(0, 3);
    EXPECT_TRUE(EditCommandEnabled(ID_UPRAVY_VYBRAT_VSE, *edit));
    EXPECT_TRUE(EditCommandEnabled(ID_UPRAVY_KOPIROVAT, *edit));
    EXPECT_TRUE(EditCommandEnabled(ID_UPRAVY_VYJMOUT, *edit));
    EXPECT_TRUE(EditCommandEnabled(ID_UPRAVY_ODSTRANIT, *edit));
    edit->SelectAll();
    EXPECT_FALSE(EditCommandEnabled(ID_UPRAVY_VYBRAT_VSE, *edit)) << "whole text already selected";

    // Text is selected here, so a missing selection cannot be the reason for the refusals: cut,
    // delete and paste are off because the edit cannot be changed, while copy leaves the text
    // alone.
    readOnly->SetSelection(0, 3);
    EXPECT_TRUE(EditCommandEnabled(ID_UPRAVY_KOPIROVAT, *readOnly));
    EXPECT_FALSE(EditCommandEnabled(ID_UPRAVY_VYJMOUT, *readOnly));
    EXPECT_FALSE(EditCommandEnabled(ID_UPRAVY_ODSTRANIT, *readOnly));
    EXPECT_FALSE(EditCommandEnabled(ID_UPRAVY_VLOZIT, *readOnly));
    frame->Destroy();
    PumpEvents();
}

namespace {

// Runs menu commands in a temporary directory, where the settings file stset.dat is written, and
// with message boxes caught by m_boxes, which keeps their kind and text. The members are built in
// the order they stand: m_cwd needs the path of m_dir, and at the end m_cwd goes first, while
// m_dir still exists.
class FrameCommands : public FrameTest {
protected:
    FrameCommands() : m_cwd(m_dir.Path()) {}
    void Command(int id) { driver::Command(m_frame, id); }
    // The settings belong to the application object and outlast the test, so changed values are
    // reset for the next one.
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
    // The flag is outside the settings, so the Reset in TearDown does not clear it; left true, it
    // would tell later tests that the program is ending.
    wxGetApp().m_bUkoncit = false;
}

TEST_F(FrameCommands, SettingsAreSavedAlsoAfterStorno) {
    // The name is changed before the dialog opens, not in it. Finding it in the file afterwards
    // shows that the command writes the settings even when the dialog ends with Storno; the file
    // is read into a fresh object so that the values in memory cannot stand in for it.
    wxGetApp().m_nastaveni.m_strJmeno = "Jan";
    wxTEST_DIALOG(Command(ID_NASTAVENI_PROGRAMU), ExpectDialog<CDlgNastaveni>(IDCANCEL));
    CNastaveni saved;
    ASSERT_TRUE(saved.Load("stset.dat"));
    EXPECT_EQ(saved.m_strJmeno, "Jan");
}

TEST_F(FrameCommands, SettingsKeptWhenTheFileCannotBeWritten) {
    wxGetApp().m_nastaveni.m_nSestava = 0;
    // A directory that bears the file's name makes opening the file for writing fail.
    std::filesystem::create_directory(m_dir.Path() / "stset.dat");
    wxTEST_DIALOG(Command(ID_NASTAVENI_PROGRAMU), ExpectDialog<CDlgNastaveni>([](CDlgNastaveni* dlg) {
                      // The change is made through the dialog's own pointer to the settings and
                      // confirmed with OK. Since the save fails, the application must keep the 0
                      // it had before; the dialog's 1 tells the two apart.
                      dlg->m_pNastaveni->m_nSestava = 1;
                      return IDOK;
                  }));
    EXPECT_TRUE(m_boxes.Shown(CChyba::Text(19), QVMB_ERROR));
    EXPECT_EQ(wxGetApp().m_nastaveni.m_nSestava, 0);
}

// The menu bar as a user reads it, every item in order: the menu path, the id, the text with its &, the
// shortcut it shows and the status text. Written from the program's menu table; separators do not
// stand in it, so of them only their placing is checked.
TEST_F(FrameTest, TheMenuBarShowsEveryCommandOfTheMenuTable) {
    struct Zkratka {
        int flags = 0;
        int key = 0;
    };
    // misto joins the titles on the way to the item with >, & included, so "&Soubor>&Tisk" means
    // the submenu &Tisk of the menu &Soubor. The rows must stand in the order of the menus from
    // top to bottom, because they are matched with the items by index, not by id.
    struct Radek {
        const char* misto;
        int id;
        const char* text;
        Zkratka zkratka;   // {0, 0}: none shown
        const char* stav;  // null: not given
    };
    const Zkratka nic{};
    const Radek tabulka[] = {
        {"&Soubor>&Tisk", 32771, "&Sestava", nic, "Vytiskne sestavu"},
        {"&Soubor>&Tisk", 32772, "S&oučtová sestava", nic, "Vytiskne součtovou sestavu"},
        {"&Soubor>&Tisk", 32773, "&Inventární značky...", nic,
         "Vytiskne inventární značky na samolepící štítky"},
        {"&Soubor>&Tisk", 32858, "I&nventární karty ...", nic, ""},
        {"&Soubor>&Tisk", 32862, "Sestava do &HTML...", nic, ""},
        {"&Soubor>Náhled &před tiskem", 32774, "&Sestava", nic, "Zobrazí náhled sestavy před tiskem"},
        {"&Soubor>Náhled &před tiskem", 32775, "S&oučtová sestava", nic,
         "Zobrazí náhled součtové sestavy před tiskem"},
        {"&Soubor>Náhled &před tiskem", 32776, "&Inventární značky...", nic,
         "Zobrazí náhled inventárních značek před tiskem"},
        {"&Soubor>Náhled &před tiskem", 32859, "I&nventární karty...", nic, ""},
        {"&Soubor", 57606, "&Nastavení tisku...", nic,
         "Umožní změnit nastavení tiskárny - orientaci stránky apod."},
        {"&Soubor>&Zálohování", 32777, "&Export všech dat...", nic, "Provede export dat - kompletní zálohu"},
        {"&Soubor>&Zálohování", 32778, "&Import všech dat...", nic, "Provede import dat - kompletní obnovu"},
        {"&Soubor>&Zálohování", 32856, "E&xport vybraných dat...", nic, ""},
        {"&Soubor>&Zálohování", 32857, "I&mport vybraných dat...", nic, ""},
        {"&Soubor>Služby", 32861, "&Zrušit vyřazení majetku...", nic, ""},
        {"&Soubor", 32779, "N&astavení programu...", nic, "Umožní změnit základní nastavení programu"},
        {"&Soubor", 32780, "&Uzamčení...", nic, "Uzamkne program před nežádoucím použitím"},
        {"&Soubor", 57665, "&Konec", nic, "Ukončí program"},
        {"Úpr&avy", 32782, "&Zpět", nic, "Vrátí naposledy provedenou editační akci"},
        {"Úpr&avy", 32783, "&Vyjmout", {wxACCEL_CTRL, 'X'}, "Vyjme obsah textového pole do schránky"},
        {"Úpr&avy", 32784, "&Kopírovat", {wxACCEL_CTRL, 'C'}, "Zkopíruje obsah textového pole do schránky"},
        {"Úpr&avy", 32785, "V&ložit", {wxACCEL_CTRL, 'V'}, "Vloží do textového pole obsah schránky"},
        {"Úpr&avy",
         32786,
         "Od&stranit",
         {wxACCEL_CTRL, WXK_DELETE},
         "Odstraní vybraný text z textového pole"},
        {"Úpr&avy", 32787, "Vybr&at vše", nic, "Vybere všechen text v textovém poli"},
        {"Úpr&avy",
         32788,
         "Vložit historii &záznamu",
         {wxACCEL_SHIFT, WXK_SPACE},
         "Vloží do všech textových polí naposledy zadané hodnoty"},
        {"Úpr&avy",
         32789,
         "Vložit historii &pole",
         {wxACCEL_CTRL, WXK_SPACE},
         "Vloží do aktivního textového pole naposledy zadanou hodnotu"},
        {"&Zobrazení>&Sestava", 32831, "Majetek v &místnosti...", nic,
         "Zobrazí majetek ve zvolené místnosti jako sestavu"},
        {"&Zobrazení>&Sestava", 32832, "Majetek ve &skupině...", nic,
         "Zobrazí majetek ve zvolené skupině jako sestavu"},
        {"&Zobrazení>&Sestava", 32833, "Majetek &zaměstnance...", nic,
         "Zobrazí majetek, za který odpovídá zvolený zaměstnanec, jako sestavu"},
        {"&Zobrazení>&Sestava", 32853, "Majetek s cenou...", nic, ""},
        {"&Zobrazení>&Sestava", 32852, "Majetek s cenou ve skupině...", nic, ""},
        {"&Zobrazení>&Sestava", 32834, "Majetek p&ořízený za období...", nic,
         "Zobrazí majetek pořízený za zvolené období jako sestavu"},
        {"&Zobrazení>&Sestava", 32835, "Majetek vyř&azený za období...", nic,
         "Zobrazí majetek vyřazený za zvolené období jako sestavu"},
        {"&Zobrazení>&Sestava", 32837, "Vše&chen vyřazený majetek...", nic,
         "Zobrazí všechen vyřazený majetek jako sestavu"},
        {"&Zobrazení>&Sestava", 32838, "Všec&hen nevyřazený majetek...", nic,
         "Zobrazí všechen nevyřazený majetek jako sestavu"},
        {"&Zobrazení>Součtová sestava", 32839, "Majetek v &místnosti...", nic,
         "Zobrazí majetek ve zvolené místnosti jako součtovou sestavu"},
        {"&Zobrazení>Součtová sestava", 32840, "Majetek ve &skupině...", nic,
         "Zobrazí majetek ve zvolené skupině jako součtovou sestavu"},
        {"&Zobrazení>Součtová sestava", 32841, "Majetek &zaměstnance...", nic,
         "Zobrazí majetek, za který odpovídá zvolený zaměstnanec, jako součtovou sestavu"},
        {"&Zobrazení>Součtová sestava", 32854, "Majetek s cenou...", nic, ""},
        {"&Zobrazení>Součtová sestava", 32855, "Majetek s cenou ve skupině...", nic, ""},
        {"&Zobrazení>Součtová sestava", 32842, "Majetek p&ořízený za období...", nic,
         "Zobrazí majetek pořízený za zvolené období jako součtovou sestavu"},
        {"&Zobrazení>Součtová sestava", 32843, "Majetek vyř&azený za období...", nic,
         "Zobrazí majetek vyřazený za zvolené období jako součtovou sestavu"},
        {"&Zobrazení>Součtová sestava", 32845, "Vše&chen vyřazený majetek...", nic,
         "Zobrazí všechen vyřazený majetek jako součtovou sestavu"},
        {"&Zobrazení>Součtová sestava", 32846, "Všec&hen nevyřazený majetek...", nic,
         "Zobrazí všechen nevyřazený majetek jako součtovou sestavu"},
        {"&Zobrazení", 32790, "&Zadávání", nic, "Zobrazí zadávací pohled"},
        {"&Zobrazení", 32791, "&Vyhledávání", nic, "Zobrazí vyhledávací pohled"},
        {"&Zobrazení", 59392, "&Panel nástrojů", nic, "Zapne / vypne zobrazení panelu nástrojů"},
        {"&Zobrazení", 59393, "&Stavový řádek", nic, "Zapne / vypne zobrazení stavového řádku"},
        {"Čís&elníky>&Skupiny majetku", 32792, "&Nová skupina...", nic,
         "Umožní vytvořit novou skupinu majetku"},
        {"Čís&elníky>&Skupiny majetku", 32793, "&Změna údajů o skupině...", nic,
         "Umožní změnit údaje o existující skupině majetku"},
        {"Čís&elníky>&Skupiny majetku", 32794, "&Odstranění skupiny...", nic,
         "Umožní odstranit skupinu majetku"},
        {"Čís&elníky>&Skupiny majetku", 32795, "&Přesun mezi skupinami...", nic,
         "Umožní provést přesun majetku mezi skupinami"},
        {"Čís&elníky>&Zaměstnanci", 32796, "&Nový zaměstnanec...", nic, "Umožní zadat nového zaměstnance"},
        {"Čís&elníky>&Zaměstnanci", 32797, "&Změna údajů o zaměstnanci...", nic,
         "Umožní změnit údaje o existujícím zaměstnanci"},
        {"Čís&elníky>&Zaměstnanci", 32798, "&Odstranění zaměstnance...", nic,
         "Umožní odebrat existujícího zaměstnance"},
        {"Čís&elníky>&Zaměstnanci", 32799, "&Přesun odpovědnosti...", nic,
         "Umožné provést přesun odpovědnosti za majetek mezi zaměstnanci"},
        {"Čís&elníky>&Zaměstnanci", 32800, "Náhr&ada odpovědnosti...", nic,
         "Umožní provést náhradu odpovědnosti za majetek jednoho zaměstnance jiným"},
        {"Čís&elníky>&Místnosti", 32801, "&Nová místnost...", nic, "Umožní vytvořit novou místnost"},
        {"Čís&elníky>&Místnosti", 32802, "&Změna údajů o místnosti...", nic,
         "Umožní změnit údaje o existující místnosti"},
        {"Čís&elníky>&Místnosti", 32803, "&Odstranění místnosti...", nic,
         "Umožní odstranit existující místnost"},
        {"Čís&elníky>&Místnosti", 32804, "&Přesun mezi místnostmi...", nic,
         "Umožní provést přesun majetku mezi místnostmi"},
        {"Čís&elníky>&Místnosti", 32805, "N&astavení odpovědnosti...", nic,
         "Umožní zvolit odpovědného zaměstnance za všechen majetek ve zvolené místnosti"},
        {"Čís&elníky", 32806, "Seznam s&kupin majetku...", nic,
         "Zobrazí seznam skupin majetku a umožní jeho tisk"},
        {"Čís&elníky", 32807, "Seznam z&aměstnanců...", nic, "Zobrazí seznam zaměstnanců a umožní jeho tisk"},
        {"Čís&elníky", 32808, "Seznam místn&ostí...", nic, "Zobrazí seznam místností a umožní jeho tisk"},
        {"Na&vigace", 32809, "Skok na &začátek", nic, "Přejde na první záznam"},
        {"Na&vigace", 32810, "Skok na &konec", nic, nullptr},
        {"Na&vigace", 32811, "O stránku vz&ad", nic, "Přejde o 40 záznamů vzad"},
        {"Na&vigace", 32827, "O &stránku vpřed", nic, "Přejde o 40 záznamů vpřed"},
        {"Na&vigace", 32813, "&Předchozí záznam", nic, "Přejde na předchozí záznam"},
        {"Na&vigace", 32826, "&Další záznam", nic, "Přejde na další záznam"},
        // F1 is the help of whatever has the focus; as the item's shortcut the toolkit would make it run
        // this command everywhere, so the item shows none.
        {"&Nápověda", 32814, "&Nápověda pro Stavarin", nic, "Zobrazí nápovědu k tomuto programu"},
        {"&Nápověda", 32815, "&Seznam témat pro Stavarin", nic,
         "Zobrazí seznam témat nápovědy k tomuto programu"},
        {"&Nápověda", 32860, "Had...", nic, ""},
        {"&Nápověda", 32816, "&O tomto programu...", nic, "Zobrazí informace o této aplikaci"},
    };

    struct Polozka {
        wxString misto;
        wxMenuItem* item;
    };
    std::vector<Polozka> polozky;
    // Walks a menu in depth, in the order shown, and collects the commands with their paths. It is
    // a std::function because a lambda held in an auto variable cannot call itself by name. A
    // submenu's own entry is not collected; its label is added to the path, and its items land in
    // the list at the place where the submenu stands.
    std::function<void(wxMenu*, const wxString&)> projdi = [&](wxMenu* menu, const wxString& misto) {
        const wxMenuItemList& items = menu->GetMenuItems();
        // front and back need a non-empty list. A failure here leaves just this menu's walk, not
        // the test.
        ASSERT_FALSE(items.empty()) << misto;
        EXPECT_FALSE(items.front()->IsSeparator()) << misto << " starts with a separator";
        EXPECT_FALSE(items.back()->IsSeparator()) << misto << " ends with a separator";
        bool predSeparator = false;
        for (wxMenuItem* item : items) {
            EXPECT_FALSE(predSeparator && item->IsSeparator()) << misto << ": two separators";
            predSeparator = item->IsSeparator();
            if (item->IsSubMenu())
                projdi(item->GetSubMenu(), misto + ">" + item->GetItemLabel());
            else if (!item->IsSeparator())
                polozky.push_back({misto, item});
        }
    };
    wxMenuBar* bar = m_frame->GetMenuBar();
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) projdi(bar->GetMenu(i), bar->GetMenuLabel(i));

    // Different sizes stop the test, as the loop below indexes both with the same i. One item
    // missing in the middle would also shift each later pair and bury the cause under failures.
    ASSERT_EQ(polozky.size(), std::size(tabulka));
    for (size_t i = 0; i < polozky.size(); ++i) {
        const Radek& r = tabulka[i];
        wxMenuItem* item = polozky[i].item;
        SCOPED_TRACE(r.id);
        EXPECT_EQ(polozky[i].misto, wxString::FromUTF8(r.misto));
        // The table holds the ids as numbers; PrikazId turns such a number into the id that the
        // item bears in the program.
        EXPECT_EQ(item->GetId(), PrikazId(r.id));
        EXPECT_EQ(item->GetItemLabel().BeforeFirst('\t'), wxString::FromUTF8(r.text));
        // GetAccel hands over a new object that the caller must delete, or null for an item
        // without a shortcut. Null is compared as 0 and 0, the same as nic.
        const std::unique_ptr<wxAcceleratorEntry> zkratka(item->GetAccel());
        EXPECT_EQ(zkratka ? zkratka->GetFlags() : 0, r.zkratka.flags);
        EXPECT_EQ(zkratka ? zkratka->GetKeyCode() : 0, r.zkratka.key);
        // A row with null leaves the status text unchecked; an empty string is different and
        // demands that the item has none.
        if (r.stav) {
            EXPECT_EQ(item->GetHelp(), wxString::FromUTF8(r.stav));
        }
    }
    EXPECT_TRUE(bar->FindItem(ID_VIEW_TOOLBAR)->IsCheckable());
    EXPECT_TRUE(bar->FindItem(ID_VIEW_STATUS_BAR)->IsCheckable());
}

TEST_F(FrameTest, EveryMenuCommandHasAnIdOfItsOwn) {
    // The set keeps an id once, so two items with the same id would give 75 items but 74 ids. A
    // search by id, as FindItem does, could reach just one of such a pair.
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
    // Print setup is the exception let through by name; the other ids have to pass JePrikaz.
    for (int id : ids) EXPECT_TRUE(JePrikaz(id) || id == ID_FILE_PRINT_SETUP) << id;
}

TEST_F(FrameTest, AnAcceleratorRunsItsCommandOnlyWhileTheShownViewEnablesIt) {
    bool enabled = false;
    std::vector<int> run;
    // The view answers the update event for whatever command is asked about, with the current
    // value of enabled. Both handlers capture by reference, so the loop below can flip the flag
    // and read the ids that were run. Neither calls Skip, so the events end at the view.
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
        // run gathers over the whole test, so it is emptied for each key; the comparison at the
        // end then proves that the key ran its command exactly once.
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
    // The simulator sends keys to the window system rather than to a chosen window, so the view
    // must hold the focus before the first press.
    obrazovka::Zamer(m_first);
    ShownMenus menus(m_frame);
    wxMenuBar* bar = m_frame->GetMenuBar();
    // menu is the place in the bar, counted from 0: S is &Soubor at 0, E is Čís&elníky at 3 and Z
    // is &Zobrazení at 2. A key is repeated to show that a menu opened and closed before does not
    // change what the next press does.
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
        // Opening and closing both happen in the event loop after Char has returned, so each is
        // awaited. A key sent before the menu has closed could go to the menu instead of the view.
        ASSERT_TRUE(PumpUntil([&] { return menus.Shown(bar->GetMenu(p.menu)); }, std::chrono::seconds(5)));
        sim.Char(WXK_ESCAPE);
        ASSERT_TRUE(PumpUntil([&] { return menus.None(); }, std::chrono::seconds(5)));
        EXPECT_EQ(wxWindow::FindFocus(), m_first) << "the menu gives the focus back";
    }
}
