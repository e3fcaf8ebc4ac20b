// The first-run settings dialog (159): the password edits follow the check boxes, OK checks the
// password only when a security option is on and writes the settings it was given.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "core/Chyba.h"
#include "core/DlgPrvniNastaveni.h"
#include "core/Nastaveni.h"
#include "core/OddilNastaveni.h"
#include "platform/controls/QVMessageBox.h"

namespace {

using driver::Shown;

// Runs the first-run dialog on settings that hold just a name and otherwise have their defaults.
// The dialog gets the address of the fixture's settings, so each test reads there what OK wrote or
// what leaving the dialog left alone. Message boxes are scripted and counted, which tells an
// accepted password from a refused one. The password cases run as a table on a fixture derived
// from this one. Tests turn on an option before typing, because the password edits are closed
// until then.
class PrvniNastaveni : public ::testing::Test {
protected:
    void SetUp() override { m_nastaveni.m_strJmeno = "Jan"; }

    CNastaveni m_nastaveni;
    ScriptedMessageBoxes m_boxes;
};

TEST_F(PrvniNastaveni, OpensWithoutSecurityAndTheFirstChoices) {
    Shown<CDlgPrvniNastaveni> dlg(nullptr, &m_nastaveni);
    EXPECT_EQ(dlg->GetTitle(), wxString::FromUTF8("Zadejte základní nastavení programu"));
    EXPECT_FALSE(driver::Control<wxCheckBox>(dlg.get(), IDC_HESLO_PRI_STARTU)->GetValue());
    EXPECT_FALSE(driver::Control<wxCheckBox>(dlg.get(), IDC_UZAMYKANI)->GetValue());
    EXPECT_TRUE(driver::Control<wxRadioButton>(dlg.get(), IDC_SESTAVA_NORMALNI)->GetValue());
    EXPECT_TRUE(driver::Control<wxRadioButton>(dlg.get(), IDC_ODPOVEDNY_GENEROVAT)->GetValue());
    EXPECT_FALSE(driver::Enabled(dlg.get(), IDC_HESLO));
    EXPECT_FALSE(driver::Enabled(dlg.get(), IDC_KOPIE_HESLA));
    EXPECT_EQ(driver::Text(dlg.get(), IDC_HESLO), "");
    // The dialog has no Cancel button, yet Esc and the close box must still end it, as a later
    // test checks.
    EXPECT_EQ(dlg->FindWindow(IDCANCEL), nullptr) << "OK only";
}

TEST_F(PrvniNastaveni, TheFirstOptionTurnedOnEnablesThePasswordsAndFocusesThePassword) {
    // Each option takes its turn as the first one, so neither check box has a special role. Every
    // pass opens a new dialog, and the settings stay at their defaults because OK is not pressed.
    for (int prvni : {IDC_HESLO_PRI_STARTU, IDC_UZAMYKANI}) {
        const int druha = prvni == IDC_UZAMYKANI ? IDC_HESLO_PRI_STARTU : IDC_UZAMYKANI;
        Shown<CDlgPrvniNastaveni> dlg(nullptr, &m_nastaveni);
        driver::Toggle(dlg.get(), prvni);
        EXPECT_TRUE(driver::Enabled(dlg.get(), IDC_HESLO));
        EXPECT_TRUE(driver::Enabled(dlg.get(), IDC_KOPIE_HESLA));
        EXPECT_EQ(driver::FocusId(), IDC_HESLO);

        // The second option keeps them enabled and leaves the focus where the user put it.
        driver::Control<wxWindow>(dlg.get(), IDC_KOPIE_HESLA)->SetFocus();
        // The focus moves just when the options go from none to one. A second option must not pull
        // the user out of the repeat edit.
        driver::Toggle(dlg.get(), druha);
        EXPECT_TRUE(driver::Enabled(dlg.get(), IDC_HESLO));
        EXPECT_EQ(driver::FocusId(), IDC_KOPIE_HESLA);

        // Turning off the first option leaves the other one on, so the edits stay open. They close
        // when the last option goes off, whichever it is.
        driver::Toggle(dlg.get(), prvni);
        EXPECT_TRUE(driver::Enabled(dlg.get(), IDC_HESLO));
        driver::Toggle(dlg.get(), druha);
        EXPECT_FALSE(driver::Enabled(dlg.get(), IDC_HESLO));
        EXPECT_FALSE(driver::Enabled(dlg.get(), IDC_KOPIE_HESLA));
    }
}

// The typed texts would be refused with an option on: "ab" is too short and differs from "xyz".
// With both options off OK must not look at them, while the radio choices are still written.
TEST_F(PrvniNastaveni, WithBothOptionsOffAnyTextIsAccepted) {
    Shown<CDlgPrvniNastaveni> dlg(nullptr, &m_nastaveni);
    // Turned on just to open the edits for typing, and off again before OK.
    driver::Toggle(dlg.get(), IDC_UZAMYKANI);
    driver::Type(dlg.get(), IDC_HESLO, "ab");
    driver::Type(dlg.get(), IDC_KOPIE_HESLA, "xyz");
    driver::Toggle(dlg.get(), IDC_UZAMYKANI);
    driver::Choose(dlg.get(), IDC_SESTAVA_MAXIMALNI);
    driver::Choose(dlg.get(), IDC_ODPOVEDNY_NIKDY);
    driver::Click(dlg.get(), IDOK);

    EXPECT_TRUE(m_boxes.Calls().empty());
    EXPECT_FALSE(dlg.Open());
    EXPECT_EQ(dlg.Result(), IDOK);
    EXPECT_FALSE(m_nastaveni.m_bHesloPriStartu);
    EXPECT_FALSE(m_nastaveni.m_bUzamykani);
    EXPECT_EQ(m_nastaveni.m_nSestava, 1);
    EXPECT_EQ(m_nastaveni.m_nOdpovedny, 1);
    EXPECT_EQ(m_nastaveni.m_strJmeno, "Jan");
}

// One pair of passwords and the verdict on it. For a refused pair nChyba selects the text of the
// message and nFokus the edit that gets the focus; accepted rows leave nFokus at 0, and it is not
// read.
struct PripadHesla {
    const char* nazev;
    const char* heslo;
    const char* kopie;
    uint32_t nChyba;  // 0: accepted
    int nFokus;
};

// GoogleTest finds this overload by the argument's type and prints the row's name on a failure
// instead of the raw bytes of the struct.
void PrintTo(const PripadHesla& p, std::ostream* os) {
    *os << p.nazev;
}

const PripadHesla kPripadyHesla[] = {
    {"DveZnaky", "ab", "ab", 20, IDC_HESLO},
    {"PrazdneHeslo", "", "abc", 20, IDC_HESLO},
    {"KratkaKopie", "abc", "ab", 21, IDC_KOPIE_HESLA},
    {"PrazdnaKopie", "abc", "", 21, IDC_KOPIE_HESLA},
    {"Neshoda", "abc", "abd", 22, IDC_HESLO},
    {"JinaVelikostPismen", "abc", "ABC", 22, IDC_HESLO},
    // The file keeps the password in code page 1250, which has no Cyrillic.
    {"ZnakMimoKodovouStranku", "жжжж", "жжжж", 20, IDC_HESLO},
    {"TriZnaky", "abc", "abc", 0, 0},
    {"CeskaPismena", "Šťáva", "Šťáva", 0, 0},
    // Blanks are part of the password, stored as typed.
    {"MezeryKolem", " ab ", " ab ", 0, 0},
    {"MezeraNavic", "abc ", "abc", 22, IDC_HESLO},
    {"SestnactZnaku", "1234567890123456", "1234567890123456", 0, 0},
};

// Takes the settings and message boxes from PrvniNastaveni and adds just the parameter interface.
// TestWithParam would bring in a second ::testing::Test base.
class PrvniNastaveniHesla : public PrvniNastaveni, public ::testing::WithParamInterface<PripadHesla> {};

// The rows fix the order of the checks. "ab" typed twice gives 20 on the password although the
// repeat is short as well. "abc" with "ab" gives 21 although the two also differ, so the
// comparison with its error 22 comes last. Error 20 also stands for a password that code page 1250
// cannot hold.
TEST_P(PrvniNastaveniHesla, OkChecksThePasswordInOrder) {
    const PripadHesla& p = GetParam();
    Shown<CDlgPrvniNastaveni> dlg(nullptr, &m_nastaveni);
    // Without an option the edits stay closed and OK accepts any text, so this has to come before
    // the typing.
    driver::Toggle(dlg.get(), IDC_HESLO_PRI_STARTU);
    driver::Type(dlg.get(), IDC_HESLO, wxString::FromUTF8(p.heslo));
    driver::Type(dlg.get(), IDC_KOPIE_HESLA, wxString::FromUTF8(p.kopie));
    driver::Click(dlg.get(), IDOK);

    if (p.nChyba == 0) {
        EXPECT_TRUE(m_boxes.Calls().empty());
        EXPECT_EQ(dlg.Result(), IDOK);
        EXPECT_TRUE(m_nastaveni.m_bHesloPriStartu);
        EXPECT_FALSE(m_nastaveni.m_bUzamykani);
        EXPECT_EQ(m_nastaveni.m_strHeslo, wxString::FromUTF8(p.heslo));
        return;
    }
    // Exactly one box: the first failed check ends the examination. The assertion also protects
    // the access to element 0.
    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    EXPECT_EQ(m_boxes.Calls()[0].text, CChyba::Text(p.nChyba));
    EXPECT_TRUE(dlg.Open());
    EXPECT_EQ(driver::FocusId(), p.nFokus);
    // The option was ticked in the dialog, so a flag still false shows that nothing is written
    // before all checks have passed.
    EXPECT_FALSE(m_nastaveni.m_bHesloPriStartu) << "the settings are untouched";
    EXPECT_EQ(m_nastaveni.m_strHeslo, "");
}

// The names form part of the test names, so they must be unique and consist of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Pripady, PrvniNastaveniHesla, ::testing::ValuesIn(kPripadyHesla),
                         [](const auto& info) { return std::string(info.param.nazev); });

