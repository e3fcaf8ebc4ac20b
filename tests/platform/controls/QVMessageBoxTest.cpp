// The message box: its test hook, and the real box on the display with its Czech buttons and answers.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <map>

#include "GuiTestApp.h"
#include "NaObrazovce.h"
#include "platform/controls/DialogIds.h"
#include "platform/controls/Lokalizace.h"
#include "platform/controls/QVMessageBox.h"

namespace {

// Exercises QVMessageBox in two ways: with its calls caught by a scripted recorder, and with the
// real box on the display. A recorder acts for as long as it is in scope and then gives way to
// what it replaced. The real box blocks its caller in a modal loop, so a BoxCloser has to be
// started before the call. Its timer fires inside that loop, notes the title, text and drawn
// captions, and ends the box in the way the case asks. The notes are read once QVMessageBox has
// returned.
TEST(QVMessageBoxHook, ScriptedBoxesAnswerInTurnAndRecordEveryCall) {
    // Two answers for four calls: the first two boxes use them up, and the others fall back to the
    // default.
    ScriptedMessageBoxes boxes{QVMB_IDNO, QVMB_IDCANCEL};
    EXPECT_EQ(QVMessageBox(nullptr, "Smazat?", QVMB_QUESTION, QVMB_YESNO), QVMB_IDNO);
    EXPECT_EQ(QVMessageBox(nullptr, L"Pokračovat?", QVMB_WARNING, QVMB_OKCANCEL), QVMB_IDCANCEL);
    // Once the script is used up every box gets OK / yes.
    EXPECT_EQ(QVMessageBox(nullptr, "Znovu?", QVMB_QUESTION, QVMB_YESNO), QVMB_IDYES);
    const wxString caption = L"Vlastní";
    EXPECT_EQ(QVMessageBox(&caption, "Hotovo", QVMB_INFORMATION, QVMB_OK), QVMB_IDOK);

    ASSERT_EQ(boxes.Calls().size(), 4u);
    EXPECT_EQ(boxes.Calls()[0].text, "Smazat?");
    EXPECT_EQ(boxes.Calls()[0].kind, QVMB_QUESTION);
    EXPECT_EQ(boxes.Calls()[0].buttons, QVMB_YESNO);
    EXPECT_EQ(boxes.Calls()[1].buttons, QVMB_OKCANCEL);
    EXPECT_EQ(boxes.Calls()[3].caption, L"Vlastní");
    // Both the text and the kind must match, as the next check with another kind shows.
    EXPECT_TRUE(boxes.Shown("Hotovo", QVMB_INFORMATION));
    EXPECT_FALSE(boxes.Shown("Hotovo", QVMB_ERROR));
}

// The inner recorder takes the first call and hands the hook back at the end of its block. The
// outer one therefore holds a single call, the one made after it.
TEST(QVMessageBoxHook, ARecorderRestoresTheHookItReplaced) {
    ScriptedMessageBoxes outer;
    {
        ScriptedMessageBoxes inner{QVMB_IDNO};
        EXPECT_EQ(QVMessageBox(nullptr, L"vnitřní", QVMB_QUESTION, QVMB_YESNO), QVMB_IDNO);
    }
    QVMessageBox(nullptr, L"vnější", QVMB_ERROR, QVMB_OK);
    ASSERT_EQ(outer.Calls().size(), 1u);
    EXPECT_EQ(outer.Calls()[0].text, L"vnější");
}

// Window ids for finding the Yes and No buttons in the real box. The value the box returns is
// compared with the QVMB_ constants instead.
constexpr int IDYES = 6, IDNO = 7;

// How a test ends the real box.
enum class Close { Button, Escape, WindowButton, Enter };

// The real box while it is shown.
wxDialog* ShownBox() {
    // The name and the modal state are both tested, so other top-level windows, such as a dialog
    // left by a test, are passed over.
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal() && d->GetName() == "QVMessageBox")
            return d;
    return nullptr;
}

