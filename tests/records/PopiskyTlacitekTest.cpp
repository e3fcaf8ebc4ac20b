// The captions a user reads on the buttons under the program's own language set-up, and the keys that end
// a dialog: every dialog, a message box and the new-asset page draw the program's texts ("OK",
// "Storno"), not the toolkit's translations of its stock buttons.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <functional>
#include <map>
#include <memory>

#include "../platform/controls/NaObrazovce.h"
#include "DialogDriver.h"
#include "GuiTestApp.h"
#include "codelists/DlgNahradaOdpovednosti.h"
#include "codelists/DlgNovaMistnost.h"
#include "codelists/DlgNovaSkupina.h"
#include "codelists/DlgNovyZamestnanec.h"
#include "codelists/DlgOdpovednostMistnosti.h"
#include "codelists/DlgOdstraneniMistnosti.h"
#include "codelists/DlgOdstraneniSkupiny.h"
#include "codelists/DlgOdstraneniZamestnance.h"
#include "codelists/DlgVyberMajetku.h"
#include "codelists/DlgVyberMistnosti.h"
#include "codelists/DlgVyberSkupiny.h"
#include "codelists/DlgVyberZamestnance.h"
#include "codelists/DlgZmenaMistnosti.h"
#include "codelists/DlgZmenaSkupiny.h"
#include "codelists/DlgZmenaZamestnance.h"
#include "core/DlgJmenoUzivatele.h"
#include "core/DlgKontrolaIdentity.h"
#include "core/DlgNastaveni.h"
#include "core/DlgPrvniNastaveni.h"
#include "core/DlgUzamceni.h"
#include "core/Nastaveni.h"
#include "core/Stavarn2App.h"
#include "logic/NovyMajetekRegistr.h"
#include "platform/controls/DialogIds.h"
#include "platform/controls/Lokalizace.h"
#include "platform/controls/QVMessageBox.h"
#include "records/PageNovy.h"

