// The typed edit as a user edits it on the display: its undo, the keys that undo, select all, a paste
// past the limit and the look of a read-only field.
#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dialog.h>
#include <wx/settings.h>
#include <wx/uiaction.h>

#include <set>
#include <string>
#include <vector>

#include "GuiTestApp.h"
#include "NaObrazovce.h"
#include "platform/controls/QVEdit.h"

namespace {

// Edits real fields in a shown dialog and compares the text, selection or pixels that result. Some
// tests call the field's methods directly; others send keys or use the clipboard, whose effect may
// arrive later, so they wait with Dockej before judging. Undo holds a single step and works as a
// switch: a second undo brings back what the first took away, and many checks rest on that. The
// look of read-only fields is tested without the fixture, in a dialog of its own, from a picture
// of the screen.
class QVEditUpravy : public ::testing::Test {
public:
    void SetUp() override {
        m_dlg = new wxDialog(nullptr, wxID_ANY, "test", wxPoint(50, 50), wxSize(400, 250));
        m_edit = new CQVEdit(m_dlg, 1002, "", wxPoint(10, 10), wxSize(250, -1));
        m_druhe = new CQVEdit(m_dlg, 1004, "", wxPoint(10, 45), wxSize(250, -1));
        m_dlg->Show();
        PumpEvents();
    }
    void TearDown() override {
        m_dlg->Destroy();
        PumpEvents();
    }
    // Characters typed one by one at the caret.
    void Pis(const wxString& text) {
        // One WriteText for each character, so the field sees separate changes and has to join
        // them into one undo step itself.
        for (wxUniChar c : text) m_edit->WriteText(wxString(c));
    }
    // Backspace, n times.
    void Smaz(int n) {
        for (int i = 0; i < n; ++i) {
            // The caret is read anew each round because Remove moves it. There must be at least n
            // characters before it, or the range would start below zero.
            const long caret = m_edit->GetInsertionPoint();
            m_edit->Remove(caret - 1, caret);
        }
    }
    wxDialog* m_dlg = nullptr;
    CQVEdit* m_edit = nullptr;
    CQVEdit* m_druhe = nullptr;
};

TEST_F(QVEditUpravy, UndoBringsBackTheTextBeforeTheLastChangeAndUndoAgainRedoesIt) {
    struct Pripad {
        const char* jmeno;
        // The edits reach the fixture through a reference to the base class, which is why its
        // members are public: a derived test class cannot use protected members through such a
        // reference.
        std::function<void(QVEditUpravy&)> upravy;
        const char* po;    // the text after the edits
        const char* zpet;  // after one undo
    } pripady[] = {
        {"a typed run is one change", [](QVEditUpravy& t) { t.Pis("Stůl"); }, "Stůl", ""},
        {"the program's text is not undone",
         [](QVEditUpravy& t) {
             // SetValue stands for the program's own text: undo takes off the typed " 2" and stops
             // at "Židle" instead of going on to the empty field.
             t.m_edit->SetValue("Židle");
             t.m_edit->SetInsertionPointEnd();
             t.Pis(" 2");
         },
         "Židle 2", "Židle"},
        {"a run of deletions is one change",
         [](QVEditUpravy& t) {
             t.m_edit->ChangeValue("abcd");
             t.m_edit->SetInsertionPointEnd();
             t.Smaz(2);
         },
         "ab", "abcd"},
        {"typing after deleting is a change of its own",
         [](QVEditUpravy& t) {
             t.m_edit->ChangeValue("Skřín");
             t.m_edit->SetInsertionPointEnd();
             // Deleting leaves "Skř", and typing then starts a new step. Undo therefore returns to
             // "Skř" and not to "Skřín", as only the last step is kept.
             t.Smaz(2);
             t.Pis("ň");
         },
         "Skřň", "Skř"},
        {"typing elsewhere starts a new run",
         [](QVEditUpravy& t) {
             t.Pis("lavice");
             // Moving the caret ends the run, so undo removes the "Š" alone and keeps "lavice".
             t.m_edit->SetInsertionPoint(0);
             t.Pis("Š");
         },
         "Šlavice", "lavice"},
        {"a cut is one change",
         [](QVEditUpravy& t) {
             t.Pis("Stůl velký");
             // Positions 4 to 10 are the blank and "velký". Undoing the cut restores them but
             // leaves the typing before it in place.
             t.m_edit->SetSelection(4, 10);
             t.m_edit->Cut();
         },
         "Stůl", "Stůl velký"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        // ChangeValue also drops the undo step left by the row before, as the next check confirms;
        // each row starts with nothing to undo.
        m_edit->ChangeValue("");
        EXPECT_FALSE(m_edit->CanUndo());
        p.upravy(*this);
        ASSERT_EQ(m_edit->GetValue(), wxString::FromUTF8(p.po));
        EXPECT_TRUE(m_edit->CanUndo());
        m_edit->Undo();
        EXPECT_EQ(m_edit->GetValue(), wxString::FromUTF8(p.zpet));
        EXPECT_TRUE(m_edit->CanUndo()) << "undo again redoes";
        // The second undo must lead back to the text after the edits, not further into the past.
        m_edit->Undo();
        EXPECT_EQ(m_edit->GetValue(), wxString::FromUTF8(p.po));
    }
}

TEST_F(QVEditUpravy, RealKeysTypeAndCtrlZOrAltBackspaceUndo) {
    // The simulated keys go to whatever holds the display's focus, so the field must have it
    // before the first one is sent.
    obrazovka::Zamer(m_edit);
    wxUIActionSimulator sim;
    sim.Text("stul");
    // Keys come back through the display's event queue, so the text is waited for, up to two
    // seconds, rather than read at once.
    ASSERT_TRUE(obrazovka::Dockej([&] { return m_edit->GetValue() == "stul"; })) << m_edit->GetValue();
    sim.Char('z', wxMOD_CONTROL);
    EXPECT_TRUE(obrazovka::Dockej([&] { return m_edit->GetValue().empty(); })) << m_edit->GetValue();
    // This is the second undo in a row, so it redoes: the text emptied by Ctrl+Z becomes "stul"
    // again.
    sim.Char(WXK_BACK, wxMOD_ALT);
    EXPECT_TRUE(obrazovka::Dockej([&] { return m_edit->GetValue() == "stul"; })) << m_edit->GetValue();

    // A key typed over the whole selected text replaces it, and undo brings the text back.
    m_edit->SelectAll();
    // Showing the caret must not drop the selection, or the "x" would be added to "stul" instead
    // of replacing it.
    m_edit->ShowPosition(m_edit->GetInsertionPoint());
    sim.Char('x');
    EXPECT_TRUE(obrazovka::Dockej([&] { return m_edit->GetValue() == "x"; })) << m_edit->GetValue();
    // Removing the selected text and inserting the "x" count as one change: a single undo gives
    // "stul", not an empty field.
    sim.Char('z', wxMOD_CONTROL);
    EXPECT_TRUE(obrazovka::Dockej([&] { return m_edit->GetValue() == "stul"; })) << m_edit->GetValue();
}

TEST_F(QVEditUpravy, SelectingAllAndShowingTheCaretKeepsTheWholeTextSelected) {
    m_edit->ChangeValue("Kancelářská židle");
    // Starts with the caret inside the text, so a selection of the whole cannot be left over from
    // before.
    m_edit->SetInsertionPoint(3);
    m_edit->SelectAll();
    m_edit->ShowPosition(m_edit->GetInsertionPoint());
    // Start values that no selection of the whole text has, so the checks cannot pass on variables
    // never filled in.
    long od = -1, po = -1;
    m_edit->GetSelection(&od, &po);
    EXPECT_EQ(od, 0);
    EXPECT_EQ(po, m_edit->GetLastPosition());
}

TEST_F(QVEditUpravy, APastePastTheLimitIsCutAtTheLimit) {
    struct Pripad {
        const char* jmeno;
        bool bViceRadku;
        const char* pred;  // the text before, the caret at its end
        const char* schranka;
        const char* po;
    } pripady[] = {
        {"into an empty field", false, "", "1234567890", "12345"},
        {"after some text", false, "ab", "cdefgh", "abcde"},
        {"a paste that fits", false, "ab", "cd", "abcd"},
        {"a multi-line field", true, "a\n", "bcdefgh", "a\nbcd"},
    };
    auto* vice = new CQVEdit(m_dlg, 1013, "", wxPoint(10, 80), wxSize(250, 60), wxTE_MULTILINE);
    // The limit covers the whole text, with a line break counted as one character: "a\n" leaves
    // room for three more, hence "a\nbcd". In the same way "ab" with "cdefgh" makes eight and
    // loses the last three.
    m_edit->SetMaxLength(5);
    vice->SetMaxLength(5);
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        CQVEdit* edit = p.bViceRadku ? vice : m_edit;
        edit->ChangeValue(wxString::FromUTF8(p.pred));
        edit->SetFocus();
        edit->SetInsertionPointEnd();
        ASSERT_TRUE(wxTheClipboard->Open());
        // The clipboard takes over the data object, so the test must not delete it.
        wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(p.schranka)));
        wxTheClipboard->Close();
        edit->Paste();
        const wxString po = wxString::FromUTF8(p.po);
        // The paste may finish after Paste returns. In each row the expected text differs from the
        // one before the paste, so the wait cannot end too early.
        EXPECT_TRUE(obrazovka::Dockej([&] { return edit->GetValue() == po; })) << edit->GetValue();
        // The cut to the limit must not become a step of its own, or undo would stop at a text
        // between the two.
        edit->Undo();
        EXPECT_EQ(edit->GetValue(), wxString::FromUTF8(p.pred)) << "the paste is one change";
    }
}