// Waits for the real box inside its modal loop, notes what it shows and draws, and ends it.
class BoxCloser : public wxTimer {
public:
    // The timer repeats every 20 ms, but a tick is delivered only while an event loop runs, which
    // here means once the box is up.
    BoxCloser(Close how, int buttonId) : m_how(how), m_buttonId(buttonId) { Start(20); }

    void Notify() override {
        wxDialog* box = ShownBox();
        // Not up yet: the timer keeps running and the next tick looks again.
        if (!box) return;
        // Stopped before anything below pumps events, or another tick could enter this method
        // while it is still at work.
        Stop();
        m_bFound = true;
        m_strTitle = box->GetTitle();
        for (wxWindow* child : box->GetChildren())
            if (auto* text = dynamic_cast<wxStaticText*>(child)) m_strMessage = text->GetLabelText();
        // All four ids are tried and a missing button leaves no entry, so comparing the map also
        // checks which buttons the box has.
        for (int id : {IDOK, IDCANCEL, IDYES, IDNO})
            if (auto* b = dynamic_cast<wxButton*>(box->FindWindow(id)))
                m_labels[id] = obrazovka::NakreslenyPopisek(b);
        switch (m_how) {
            case Close::Button: {
                auto* b = dynamic_cast<wxButton*>(box->FindWindow(m_buttonId));
                ASSERT_NE(b, nullptr);
                // A click made by hand and sent to the button itself; being a command event, it
                // can travel up to the box if the button does not handle it.
                wxCommandEvent click(wxEVT_BUTTON, m_buttonId);
                click.SetEventObject(b);
                b->GetEventHandler()->ProcessEvent(click);
                break;
            }
            case Close::Escape: {
                // Sent to the box as a key hook, the event in which wxWidgets offers a dialog its
                // keys before the focused control gets them.
                wxKeyEvent key(wxEVT_CHAR_HOOK);
                key.m_keyCode = WXK_ESCAPE;
                key.SetEventObject(box);
                box->GetEventHandler()->ProcessEvent(key);
                break;
            }
            case Close::WindowButton:
                // Close sends the same close event as the button in the title bar would.
                box->Close();
                break;
            case Close::Enter: {
                // The real key on the display, as the toolkit delivers it to the focused default button.
                obrazovka::Zamer(wxWindow::FindFocus() ? wxWindow::FindFocus() : box);
                wxUIActionSimulator().Char(WXK_RETURN);
                // The key comes through the display, so its effect is waited for. The pointer
                // stays good meanwhile: the modal call cannot return before this method does.
                obrazovka::Dockej([box] { return !box->IsModal(); });
                break;
            }
        }
        // A box that did not end would hang the test; say so and end it.
        if (box->IsModal()) {
            m_bStuck = true;
            box->EndModal(wxID_ABORT);
        }
    }

    Close m_how;
    int m_buttonId;
    bool m_bFound = false;
    bool m_bStuck = false;
    wxString m_strTitle, m_strMessage;
    // Captions as drawn, by window id, not the labels the program handed over.
    std::map<int, wxString> m_labels;
};

// buttonId matters for Close::Button alone; the other ways out carry 0.
struct RealCase {
    unsigned buttons;
    Close how;
    int buttonId;
    int expected;
};

// The program's language set-up, so that the toolkit would put its own Czech captions on stock buttons.
class QVMessageBoxReal : public ::testing::Test {
protected:
    // Runs once, before the first test of this suite, because the captions depend on the language
    // in force when the buttons are made.
    static void SetUpTestSuite() { NastavLokalizaci(); }
};