namespace {

// Every button inside the window, with the caption the toolkit draws and the one the program gave.
struct Popisek {
    int id;
    // The two texts part when the toolkit puts its own translation on a button with a stock id,
    // which is what these tests look for.
    wxString nakresleny, dany;
};
// Goes down through all levels of children, so buttons on nested panels are found too.
// GetLabelText leaves out the mnemonic marks, which the drawn caption does not show as text
// either.
void Tlacitka(wxWindow* okno, std::vector<Popisek>& popisky) {
    for (wxWindow* w : okno->GetChildren()) {
        if (auto* b = dynamic_cast<wxButton*>(w))
            popisky.push_back({b->GetId(), obrazovka::NakreslenyPopisek(b), b->GetLabelText()});
        Tlacitka(w, popisky);
    }
}
std::vector<Popisek> Tlacitka(wxWindow* okno) {
    std::vector<Popisek> popisky;
    Tlacitka(okno, popisky);
    return popisky;
}
// The drawn caption of the button with this id.
wxString Nakresleny(wxWindow* okno, int id) {
    return obrazovka::NakreslenyPopisek(driver::Control<wxButton>(okno, id));
}

class PopiskyTlacitek : public ::testing::Test, public NovyMajetekRegistr {
protected:
    // Runs once, before the first test of the suite builds a window, so all the buttons are
    // created under the program's language.
    static void SetUpTestSuite() { NastavLokalizaci(); }
    void SetUp() override { wxGetApp().m_pDB = &Db(); }
    void TearDown() override { wxGetApp().m_pDB = nullptr; }
};

TEST_F(PopiskyTlacitek, EveryDialogDrawsTheProgramsCaptionsOnItsButtons) {
    // The two settings dialogs get the address of this object, so it has to outlive the loop
    // below.
    CNastaveni nastaveni;
    // The table holds functions and not finished dialogs, so a dialog is built in its own turn,
    // under the trace that names it in a failure.
    const std::vector<std::pair<const char*, std::function<wxDialog*()>>> dialogy = {
        {"user name", [] { return new CDlgJmenoUzivatele(nullptr); }},
        {"identity check", [] { return new CDlgKontrolaIdentity(nullptr); }},
        {"lock", [] { return new CDlgUzamceni(nullptr); }},
        {"first settings", [&] { return new CDlgPrvniNastaveni(nullptr, &nastaveni); }},
        {"settings", [&] { return new CDlgNastaveni(nullptr, &nastaveni); }},
        {"new group", [] { return new CDlgNovaSkupina(nullptr); }},
        {"new room", [] { return new CDlgNovaMistnost(nullptr); }},
        {"new employee", [] { return new CDlgNovyZamestnanec(nullptr); }},
        {"change group", [] { return new CDlgZmenaSkupiny(nullptr); }},
        {"change room", [] { return new CDlgZmenaMistnosti(nullptr); }},
        {"change employee", [] { return new CDlgZmenaZamestnance(nullptr); }},
        {"remove group", [] { return new CDlgOdstraneniSkupiny(nullptr); }},
        {"remove room", [] { return new CDlgOdstraneniMistnosti(nullptr); }},
        {"remove employee", [] { return new CDlgOdstraneniZamestnance(nullptr); }},
        {"room responsibility", [] { return new CDlgOdpovednostMistnosti(nullptr); }},
        {"replace responsibility", [] { return new CDlgNahradaOdpovednosti(nullptr); }},
        {"select group", [] { return new CDlgVyberSkupiny(nullptr); }},
        {"select room", [] { return new CDlgVyberMistnosti(nullptr); }},
        {"select employee", [] { return new CDlgVyberZamestnance(nullptr); }},
        {"select asset", [] { return new CDlgVyberMajetku(nullptr); }},
    };
    for (const auto& [jmeno, vytvor] : dialogy) {
        SCOPED_TRACE(jmeno);
        // The dialog is never shown. The pass owns it and deletes it before the next one is built.
        std::unique_ptr<wxDialog> dlg(vytvor());
        bool bOK = false, bStorno = false;
        for (const Popisek& p : Tlacitka(dlg.get())) {
            EXPECT_EQ(p.nakresleny, p.dany) << "button " << p.id;
            bOK |= p.nakresleny == "OK";
            // Some captions carry leading blanks, so they are stripped before the comparison; "OK"
            // has to match exactly.
            bStorno |= p.nakresleny.Strip(wxString::both) == "Storno";
        }
        EXPECT_TRUE(bOK);
        // Only the first settings have no Storno.
        EXPECT_EQ(bStorno, std::string(jmeno) != "first settings");
        // Where there is a cancel button, Esc must lead to it; the first settings have none and
        // are passed over.
        if (dlg->FindWindow(IDCANCEL)) {
            EXPECT_EQ(dlg->GetEscapeId(), IDCANCEL);
        }
    }
}

TEST_F(PopiskyTlacitek, EnterAndEscStillEndADialogWithItsResult) {
    // konec runs while the dialog is modal and has to bring it to an end; nVysledek is the code
    // the modal call must then return.
    struct Pripad {
        const char* jmeno;
        std::function<void(CDlgJmenoUzivatele&)> konec;
        int nVysledek;
    } pripady[] = {
        {"Enter in the filled field",
         [](CDlgJmenoUzivatele& dlg) {
             // The simulator sends its keys to whatever has the focus, so the field must have it
             // before anything is typed.
             obrazovka::Zamer(dlg.FindWindow(CDlgJmenoUzivatele::IDC_JMENO));
             wxUIActionSimulator sim;
             sim.Text("Novak");
             sim.Char(WXK_RETURN);
             // The keys arrive through the event loop after the simulator call, so the step waits
             // until the dialog has ended.
             obrazovka::Dockej([&] { return !dlg.IsModal(); });
         },
         IDOK},
        {"Enter on the focused OK",
         [](CDlgJmenoUzivatele& dlg) {
             // The name is filled in without typing, so Enter on the button is the one key this
             // case depends on.
             driver::Control<wxTextCtrl>(&dlg, CDlgJmenoUzivatele::IDC_JMENO)->ChangeValue("Novak");
             obrazovka::Zamer(dlg.FindWindow(IDOK));
             wxUIActionSimulator().Char(WXK_RETURN);
             obrazovka::Dockej([&] { return !dlg.IsModal(); });
         },
         IDOK},
        {"Esc",
         [](CDlgJmenoUzivatele& dlg) {
             // The focus is in the empty field: Esc must end the dialog without a name having been
             // entered.
             obrazovka::Zamer(dlg.FindWindow(CDlgJmenoUzivatele::IDC_JMENO));
             wxUIActionSimulator().Char(WXK_ESCAPE);
             obrazovka::Dockej([&] { return !dlg.IsModal(); });
         },
         IDCANCEL},
        {"the window's close button", [](CDlgJmenoUzivatele& dlg) { dlg.Close(); }, IDCANCEL},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        // A new dialog for each case, so no text or result is carried over from the one before.
        CDlgJmenoUzivatele dlg(nullptr);
        EXPECT_EQ(driver::RunModal(dlg, [&] { p.konec(dlg); }), p.nVysledek);
    }
}

// Reads the drawn captions of the real message box and answers it with its default button.
class CtecBoxu : public wxTimer {
public:
    // QVMessageBox does not return until it is answered, so the reading has to happen inside its
    // own event loop; a timer that fires every 20 ms gets in there.
    CtecBoxu() { Start(20); }
    void Notify() override {
        for (wxWindow* w : wxTopLevelWindows) {
            auto* box = dynamic_cast<wxDialog*>(w);
            // A box that is not there yet, or not yet modal, is passed over, and the next tick
            // tries again.
            if (!box || !box->IsModal() || box->GetName() != "QVMessageBox") continue;
            // Stopped before anything else, because the waiting below runs events and another tick
            // would answer the box a second time.
            Stop();
            // The captions are copied now, as the box may be gone once it has been answered.
            for (const Popisek& p : Tlacitka(box)) m_popisky[p.id] = p.nakresleny;
            // Enter goes to the control that has the focus already, so the box's own default
            // decides the answer; the box itself stands in when nothing has it.
            obrazovka::Zamer(wxWindow::FindFocus() ? wxWindow::FindFocus() : box);
            wxUIActionSimulator().Char(WXK_RETURN);
            // If Enter does not close the box, it is ended with a cancel. The test then fails on
            // the result instead of hanging.
            if (!obrazovka::Dockej([box] { return !box->IsModal(); })) box->EndModal(IDCANCEL);
            return;
        }
    }
    std::map<int, wxString> m_popisky;
};

TEST_F(PopiskyTlacitek, AMessageBoxDrawsOkAndStorno) {
    // Must be running before the box opens, since the next statement blocks until the reader has
    // answered.
    CtecBoxu ctec;
    EXPECT_EQ(QVMessageBox(nullptr, wxString::FromUTF8("Pokračovat?"), QVMB_QUESTION, QVMB_OKCANCEL),
              QVMB_IDOK);
    // Comparing the whole map also proves that the box has no third button.
    EXPECT_EQ(ctec.m_popisky, (std::map<int, wxString>{{IDOK, "OK"}, {IDCANCEL, "Storno"}}));
}

TEST_F(PopiskyTlacitek, TheNewAssetPageDrawsItsShadedButtonsCaptions) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "test", wxDefaultPosition, wxSize(800, 600));
    auto* page = new CPageNovy(frame);
    frame->Show();
    // Lets the shown page be laid out and drawn before its captions are read.
    PumpEvents();
    const std::vector<Popisek> popisky = Tlacitka(page);
    // Without any buttons the loop below would pass having checked nothing.
    ASSERT_FALSE(popisky.empty());
    for (const Popisek& p : popisky) EXPECT_EQ(p.nakresleny, p.dany) << "button " << p.id;
    EXPECT_EQ(Nakresleny(page, CPageNovy::IDC_OK), "OK");
    // The two leading blanks are part of this caption, so it is compared without stripping.
    EXPECT_EQ(Nakresleny(page, CPageNovy::IDC_STORNO), "  Storno");
    frame->Destroy();
    PumpEvents();
}

}  // namespace
