// The settings dialog (170): which password edits are open after each click, and what OK asks for
// before it writes the settings copy.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "core/Chyba.h"
#include "core/DlgNastaveni.h"
#include "core/Nastaveni.h"
#include "core/OddilNastaveni.h"
#include "platform/controls/QVMessageBox.h"

namespace {

using driver::Shown;

// Runs the dialog through two tables of user steps and a few separate scenarios. Each case builds
// a CNastaveni, opens the dialog on its address, replays its steps with Proved and then looks at
// the controls, the message boxes or the settings. The first table ends with OK and checks either
// one error with its focus or the written values. The second stops before OK and checks which
// edits are open and what they hold. Steps within a case depend on each other, because an option
// or the change mode has to open an edit before text goes into it.
constexpr int S = IDC_HESLO_PRI_STARTU;
constexpr int Z = IDC_UZAMYKANI;
constexpr int STARE = CDlgNastaveni::IDC_STARE_HESLO;
constexpr int NOVE = IDC_HESLO;
constexpr int KOPIE = IDC_KOPIE_HESLA;
constexpr int ZMENIT = CDlgNastaveni::IDC_ZMENIT;
constexpr int PUVODNI = CDlgNastaveni::IDC_PUVODNI;

// A click (text null) or typing into a field.
struct Krok {
    // The pointer decides the kind of step, not the length of the text: {S} is a click, while a
    // step with "" would still count as typing.
    int id;
    const char* text = nullptr;
};

// Replays the steps strictly in order, since each click can open, close or empty the edits that
// later steps use. Press serves check boxes, radio buttons and push buttons alike, so a step needs
// no more than the control's id. Texts are UTF-8 in the source and are converted here.
void Proved(wxWindow* dlg, const std::vector<Krok>& kroky) {
    for (const Krok& k : kroky) {
        if (k.text)
            driver::Type(dlg, k.id, wxString::FromUTF8(k.text));
        else
            driver::Press(dlg, k.id);
    }
}

// Builds the settings a dialog opens with. Both radio group values stay at the CNastaveni
// defaults, which the tests expect to be 0, and the fixed name lets a test see that OK leaves
// unrelated data alone.
CNastaveni Nastaveni(bool bStartu, bool bZamykani, const char* heslo) {
    CNastaveni n;
    n.m_strJmeno = "Jan";
    n.m_strHeslo = wxString::FromUTF8(heslo);
    n.m_bHesloPriStartu = bStartu;
    n.m_bUzamykani = bZamykani;
    return n;
}

// One run that ends with OK. A row expecting an error stops after nFokus, and the remaining
// members keep their defaults, because the test returns before it compares them. A row expecting
// success gives 0 for both nChyba and nFokus and then lists the settings it expects.
struct PripadOK {
    const char* nazev;
    bool bStartu, bZamykani;  // the settings the dialog opens with
    const char* ulozene;      // their password
    std::vector<Krok> kroky;  // done before OK
    // Otherwise the number whose CChyba::Text must appear in the message box.
    uint32_t nChyba;          // 0: the dialog closes with OK
    int nFokus;               // after an error
    // The settings after OK.
    bool bStartuPo = false, bZamykaniPo = false;
    // Stands for both radio groups: 0 when the steps leave them alone, 1 when they choose
    // IDC_SESTAVA_MAXIMALNI and IDC_ODPOVEDNY_NIKDY.
    int nSestavaPo = 0;
    const char* hesloPo = "";
};

// clang-format off
const PripadOK kPripadyOK[] = {
    // Only the radio groups: no password asked, the password stays.
    {"JenPrepinaceBezHesla", true, false, "tajne", {{IDC_SESTAVA_MAXIMALNI}, {IDC_ODPOVEDNY_NIKDY}}, 0, 0, true, false, 1, "tajne"},
    // Turning security off or changing it needs the old password.
    {"VypnutiSpatnymHeslem", true, false, "tajne", {{S}, {STARE, "spatne"}}, 74, STARE},
    {"VypnutiBezHesla", true, true, "tajne", {{S}, {Z}}, 74, STARE},
    {"VypnutiSpravnymHeslem", true, true, "tajne", {{S}, {Z}, {STARE, "tajne"}}, 0, 0, false, false, 0, "tajne"},
    {"PridaniVolbySpravnymHeslem", true, false, "tajne", {{Z}, {STARE, "tajne"}}, 0, 0, true, true, 0, "tajne"},
    {"VolbaTamAZpetBezHesla", true, false, "tajne", {{Z}, {STARE, "spatne"}, {Z}}, 0, 0, true, false, 0, "tajne"},
    // Passwords are compared as stored, blanks included.
    {"StareHesloSeNeorezava", false, true, " tajne ", {{Z}, {STARE, "tajne"}}, 74, STARE},
    {"HesloSMezeramiJdeZmenit", false, true, " tajne ",
     {{ZMENIT}, {STARE, " tajne "}, {NOVE, "nove"}, {KOPIE, "nove"}}, 0, 0, false, true, 0, "nove"},
    // From no security: a new password twice, no old one (whatever is held in memory).
    {"ZapnutiOdNulyBezStarehoHesla", false, false, "stare",
     {{Z}, {NOVE, "heslo"}, {KOPIE, "heslo"}}, 0, 0, false, true, 0, "heslo"},
    {"KratkeHeslo", false, false, "", {{S}, {NOVE, "ab"}, {KOPIE, "ab"}}, 20, NOVE},
    {"KratkaKopie", false, false, "", {{S}, {NOVE, "abc"}, {KOPIE, "ab"}}, 21, KOPIE},
    {"NeshodaHesel", false, false, "", {{S}, {NOVE, "abc"}, {KOPIE, "abd"}}, 22, NOVE},
    // The file keeps the password in code page 1250, which has no Cyrillic.
    {"ZnakMimoKodovouStranku", false, false, "", {{S}, {NOVE, "жжжж"}, {KOPIE, "жжжж"}}, 20, NOVE},
    {"NoveHesloJakZadane", false, false, "",
     {{S}, {NOVE, "  abc  "}, {KOPIE, "  abc  "}}, 0, 0, true, false, 0, "  abc  "},
    // The change-password mode.
    {"ZmenaHesla", true, true, "tajne",
     {{ZMENIT}, {STARE, "tajne"}, {NOVE, "Jiné1"}, {KOPIE, "Jiné1"}}, 0, 0, true, true, 0, "Jiné1"},
    {"ZmenaHeslaSpatnymStarym", true, true, "tajne",
     {{ZMENIT}, {STARE, "Tajne"}, {NOVE, "jine1"}, {KOPIE, "jine1"}}, 74, STARE},
    {"ZmenaHeslaKratkymNovym", true, true, "tajne",
     {{ZMENIT}, {STARE, "tajne"}, {NOVE, "ab"}, {KOPIE, "ab"}}, 20, NOVE},
    {"ZpetRusiZmenuHesla", true, false, "tajne",
     {{ZMENIT}, {STARE, "tajne"}, {NOVE, "jine1"}, {KOPIE, "jine1"}, {ZMENIT}}, 0, 0, true, false, 0, "tajne"},
    {"BezVolebNicNetreba", false, false, "", {}, 0, 0},
};
// clang-format on

void PrintTo(const PripadOK& p, std::ostream* os) {
    *os << p.nazev;
}

// Empty on purpose: the type ties the test body to the table, and the boxes, settings and dialog
// live in the body, so that each row starts fresh.
class NastaveniOK : public ::testing::TestWithParam<PripadOK> {};

// Follows one row to its end. For "VypnutiBezHesla" both options go from on to off with no old
// password typed, so OK must show text 74, stay open with the focus in STARE and leave the
// settings as they were. With "tajne" typed first, the same change closes the dialog, clears both
// flags and keeps the stored password.
TEST_P(NastaveniOK, OkAsksForWhatTheChangeNeeds) {
    const PripadOK& p = GetParam();
    ScriptedMessageBoxes boxes;
    CNastaveni kopie = Nastaveni(p.bStartu, p.bZamykani, p.ulozene);
    // Taken before the dialog exists, so that the error branch can compare the complete written
    // form instead of single members.
    const CNastaveni pred = kopie;
    // The dialog works on the address of kopie, which is therefore declared first and outlives it.
    Shown<CDlgNastaveni> dlg(nullptr, &kopie);
    Proved(dlg.get(), p.kroky);
    driver::Click(dlg.get(), IDOK);

    if (p.nChyba != 0) {
        // Has to be an assertion that ends the test, because the next line reads element 0.
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].text, CChyba::Text(p.nChyba));
        EXPECT_TRUE(dlg.Open());
        EXPECT_EQ(driver::FocusId(), p.nFokus);
        EXPECT_EQ(kopie.Zapis(), pred.Zapis()) << "nothing written";
        // The expected values of an error row are mere defaults, so the comparisons below must not
        // run for it.
        return;
    }
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_FALSE(dlg.Open());
    EXPECT_EQ(dlg.Result(), IDOK);
    EXPECT_EQ(kopie.m_bHesloPriStartu, p.bStartuPo);
    EXPECT_EQ(kopie.m_bUzamykani, p.bZamykaniPo);
    EXPECT_EQ(kopie.m_nSestava, p.nSestavaPo);
    EXPECT_EQ(kopie.m_nOdpovedny, p.nSestavaPo);  // the cases change both groups or neither
    EXPECT_EQ(kopie.m_strHeslo, wxString::FromUTF8(p.hesloPo));
    EXPECT_EQ(kopie.m_strJmeno, "Jan");
}