TEST_F(QVMessageBoxReal, TheToolkitWouldDrawItsOwnCaptionOnAStockButton) {
    // What the box must avoid: with the catalog loaded, a stock OK button does not read "OK".
    wxDialog dlg(nullptr, wxID_ANY, "test");
    auto* stock = new wxButton(&dlg, wxID_OK, "OK");
    EXPECT_NE(obrazovka::NakreslenyPopisek(stock), "OK");
    // The same caption under IDOK is drawn as given, because that id is not one of the toolkit's
    // stock ids.
    EXPECT_EQ(obrazovka::NakreslenyPopisek(new wxButton(&dlg, IDOK, "OK")), "OK");
}

// Escape and the window button give the cautious answer, No or Cancel, while Enter gives Yes or
// OK. A box with OK alone returns OK even on Escape, having no other answer.
TEST_F(QVMessageBoxReal, CzechButtonsAndTheAnswerOfEachWayOut) {
    const std::map<int, wxString> ok{{IDOK, "OK"}};
    const std::map<int, wxString> yesNo{{IDYES, "Ano"}, {IDNO, "Ne"}};
    const std::map<int, wxString> okCancel{{IDOK, "OK"}, {IDCANCEL, "Storno"}};
    const RealCase cases[] = {
        {QVMB_OK, Close::Button, IDOK, QVMB_IDOK},
        {QVMB_OK, Close::Escape, 0, QVMB_IDOK},
        {QVMB_OK, Close::Enter, 0, QVMB_IDOK},
        {QVMB_YESNO, Close::Button, IDYES, QVMB_IDYES},
        {QVMB_YESNO, Close::Button, IDNO, QVMB_IDNO},
        {QVMB_YESNO, Close::Escape, 0, QVMB_IDNO},
        {QVMB_YESNO, Close::WindowButton, 0, QVMB_IDNO},
        {QVMB_YESNO, Close::Enter, 0, QVMB_IDYES},
        {QVMB_OKCANCEL, Close::Button, IDOK, QVMB_IDOK},
        {QVMB_OKCANCEL, Close::Button, IDCANCEL, QVMB_IDCANCEL},
        {QVMB_OKCANCEL, Close::Escape, 0, QVMB_IDCANCEL},
        {QVMB_OKCANCEL, Close::WindowButton, 0, QVMB_IDCANCEL},
        {QVMB_OKCANCEL, Close::Enter, 0, QVMB_IDOK},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "buttons " << c.buttons << " way " << static_cast<int>(c.how)
                                        << " id " << c.buttonId);
        // Must exist before the call below, which does not return until something ends the box.
        BoxCloser closer(c.how, c.buttonId);
        // The "&" would be taken for a shortcut mark and vanish from the label; the text comes
        // back whole only if the box escapes it. The line break has to survive as well.
        const wxString text = wxString::FromUTF8("Skutečně si přejete ukončit program?\nDruhý řádek & konec");
        const int result = QVMessageBox(nullptr, text, QVMB_QUESTION, c.buttons, nullptr, 0);
        // Without this, a call that showed no real box could pass on its return value alone.
        ASSERT_TRUE(closer.m_bFound);
        EXPECT_FALSE(closer.m_bStuck);
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(closer.m_strMessage, text);
        // No caption was passed, so the box falls back to the program's own title.
        EXPECT_EQ(closer.m_strTitle, "Stavarin 2.0");
        // The whole map is compared, so an extra button fails the case just as a wrong caption
        // does.
        EXPECT_EQ(closer.m_labels, c.buttons == QVMB_OK ? ok : c.buttons == QVMB_YESNO ? yesNo : okCancel);
        PumpEvents();
    }
}

// Counterpart to the fallback title above: a caption that is passed in replaces it.
TEST_F(QVMessageBoxReal, AGivenCaptionIsShown) {
    BoxCloser closer(Close::Button, IDOK);
    const wxString caption = wxString::FromUTF8("Chyba programu");
    QVMessageBox(&caption, "text", QVMB_ERROR, QVMB_OK);
    ASSERT_TRUE(closer.m_bFound);
    EXPECT_EQ(closer.m_strTitle, caption);
}

}  // namespace
