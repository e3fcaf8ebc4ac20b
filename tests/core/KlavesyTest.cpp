// Alt with a letter in a dialog: which control the letter names, where the focus goes, what is pressed,
// and a real modal dialog driven by the keyboard of the display.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include <chrono>

#include "../platform/controls/NaObrazovce.h"
#include "DialogDriver.h"
#include "GuiTestApp.h"
#include "core/Dialog.h"
#include "core/DlgPrvniNastaveni.h"
#include "core/Nastaveni.h"
#include "core/OddilNastaveni.h"

namespace {

// Builds the key event by hand, so no keyboard is needed. With cZnak left at 0 the event carries
// just a key code, as for Alt+1 below; with nKod WXK_NONE it carries just the character, as for
// Alt+ř.
wxKeyEvent Klavesa(int nKod, int nModifikatory, wxChar cZnak = 0) {
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = nKod;
    key.m_uniChar = cZnak;
    key.m_altDown = (nModifikatory & wxMOD_ALT) != 0;
    key.m_controlDown = (nModifikatory & wxMOD_CONTROL) != 0;
    key.m_shiftDown = (nModifikatory & wxMOD_SHIFT) != 0;
    return key;
}

TEST(Mnemoniky, TheLetterALabelMarksAndTheLetterAKeyGives) {
    // The expected letter is the one behind a single &, raised to upper case: "Odpo&vídá" gives V,
    // and ř (0x159) gives Ř (0x158). A doubled & is a plain ampersand in the text and a & at the
    // end marks nothing, so both give 0, as does a label without one.
    const struct {
        const char* popisek;
        wxUniChar pismeno;
    } popisky[] = {
        {"&Skupina", 'S'}, {"Odpo&vídá", 'V'},  {"Čís&elníky", 'E'}, {"Skupina majetku č. &1", '1'},
        {"&řád", 0x158},   {"Tom && Jerry", 0}, {"Skupina", 0},      {"konec&", 0},
    };
    for (const auto& p : popisky)
        EXPECT_EQ(PismenoPopisku(wxString::FromUTF8(p.popisek)), p.pismeno) << p.popisek;

    // Upper case comes back whether the event holds 's' or 'S', so the result can be compared with
    // a label's letter. Ctrl together with Alt gives 0; on Windows AltGr arrives as that pair.
    // Alt+Backspace carries a non-zero character, WXK_BACK, and must still give 0.
    const struct {
        const char* co;
        wxKeyEvent key;
        wxUniChar pismeno;
    } klavesy[] = {
        {"Alt+s", Klavesa('S', wxMOD_ALT, 's'), 'S'},
        {"Alt+Shift+S", Klavesa('S', wxMOD_ALT | wxMOD_SHIFT, 'S'), 'S'},
        {"Alt+ř", Klavesa(WXK_NONE, wxMOD_ALT, 0x159), 0x158},
        {"Alt+1", Klavesa('1', wxMOD_ALT), '1'},
        {"Ctrl+Alt+S", Klavesa('S', wxMOD_ALT | wxMOD_CONTROL, 's'), 0},
        {"S alone", Klavesa('S', wxMOD_NONE, 's'), 0},
        {"Alt+F4", Klavesa(WXK_F4, wxMOD_ALT), 0},
        {"Alt+Backspace", Klavesa(WXK_BACK, wxMOD_ALT, WXK_BACK), 0},
    };
    for (const auto& k : klavesy) EXPECT_EQ(PismenoMnemoniky(k.key), k.pismeno) << k.co;
}

// A dialog of each kind of control that has a letter, in this tab order:
//   "&Skupina" [skupina]  "&Název" [nazev, disabled] [kod]  group "Strana &1" { "Kód" [strana] }
//   "&Místnost" [mistnost]  "&Mez" [mez]  [&Použít]  [&Včetně]  (&Rok) (Den)  hidden: "&Hidden" [skryte]
class DialogKeys : public ::testing::Test {
protected:
    // The windows are made in tab order, which a label's letter depends on: the label takes no
    // focus itself and hands it to a control that follows. The ids 1 to 11 are the numbers the
    // tests compare with the focus, which starts in field 1.
    void SetUp() override {
        m_dlg = new CDialog(nullptr, 100, "Klávesy", 0);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        auto label = [&](const char* text) {
            auto* l = new wxStaticText(m_dlg, wxID_ANY, wxString::FromUTF8(text));
            sizer->Add(l);
            return l;
        };
        auto edit = [&](int id) {
            auto* e = new wxTextCtrl(m_dlg, id);
            sizer->Add(e);
            return e;
        };
        label("&Skupina");
        edit(1);
        label("&Název");
        edit(2)->Disable();
        edit(3);
        auto* box = new wxStaticBoxSizer(wxVERTICAL, m_dlg, "Strana &1");
        // Label and field are children of the static box, not of the dialog, so a search of the
        // dialog's direct children alone would miss field 4. "Kód" has no letter, which leaves the
        // box's 1 to lead there.
        box->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, wxString::FromUTF8("Kód")));
        box->Add(new wxTextCtrl(box->GetStaticBox(), 4));
        sizer->Add(box);
        label("&Místnost");
        edit(5);
        label("&Mez");
        edit(6);
        auto* pouzit = new wxButton(m_dlg, 7, wxString::FromUTF8("&Použít"));
        pouzit->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++m_nStisky; });
        sizer->Add(pouzit);
        m_pVcetne = new wxCheckBox(m_dlg, 8, wxString::FromUTF8("&Včetně"));
        sizer->Add(m_pVcetne);
        m_pRok = new wxRadioButton(m_dlg, 9, "&Rok", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
        sizer->Add(m_pRok);
        sizer->Add(new wxRadioButton(m_dlg, 10, "Den"));
        label("&Hidden")->Hide();
        edit(11)->Hide();
        m_dlg->SetSizerAndFit(sizer);
        m_dlg->Show();
        PumpEvents();
        m_dlg->FindWindow(1)->SetFocus();
    }
    void TearDown() override {
        m_dlg->Destroy();
        PumpEvents();
    }
    // Alt with the letter as the dialog's char hook gets it; true when the key was used up.
    bool Alt(char c) {
        // The event starts at the focused window and goes up through the parents to the dialog.
        // Some window must therefore hold the focus before the call.
        wxKeyEvent key = Klavesa(c, wxMOD_ALT, c);
        key.SetEventObject(wxWindow::FindFocus());
        return wxWindow::FindFocus()->GetEventHandler()->ProcessEvent(key);
    }

    CDialog* m_dlg = nullptr;
    wxCheckBox* m_pVcetne = nullptr;
    wxRadioButton* m_pRok = nullptr;
    int m_nStisky = 0;
};