// The row's name becomes part of the test name. GoogleTest accepts letters, digits and underscores
// there and wants each name once per suite, so a new row needs a unique nazev without blanks or
// accents.
INSTANTIATE_TEST_SUITE_P(Pripady, NastaveniOK, ::testing::ValuesIn(kPripadyOK),
                         [](const auto& info) { return std::string(info.param.nazev); });

// One run that stops before OK. The first members give the opening options and the steps, the rest
// the visible state afterwards. The new password and its repeat are expected to open, close and
// hold the same text together, so one flag and one text describe both.
struct PripadPovoleni {
    const char* nazev;
    bool bStartu, bZamykani;
    std::vector<Krok> kroky;
    // What the dialog shows then.
    bool bStare, bNove;
    // The label tells the mode: "Změnit" outside the change mode, "Zpět" inside it.
    const char* zmenit;
    // Whether that button can be pressed, which follows the options: with both off it is disabled,
    // even when the dialog opened with security on.
    bool bZmenit;
    // Empty by default because an edit that gets closed must also lose its text. A row names a
    // text just where the edit stays open with what was typed.
    const char* stare = "";
    const char* nove = "";  // and its repeat
};

// clang-format off
const PripadPovoleni kPripadyPovoleni[] = {
    // Opened without security: only the new password and its repeat, while an option is on.
    {"BezVolebVseZavreno", false, false, {}, false, false, "Změnit", false},
    {"ZapnutiOdNulyOteviraNova", false, false, {{S}}, false, true, "Změnit", false},
    {"VypnutiOdNulyVyprazdniNova", false, false, {{S}, {NOVE, "abc"}, {KOPIE, "abc"}, {S}}, false, false, "Změnit", false},
    {"DruhaVolbaOdNulyNechaNova", false, false,
     {{S}, {NOVE, "abc"}, {KOPIE, "abc"}, {Z}, {S}}, false, true, "Změnit", false, "", "abc"},
    // Opened with security: the old password while the options differ from the opening ones.
    {"OtevreniSVolbou", true, false, {}, false, false, "Změnit", true},
    {"ZmenaVolbyOteviraStare", true, false, {{Z}}, true, false, "Změnit", true},
    {"VolbaZpetVyprazdniStare", true, false, {{Z}, {STARE, "x"}, {Z}}, false, false, "Změnit", true},
    {"VypnutiVsehoZavreZmenit", true, false, {{S}}, true, false, "Změnit", false},
    // "Změnit" and "Zpět".
    {"ZmenitZapneRezim", true, false, {{ZMENIT}}, true, true, "Zpět", true},
    {"ZpetVyprazdniVse", true, false,
     {{ZMENIT}, {STARE, "a"}, {NOVE, "b"}, {KOPIE, "b"}, {ZMENIT}}, false, false, "Změnit", true},
    {"ZpetSeZmenenouVolbouNechaStare", true, false,
     {{Z}, {ZMENIT}, {STARE, "a"}, {NOVE, "b"}, {KOPIE, "b"}, {ZMENIT}}, true, false, "Změnit", true, "a"},
    {"VypnutiVsehoVRezimuUkonciRezim", true, false,
     {{ZMENIT}, {STARE, "a"}, {NOVE, "b"}, {KOPIE, "b"}, {S}}, true, false, "Změnit", false, "a"},
    {"PoVypnutiVRezimuVolbaZpetNicNeotevre", true, false,
     {{ZMENIT}, {STARE, "a"}, {NOVE, "b"}, {KOPIE, "b"}, {S}, {S}}, false, false, "Změnit", true},
    {"DalsiVolbaVRezimuNechaVse", true, false,
     {{ZMENIT}, {NOVE, "b"}, {KOPIE, "b"}, {Z}}, true, true, "Zpět", true, "", "b"},
};
// clang-format on

