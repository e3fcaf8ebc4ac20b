// The identity check at start and the lock: both accept only the stored password, exactly as stored.
#include <gtest/gtest.h>

#include "DialogDriver.h"
#include "core/Chyba.h"
#include "core/DlgKontrolaIdentity.h"
#include "core/DlgUzamceni.h"
#include "core/Stavarn2App.h"
#include "platform/controls/QVMessageBox.h"

namespace {

using driver::Shown;
// The id comes from the identity check but is used for the lock as well, so the password edit must
// have the same id in both dialogs.
constexpr int kHeslo = CDlgKontrolaIdentity::IDC_HESLO;
const wxString kOtazka = wxString::FromUTF8("Skutečně si přejete ukončit program?");

// The settings belong to the application object that the tests in this program share. The fixture
// copies them whole before it changes them and puts the copy back in TearDown, which gtest also
// runs after a failed assertion.
class KontrolaIdentity : public ::testing::Test {
protected:
    void SetUp() override {
        m_puvodni = wxGetApp().m_nastaveni;
        // Blanks around it: they are part of the password.
        wxGetApp().m_nastaveni.m_strHeslo = wxString::FromUTF8(" Tajné 1 ");
        wxGetApp().m_nastaveni.m_bHesloPriStartu = true;
        wxGetApp().m_nastaveni.m_bUzamykani = true;
    }
    void TearDown() override { wxGetApp().m_nastaveni = m_puvodni; }

    CNastaveni m_puvodni;
};

// Makes a typed suite: every TYPED_TEST below runs once with each of the two dialogs as TypeParam,
// on top of the settings prepared by the fixture. Both dialogs therefore need a constructor that
// takes a parent.
template <class D>
class ObaDialogy : public KontrolaIdentity {};
using Dialogy = ::testing::Types<CDlgKontrolaIdentity, CDlgUzamceni>;
TYPED_TEST_SUITE(ObaDialogy, Dialogy);

TYPED_TEST(ObaDialogy, WrongPasswordsShowError75AndKeepAsking) {
    ScriptedMessageBoxes boxes;
    Shown<TypeParam> dlg(nullptr);
    EXPECT_EQ(dlg->GetTitle(), "Kontrola identity");
    // These differ from the stored password in one respect each: nothing typed, blanks left out, a
    // small first letter, one blank too many at the end.
    for (const char* spatne : {"", "Tajné 1", " tajné 1 ", " Tajné 1  "}) {
        SCOPED_TRACE(spatne);
        // Forgets the box of the previous round, so that exactly one is expected each time.
        boxes.Clear();
        driver::Type(dlg.get(), kHeslo, wxString::FromUTF8(spatne));
        driver::Click(dlg.get(), IDOK);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].text, CChyba::Text(75));
        EXPECT_TRUE(dlg.Open());
        EXPECT_EQ(driver::FocusId(), kHeslo);
    }
    // The same dialog, after four refusals, still has to accept the right password.
    driver::Type(dlg.get(), kHeslo, wxString::FromUTF8(" Tajné 1 "));
    driver::Click(dlg.get(), IDOK);
    EXPECT_FALSE(dlg.Open());
    EXPECT_EQ(dlg.Result(), IDOK);
}

TYPED_TEST(ObaDialogy, EnterInThePasswordActsAsOk) {
    ScriptedMessageBoxes boxes;
    TypeParam dlg(nullptr);
    const int rc = driver::RunModal(dlg, [&] {
        driver::Type(&dlg, kHeslo, "spatne");
        driver::PressEnter(&dlg, kHeslo);
        EXPECT_TRUE(dlg.IsModal());
        driver::Type(&dlg, kHeslo, wxString::FromUTF8(" Tajné 1 "));
        driver::PressEnter(&dlg, kHeslo);
    });
    EXPECT_EQ(rc, IDOK);
    // One box for two presses of Enter: only the wrong password may produce it.
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, CChyba::Text(75));
}

TYPED_TEST(ObaDialogy, ThePasswordEditTakesAtMost16Characters) {
    Shown<TypeParam> dlg(nullptr);
    driver::Type(dlg.get(), kHeslo, "12345678901234567890");
    EXPECT_EQ(driver::Text(dlg.get(), kHeslo), "1234567890123456");
}

TEST_F(KontrolaIdentity, StornoOfTheIdentityCheckCancelsAtOnce) {
    ScriptedMessageBoxes boxes;
    CDlgKontrolaIdentity dlg(nullptr);
    EXPECT_EQ(driver::RunModal(dlg, [&] { driver::Click(&dlg, IDCANCEL); }), IDCANCEL);
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(KontrolaIdentity, StornoOfTheLockAsksAndNoKeepsItLocked) {
    // One answer of No for each attempt below: the button, Esc and closing the window. All three
    // must ask the same question and leave the dialog open.
    ScriptedMessageBoxes boxes{QVMB_IDNO, QVMB_IDNO, QVMB_IDNO};
    Shown<CDlgUzamceni> dlg(nullptr);
    driver::Click(dlg.get(), IDCANCEL);
    driver::PressKey(dlg.get(), WXK_ESCAPE);
    dlg->Close();
    ASSERT_EQ(boxes.Calls().size(), 3u);
    for (const QVMessageBoxCall& call : boxes.Calls()) {
        EXPECT_EQ(call.text, kOtazka);
        EXPECT_EQ(call.kind, QVMB_QUESTION);
        EXPECT_EQ(call.buttons, QVMB_YESNO);
    }
    EXPECT_TRUE(dlg.Open());
    EXPECT_EQ(driver::FocusId(), kHeslo);
}

TEST_F(KontrolaIdentity, YesEndsTheLockWithStorno) {
    using Konec = std::function<void(CDlgUzamceni&)>;
    // The same three ways out as above, now answered with Yes. Each needs a new dialog because a
    // Yes ends the one it was given to.
    const Konec konce[] = {
        [](CDlgUzamceni& d) { driver::Click(&d, IDCANCEL); },
        [](CDlgUzamceni& d) { driver::PressKey(&d, WXK_ESCAPE); },
        [](CDlgUzamceni& d) { d.Close(); },
    };
    for (const Konec& konec : konce) {
        ScriptedMessageBoxes boxes{QVMB_IDYES};
        CDlgUzamceni dlg(nullptr);
        EXPECT_EQ(driver::RunModal(dlg, [&] { konec(dlg); }), IDCANCEL);
        EXPECT_TRUE(boxes.Shown(kOtazka, QVMB_QUESTION));
    }
}

}  // namespace
