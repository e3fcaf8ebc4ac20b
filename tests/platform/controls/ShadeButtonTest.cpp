// The shaded button as the dialogs set it up: created with its id and caption, then icon, then shade.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/dialog.h>

#include "GuiTestApp.h"
#include "platform/controls/DialogIds.h"
#include "platform/controls/ShadeButton.h"

namespace {

// Sets up shaded buttons in a dialog and checks both what they report and what GTK was told to
// draw. The first test follows the whole setup, Create, SetIcon and SetShade, then sends a click;
// the second gives a fresh button to each icon id. The dialog owns the buttons, so destroying it
// ends them too.
class ShadeButton : public ::testing::Test {
protected:
    void SetUp() override { m_dlg = new wxDialog(nullptr, wxID_ANY, "test"); }
    void TearDown() override {
        m_dlg->Destroy();
        PumpEvents();
    }
    // Where the toolkit draws the button's image beside its caption.
    static GtkPositionType StranaObrazku(CxShadeButton* button) {
        return gtk_button_get_image_position(GTK_BUTTON(button->GetHandle()));
    }
    wxDialog* m_dlg = nullptr;
};

TEST_F(ShadeButton, KeepsIdCaptionTheImageOnTheSideAskedForAndClicks) {
    CxShadeButton* button = new CxShadeButton;
    ASSERT_TRUE(button->Create(m_dlg, IDCANCEL, "  Storno"));
    int clicks = 0;
    // Bound on the dialog, not the button: the click has to travel up to the parent, and it counts
    // only with the right id.
    m_dlg->Bind(wxEVT_BUTTON, [&](wxCommandEvent& e) { clicks += e.GetId() == IDCANCEL; });
    button->SetIcon(CxShadeButton::kIconStorno, CxShadeButton::kIconVpravo, 0, 0);
    button->SetShade(1, 8, 10, 0, 0);

    EXPECT_EQ(button->GetId(), IDCANCEL);
    EXPECT_EQ(button->GetLabel(), "  Storno");
    ASSERT_TRUE(button->GetBitmap().IsOk());
    EXPECT_EQ(StranaObrazku(button), GTK_POS_RIGHT);
    // The pages' tests read the arguments back.
    EXPECT_EQ(button->GetIconAlign(), 512u);
    const CxShadeButton::Shade& shade = button->GetShade();
    EXPECT_EQ(shade.shadeId, 1u);
    EXPECT_EQ(shade.granularity, 8);
    EXPECT_EQ(shade.highlight, 10);
    EXPECT_EQ(shade.coloring, 0);
    EXPECT_EQ(shade.color, 0u);

    wxCommandEvent click(wxEVT_BUTTON, IDCANCEL);
    click.SetEventObject(button);
    // Handled before Command returns, so the count is checked without pumping events.
    button->Command(click);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ShadeButton, ProgramIconsGetAnImageOnTheLeftOtherIdsNone) {
    struct Case {
        unsigned id;
        bool image;
    } cases[] = {{134, true}, {135, true}, {139, true}, {182, true},  {183, true},
                 {136, true}, {173, true}, {0, false},  {140, false}, {9999, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CxShadeButton* button = new CxShadeButton(m_dlg, wxID_ANY, L"    Původní");
        button->SetIcon(c.id);
        EXPECT_EQ(button->GetBitmap().IsOk(), c.image);
        // The side is asked for only where an image exists; with no side given to SetIcon it is
        // the left.
        if (c.image) {
            EXPECT_EQ(StranaObrazku(button), GTK_POS_LEFT);
        }
        // The id is kept even when it has no image: 9999 reads back as 9999.
        EXPECT_EQ(button->GetIconId(), c.id);
        EXPECT_EQ(button->GetLabel(), L"    Původní");
    }
}

}  // namespace
