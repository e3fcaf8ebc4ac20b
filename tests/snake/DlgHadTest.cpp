// The snake game's dialog as a player meets it: starting, steering, eating, dying, the record file,
// "Stop", "Rekord", the music and the frame's command. Its timer runs on a clock the tests move, and
// its tune ends when a test ends it through the mixer.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/stattext.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iterator>

#include "../platform/audio/Skladba.h"
#include "DialogDriver.h"
#include "ExpectDialog.h"
#include "TempDir.h"
#include "core/MainFrame.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "core/View.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/time/Casovac.h"
#include "snake/DlgHad.h"
#include "tools/Media.h"

namespace {

// Set during static initialization, before any test of this program runs, so SDL finds the dummy
// driver whenever audio is first opened; the 1 overwrites a value already in the environment.
const int kZadnaKarta = setenv("SDL_AUDIODRIVER", "dummy", 1);

// The tests compare the whole text of the box, so the padding spaces and the blank line count as
// much as the words; %d takes the score through wxString::Format.
const wxString kKonec = wxString::FromUTF8("                    Konec!                    \n\nSCORE: %d");
const wxString kNovyRekord =
    wxString::FromUTF8("                    Nový rekord!                    \n\nSCORE: %d");

// The numbers queued first, then 1 (no bonus; the place (1, 1)).
struct Nahoda {
    // Taken from the front in the order the game asks: a queue of {11, 10} puts the food at x 11,
    // y 10.
    std::deque<int> fronta;
    int zbytek = 1;
    int operator()() {
        if (fronta.empty()) return zbytek;
        const int v = fronta.front();
        fronta.pop_front();
        return v;
    }
};

// Each test gets its own empty directory as the application's, so record and sound files exist
// only if the test writes them. A dialog local to a test body is gone before TearDown clears the
// path.
class Had : public ::testing::Test {
protected:
    void SetUp() override { wxGetApp().m_strAdresar = wxString::FromUTF8(m_dir.Path().string()); }
    void TearDown() override { wxGetApp().m_strAdresar.clear(); }

    std::string Rekord() const {
        std::ifstream in(m_dir.File("Snakerec.dat"), std::ios::binary);
        return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string("<none>");
    }
    // Opening truncates, so a shorter record leaves no bytes of a longer one behind.
    void ZapisRekord(const std::string& bajty) const {
        std::ofstream(m_dir.File("Snakerec.dat"), std::ios::binary) << bajty;
    }
    void Hudba() const { std::ofstream(m_dir.File("backsnd.dat"), std::ios::binary) << DlouhaSkladba(); }
    // The random numbers of the game from here on.
    static void Nahodne(CDlgHad* dlg, Nahoda& nahoda) {
        // Captured by reference: numbers queued later still reach the game, and the Nahoda must
        // stay alive as long as the game may draw from it.
        dlg->m_hra.SetNahoda([&nahoda] { return nahoda(); });
    }
    static wxString Skore(CDlgHad* dlg) {
        return driver::Control<wxStaticText>(dlg, CDlgHad::IDC_SKORE)->GetLabel();
    }
    static wxString Popisek(CDlgHad* dlg, int id) { return driver::Control<wxButton>(dlg, id)->GetLabel(); }
    // Back in the idle state after a game.
    static void Necinny(CDlgHad* dlg) {
        EXPECT_FALSE(dlg->m_hra.Hraje());
        EXPECT_EQ(Popisek(dlg, IDCANCEL), "Storno");
        EXPECT_EQ(Skore(dlg), "0");
        EXPECT_TRUE(driver::Enabled(dlg, IDOK));
        EXPECT_TRUE(driver::Enabled(dlg, CDlgHad::IDC_REKORD));
        EXPECT_TRUE(dlg->m_hra.Had().empty());
    }
    // Down, left and up: the head turns back into the snake's neck.
    static void Smycka(CDlgHad* dlg) {
        // Each arrow steps at once, so no time has to pass. With the head at (11, 10) after a step
        // to the right, it goes to (11, 11), (10, 11) and then (10, 10), which the body still
        // covers, and the game ends.
        for (int k : {WXK_DOWN, WXK_LEFT, WXK_UP}) driver::PressKey(dlg, k);
    }
    static wxColour Bod(const wxImage& img, int x, int y) {
        return wxColour(img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y));
    }
    // Draws the board into a bitmap of the client size, so the pixels can be read without waiting
    // for a paint event.
    static wxImage Nakresli(CDlgHad* dlg) {
        wxBitmap bitmap(dlg->GetClientSize());
        wxMemoryDC dc(bitmap);
        dlg->KresliVse(dc);
        // The bitmap has to be released from the DC before it is converted, since wxWidgets does
        // not allow other use of a bitmap while it is selected.
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }
    // Samples the middle of a cell: cells are 16 pixels wide and start at 20, so cell (5, 10) is
    // read at pixel (108, 188).
    static wxColour BarvaBunky(const wxImage& img, int x, int y) {
        return Bod(img, 20 + 16 * x + 8, 20 + 16 * y + 8);
    }

