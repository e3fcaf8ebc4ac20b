// Enter, history and the character limit of the typed edit in a real dialog on the display.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/panel.h>

#include <string>
#include <vector>

#include "GuiTestApp.h"
#include "platform/controls/QVEdit.h"

namespace {

// Sends a key as the toolkit delivers it to the focused field.
bool Key(wxWindow* w, wxEventType type, int code, bool ctrl = false) {
    // The event is built by hand and run through the field's handler chain, so its handlers have
    // finished when ProcessEvent returns and no event loop is needed. The result says whether a
    // handler used the key up.
    wxKeyEvent e(type);
    e.m_keyCode = code;
    e.m_controlDown = ctrl;
    // Id and source have to be filled in by hand: event tables match on the id, and a handler may
    // ask the event which window sent it.
    e.SetId(w->GetId());
    e.SetEventObject(w);
    return w->GetEventHandler()->ProcessEvent(e);
}

// Enter goes in as a character event, while the history tests below send Ctrl+Space as
// wxEVT_KEY_DOWN. The result is dropped because the tests look at the effects on the dialog
// instead.
void PressEnter(wxWindow* w) {
    Key(w, wxEVT_CHAR, WXK_RETURN);
}

// A dialog like the program's: two fields in a panel, one known to the dialog, and a default button.
class EditDialog : public wxDialog {
public:
    // The fields are children of the panel, not of the dialog, so an enter event has to get past
    // the panel to reach the handler bound here.
    EditDialog() : wxDialog(nullptr, wxID_ANY, "test") {
        auto* panel = new wxPanel(this);
        m_known = new CQVEdit(panel, 1002, "", wxPoint(5, 5), wxSize(150, -1));
        m_other = new CQVEdit(panel, 1004, "", wxPoint(5, 40), wxSize(150, -1));
        m_address = new CQVEdit(panel, 1013, "", wxPoint(5, 75), wxSize(150, 60), wxTE_MULTILINE);
        m_ok = new wxButton(panel, wxID_OK, "OK", wxPoint(5, 150));
        m_ok->SetDefault();
        // The handler does not skip the event, so a click on OK is counted and stops there.
        // Otherwise the dialog's own handling of wxID_OK would go on to close it.
        m_ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++m_nDefaultClicks; });
        Bind(QVEVT_EDIT_ENTER, &EditDialog::OnEditEnter, this);
    }

    // Answers 1 for m_known, which claims the key, and 0 for another field, which leaves Enter to
    // the default button.
    void OnEditEnter(EditEnterEvent& event) {
        m_enterFrom.push_back(event.GetEdit());
        // Kept to prove the order: 0 here and 1 after the key press means the parent was asked
        // before the button was pressed.
        m_nClicksSeenInHandler = m_nDefaultClicks;
        event.SetResult(event.GetEdit() == m_known ? 1 : 0);
    }

    CQVEdit* m_known;
    CQVEdit* m_other;
    CQVEdit* m_address;
    wxButton* m_ok;
    int m_nDefaultClicks = 0;
    // Starts at -1 so that a handler that did not run cannot be mistaken for one that saw zero
    // clicks.
    int m_nClicksSeenInHandler = -1;
    std::vector<CQVEdit*> m_enterFrom;
};

// Each test gets a new dialog, so the click counter and the list of senders start afresh.
class QVEditEvents : public ::testing::Test {
protected:
    void SetUp() override {
        m_dlg = new EditDialog;
        m_dlg->Show();
        PumpEvents();
    }
    void TearDown() override {
        // Destroying a top-level window only schedules its deletion; the events pumped next let it
        // go before the following test.
        m_dlg->Destroy();
        PumpEvents();
    }
    EditDialog* m_dlg = nullptr;
};

