// The help book and its viewer: every context has its page, F1 in a dialog asks for the dialog's context,
// and the viewer opens on that page, also over a modal dialog.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpdata.h>
#include <wx/html/helpdlg.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/splitter.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <fstream>
#include <optional>

#include "GuiTestApp.h"
#include "TempDir.h"
#include "platform/help/Help.h"

namespace {

// The gaps at 9 and 16 are deliberate: the first test expects those two numbers to have no page. A
// new context with a page belongs in this list.
const int kContexts[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 17};

// Sets STAVARIN_RESOURCES for the test and puts back what was there.
class ResourcesEnv {
public:
    // Passing nullopt removes the variable, which is how a test asks for the built-in book. The
    // environment belongs to the whole process, so two guards must end in reverse order, as nested
    // scopes do.
    explicit ResourcesEnv(const std::optional<wxString>& value) {
        wxString old;
        if (wxGetEnv("STAVARIN_RESOURCES", &old)) m_old = old;
        if (value)
            wxSetEnv("STAVARIN_RESOURCES", *value);
        else
            wxUnsetEnv("STAVARIN_RESOURCES");
    }
    ~ResourcesEnv() {
        if (m_old)
            wxSetEnv("STAVARIN_RESOURCES", *m_old);
        else
            wxUnsetEnv("STAVARIN_RESOURCES");
    }

private:
    // Empty means the variable did not exist before, so the destructor unsets it instead of
    // leaving it set to an empty string.
    std::optional<wxString> m_old;
};

// A file that can't be opened gives an empty text, so the caller's Contains checks fail with the
// file name shown.
wxString FileText(const wxString& path) {
    wxFFile f(path, "rb");
    wxString text;
    if (f.IsOpened()) f.ReadAll(&text, wxConvUTF8);
    return text;
}

TEST(HelpBook, EveryContextHasAPageInCzech) {
    ResourcesEnv env(std::nullopt);
    wxHtmlHelpData data;
    ASSERT_TRUE(data.AddBook(CHelp::BookFile())) << CHelp::BookFile();
    ASSERT_EQ(data.GetBookRecArray().size(), 1u);
    EXPECT_EQ(data.GetBookRecArray()[0].GetTitle(), L"Nápověda k programu Stavarin");

    for (int context : kContexts) {
        SCOPED_TRACE(context);
        const wxString url = data.FindPageById(context);
        ASSERT_FALSE(url.empty());
        // The book hands out pages as URLs; the file has to be read by its path.
        const wxString file = wxFileName::URLToFileName(url).GetFullPath();
        const wxString page = FileText(file);
        EXPECT_TRUE(page.Contains("charset=utf-8")) << file;
        // The contents entry names the page by its own title.
        wxString name;
        const wxHtmlHelpDataItems& contents = data.GetContentsArray();
        for (size_t i = 0; i < contents.size(); ++i)
            if (contents[i].id == context) name = contents[i].name;
        // Without this check a context missing from the contents would go on to search the page
        // for an empty title element.
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(page.Contains("<title>" + name + "</title>")) << file;
    }
    EXPECT_TRUE(data.FindPageById(9).empty());
    EXPECT_TRUE(data.FindPageById(16).empty());
}

TEST(HelpBook, TheBookFolderFollowsTheEnvironment) {
    TempDir dir;
    {
        // The inner scope puts the old value back before the second guard is made. Both halves
        // call the same function, so the folder has to be looked up on each call and not
        // remembered from the first.
        ResourcesEnv env(wxString(dir.Path().string()));
        EXPECT_EQ(CHelp::BookFile(), wxFileName(dir.Path().string() + "/help/stavarin.hhp").GetFullPath());
    }
    ResourcesEnv env(std::nullopt);
    EXPECT_EQ(CHelp::BookFile(), wxFileName(STAVARIN_RESOURCE_DIR "/help/stavarin.hhp").GetFullPath());
}

TEST(HelpHook, RequestsGoToTheRecorderAndNoWindowOpens) {
    const size_t windows = wxTopLevelWindows.GetCount();
    RecordedHelp help;
    EXPECT_TRUE(CHelp::Get().ShowContext(15));
    EXPECT_TRUE(CHelp::Get().ShowContents());
    // The contents request is recorded as a context number too, kObsah, in the order the calls
    // were made.
    EXPECT_EQ(help.Contexts(), (std::vector<int>{15, CHelp::kObsah}));
    EXPECT_EQ(wxTopLevelWindows.GetCount(), windows);
}

// The event is processed before the call returns, so a test can look at the recorder straight
// away. For the same reason the call blocks for as long as a modal help window opened by the key
// stays up.
bool SendKey(wxWindow* focused, int code, bool shift = false) {
    // The toolkit sends the char hook to the focused window first; it then travels up to the dialog.
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = code;
    key.m_shiftDown = shift;
    key.SetEventObject(focused);
    return focused->GetEventHandler()->ProcessEvent(key);
}

// A field inside a panel inside a dialog, with the context bound to the dialog alone. A request
// from the field therefore has to climb past the panel, which has no context unless a test binds
// one.
class HelpInDialog : public ::testing::Test {
protected:
    void SetUp() override {
        m_dlg = new wxDialog(nullptr, wxID_ANY, "test");
        m_panel = new wxPanel(m_dlg);
        m_edit = new wxTextCtrl(m_panel, 1002);
        BindHelpContext(m_dlg, 15);
        m_dlg->Show();
        m_edit->SetFocus();
        PumpEvents();
    }
    void TearDown() override {
        // Destroy only queues a top-level window for deletion; pumping events lets it go before
        // the next test starts.
        m_dlg->Destroy();
        PumpEvents();
    }
    wxDialog* m_dlg = nullptr;
    wxPanel* m_panel = nullptr;
    wxTextCtrl* m_edit = nullptr;
};

TEST_F(HelpInDialog, F1InAFieldAsksForTheDialogsContext) {
    RecordedHelp help;
    SendKey(m_edit, WXK_F1);
    EXPECT_EQ(help.Contexts(), std::vector<int>{15});
}

TEST_F(HelpInDialog, OtherKeysPassThrough) {
    RecordedHelp help;
    SendKey(m_edit, WXK_F2);
    // F1 with Shift held must not count as a help request.
    SendKey(m_edit, WXK_F1, true);
    SendKey(m_edit, 'A');
    EXPECT_TRUE(help.Contexts().empty());
}

TEST_F(HelpInDialog, AHelpEventFromAChildAsksForTheContext) {
    RecordedHelp help;
    // A help event is a command event, so it climbs from the field through its parents just as the
    // key does.
    wxHelpEvent event(wxEVT_HELP, m_edit->GetId());
    event.SetEventObject(m_edit);
    m_edit->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(help.Contexts(), std::vector<int>{15});
}

TEST_F(HelpInDialog, TheInnermostWindowsContextWins) {
    BindHelpContext(m_panel, 2);
    RecordedHelp help;
    SendKey(m_edit, WXK_F1);
    SendKey(m_dlg, WXK_F1);
    // The key sent to the field stops at the panel and gives 2. Had it travelled on to the dialog,
    // the list would read 2, 15, 15. The second key starts at the dialog and gives 15.
    EXPECT_EQ(help.Contexts(), (std::vector<int>{2, 15}));
}

// Gives an empty string when there is no window or no page view, so the comparison fails instead
// of the test crashing.
wxString OpenedPage(wxHtmlHelpWindow* window) {
    return window && window->GetHtmlWindow() ? window->GetHtmlWindow()->GetOpenedPage() : wxString();
}

TEST(HelpViewer, OpensOnThePageOfTheContext) {
    ResourcesEnv env(std::nullopt);
    ASSERT_TRUE(CHelp::Get().ShowContext(15));
    wxHtmlHelpController* help = CHelp::Get().GetController();
    ASSERT_NE(help, nullptr);
    ASSERT_NE(help->GetFrame(), nullptr);
    EXPECT_TRUE(help->GetFrame()->IsShown());
    EXPECT_TRUE(OpenedPage(help->GetHelpWindow()).EndsWith("nastaveni.html"));

    // The second request is checked through the same controller pointer, so the open viewer must
    // change its page and not be replaced.
    ASSERT_TRUE(CHelp::Get().ShowContext(1));
    EXPECT_TRUE(OpenedPage(help->GetHelpWindow()).EndsWith("hlavni-okno.html"));
    EXPECT_FALSE(CHelp::Get().ShowContext(9)) << "a number without a page";

    CHelp::Get().Close();
    PumpEvents();
    EXPECT_EQ(CHelp::Get().GetController(), nullptr);
}

// First case: nine tenths of 710 x 590 is 639 x 531, below the minimum, so 800 x 600 is used. The
// main window's centre is (640, 512), which puts the corner at (240, 212). In the third case
// centring would give (955, 895); the screen edge pulls it back to 1280 - 800 = 480 and 1024 - 600
// = 424.
TEST(HelpPlacement, MostOfTheMainWindowCentredOnItAndOnTheScreen) {
    const wxRect screen(0, 0, 1280, 1024);
    struct Case {
        const char* what;
        wxRect main;
        wxRect expected;
    } cases[] = {
        {"the main window at its start size gets the readable minimum", wxRect(285, 217, 710, 590),
         wxRect(240, 212, 800, 600)},
        {"a maximized main window", wxRect(0, 0, 1280, 1024), wxRect(64, 51, 1152, 921)},
        {"a main window partly off the screen", wxRect(1000, 900, 710, 590), wxRect(480, 424, 800, 600)},
        {"a small main window at the corner", wxRect(0, 0, 600, 400), wxRect(0, 0, 800, 600)},
    };
    for (const Case& c : cases) {
        const UmisteniNapovedy u = UmistiNapovedu(c.main, screen);
        EXPECT_EQ(u.okno, c.expected) << c.what;
        EXPECT_EQ(u.sirkaObsahu, c.expected.width * 2 / 5) << c.what;
    }
    // Never larger than the screen.
    EXPECT_EQ(UmistiNapovedu(wxRect(0, 0, 600, 400), wxRect(0, 0, 600, 400)).okno, wxRect(0, 0, 600, 400));
}

TEST(HelpViewer, OpensOverTheMainWindowWithTheContentsReadable) {
    ResourcesEnv env(std::nullopt);
    auto* main = new wxFrame(nullptr, wxID_ANY, "Stavarin 2.0", wxPoint(285, 217), wxSize(710, 590));
    main->Show();
    wxTheApp->SetTopWindow(main);
    PumpEvents();
    // The rectangle is read back after the events have run, because a window manager may not
    // honour the position and size asked for.
    const wxRect hlavni = main->GetScreenRect();

    ASSERT_TRUE(CHelp::Get().ShowContext(15));
    PumpEvents();
    wxHtmlHelpFrame* frame = CHelp::Get().GetController()->GetFrame();
    ASSERT_NE(frame, nullptr);
    const wxRect help = frame->GetScreenRect();
    EXPECT_NEAR(help.x + help.width / 2, hlavni.x + hlavni.width / 2, 1) << "centred across the main window";
    EXPECT_NEAR(help.y + help.height / 2, hlavni.y + hlavni.height / 2, 1) << "centred down the main window";
    EXPECT_GE(help.width, hlavni.width * 9 / 10);
    EXPECT_GE(help.height, hlavni.height * 9 / 10);
    EXPECT_TRUE(wxDisplay(0u).GetClientArea().Contains(help));
    wxSplitterWindow* splitter = frame->GetHelpWindow()->GetSplitterWindow();
    ASSERT_TRUE(splitter->IsSplit());
    // Two fifths of the width go to the contents, with 10 pixels of tolerance: a help window 800
    // wide needs the sash at 310 or more.
    EXPECT_GE(splitter->GetSashPosition(), help.width * 2 / 5 - 10) << "the contents tree is not cut";

    CHelp::Get().Close();
    // Cleared before the frame is destroyed, so that the application doesn't keep a pointer to a
    // deleted window.
    wxTheApp->SetTopWindow(nullptr);
    main->Destroy();
    PumpEvents();
}

TEST(HelpViewer, AMissingBookOpensNothing) {
    TempDir dir;
    ResourcesEnv env(wxString(dir.Path().string()));
    // Keeps the errors about the missing book out of the log while the request fails.
    wxLogNull quiet;
    const size_t windows = wxTopLevelWindows.GetCount();
    EXPECT_FALSE(CHelp::Get().ShowContext(15));
    EXPECT_EQ(wxTopLevelWindows.GetCount(), windows);
}

TEST(HelpViewer, TheBookNamedByTheEnvironmentIsShown) {
    TempDir dir;
    // A minimal book: the project file names the contents file, and the contents file ties ID 15
    // to jina.html. Each stream is a temporary that closes at the end of its statement, so the
    // files are complete before the viewer reads them. Context 15 opens nastaveni.html in the
    // built-in book, so the page name tells which book was used.
    std::filesystem::create_directory(dir.Path() / "help");
    std::ofstream(dir.Path() / "help" / "stavarin.hhp")
        << "[OPTIONS]\nContents file=obsah.hhc\nDefault topic=jina.html\nTitle=Jiná\nCharset=utf-8\n\n"
           "[FILES]\njina.html\n";
    std::ofstream(dir.Path() / "help" / "obsah.hhc")
        << "<html><body><ul><li><object type=\"text/sitemap\"><param name=\"Name\" value=\"Jiná\">"
           "<param name=\"ID\" value=\"15\"><param name=\"Local\" value=\"jina.html\"></object></ul>"
           "</body></html>\n";
    std::ofstream(dir.Path() / "help" / "jina.html") << "<html><body>jiná</body></html>\n";
    ResourcesEnv env(wxString(dir.Path().string()));

    ASSERT_TRUE(CHelp::Get().ShowContext(15));
    EXPECT_TRUE(OpenedPage(CHelp::Get().GetController()->GetHelpWindow()).EndsWith("jina.html"));
    CHelp::Get().Close();
    PumpEvents();
}

// Inside a modal dialog: presses F1, then finds the help that opens over it and closes both.
class ModalScript : public wxTimer {
public:
    // ShowModal blocks the test, so the steps run from a repeating timer inside the dialog's own
    // event loop. It must be created before ShowModal is called.
    ModalScript() { Start(20); }
    void Notify() override {
        wxDialog* modal = nullptr;
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal()) modal = d;
        // The dialog may not be up yet; the timer keeps running and tries again at the next tick.
        if (!modal) return;
        // Both lines must come before the key is sent. SendKey waits in the help's nested event
        // loop, where this timer would otherwise fire again, and only the closer can end that
        // loop.
        Stop();
        m_helpCloser.Start(20);
        SendKey(modal->FindWindow(1002), WXK_F1);  // returns when the help is closed
        m_bReturned = true;
        modal->EndModal(wxID_OK);
    }