void PrintTo(const PripadPovoleni& p, std::ostream* os) {
    *os << p.nazev;
}

class NastaveniPovoleni : public ::testing::TestWithParam<PripadPovoleni> {};

// Compares every part of the password area after the steps. In "ZpetSeZmenenouVolbouNechaStare" Z
// makes the options differ and opens STARE, the first ZMENIT opens the other two, and the second
// one closes and empties them. STARE stays open with "a", because the option is still changed.
TEST_P(NastaveniPovoleni, ClicksOpenAndEmptyThePasswordEdits) {
    const PripadPovoleni& p = GetParam();
    // The password is the same for all rows, also for those opened with both options off. What
    // opens the old password edit is thus the opening options, not whether a password is held.
    CNastaveni kopie = Nastaveni(p.bStartu, p.bZamykani, "tajne");
    Shown<CDlgNastaveni> dlg(nullptr, &kopie);
    Proved(dlg.get(), p.kroky);

    EXPECT_EQ(driver::Enabled(dlg.get(), STARE), p.bStare);
    EXPECT_EQ(driver::Enabled(dlg.get(), NOVE), p.bNove);
    EXPECT_EQ(driver::Enabled(dlg.get(), KOPIE), p.bNove);
    EXPECT_EQ(driver::Control<wxButton>(dlg.get(), ZMENIT)->GetLabel(), wxString::FromUTF8(p.zmenit));
    EXPECT_EQ(driver::Enabled(dlg.get(), ZMENIT), p.bZmenit);
    EXPECT_EQ(driver::Text(dlg.get(), STARE), p.stare);
    EXPECT_EQ(driver::Text(dlg.get(), NOVE), p.nove);
    EXPECT_EQ(driver::Text(dlg.get(), KOPIE), p.nove);
}