    TempDir m_dir;
    ScriptedMessageBoxes m_boxes;
    CRucniHodiny m_hodiny;
};

TEST_F(Had, StartBeginsTheGameAndTheTimerMovesTheSnake) {
    driver::Shown<CDlgHad> dlg;
    EXPECT_EQ(Popisek(dlg.get(), CDlgHad::IDC_HUDBA), "Hudba");
    EXPECT_EQ(Popisek(dlg.get(), IDOK), "Start");
    EXPECT_EQ(Popisek(dlg.get(), IDCANCEL), "Storno");
    EXPECT_EQ(Popisek(dlg.get(), CDlgHad::IDC_REKORD), "Rekord");
    EXPECT_EQ(Skore(dlg.get()), "0");
    driver::Click(dlg.get(), IDOK);
    EXPECT_EQ(Popisek(dlg.get(), IDCANCEL), "Stop");
    EXPECT_EQ(driver::FocusId(), IDCANCEL);
    EXPECT_FALSE(driver::Enabled(dlg.get(), IDOK));
    EXPECT_FALSE(driver::Enabled(dlg.get(), CDlgHad::IDC_REKORD));
    // An ASSERT, because the front() calls below need a snake that is not empty.
    ASSERT_EQ(dlg->m_hra.Had().size(), 11u);
    EXPECT_EQ(dlg->m_hra.Had().front(), (Bunka{10, 10}));
    EXPECT_EQ(dlg->m_hra.Interval(), 160);
    // A step each 160 ms.
    m_hodiny.Posun(std::chrono::milliseconds(159));
    // One millisecond short of the interval, so the head must still be at its start. The three
    // moves add up to 320 ms, two steps in all, which also shows that the timer repeats.
    EXPECT_EQ(dlg->m_hra.Had().front().x, 10);
    m_hodiny.Posun(std::chrono::milliseconds(1));
    EXPECT_EQ(dlg->m_hra.Had().front().x, 11);
    m_hodiny.Posun(std::chrono::milliseconds(160));
    EXPECT_EQ(dlg->m_hra.Had().front().x, 12);
    // Stepping is the timer's alone: its rows and the arrows are the game's, not the buttons'.
    driver::Click(dlg.get(), IDCANCEL);
}