    class HelpCloser : public wxTimer {
    public:
        void Notify() override {
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* d = dynamic_cast<wxHtmlHelpDialog*>(w); d && d->IsModal()) {
                    Stop();
                    // Page and size are copied while the dialog is still open; the test reads them
                    // after both dialogs have ended.
                    m_strPage = OpenedPage(d->GetHelpWindow());
                    m_size = d->GetSize();
                    d->EndModal(wxID_OK);
                    return;
                }
        }
        wxString m_strPage;
        wxSize m_size;
    } m_helpCloser;
    // Stays false if the key call never came back, which shows that closing the help gave control
    // back to the dialog underneath.
    bool m_bReturned = false;
};

TEST(HelpViewer, OverAModalDialogTheHelpIsModalToo) {
    ResourcesEnv env(std::nullopt);
    wxDialog dlg(nullptr, wxID_ANY, "test");
    new wxTextCtrl(&dlg, 1002);
    BindHelpContext(&dlg, 4);
    ModalScript script;
    dlg.ShowModal();
    PumpEvents();
    EXPECT_TRUE(script.m_bReturned);
    EXPECT_TRUE(script.m_helpCloser.m_strPage.EndsWith("skupiny.html")) << script.m_helpCloser.m_strPage;
    // Over a modal dialog the help comes up as a wxHtmlHelpDialog, the type the closer looks for,
    // and no controller is left behind.
    EXPECT_EQ(CHelp::Get().GetController(), nullptr) << "the frame viewer was not used";
    EXPECT_GE(script.m_helpCloser.m_size.x, kNejmensiSirkaNapovedy) << "placed as the frame viewer is";
    EXPECT_GE(script.m_helpCloser.m_size.y, kNejmensiVyskaNapovedy);
}

}  // namespace
