// The about box: its scrolling credits, their drawing, its music and how it closes. Its timer runs on
// a clock the tests move, and its tune ends when a test ends it through the mixer.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "../platform/audio/Skladba.h"
#include "DialogDriver.h"
#include "ExpectDialog.h"
#include "TempDir.h"
#include "core/DlgOProgramu.h"
#include "core/MainFrame.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/time/Casovac.h"

namespace {

// Builds the about box against a temporary program folder and checks its scrolling, layout,
// pixels, fonts, music and ways of closing. Some tests call its methods directly without showing
// it, others show it or run it modally and steer it through the driver. The fixture fills the
// global application object before each test and clears it afterwards, so tests must not rely on
// each other's state. Music needs demo.dat in the folder before the box is constructed. The dummy
// audio driver is set during static initialisation, before a test can open a device.
const int kZadnaKarta = setenv("SDL_AUDIODRIVER", "dummy", 1);

// The pixel tests compare these colours exactly, so they have to change together with the ones the
// box draws with.
const wxColour kPozadi(0, 112, 0);
const wxColour kPanel(255, 255, 200);
const wxColour kRam(255, 0, 0);

// Holds what each test shares with the box: the program folder, the scripted message boxes and the
// manual clock. As fixture members they exist before a test body constructs its dialog and are
// destroyed after that dialog.
class OProgramu : public ::testing::Test {
protected:
    // The box takes its folder and user name from the application object, not from arguments. The
    // folder is new for each test, so there is no music unless the test calls Hudba.
    void SetUp() override {
        wxGetApp().m_strAdresar = wxString::FromUTF8(m_dir.Path().string());
        wxGetApp().m_nastaveni.m_strJmeno = wxString::FromUTF8("Účtárna Brno");
    }
    // The application object outlives the test, so everything SetUp or the box put there is
    // removed again. Dropping the fonts lets the next test begin without them.
    void TearDown() override {
        wxGetApp().m_nastaveni.Reset();
        wxGetApp().m_strAdresar.clear();
        // What OnExit does at the end of a run.
        wxGetApp().m_pPismaOProgramu.reset();
    }
    // Writes the tune where the box looks for it. Call it before constructing the dialog, whose
    // m_bHudba is already decided after the constructor. The temporary stream closes at the end of
    // the statement, so the file is complete by then.
    void Hudba() { std::ofstream(m_dir.File("demo.dat"), std::ios::binary) << DlouhaSkladba(); }
    // The client area drawn on a bitmap: the background, then the credits.
    wxImage Nakresli(CDlgOProgramu& dlg) {
        const wxSize s = dlg.GetClientSize();
        wxBitmap bitmap(s);
        wxMemoryDC dc(bitmap);
        // The background has to come first, as it would paint over the credits.
        dlg.OnEraseBkgnd(dc);
        dlg.DrawTitulky(dc);
        // Releases the bitmap from the device context before its pixels are read; wxWidgets wants
        // a bitmap deselected before it is used elsewhere.
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }
    static wxColour Bod(const wxImage& img, int x, int y) {
        return wxColour(img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y));
    }
    TempDir m_dir;
    ScriptedMessageBoxes m_boxes;
    CRucniHodiny m_hodiny;
};

TEST_F(OProgramu, TheTextMovesUpAPixelATickAndStartsAgainAtMinus420) {
    // Not shown and no events pumped: only these ticks move it.
    CDlgOProgramu dlg;
    EXPECT_EQ(dlg.m_nPozice, 250);
    EXPECT_EQ(dlg.m_nStart, 250);
    EXPECT_EQ(dlg.m_nKonec, -420);
    // This timer is never started; it is here because a wxTimerEvent needs one to refer to.
    wxTimer casovac;
    wxTimerEvent tik(casovac);
    // 250 - 669 = -419, one pixel short of the end. The next tick reaches m_nKonec and puts the
    // position back to 250 in the same call, so -420 is not seen as a resting value.
    for (int i = 0; i < 669; ++i) dlg.OnTimer(tik);
    EXPECT_EQ(dlg.m_nPozice, -419);
    dlg.OnTimer(tik);
    EXPECT_EQ(dlg.m_nPozice, 250);
    dlg.OnTimer(tik);
    EXPECT_EQ(dlg.m_nPozice, 249);
}

