/*
 * Drives the entry view inside a real main frame: its four-page sheet, which commands are enabled
 * on which page, and where commands and Alt keys end up. Each test gets a fresh register and
 * frame; SetUp sets the application's database pointer before the frame opens, and TearDown lets
 * the frame go before clearing it. Command states are read through update events sent to the
 * frame, so the frame's own routing to the view and its pages is tested too. The keyboard test
 * sends simulated key presses and waits for their effect, while the others call the view or frame
 * directly.
 */
#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include <chrono>

#include "../platform/controls/NaObrazovce.h"
#include "DialogDriver.h"
#include "ExpectDialog.h"
#include "GuiTestApp.h"
#include "HlavniOkno.h"
#include "ShownMenus.h"
#include "TestRegister.h"
#include "codelists/DlgNovaSkupina.h"
#include "codelists/DlgPresun.h"
#include "core/MainFrame.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "records/PageNovy.h"
#include "records/PageProhlizeni.h"
#include "records/PageVyrazeni.h"
#include "records/Sheet.h"
#include "records/ViewZadavani.h"

namespace {

// The main frame with the real entry view on a register of its own.
class EntryView : public ::testing::Test {
protected:
    void SetUp() override {
        wxGetApp().m_pDB = &m_reg.Db();
        RegisterProgramViews();
        OtevriHlavniOkno(m_frame, m_view);
    }
    void TearDown() override {
        m_frame->Destroy();
        PumpEvents();
        wxGetApp().m_pDB = nullptr;
        // The history belongs to the application object, which outlives the fixture; left filled,
        // it would enable the history command in a later test that expects it off.
        wxGetApp().m_historie = CHistorieZaznamu();
    }
    bool Enabled(int id) {
        wxUpdateUIEvent event(id);
        event.SetEventObject(m_frame);
        m_frame->GetEventHandler()->ProcessEvent(event);
        return event.GetEnabled();
    }

    TestRegister m_reg;
    CMainFrame* m_frame = nullptr;
    CViewZadavani* m_view = nullptr;
};

}  // namespace

TEST_F(EntryView, FourPagesInTheirOrderAndTheFirstActive) {
    CSheet* sheet = m_view->m_pSheet;
    ASSERT_EQ(sheet->GetPageCount(), 4u);
    const char* tabs[] = {"Nový majetek", "Opravy v datech", "Vyřazování", "Prohlížení"};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(sheet->GetPageText(i), wxString::FromUTF8(tabs[i]));
    EXPECT_EQ(sheet->GetActivePage(), m_view->m_pPageNovy);

    sheet->SetActivePage(2);
    ViewSwitchRequest back{VIEW_ZADAVANI, VIEW_VYHLEDAVANI};
    // Page 2 is made active first, so the expectation fails if Reinitialize leaves the sheet as it
    // was.
    m_view->Reinitialize(back);
    EXPECT_EQ(sheet->GetActivePage(), m_view->m_pPageNovy) << "every switch shows the first page";
}

TEST_F(EntryView, SheetIsCentredAndScrollsWhenTheViewIsSmaller) {
    // Centring halves the spare room: (800 - 600) / 2 and (600 - 400) / 2 both give 100. In the
    // next case the view is 100 smaller both ways, which would give -50, so the fixed margin of 5
    // is used and the rest is reached by scrolling.
    EXPECT_EQ(CViewZadavani::UmisteniListu(wxSize(800, 600), wxSize(600, 400)), wxPoint(100, 100));
    EXPECT_EQ(CViewZadavani::UmisteniListu(wxSize(500, 300), wxSize(600, 400)), wxPoint(5, 5));
    const wxSize sheet = m_view->m_pSheet->GetSize();
    const wxSize virt = m_view->GetVirtualSize();
    EXPECT_GE(virt.x, sheet.x + 10);
    EXPECT_GE(virt.y, sheet.y + 4);
}

TEST_F(EntryView, NavigationOnlyOnTheBrowsePage) {
    const int nav[] = {ID_NAV_ZACATEK,       ID_NAV_KONEC,     ID_NAV_STRANKA_VZAD,
                       ID_NAV_STRANKA_VPRED, ID_NAV_PREDCHOZI, ID_NAV_DALSI};
    for (int page = 0; page < 3; ++page) {
        m_view->m_pSheet->SetActivePage(page);
        for (int id : nav) EXPECT_FALSE(Enabled(id)) << "page " << page << " command " << id;
    }
}

TEST_F(EntryView, HistoryCommandsOnlyOnTheFirstPageWithAHistory) {
    EXPECT_FALSE(Enabled(ID_HISTORIE_ZAZNAMU)) << "nothing stored yet";
    wxGetApp().m_historie.Nastav(1, "INV-1", -1);
    EXPECT_TRUE(Enabled(ID_HISTORIE_ZAZNAMU));
    // The history is still filled here, so only the change of page can turn the commands off.
    m_view->m_pSheet->SetActivePage(1);
    EXPECT_FALSE(Enabled(ID_HISTORIE_ZAZNAMU));
    EXPECT_FALSE(Enabled(ID_HISTORIE_POLE));
}

TEST_F(EntryView, SwitchingToTheEntryViewItselfIsDisabled) {
    EXPECT_FALSE(Enabled(ID_ZOBRAZIT_ZADAVANI));
}