TEST_F(QVEditEvents, EnterTakenByTheParentDoesNotPressTheDefaultButton) {
    m_dlg->m_known->SetFocus();
    PressEnter(m_dlg->m_known);
    // Synchronous: the handler has run when the key press returns, with the field that sent it.
    ASSERT_EQ(m_dlg->m_enterFrom, std::vector<CQVEdit*>{m_dlg->m_known});
    EXPECT_EQ(m_dlg->m_nDefaultClicks, 0);
}

// The handler answers 0 for m_other, so the one key press leads to one question and then one
// click.
TEST_F(QVEditEvents, EnterNotTakenPressesTheDefaultButtonAfterAskingTheParent) {
    m_dlg->m_other->SetFocus();
    PressEnter(m_dlg->m_other);
    ASSERT_EQ(m_dlg->m_enterFrom, std::vector<CQVEdit*>{m_dlg->m_other});
    EXPECT_EQ(m_dlg->m_nClicksSeenInHandler, 0);
    EXPECT_EQ(m_dlg->m_nDefaultClicks, 1);
}

// With no default item there is nothing to press, and OK is disabled as well. The parent is still
// asked once, so the question does not depend on a button being there.
TEST_F(QVEditEvents, EnterWithoutDefaultButtonDoesNothingFurther) {
    m_dlg->SetDefaultItem(nullptr);
    m_dlg->m_ok->Disable();
    PressEnter(m_dlg->m_other);
    EXPECT_EQ(m_dlg->m_enterFrom.size(), 1u);
    EXPECT_EQ(m_dlg->m_nDefaultClicks, 0);
}

// The parent is not even asked: in a field with wxTE_MULTILINE Enter belongs to the text.
TEST_F(QVEditEvents, MultiLineFieldKeepsEnterForItself) {
    PressEnter(m_dlg->m_address);
    EXPECT_TRUE(m_dlg->m_enterFrom.empty());
    EXPECT_EQ(m_dlg->m_nDefaultClicks, 0);
}

// A parent that answers history requests through the event table, as the new-asset page does.
class HistoryPanel : public wxPanel {
public:
    explicit HistoryPanel(wxWindow* parent) : wxPanel(parent) {
        m_name = new CQVEdit(this, 1004, "", wxPoint(5, 5), wxSize(150, -1));
        m_note = new CQVEdit(this, 1013, "", wxPoint(5, 40), wxSize(150, -1));
    }
    // Notes each request but gives an answer for m_name alone. For m_note SetHistory is not
    // called, which the field must tell apart from an empty answer.
    void OnEditHistory(EditHistoryEvent& event) {
        m_asked.push_back(event.GetEdit());
        if (event.GetEdit() == m_name) event.SetHistory(m_strAnswer);
    }

    CQVEdit* m_name;
    CQVEdit* m_note;
    wxString m_strAnswer;
    std::vector<CQVEdit*> m_asked;

    wxDECLARE_EVENT_TABLE();
};

// wxID_ANY brings the requests of both fields here, so the handler tells them apart by pointer.
wxBEGIN_EVENT_TABLE(HistoryPanel, wxPanel) EVT_EDIT_HISTORY(wxID_ANY, HistoryPanel::OnEditHistory)
    wxEND_EVENT_TABLE()

        class QVEditHistory : public ::testing::Test {
protected:
    void SetUp() override {
        m_dlg = new wxDialog(nullptr, wxID_ANY, "test");
        m_panel = new HistoryPanel(m_dlg);
        m_dlg->Show();
        PumpEvents();
    }
    void TearDown() override {
        m_dlg->Destroy();
        PumpEvents();
    }
    wxDialog* m_dlg = nullptr;
    HistoryPanel* m_panel = nullptr;
};