TEST_F(OProgramu, TheTimerScrollsTheOpenBox) {
    driver::Shown<CDlgOProgramu> dlg;
    // A pixel each 80 ms.
    m_hodiny.Posun(std::chrono::milliseconds(4 * 80 - 1));
    // 319 ms hold three whole periods of 80 ms, so 250 - 3 = 247. The one millisecond that follows
    // completes the fourth period and gives 246.
    EXPECT_EQ(dlg->m_nPozice, 247);
    m_hodiny.Posun(std::chrono::milliseconds(1));
    EXPECT_EQ(dlg->m_nPozice, 246);
}

TEST_F(OProgramu, PanelAndTextAreaOfTheClientArea) {
    const wxRect klient(0, 0, 400, 300);
    // A wxRect made from two points includes both corners. In a client area of 400 by 300 the
    // panel leaves 20 pixels at the left, top and right and 300 - 240 = 60 below for the button.
    // The text area lies 10 pixels further in on each side.
    EXPECT_EQ(CDlgOProgramu::Panel(klient), wxRect(wxPoint(20, 20), wxPoint(379, 239)));
    EXPECT_EQ(CDlgOProgramu::TextovaOblast(klient), wxRect(wxPoint(30, 30), wxPoint(369, 229)));
}

TEST_F(OProgramu, BackgroundPanelAndAThreePixelRedFrame) {
    driver::Shown<CDlgOProgramu> dlg;
    // "OK" sits below the panel, in the band the panel leaves free.
    const wxRect ok = driver::Control<wxButton>(dlg.get(), IDOK)->GetRect();
    // GetBottom is the last row inside the rectangle, so a button that starts at a greater y does
    // not touch the panel.
    EXPECT_GT(ok.y, CDlgOProgramu::Panel(wxRect(dlg->GetClientSize())).GetBottom());
    EXPECT_LE(ok.GetBottom(), dlg->GetClientSize().y);
    EXPECT_LT(ok.width, dlg->GetClientSize().x / 2);
    dlg->m_nPozice = 2000;  // no text in the area
    const wxImage img = Nakresli(*dlg.get());
    const wxRect panel = CDlgOProgramu::Panel(wxRect(dlg->GetClientSize()));
    EXPECT_EQ(Bod(img, 5, 5), kPozadi);
    // One pixel outside the panel must still be background; with the loop below this fixes the
    // frame's outer edge exactly.
    EXPECT_EQ(Bod(img, panel.x - 1, panel.y + 50), kPozadi);
    EXPECT_EQ(Bod(img, panel.x + 50, panel.GetBottom() + 1), kPozadi);
    // Walks inwards from the middle part of each side. Offsets 0, 1 and 2 must be red, and the
    // checks after the loop expect the panel colour at offset 3, so a thicker or thinner frame
    // fails.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Bod(img, panel.x + i, panel.y + 50), kRam) << i;
        EXPECT_EQ(Bod(img, panel.GetRight() - i, panel.y + 50), kRam) << i;
        EXPECT_EQ(Bod(img, panel.x + 50, panel.y + i), kRam) << i;
        EXPECT_EQ(Bod(img, panel.x + 50, panel.GetBottom() - i), kRam) << i;
    }
    EXPECT_EQ(Bod(img, panel.x + 3, panel.y + 50), kPanel);
    EXPECT_EQ(Bod(img, panel.x + 50, panel.GetBottom() - 3), kPanel);
    EXPECT_EQ(Bod(img, panel.x + 100, panel.y + 100), kPanel);
}

TEST_F(OProgramu, TheCreditsAreClippedToTheTextArea) {
    driver::Shown<CDlgOProgramu> dlg;
    const wxRect oblast = CDlgOProgramu::TextovaOblast(wxRect(dlg->GetClientSize()));
    dlg->m_nPozice = oblast.y - 8;  // the first line straddles the area's top
    const wxImage img = Nakresli(*dlg.get());
    int modrych = 0;
    // These seven rows lie between the frame and the text area. With the first line starting eight
    // pixels above the area, unclipped letters would appear here.
    for (int y = oblast.y - 7; y < oblast.y; ++y)
        for (int x = oblast.x; x <= oblast.GetRight(); ++x)
            ASSERT_EQ(Bod(img, x, y), kPanel) << x << "," << y;
    // Proves that the lower part of the same line is drawn at all, since an empty area would pass
    // the clipping checks too. Pixels count by range because glyph edges may be blended. The panel
    // colour has enough blue, 200, but its red of 255 keeps it out.
    for (int y = oblast.y; y < oblast.y + 20; ++y)
        for (int x = oblast.x; x <= oblast.GetRight(); ++x)
            if (img.GetBlue(x, y) > 150 && img.GetRed(x, y) < 120) ++modrych;
    EXPECT_GT(modrych, 10);
    // Nothing is drawn past the sides either: the frame and the margin keep their colours.
    for (int y = oblast.y; y < oblast.y + 20; ++y) {
        EXPECT_EQ(Bod(img, oblast.x - 1, y), kPanel);
        EXPECT_EQ(Bod(img, oblast.GetRight() + 1, y), kPanel);
    }
}