TEST_F(EntryView, CodeListCommandGoesToThePageThatTakesItElseTheViewRunsTheDialog) {
    auto command = [this](int id) { driver::Command(m_frame, id); };
    auto created = [](CDlgNovaSkupina* dlg) {
        dlg->m_nId = 7;
        dlg->m_strNazev = "Stroje";
        return IDOK;
    };
    // On the new-asset page the page runs the dialog and takes the new group.
    wxTEST_DIALOG(command(ID_NOVA_SKUPINA), ExpectDialog<CDlgNovaSkupina>(created));
    EXPECT_EQ(m_view->m_pPageNovy->m_strSkupina, "Stroje");
    EXPECT_EQ(m_view->m_pPageNovy->m_nIdSkupina, 7);

    // On the discard page the view runs it and no page field changes.
    m_view->m_pSheet->SetActivePage(0);
    // The first half left Stroje in the form; it is emptied so that the later check shows whether
    // the view's dialog wrote there.
    m_view->m_pPageNovy->VymazatFormular();
    m_view->m_pSheet->SetActivePage(2);
    wxTEST_DIALOG(command(ID_NOVA_SKUPINA), ExpectDialog<CDlgNovaSkupina>(created));
    EXPECT_EQ(m_view->m_pPageNovy->m_strSkupina, "");

    // The view runs the move dialogs whichever page is shown.
    for (int page = 0; page < 4; ++page) {
        m_view->m_pSheet->SetActivePage(page);
        for (int id : {ID_PRESUN_SKUPINY, ID_PRESUN_MISTNOSTI, ID_PRESUN_ODPOVEDNOSTI})
            EXPECT_TRUE(Enabled(id));
        EXPECT_TRUE(Enabled(ID_NOVA_MISTNOST));
    }
    wxTEST_DIALOG(command(ID_PRESUN_SKUPINY), ExpectDialog<CDlgPresunSkupiny>(IDCANCEL));
    wxTEST_DIALOG(command(ID_PRESUN_MISTNOSTI), ExpectDialog<CDlgPresunMistnosti>(IDCANCEL));
    wxTEST_DIALOG(command(ID_PRESUN_ODPOVEDNOSTI), ExpectDialog<CDlgPresunOdpovednosti>(IDCANCEL));
}

// Alt with a letter that a label of the shown page shares with a menu goes to the label's field on every
// press (left to the toolkit, the menu and the field took turns); a letter of no label opens its menu.
TEST_F(EntryView, AltWithALabelsLetterGoesToItsFieldOnEveryPressAndOtherwiseOpensTheMenu) {
    using F = CFormularMajetku;
    using V = CPageVyrazeni;
    ShownMenus menus(m_frame);
    // The simulator sends key presses to the window system, so their effect comes later through
    // the event queue; hence each check waits for it, up to five seconds.
    wxUIActionSimulator sim;
    auto alt = [&](wxWindow* page, char c, int nId) {
        sim.Char(c, wxMOD_ALT);
        wxWindow* field = page->FindWindow(nId);
        return PumpUntil([&] { return wxWindow::FindFocus() == field; }, std::chrono::seconds(5));
    };
    // Repeated rows press the same letter twice in a row, the second time with the focus already
    // in the target field, which is where a menu taking turns with the field would show.
    const struct {
        int page;
        char letter;
        int id;
    } presses[] = {
        {0, 's', F::IDC_SKUPINA},         {0, 's', F::IDC_SKUPINA},        {0, 'z', F::IDC_NABYTI},
        {0, 'z', F::IDC_NABYTI},          {0, 'n', F::IDC_NAZEV},          {0, 'n', F::IDC_NAZEV},
        {0, 'v', F::IDC_KOD_ODPOVEDNEHO}, {2, 'v', V::IDC_DATUM_VYRAZENI}, {2, 'v', V::IDC_DATUM_VYRAZENI},
        {2, 's', V::IDC_SKUPINA},         {2, 's', V::IDC_SKUPINA},
    };
    int shown = -1;
    for (const auto& p : presses) {
        SCOPED_TRACE(testing::Message() << "page " << p.page << ", Alt+" << p.letter);
        // Done only when the page changes, so a repeated press starts from where the earlier one
        // left the focus.
        if (p.page != shown) {
            m_view->m_pSheet->SetActivePage(p.page);
            obrazovka::Zamer(m_view->m_pSheet->GetPage(p.page)->FindWindow(F::IDC_INVC));
            shown = p.page;
        }
        EXPECT_TRUE(alt(m_view->m_pSheet->GetPage(p.page), p.letter, p.id));
    }
    // What follows the letter is typed into that field, not taken by the menu.
    m_view->m_pSheet->SetActivePage(0);
    wxWindow* page = m_view->m_pPageNovy;
    obrazovka::Zamer(page->FindWindow(F::IDC_INVC));
    ASSERT_TRUE(alt(page, 'z', F::IDC_NABYTI));
    sim.Text("sm");
    auto* nabyti = static_cast<wxTextCtrl*>(page->FindWindow(F::IDC_NABYTI));
    EXPECT_TRUE(PumpUntil([&] { return nabyti->GetValue() == "sm"; }, std::chrono::seconds(5)));
    // Counted from the start of the test, so it covers the label presses as well as the typed
    // text.
    EXPECT_EQ(menus.Openings(), 0);

    // The page has no label of "Úpr&avy"'s letter; F10 opens the bar from a field.
    wxMenuBar* bar = m_frame->GetMenuBar();
    const struct {
        int key, modifiers;
        size_t menu;
    } menuKeys[] = {{'a', wxMOD_ALT, 1}, {WXK_F10, wxMOD_NONE, 0}};
    for (const auto& [key, modifiers, menu] : menuKeys) {
        sim.Char(key, modifiers);
        EXPECT_TRUE(PumpUntil([&] { return menus.Shown(bar->GetMenu(menu)); }, std::chrono::seconds(5)));
        // The menu is closed and its closing awaited before the next key, which would otherwise go
        // to the open menu.
        sim.Char(WXK_ESCAPE);
        EXPECT_TRUE(PumpUntil([&] { return menus.None(); }, std::chrono::seconds(5)));
    }
}