// A text with U+0000 (from a file, or pasted) ends at it in both kinds of field, whichever way it comes
// in; the text around the caret stays.
TEST_F(QVEditUpravy, ATextEndsAtItsFirstNulHoweverItComesIn) {
    // Put together with wxUniChar(0), because a plain C string would already end at the zero and
    // the "cd" would never reach the field.
    const wxString sNul = wxString("ab") + wxUniChar(0) + "cd";
    struct Pripad {
        const char* jmeno;
        std::function<void(CQVEdit&)> vloz;
        const char* po;
    } pripady[] = {
        {"ChangeValue", [&](CQVEdit& e) { e.ChangeValue(sNul); }, "ab"},
        {"SetValue", [&](CQVEdit& e) { e.SetValue(sNul); }, "ab"},
        {"WriteText at the caret", [&](CQVEdit& e) { e.WriteText(sNul); }, "xaby"},
        {"AppendText", [&](CQVEdit& e) { e.AppendText(sNul); }, "xyab"},
        {"a paste at the caret",
         [&](CQVEdit& e) {
             EXPECT_TRUE(wxTheClipboard->Open());
             wxTheClipboard->SetData(new wxTextDataObject(sNul));
             wxTheClipboard->Close();
             e.Paste();
             // Only waits for the text to change; whether it changed rightly is judged by the
             // comparison after the call.
             obrazovka::Dockej([&] { return e.GetValue() != "xy"; });
         },
         "xaby"},
    };
    auto* vice = new CQVEdit(m_dlg, 1013, "", wxPoint(10, 80), wxSize(250, 60), wxTE_MULTILINE);
    for (CQVEdit* edit : {m_edit, vice}) {
        for (const Pripad& p : pripady) {
            SCOPED_TRACE(std::string(p.jmeno) + (edit == vice ? ", multi-line" : ", single-line"));
            edit->ChangeValue("xy");
            edit->SetFocus();
            // The caret stands between "x" and "y" to tell the inserted text from the field's own:
            // "xaby" loses the "cd" but keeps the "y", while cutting the whole content at the zero
            // would give "xab".
            edit->SetInsertionPoint(1);
            p.vloz(*edit);
            EXPECT_EQ(edit->GetValue(), p.po);
        }
    }
}