TEST_F(OProgramu, TheLinesInTheirOrderWithTheirGaps) {
    // The line heights are arguments, so the layout can be checked with fixed numbers and without
    // any font.
    const int h14 = 21, h12 = 18;
    const auto t = CDlgOProgramu::Titulky(100, h14, h12, "Jan");
    ASSERT_EQ(t.size(), 12u);
    EXPECT_EQ(t[0].m_strText, "Stavarin 2.10");
    EXPECT_TRUE(t[0].m_b14 && t[0].m_bModra);
    EXPECT_EQ(t[0].m_nY, 100);
    EXPECT_EQ(t[1].m_nY, 100 + h14);
    EXPECT_TRUE(t[1].m_bModra && !t[1].m_b14);
    ASSERT_TRUE(t[2].m_bCara);
    // 100 + 21 + 18 + 10 = 149: a gap of ten pixels follows the second line.
    EXPECT_EQ(t[2].m_nY, 100 + h14 + h12 + 10);
    // The rule is two pixels high and eleven more follow, so the first small line starts at 149 +
    // 2 + 11 = 162.
    const int tools = t[2].m_nY + 2 + 11;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t[3 + i].m_nY, tools + i * h12);
        EXPECT_FALSE(t[3 + i].m_bModra || t[3 + i].m_b14);
    }
    // Library versions are matched by their beginnings, so a smaller update of a library does not
    // break the test.
    EXPECT_TRUE(t[4].m_strText.Contains("wxWidgets 3.2."));
    EXPECT_TRUE(t[4].m_strText.Contains("SQLite 3."));
    EXPECT_TRUE(t[5].m_strText.Contains("ICU "));
    EXPECT_TRUE(t[5].m_strText.Contains("SDL2_mixer 2."));
    // 162 + 54 + 18 = 234: three small lines, then one of the same height left empty.
    const int popisek = tools + 3 * h12 + h12;  // after one empty line
    EXPECT_EQ(t[6].m_nY, popisek);
    EXPECT_TRUE(t[6].m_bModra);
    EXPECT_EQ(t[7].m_strText, "Jan");
    EXPECT_EQ(t[7].m_nY, popisek + h14);
    EXPECT_TRUE(t[7].m_b14 && !t[7].m_bModra);
    ASSERT_TRUE(t[8].m_bCara);
    // 234 + 21 + 21 + 10 = 286, below the caption and the name. The line after this rule starts at
    // 286 + 2 + 10 = 298.
    EXPECT_EQ(t[8].m_nY, popisek + h14 + h14 + 10);
    EXPECT_EQ(t[9].m_nY, t[8].m_nY + 2 + 10);
    EXPECT_TRUE(t[9].m_bModra);
}

TEST_F(OProgramu, AnEmptyUserNameLeavesTheLinesBelowWhereTheyWere) {
    const auto s = CDlgOProgramu::Titulky(-37, 22, 17, "Jan Novák");
    // The entry for the name stays in the list with its height even when its text is empty, so the
    // sizes match and the entries can be compared by index. The negative start is a position that
    // occurs while scrolling.
    const auto bez = CDlgOProgramu::Titulky(-37, 22, 17, "");
    ASSERT_EQ(s.size(), bez.size());
    for (size_t i = 0; i < s.size(); ++i) {
        EXPECT_EQ(s[i].m_nY, bez[i].m_nY) << i;
        EXPECT_EQ(s[i].m_nVyska, bez[i].m_nVyska) << i;
    }
    EXPECT_TRUE(bez[7].m_strText.empty());
}

TEST_F(OProgramu, TheFontsAreMadeOnceForTheRun) {
    // Remembers the address from the first round. The fonts belong to the application object, so
    // closing the first box must not free them and the second box must find the same object.
    const PismaOProgramu* prvni = nullptr;
    for (int i = 0; i < 2; ++i) {
        driver::Shown<CDlgOProgramu> dlg;
        Nakresli(*dlg.get());
        ASSERT_TRUE(wxGetApp().m_pPismaOProgramu);
        if (i == 0) prvni = wxGetApp().m_pPismaOProgramu.get();
        EXPECT_EQ(wxGetApp().m_pPismaOProgramu.get(), prvni);
    }
    const PismaOProgramu& p = *wxGetApp().m_pPismaOProgramu;
    EXPECT_EQ(p.m_font14.GetPointSize(), 14);
    EXPECT_EQ(p.m_font12.GetPointSize(), 12);
    EXPECT_GT(p.m_nH14, p.m_nH12);
    EXPECT_GT(p.m_nH12, 10);
}