TEST_F(Had, AnArrowStepsAtOnceAndTheOppositeOneDoesNotTurn) {
    driver::Shown<CDlgHad> dlg;
    driver::Click(dlg.get(), IDOK);
    // A copy, since the head moves with each key and both later positions are counted from the
    // start: (10, 10), then (11, 10), then (11, 9).
    const Bunka hlava = dlg->m_hra.Had().front();
    // Left is opposite to the current direction: the key still makes a step, but to the right. The
    // clock stands still in this test, so the movement comes from the keys alone.
    driver::PressKey(dlg.get(), WXK_LEFT);
    EXPECT_EQ(dlg->m_hra.Smer(), CHraHad::VPRAVO);
    EXPECT_EQ(dlg->m_hra.Had().front(), (Bunka{hlava.x + 1, hlava.y}));
    EXPECT_EQ(driver::FocusId(), IDCANCEL);  // consumed: the focus did not move
    driver::PressKey(dlg.get(), WXK_UP);
    EXPECT_EQ(dlg->m_hra.Smer(), CHraHad::NAHORU);
    EXPECT_EQ(dlg->m_hra.Had().front(), (Bunka{hlava.x + 1, hlava.y - 1}));
    driver::Click(dlg.get(), IDCANCEL);
    EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(Had, GameOverShowsTheScoreAndKeepsOnlyABetterRecord) {
    struct Pripad {
        std::string pred;  // the record file before
        wxString box;
        std::string po;
    };
    // The score is always 10, stored as four bytes with the lowest first. A missing file, a 5 and
    // a file of only three bytes give way to it; an equal 10 and a higher 11 stay. The explicit
    // lengths are needed because a plain literal would end at its first zero byte.
    const Pripad pripady[] = {
        {"<none>", kNovyRekord, std::string("\x0A\x00\x00\x00", 4)},
        {std::string("\x05\x00\x00\x00", 4), kNovyRekord, std::string("\x0A\x00\x00\x00", 4)},
        {std::string("\x0A\x00\x00\x00", 4), kKonec, std::string("\x0A\x00\x00\x00", 4)},
        {std::string("\x0B\x00\x00\x00", 4), kKonec, std::string("\x0B\x00\x00\x00", 4)},
        {std::string("\x0B\x00\x00", 3), kNovyRekord, std::string("\x0A\x00\x00\x00", 4)},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.pred.size());
        // All cases share one directory, so the record written by the previous case must go first;
        // removing a file that does not exist is no error.
        std::filesystem::remove(m_dir.File("Snakerec.dat"));
        if (p.pred != "<none>") ZapisRekord(p.pred);
        m_boxes.Clear();
        driver::Shown<CDlgHad> dlg;
        Nahoda nahoda;
        // Has to be in place before Start, which draws the first food. After these two numbers the
        // next food falls on (1, 1), out of the way of the loop that follows.
        nahoda.fronta = {11, 10};  // the food just ahead
        Nahodne(dlg.get(), nahoda);
        driver::Click(dlg.get(), IDOK);
        driver::PressKey(dlg.get(), WXK_RIGHT);
        EXPECT_EQ(Skore(dlg.get()), "10");
        Smycka(dlg.get());
        ASSERT_EQ(m_boxes.Calls().size(), 1u);
        EXPECT_EQ(m_boxes.Calls()[0].text, wxString::Format(p.box, 10));
        EXPECT_EQ(m_boxes.Calls()[0].kind, QVMB_INFORMATION);
        EXPECT_EQ(m_boxes.Calls()[0].buttons, QVMB_OK);
        EXPECT_EQ(Rekord(), p.po);
        Necinny(dlg.get());
        // No step runs after the end: nothing more comes.
        m_hodiny.Posun(std::chrono::seconds(10));
        PumpEvents();
        EXPECT_EQ(m_boxes.Calls().size(), 1u);
    }
}

// The score of 10 would beat the stored 5, so an unchanged file shows that stopping does not save,
// not merely that the record was better.
TEST_F(Had, StopEndsTheGameWithoutABoxAndTheRecordStays) {
    ZapisRekord(std::string("\x05\x00\x00\x00", 4));
    driver::Shown<CDlgHad> dlg;
    Nahoda nahoda;
    nahoda.fronta = {11, 10};
    Nahodne(dlg.get(), nahoda);
    driver::Click(dlg.get(), IDOK);
    driver::PressKey(dlg.get(), WXK_RIGHT);
    ASSERT_EQ(Skore(dlg.get()), "10");
    driver::Click(dlg.get(), IDCANCEL);
    EXPECT_TRUE(dlg.Open());
    Necinny(dlg.get());
    EXPECT_TRUE(m_boxes.Calls().empty());
    EXPECT_EQ(Rekord(), std::string("\x05\x00\x00\x00", 4));
    // Outside a game "Storno" ends the dialog.
    driver::Click(dlg.get(), IDCANCEL);
    EXPECT_FALSE(dlg.Open());
}

TEST_F(Had, RekordShowsTheRecordScore) {
    // The bytes 2C 01 00 00 are 44 + 1 * 256 = 300. A file of two bytes counts as no record and
    // shows 0, not the 513 its bytes would make.
    for (const auto& [bajty, rekord] : {std::pair<std::string, int>{std::string("\x2C\x01\x00\x00", 4), 300},
                                        {std::string("\x01\x02", 2), 0}}) {
        ZapisRekord(bajty);
        m_boxes.Clear();
        driver::Shown<CDlgHad> dlg;
        driver::Click(dlg.get(), CDlgHad::IDC_REKORD);
        ASSERT_EQ(m_boxes.Calls().size(), 1u);
        EXPECT_EQ(m_boxes.Calls()[0].text,
                  wxString::FromUTF8("                              Rekordní skóre je: ")
                      << rekord << "                              ");
    }
}