// Fills the dialog with input that OK would accept, then leaves it by Esc or by closing the
// window. Both ways must report IDCANCEL. The settings are compared after both passes, so a write
// in either one shows.
TEST_F(PrvniNastaveni, EscAndTheCloseButtonLeaveTheSettingsUntouched) {
    const CNastaveni pred = m_nastaveni;
    for (bool bEsc : {true, false}) {
        CDlgPrvniNastaveni dlg(nullptr, &m_nastaveni);
        const int rc = driver::RunModal(dlg, [&] {
            driver::Toggle(&dlg, IDC_UZAMYKANI);
            driver::Type(&dlg, IDC_HESLO, "heslo");
            driver::Type(&dlg, IDC_KOPIE_HESLA, "heslo");
            driver::Choose(&dlg, IDC_SESTAVA_MAXIMALNI);
            // Esc is sent to the password edit, where the user would be typing, and has to reach
            // the dialog from there.
            if (bEsc)
                driver::PressKey(driver::Control<wxWindow>(&dlg, IDC_HESLO), WXK_ESCAPE);
            else
                dlg.Close();
        });
        EXPECT_EQ(rc, IDCANCEL);
    }
    EXPECT_TRUE(m_boxes.Calls().empty());
    EXPECT_EQ(m_nastaveni.Zapis(), pred.Zapis());
    EXPECT_EQ(m_nastaveni.m_strHeslo, "");
}

TEST_F(PrvniNastaveni, PasswordEditsTakeAtMost16Characters) {
    Shown<CDlgPrvniNastaveni> dlg(nullptr, &m_nastaveni);
    // Opens both edits; one option is enough for that.
    driver::Toggle(dlg.get(), IDC_HESLO_PRI_STARTU);
    for (int id : {IDC_HESLO, IDC_KOPIE_HESLA}) {
        // The sixteen characters that remain of twenty are also the longest password the table
        // above tries, and OK accepts it.
        driver::Type(dlg.get(), id, "12345678901234567890");
        EXPECT_EQ(driver::Text(dlg.get(), id), "1234567890123456");
    }
}

}  // namespace