INSTANTIATE_TEST_SUITE_P(Pripady, NastaveniPovoleni, ::testing::ValuesIn(kPripadyPovoleni),
                         [](const auto& info) { return std::string(info.param.nazev); });

// Checks the opening state with different values in the two check boxes, so that swapping them
// would show. Setting m_nSestava to 1 must select the maximal choice, while the other group, left
// at its default, still shows its first choice.
TEST(DlgNastaveni, OpensWithTheSettingsAndZmenitFocusesTheOldPassword) {
    CNastaveni kopie = Nastaveni(false, true, "tajne");
    kopie.m_nSestava = 1;
    Shown<CDlgNastaveni> dlg(nullptr, &kopie);
    EXPECT_EQ(dlg->GetTitle(), wxString::FromUTF8("Zadejte základní nastavení programu"));
    EXPECT_FALSE(driver::Control<wxCheckBox>(dlg.get(), S)->GetValue());
    EXPECT_TRUE(driver::Control<wxCheckBox>(dlg.get(), Z)->GetValue());
    EXPECT_TRUE(driver::Control<wxRadioButton>(dlg.get(), IDC_SESTAVA_MAXIMALNI)->GetValue());
    EXPECT_TRUE(driver::Control<wxRadioButton>(dlg.get(), IDC_ODPOVEDNY_GENEROVAT)->GetValue());
    // The old password edit must start empty although "tajne" is set; otherwise OK could be passed
    // without knowing it.
    EXPECT_EQ(driver::Text(dlg.get(), STARE), "") << "the stored password is never shown";

    driver::Click(dlg.get(), ZMENIT);
    EXPECT_EQ(driver::FocusId(), STARE);
}

