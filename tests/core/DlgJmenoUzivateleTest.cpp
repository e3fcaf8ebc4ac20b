// The user-name prompt of the first start.
#include <gtest/gtest.h>

#include "DialogDriver.h"
#include "core/Chyba.h"
#include "core/DlgJmenoUzivatele.h"
#include "platform/controls/QVMessageBox.h"

namespace {

using driver::Shown;
constexpr int kJmeno = CDlgJmenoUzivatele::IDC_JMENO;

TEST(DlgJmenoUzivatele, BlankNameIsRefusedWithError24AndTheFocusGoesBack) {
    // Three blanks must be refused just like an empty edit, so the check has to look at the
    // trimmed name.
    for (const char* jmeno : {"", "   "}) {
        SCOPED_TRACE(jmeno);
        ScriptedMessageBoxes boxes;
        Shown<CDlgJmenoUzivatele> dlg(nullptr);
        driver::Type(dlg.get(), kJmeno, jmeno);
        driver::Click(dlg.get(), IDOK);
        // An assertion that stops the test, because the next line reads the first recorded box.
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].text, CChyba::Text(24));
        EXPECT_TRUE(dlg.Open());
        EXPECT_EQ(driver::FocusId(), kJmeno);
    }
}

TEST(DlgJmenoUzivatele, OkGivesTheTrimmedName) {
    ScriptedMessageBoxes boxes;
    CDlgJmenoUzivatele dlg(nullptr);
    // The lambda works on the dialog while it is modal. The name is read from the member after the
    // run, so it has to outlive the closing of the window.
    const int rc = driver::RunModal(dlg, [&] {
        driver::Type(&dlg, kJmeno, "  Jan  ");
        driver::Click(&dlg, IDOK);
    });
    EXPECT_EQ(rc, IDOK);
    EXPECT_EQ(dlg.m_strJmeno, "Jan");
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST(DlgJmenoUzivatele, EnterInTheNameActsAsOk) {
    ScriptedMessageBoxes boxes;
    CDlgJmenoUzivatele dlg(nullptr);
    const int rc = driver::RunModal(dlg, [&] {
        driver::PressEnter(&dlg, kJmeno);  // empty: refused, the prompt stays
        EXPECT_TRUE(dlg.IsModal());
        driver::Type(&dlg, kJmeno, wxString::FromUTF8("Účtárna Brno"));
        driver::PressEnter(&dlg, kJmeno);
    });
    EXPECT_EQ(rc, IDOK);
    EXPECT_EQ(dlg.m_strJmeno, wxString::FromUTF8("Účtárna Brno"));
    // Counted over both presses of Enter: the single box belongs to the empty name, and the second
    // press must add none.
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, CChyba::Text(24));
}

TEST(DlgJmenoUzivatele, StornoAndEscCancel) {
    ScriptedMessageBoxes boxes;
    {
        // Each way of cancelling gets its own dialog, while the shared boxes object shows at the
        // end that neither asked anything.
        CDlgJmenoUzivatele dlg(nullptr);
        EXPECT_EQ(driver::RunModal(dlg, [&] { driver::Click(&dlg, IDCANCEL); }), IDCANCEL);
    }
    {
        CDlgJmenoUzivatele dlg(nullptr);
        EXPECT_EQ(driver::RunModal(dlg, [&] { driver::PressKey(&dlg, WXK_ESCAPE); }), IDCANCEL);
    }
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST(DlgJmenoUzivatele, TheNameTakesAtMost64Characters) {
    Shown<CDlgJmenoUzivatele> dlg(nullptr);
    // Types 70 characters, six more than fit; the surplus is dropped and the first 64 stay.
    driver::Type(dlg.get(), kJmeno, wxString('x', 70));
    EXPECT_EQ(driver::Text(dlg.get(), kJmeno), wxString('x', 64));
}

}  // namespace