TEST_F(OProgramu, WithoutMusicItOpensSilentlyAndClosesWithOkOrEsc) {
    for (bool esc : {false, true}) {
        CDlgOProgramu dlg;
        // Hudba was not called, so the folder has no demo.dat. That is a normal state and must not
        // raise a message box.
        EXPECT_FALSE(dlg.m_bHudba);
        const int rc = driver::RunModal(dlg, [&] {
            EXPECT_EQ(driver::FocusId(), IDOK);
            if (esc)
                driver::PressKey(&dlg, WXK_ESCAPE);
            else
                driver::Click(&dlg, IDOK);
        });
        EXPECT_NE(rc, driver::kStaleOtevreny) << esc;
    }
    EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(OProgramu, TheMusicLoopsWhileOpenAndNothingIsLeftAfterOk) {
    Hudba();
    int konce = 0;
    {
        CDlgOProgramu dlg;
        ASSERT_TRUE(dlg.m_bHudba);
        EXPECT_EQ(CMidiSekvence::PocetOtevrenych(), 1);
        // Counted first, then the box's own handler runs.
        dlg.Bind(EVT_KONEC_HUDBY, [&](wxCommandEvent& e) {
            ++konce;
            // Passes the event on. Without it the box would not learn that the tune ended, would
            // not start it again, and the second wait below would fail.
            e.Skip();
        });
        driver::RunModal(dlg, [&] {
            DohrajSkladbu();
            // The end arrives as an event, so the loop has to run until the handler has counted
            // it.
            EXPECT_TRUE(PumpUntil([&] { return konce >= 1; }));
            // A second end can only come from the replay the first one started.
            DohrajSkladbu();
            EXPECT_TRUE(PumpUntil([&] { return konce >= 2; }));
            EXPECT_TRUE(dlg.m_bHudba);
            EXPECT_EQ(CMidiSekvence::PocetOtevrenych(), 1);
            driver::Click(&dlg, IDOK);
        });
        // The dialog object still exists here, so this shows that closing the box stops the music
        // and releases the sequence without waiting for the destructor.
        EXPECT_FALSE(dlg.m_bHudba);
        EXPECT_EQ(CMidiSekvence::PocetOtevrenych(), 0);
    }
    // Nothing plays that could end later.
    const int potom = konce;
    PumpEvents();
    EXPECT_FALSE(MixerHraje());
    // Pumping gave any late end event its chance; an unchanged count means that closing did not
    // leave one behind.
    EXPECT_EQ(konce, potom);
    EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(OProgramu, AnEscDuringTheMusicStopsAndClosesIt) {
    Hudba();
    CDlgOProgramu dlg;
    ASSERT_TRUE(dlg.m_bHudba);
    driver::RunModal(dlg, [&] { driver::PressKey(&dlg, WXK_ESCAPE); });
    EXPECT_FALSE(dlg.m_bHudba);
    EXPECT_EQ(CMidiSekvence::PocetOtevrenych(), 0);
}

TEST_F(OProgramu, TheFramesCommandsOpenIt) {
    auto* frame = new CMainFrame;
    ASSERT_TRUE(frame->Create(wxSize(800, 600)));
    frame->Show();
    // Brings the enabled state of the menu items up to date before it is read.
    frame->GetMenuBar()->UpdateMenus();
    EXPECT_TRUE(frame->GetMenuBar()->IsEnabled(ID_O_PROGRAMU));
    // The program's own command and the standard wxWidgets one must both lead to the same box.
    for (int id : {ID_O_PROGRAMU, static_cast<int>(wxID_ABOUT)}) {
        // Counts inside the callback, so a command that opens no box, or more than one, is
        // noticed. The returned IDOK is the answer the box gets.
        int otevreno = 0;
        wxTEST_DIALOG(driver::Command(frame, id), ExpectDialog<CDlgOProgramu>([&](CDlgOProgramu*) {
                          ++otevreno;
                          return IDOK;
                      }));
        EXPECT_EQ(otevreno, 1) << id;
    }
    frame->Destroy();
    // Destroy defers the deletion of a top-level window; pumping lets it happen before the fixture
    // clears the application object.
    PumpEvents();
}

}  // namespace