TEST_F(DialogKeys, ALabelsLetterMovesToTheNextControlThatCanTakeTheFocus) {
    const struct {
        char pismeno;
        int nFokus;
        const char* co;
    } kroky[] = {
        {'N', 3, "past the disabled field"},
        {'S', 1, "back to the start"},
        {'S', 1, "the same field on the second press"},
        {'1', 4, "a group box's letter: its first field"},
        {'M', 5, "of two labels that share the letter, the first after the focus"},
        {'M', 6, "then the other one"},
        {'M', 5, "and round again"},
    };
    // The steps form one chain, each starting from the focus the last one left. M from field 4
    // reaches 5, from 5 it reaches 6, and from 6 the search passes the end and comes round to 5.
    for (const auto& k : kroky) {
        EXPECT_TRUE(Alt(k.pismeno)) << k.co;
        EXPECT_EQ(driver::FocusId(), k.nFokus) << k.co;
    }
}

TEST_F(DialogKeys, AButtonsLetterPressesItAndALetterOfNoShownControlIsLeftToTheToolkit) {
    EXPECT_TRUE(Alt('P'));
    EXPECT_EQ(m_nStisky, 1);
    EXPECT_TRUE(Alt('V'));
    EXPECT_TRUE(m_pVcetne->GetValue());
    EXPECT_EQ(driver::FocusId(), 8);
    EXPECT_TRUE(Alt('V'));
    EXPECT_FALSE(m_pVcetne->GetValue()) << "each press turns the box";
    // Den is chosen first, so Rok is off and the check after Alt+R shows that the key turned it
    // on.
    driver::Choose(m_dlg, 10);
    EXPECT_TRUE(Alt('R'));
    EXPECT_TRUE(m_pRok->GetValue());
    EXPECT_EQ(driver::FocusId(), 9);

    EXPECT_FALSE(Alt('H')) << "hidden";
    EXPECT_FALSE(Alt('Q')) << "no control";
    m_dlg->FindWindow(7)->Disable();
    EXPECT_FALSE(Alt('P')) << "disabled";
    EXPECT_EQ(m_nStisky, 1);
}

// The first-run settings, modal, with the display's keyboard: check box, label and radio button letters.
TEST(DialogKeysOnTheDisplay, TheFirstSettingsByTheirLetters) {
    CNastaveni nastaveni;
    CDlgPrvniNastaveni dlg(nullptr, &nastaveni);
    // A failed ASSERT_ inside the lambda returns from the lambda and not from the test; the flag
    // shows whether the script ran to its end.
    bool bHotovo = false;
    driver::RunModal(dlg, [&] {
        obrazovka::Zamer(dlg.FindWindow(IDC_HESLO_PRI_STARTU));
        wxUIActionSimulator sim;
        // The simulated key reaches the dialog through the event loop, after Char has returned, so
        // the focus is awaited for up to five seconds. On a timeout the result is false.
        auto stiskni = [&](char c, int nFokus) {
            sim.Char(c, wxMOD_ALT);
            return PumpUntil([&] { return driver::FocusId() == nFokus; }, std::chrono::seconds(5));
        };
        // Turned on, the box gives the password the focus, as a click does.
        ASSERT_TRUE(stiskni('v', IDC_HESLO));
        EXPECT_TRUE(driver::Control<wxCheckBox>(&dlg, IDC_HESLO_PRI_STARTU)->GetValue());
        ASSERT_TRUE(stiskni('k', IDC_KOPIE_HESLA));
        ASSERT_TRUE(stiskni('h', IDC_HESLO));
        ASSERT_TRUE(stiskni('k', IDC_KOPIE_HESLA));
        ASSERT_TRUE(stiskni('h', IDC_HESLO));
        ASSERT_TRUE(stiskni('c', IDC_SESTAVA_MAXIMALNI));
        EXPECT_TRUE(driver::Control<wxRadioButton>(&dlg, IDC_SESTAVA_MAXIMALNI)->GetValue());
        bHotovo = true;
    });
    EXPECT_TRUE(bHotovo);
}

}  // namespace