// Changes as much as possible, presses PUVODNI and expects the dialog to look as it did when it
// opened: options, radio groups, texts, enabled edits and the button's label. The final OK shows
// that the restored state is real and not just drawn, since it must pass with no question and
// write settings equal to the opening ones.
TEST(DlgNastaveni, PuvodniRestoresTheOpeningState) {
    ScriptedMessageBoxes boxes;
    CNastaveni kopie = Nastaveni(true, false, "tajne");
    const CNastaveni pred = kopie;
    Shown<CDlgNastaveni> dlg(nullptr, &kopie);
    // Together the steps touch both radio groups, add the second option, enter the change mode and
    // fill all three edits, so anything the button fails to restore shows below.
    Proved(dlg.get(), {{IDC_SESTAVA_MAXIMALNI},
                       {IDC_ODPOVEDNY_NIKDY},
                       {Z},
                       {ZMENIT},
                       {STARE, "a"},
                       {NOVE, "b"},
                       {KOPIE, "b"}});
    driver::Click(dlg.get(), PUVODNI);

    EXPECT_TRUE(driver::Control<wxRadioButton>(dlg.get(), IDC_SESTAVA_NORMALNI)->GetValue());
    EXPECT_TRUE(driver::Control<wxRadioButton>(dlg.get(), IDC_ODPOVEDNY_GENEROVAT)->GetValue());
    EXPECT_TRUE(driver::Control<wxCheckBox>(dlg.get(), S)->GetValue());
    EXPECT_FALSE(driver::Control<wxCheckBox>(dlg.get(), Z)->GetValue());
    // Both conditions matter: text left in a closed edit would reappear the next time that edit
    // opens.
    for (int id : {STARE, NOVE, KOPIE}) {
        EXPECT_EQ(driver::Text(dlg.get(), id), "") << id;
        EXPECT_FALSE(driver::Enabled(dlg.get(), id)) << id;
    }
    EXPECT_EQ(driver::Control<wxButton>(dlg.get(), ZMENIT)->GetLabel(), wxString::FromUTF8("Změnit"));
    EXPECT_TRUE(driver::Enabled(dlg.get(), ZMENIT));

    // Out of the change mode again: OK needs no password.
    driver::Click(dlg.get(), IDOK);
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_EQ(dlg.Result(), IDOK);
    EXPECT_EQ(kopie.Zapis(), pred.Zapis());
}

// Leaves a dialog that OK would have accepted, once by Esc and once by the Cancel button. Both
// passes share kopie and it is compared after the loop, so a change written by either way out is
// caught.
TEST(DlgNastaveni, StornoAndEscLeaveTheCopyUnchanged) {
    ScriptedMessageBoxes boxes;
    CNastaveni kopie = Nastaveni(false, false, "");
    const CNastaveni pred = kopie;
    for (bool bEsc : {false, true}) {
        CDlgNastaveni dlg(nullptr, &kopie);
        const int rc = driver::RunModal(dlg, [&] {
            // S comes first because with both options off the password edits are closed. The two
            // passwords match and are long enough, so no message box can hide a wrong write.
            Proved(&dlg, {{S}, {NOVE, "heslo"}, {KOPIE, "heslo"}, {IDC_SESTAVA_MAXIMALNI}});
            // The key goes to an edit, not to the dialog itself, so Esc also has to work while the
            // user is typing.
            if (bEsc)
                driver::PressKey(driver::Control<wxWindow>(&dlg, NOVE), WXK_ESCAPE);
            else
                driver::Click(&dlg, IDCANCEL);
        });
        EXPECT_EQ(rc, IDCANCEL);
    }
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_EQ(kopie.Zapis(), pred.Zapis());
}

TEST(DlgNastaveni, PasswordEditsTakeAtMost16Characters) {
    CNastaveni kopie = Nastaveni(true, false, "tajne");
    Shown<CDlgNastaveni> dlg(nullptr, &kopie);
    // The change mode opens all three edits at once; without it they would be disabled here.
    driver::Click(dlg.get(), ZMENIT);
    for (int id : {STARE, NOVE, KOPIE}) {
        // Of twenty typed characters the first sixteen stay, so the text ends with the 6 of the
        // second run of digits.
        driver::Type(dlg.get(), id, "12345678901234567890");
        EXPECT_EQ(driver::Text(dlg.get(), id), "1234567890123456") << id;
    }
}

}  // namespace