TEST_F(Had, AFullBoardShowsOneBoxSavesABetterRecordAndEndsTheDialog) {
    // 0x14 is 20, below the 50 set further on, so the record has to be replaced by 0x32.
    ZapisRekord(std::string("\x14\x00\x00\x00", 4));
    CDlgHad dlg;
    Nahoda nahoda;
    // If the game did not end the dialog itself, RunModal would return kStaleOtevreny and the
    // check for IDOK would fail.
    const int rc = driver::RunModal(dlg, [&] {
        driver::Click(&dlg, IDOK);
        // Every try lands on the snake: the food just eaten has nowhere to go.
        dlg.m_hra.NastavStav({{10, 10}, {0, 0}, {0, 1}}, CHraHad::VPRAVO, {11, 10});
        dlg.m_hra.NastavSkore(50, 0);
        // Makes the game draw the place (0, 0) again and again, which is a segment of the snake.
        nahoda.zbytek = 0;
        Nahodne(&dlg, nahoda);
        // While the box is up, nothing of the game may run: no second box, no step.
        std::vector<wxString> texty;
        // Takes the place of the fixture's hook for this one box, which is why m_boxes stays
        // empty. The second that passes inside it would be enough for six steps of 160 ms.
        QVMessageBoxHook predchozi = SetQVMessageBoxHook([&](const QVMessageBoxCall& call) {
            texty.push_back(call.text);
            m_hodiny.Posun(std::chrono::seconds(1));
            PumpEvents();
            return QVMB_IDOK;
        });
        driver::PressKey(&dlg, WXK_RIGHT);
        // The earlier hook must be back before the lambda ends, as this one refers to its local
        // variables.
        SetQVMessageBoxHook(std::move(predchozi));
        // A failed ASSERT leaves only the lambda; the checks after RunModal still run.
        ASSERT_EQ(texty.size(), 1u);
        EXPECT_EQ(texty[0],
                  wxString::FromUTF8(
                      "          Gratulujeme Vám, pokořili jste možnosti programu!          \n\nSCORE: 50"));
    });
    EXPECT_EQ(rc, IDOK);
    EXPECT_EQ(Rekord(), std::string("\x32\x00\x00\x00", 4));
    EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(Had, TheBoardIsDrawnFromTheGame) {
    driver::Shown<CDlgHad> dlg;
    Nahoda nahoda;
    nahoda.fronta = {20, 4};
    Nahodne(dlg.get(), nahoda);
    driver::Click(dlg.get(), IDOK);
    wxImage img = Nakresli(dlg.get());
    EXPECT_EQ(Bod(img, 16, 16), *wxBLACK);
    // The last cell, (34, 21), ends at x 580 and y 372, so this pixel lies just outside it, on the
    // frame.
    EXPECT_EQ(Bod(img, 582, 374), *wxBLACK);
    EXPECT_EQ(BarvaBunky(img, 5, 10), wxColour(0, 0, 192));
    EXPECT_EQ(BarvaBunky(img, 0, 10), wxColour(0, 0, 192));
    // The cell right ahead of the head at (10, 10), still background.
    EXPECT_EQ(BarvaBunky(img, 11, 10), wxColour(192, 192, 192));
    EXPECT_EQ(BarvaBunky(img, 34, 21), wxColour(192, 192, 192));
    // The food's picture during the game, the background once it is over.
    EXPECT_NE(Bod(img, 20 + 16 * 20 + 16, 20 + 16 * 4 + 16), wxColour(192, 192, 192));
    driver::Click(dlg.get(), IDCANCEL);
    img = Nakresli(dlg.get());
    // This is pixel (356, 100), 16 past the corner of the food's cell (20, 4) and so already in
    // cell (21, 5): the picture reaches beyond its own cell, and all of it has to be cleared.
    EXPECT_EQ(Bod(img, 20 + 16 * 20 + 16, 20 + 16 * 4 + 16), wxColour(192, 192, 192));
    EXPECT_EQ(BarvaBunky(img, 5, 10), wxColour(192, 192, 192));
}

// With no backsnd.dat in the directory the click must leave the flag off, open no sequence and
// show no box.
TEST_F(Had, MusicWithoutItsFileStaysOffSilently) {
    driver::Shown<CDlgHad> dlg;
    driver::Click(dlg.get(), CDlgHad::IDC_HUDBA);
    EXPECT_FALSE(dlg->m_bHudba);
    EXPECT_TRUE(m_boxes.Calls().empty());
    EXPECT_EQ(CMidiSekvence::PocetOtevrenych(), 0);
}

TEST_F(Had, TheMusicLoopsUntilHudbaTurnsItOff) {
    Hudba();
    driver::Shown<CDlgHad> dlg;
    int konce = 0;
    // A handler bound later runs before the dialog's own, so Skip is needed: without it the dialog
    // would not learn of the end and would not replay the tune.
    dlg->Bind(EVT_KONEC_HUDBY, [&](wxCommandEvent& e) {
        ++konce;
        e.Skip();
    });
    driver::Click(dlg.get(), CDlgHad::IDC_HUDBA);
    ASSERT_TRUE(dlg->m_bHudba);
    DohrajSkladbu();
    ASSERT_TRUE(PumpUntil([&] { return konce >= 1; }));
    // A second end can only come from the replay the first one started.
    DohrajSkladbu();
    ASSERT_TRUE(PumpUntil([&] { return konce >= 2; }));
    EXPECT_TRUE(dlg->m_bHudba);
    // Still one open sequence after two ends: replaying must not leave the earlier ones open.
    EXPECT_EQ(CMidiSekvence::PocetOtevrenych(), 1);
    driver::Click(dlg.get(), CDlgHad::IDC_HUDBA);
    EXPECT_FALSE(dlg->m_bHudba);
    EXPECT_EQ(CMidiSekvence::PocetOtevrenych(), 0);
    // Nothing plays that could end later.
    const int potom = konce;
    PumpEvents();
    EXPECT_FALSE(MixerHraje());
    EXPECT_EQ(konce, potom);
    EXPECT_FALSE(dlg->m_bHudba);
    EXPECT_TRUE(m_boxes.Calls().empty());
}

// The inner block makes the destructor run before the last checks, so they cover both clean-ups,
// the one of "Storno" and the destructor's.
TEST_F(Had, ClosingWithTheMusicOnCleansUpOnce) {
    Hudba();
    std::ofstream(m_dir.File("eatitem.dat"), std::ios::binary) << SyntetizujZvukJidla();
    {
        CDlgHad dlg;
        driver::RunModal(dlg, [&] {
            driver::Click(&dlg, CDlgHad::IDC_HUDBA);
            EXPECT_TRUE(dlg.m_bHudba);
            driver::Click(&dlg, IDCANCEL);  // the clean-up of "Storno"
        });
        EXPECT_FALSE(dlg.m_bHudba);
        EXPECT_EQ(CMidiSekvence::PocetOtevrenych(), 0);
    }  // and the destructor's, which finds nothing left
    PumpEvents();
    EXPECT_FALSE(MixerHraje());
    EXPECT_EQ(CMidiSekvence::PocetOtevrenych(), 0);
}

TEST_F(Had, TheFramesCommandRunsTheGame) {
    RegisterProgramViews();
    auto* frame = new CMainFrame;
    ASSERT_TRUE(frame->Create(wxSize(800, 600)));
    frame->Show();
    // Runs the update handlers now, so that IsEnabled tells the state a user would see on opening
    // the menu.
    frame->GetMenuBar()->UpdateMenus();
    EXPECT_TRUE(frame->GetMenuBar()->IsEnabled(ID_HAD));
    int otevreno = 0;
    // The hook answers ShowModal in place of a user: the lambda counts the dialog and its IDCANCEL
    // becomes the modal result, so the command returns without waiting.
    wxTEST_DIALOG(driver::Command(frame, ID_HAD), ExpectDialog<CDlgHad>([&](CDlgHad*) {
                      ++otevreno;
                      return IDCANCEL;
                  }));
    EXPECT_EQ(otevreno, 1);
    // Destroy only schedules a frame for deletion; pumping the events carries it out before the
    // test ends.
    frame->Destroy();
    PumpEvents();
}

}  // namespace
