// The frame's edit commands on a typed edit, with real keys on the display: undo and its enabling, Ctrl+Z
// through the frame's accelerator, and select all followed by a key.
#include <gtest/gtest.h>
#include <wx/panel.h>
#include <wx/uiaction.h>

#include "../platform/controls/NaObrazovce.h"
#include "GuiTestApp.h"
#include "core/MainFrame.h"
#include "core/Resource.h"
#include "platform/controls/QVEdit.h"

namespace {

class Upravy : public ::testing::Test {
protected:
    void SetUp() override {
        m_frame = new CMainFrame;
        ASSERT_TRUE(m_frame->Create(wxSize(800, 600)));
        auto* panel = new wxPanel(m_frame);
        m_edit = new CQVEdit(panel, 1004, "", wxPoint(10, 10), wxSize(250, -1));
        m_frame->Show();
        // Real keys reach only a window that is on the display, so the frame is shown and its
        // events handled before the edit is targeted.
        PumpEvents();
        obrazovka::Zamer(m_edit);
    }
    void TearDown() override {
        m_frame->Destroy();
        PumpEvents();
    }
    // Asks the frame as the toolkit does when it refreshes a menu item. A new wxUpdateUIEvent
    // starts out disabled, so true means that a handler enabled the command.
    bool Povoleno(int id) {
        wxUpdateUIEvent update(id);
        update.SetEventObject(m_frame);
        m_frame->ProcessWindowEvent(update);
        return update.GetEnabled();
    }
    // Runs the command's handler directly, past the keyboard and the enabling check; the tests ask
    // Povoleno separately.
    void Prikaz(int id) {
        wxCommandEvent cmd(wxEVT_MENU, id);
        cmd.SetEventObject(m_frame);
        m_frame->ProcessWindowEvent(cmd);
    }
    // Waits for the text, because simulated keys come through the display's queue and may not have
    // arrived yet.
    bool Text(const wxString& text) {
        return obrazovka::Dockej([&] { return m_edit->GetValue() == text; });
    }

    CMainFrame* m_frame = nullptr;
    CQVEdit* m_edit = nullptr;
};

TEST_F(Upravy, UndoIsEnabledAfterTypingAndCtrlZUndoesThroughTheFrame) {
    EXPECT_FALSE(Povoleno(ID_UPRAVY_ZPET)) << "nothing typed yet";
    wxUIActionSimulator sim;
    sim.Text("stul");
    ASSERT_TRUE(Text("stul")) << m_edit->GetValue();
    EXPECT_TRUE(Povoleno(ID_UPRAVY_ZPET));

    sim.Char('z', wxMOD_CONTROL);
    EXPECT_TRUE(Text("")) << m_edit->GetValue();
    EXPECT_TRUE(Povoleno(ID_UPRAVY_ZPET)) << "undo again redoes";
    // Undo has one level and swaps back and forth: "stul" became empty with Ctrl+Z, returns here,
    // and goes again with Alt+Backspace, the second key for the same command.
    Prikaz(ID_UPRAVY_ZPET);
    EXPECT_TRUE(Text("stul")) << m_edit->GetValue();
    sim.Char(WXK_BACK, wxMOD_ALT);
    EXPECT_TRUE(Text("")) << m_edit->GetValue();
}

TEST_F(Upravy, SelectAllThenAKeyReplacesTheWholeText) {
    m_edit->ChangeValue("Kancelářská židle");
    // A bare insertion point inside the text leaves nothing selected, so select all has something
    // to do and is enabled.
    m_edit->SetInsertionPoint(4);
    ASSERT_TRUE(Povoleno(ID_UPRAVY_VYBRAT_VSE));
    Prikaz(ID_UPRAVY_VYBRAT_VSE);
    EXPECT_FALSE(Povoleno(ID_UPRAVY_VYBRAT_VSE)) << "the whole text is selected";
    wxUIActionSimulator().Char('x');
    EXPECT_TRUE(Text("x")) << m_edit->GetValue();
}

}  // namespace