TEST_F(QVEditHistory, CtrlSpaceFillsTheFieldFromTheParentsAnswer) {
    m_panel->m_strAnswer = wxString::FromUTF8("Kancelářská židle");
    m_panel->m_name->ChangeValue("xy");
    EXPECT_TRUE(Key(m_panel->m_name, wxEVT_KEY_DOWN, WXK_SPACE, true)) << "the key is used up";
    ASSERT_EQ(m_panel->m_asked, std::vector<CQVEdit*>{m_panel->m_name});
    EXPECT_EQ(m_panel->m_name->GetValue(), wxString::FromUTF8("Kancelářská židle"));
    // The caret ends up behind the filled-in text, ready for more typing.
    EXPECT_EQ(m_panel->m_name->GetInsertionPoint(), m_panel->m_name->GetLastPosition());
}

TEST_F(QVEditHistory, AnUnansweredRequestLeavesTheText) {
    m_panel->m_note->ChangeValue("moje");
    EXPECT_FALSE(m_panel->m_note->RequestHistory());
    EXPECT_EQ(m_panel->m_asked, std::vector<CQVEdit*>{m_panel->m_note});
    EXPECT_EQ(m_panel->m_note->GetValue(), "moje");
}

// m_strAnswer is left unset, yet SetHistory is called with it. That counts as an answer, so "xy"
// goes and the request reports true.
TEST_F(QVEditHistory, AnEmptyAnswerEmptiesTheField) {
    m_panel->m_name->ChangeValue("xy");
    EXPECT_TRUE(m_panel->m_name->RequestHistory());
    EXPECT_EQ(m_panel->m_name->GetValue(), "");
}

// The answer has 128 + 3 = 131 characters; the "bcd" at the end is what gets dropped.
TEST_F(QVEditHistory, TheAnswerIsCutTo128Characters) {
    m_panel->m_strAnswer = wxString('a', 128) + "bcd";
    EXPECT_TRUE(m_panel->m_name->RequestHistory());
    EXPECT_EQ(m_panel->m_name->GetValue(), wxString('a', 128));
}

// Tries each half of the shortcut alone: Space without Ctrl, then Ctrl with another key.
TEST_F(QVEditHistory, OnlyCtrlSpaceAsks) {
    Key(m_panel->m_name, wxEVT_KEY_DOWN, WXK_SPACE);
    Key(m_panel->m_name, wxEVT_KEY_DOWN, 'H', true);
    EXPECT_TRUE(m_panel->m_asked.empty());
}

// An answer is ready, so the empty field at the end shows that the request was not made, not that
// there was nothing to give.
TEST_F(QVEditHistory, AReadOnlyFieldDoesNotAsk) {
    m_panel->m_strAnswer = "nic";
    m_panel->m_name->SetEditable(false);
    EXPECT_FALSE(m_panel->m_name->RequestHistory());
    EXPECT_TRUE(m_panel->m_asked.empty());
    EXPECT_EQ(m_panel->m_name->GetValue(), "");
}

TEST(QVEditMaxLength, BothKindsOfFieldStopAtTheLimit) {
    auto* dlg = new wxDialog(nullptr, wxID_ANY, "test");
    auto* line = new CQVEdit(dlg, 1002, "", wxPoint(5, 5), wxSize(150, -1));
    auto* address = new CQVEdit(dlg, 1013, "", wxPoint(5, 40), wxSize(150, 60), wxTE_MULTILINE);
    dlg->Show();
    line->SetMaxLength(5);
    address->SetMaxLength(10);

    // One write per character, as in typing: the limit has to hold at every step, and "f", "g" and
    // "h" find the field full.
    for (char c : std::string("abcdefgh")) line->WriteText(wxString(c));
    // Nine characters with the line break, so just the "P" of the next write fits under 10. The
    // limit counts characters: in UTF-8 bytes the "á" would take two and the "P" would be lost.
    address->WriteText(L"Dlouhá 1\n");
    address->WriteText("Praha");
    PumpEvents();

    EXPECT_EQ(line->GetValue(), "abcde");
    EXPECT_EQ(address->GetValue(), wxString::FromUTF8("Dlouhá 1\nP"));
    dlg->Destroy();
    PumpEvents();
}

}  // namespace