TEST(QVEditVzhled, AReadOnlyFieldIsDrawnOnTheWindowsFaceWithoutACaretAndCanBeCopied) {
    auto* dlg = new wxDialog(nullptr, wxID_ANY, "test", wxPoint(0, 0), wxSize(400, 250));
    auto* pevne = new CQVEdit(dlg, 1020, "", wxPoint(10, 10), wxSize(250, -1), wxTE_READONLY);
    auto* pozdeji = new CQVEdit(dlg, 1021, "", wxPoint(10, 45), wxSize(250, -1));
    auto* znovu = new CQVEdit(dlg, 1022, "", wxPoint(10, 80), wxSize(250, -1));
    auto* upravitelne = new CQVEdit(dlg, 1023, "", wxPoint(10, 115), wxSize(250, -1));
    // Read-only is reached by the creation style and by a later call, and is also taken back,
    // since the colour must follow the present state and not the first one.
    pozdeji->SetEditable(false);
    znovu->SetEditable(false);
    znovu->SetEditable(true);
    dlg->Show();
    PumpEvents();
    // The read-only field has the focus, as when the user clicks into it to copy.
    pevne->SetFocus();
    // Field rectangles count from the dialog's client area and the picture from its outer corner;
    // they agree as long as no window manager adds a frame.
    const wxImage img = obrazovka::Snimek(dlg);

    // The colours across the middle of each empty field.
    auto barvy = [&](CQVEdit* edit) {
        const wxRect r = edit->GetRect();
        std::set<unsigned long> barvy;
        const int y = r.y + r.height / 2;
        // Six pixels are left out at each end to keep the border away. The fields must still be
        // empty here, as letters or a caret would add further colours to the set.
        for (int x = r.x + 6; x < r.GetRight() - 6; ++x)
            barvy.insert((img.GetRed(x, y) << 16) | (img.GetGreen(x, y) << 8) | img.GetBlue(x, y));
        return barvy;
    };
    auto rgb = [](wxSystemColour barva) {
        const wxColour c = wxSystemSettings::GetColour(barva);
        return static_cast<unsigned long>((c.Red() << 16) | (c.Green() << 8) | c.Blue());
    };
    // If the theme drew both in one colour, the comparisons below could not tell a read-only field
    // from an editable one.
    ASSERT_NE(rgb(wxSYS_COLOUR_BTNFACE), rgb(wxSYS_COLOUR_WINDOW));
    EXPECT_EQ(barvy(pevne), std::set<unsigned long>{rgb(wxSYS_COLOUR_BTNFACE)}) << "the face, and no caret";
    EXPECT_EQ(barvy(pozdeji), std::set<unsigned long>{rgb(wxSYS_COLOUR_BTNFACE)});
    EXPECT_EQ(barvy(znovu), std::set<unsigned long>{rgb(wxSYS_COLOUR_WINDOW)});
    EXPECT_EQ(barvy(upravitelne), std::set<unsigned long>{rgb(wxSYS_COLOUR_WINDOW)});

    // Still a field to copy from.
    pevne->ChangeValue(wxString::FromUTF8("Novák Jan"));
    // Positions count characters, not UTF-8 bytes: 0 to 5 is "Novák", though it takes six bytes.
    pevne->SetSelection(0, 5);
    pevne->Copy();
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTextDataObject data;
    EXPECT_TRUE(wxTheClipboard->GetData(data));
    wxTheClipboard->Close();
    EXPECT_EQ(data.GetText(), wxString::FromUTF8("Novák"));
    dlg->Destroy();
    PumpEvents();
}

}  // namespace
