// The printer calibration dialog (204) on a real label database: what it shows, the checks of the two
// fields, Enter in each, storing, an empty KALIBRACE, a write that fails.
#include <gtest/gtest.h>
#include <wx/stattext.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "GuiTestApp.h"
#include "TestRegister.h"
#include "core/Chyba.h"
#include "data/LabelSchema.h"
#include "data/StitkyKalibraceSet.h"
#include "labels/DlgKalibrace.h"
#include "labels/Kalibrace.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/controls/ShadeButton.h"

namespace {

// The expected Czech texts are UTF-8 in the source. Decoding them explicitly keeps the comparison
// independent of the locale, which wxString's own conversion from a char pointer follows.
wxString U(const char* s) {
    return wxString::FromUTF8(s);
}

// GoogleTest builds a new fixture for each test, so a deleted row, an added trigger or a changed
// value in one test never reaches the next. Within one test the database and the recorded message
// boxes are shared by all runs of the dialog.
class Kalibrace : public ::testing::Test {
protected:
    void SetUp() override { m_db.Open(m_reg.LabelsPath(), LabelTables()); }

    struct Ulozeno {
        bool bKalibrovano = false;
        double dX = 0, dY = 0;
    };
    // Reads the row through a record set opened anew on each call, so the result is what the table
    // holds and not what a dialog kept. The table must have a row: the EOF check only records a
    // failure and the fields are read regardless.
    Ulozeno Radek() {
        CStitkyKalibraceSet set(&m_db);
        set.Open();
        EXPECT_FALSE(set.IsEOF());
        return {set.m_KALIBROVANO, set.m_X, set.m_Y};
    }

    // Runs the dialog on the label database with the script as its first event.
    int Spust(const std::function<void(CDlgKalibrace&)>& script) {
        // The dialog lives only inside this call, so a script must check its controls itself or
        // copy out what the test needs later. The database has to be set before the modal run,
        // because the constructor is not given one.
        CDlgKalibrace dlg(nullptr);
        dlg.m_pDb = &m_db;
        return driver::RunModal(dlg, [&] { script(dlg); });
    }

    static bool ChybaZobrazena(const ScriptedMessageBoxes& boxes, uint32_t nKod) {
        return boxes.Shown(CChyba::Text(nKod));
    }

    TestRegister m_reg;
    // Declared after the register, so it is destroyed first, before the register that supplied the
    // path it was opened at.
    Database m_db;
    ScriptedMessageBoxes m_boxes;
};

TEST_F(Kalibrace, OpensWithTheStoredValuesAndOnlyPrintingOrStornoToPress) {
    // 21.456 has more decimals than the field shows: it appears as 21.46, and -3 as -3.00. The
    // rounding makes it visible at the end of the test whether the shown text was written back.
    m_db.Execute("UPDATE KALIBRACE SET X = 21.456, Y = -3");
    std::vector<wxString> texty;
    const int nVysledek = Spust([&](CDlgKalibrace& dlg) {
        EXPECT_EQ(dlg.GetTitle(), U("Proveďte kalibraci tiskárny"));
        EXPECT_EQ(driver::Text(&dlg, IDC_KALIBRACE_X), "21.46");
        EXPECT_EQ(driver::Text(&dlg, IDC_KALIBRACE_Y), "-3.00");
        EXPECT_FALSE(driver::Enabled(&dlg, IDC_KALIBRACE_X));
        EXPECT_FALSE(driver::Enabled(&dlg, IDC_KALIBRACE_Y));
        EXPECT_FALSE(driver::Enabled(&dlg, CDlgKalibrace::IDC_POTVRDIT));
        EXPECT_TRUE(driver::Enabled(&dlg, CDlgKalibrace::IDC_TISK));
        EXPECT_NE(dlg.FindWindow(CDialog::IDC_IKONA), nullptr);
        struct {
            int id;
            unsigned nIkona;
        } tlacitka[] = {{CDlgKalibrace::IDC_POTVRDIT, 134}, {IDCANCEL, 135}, {CDlgKalibrace::IDC_TISK, 182}};
        for (const auto& t : tlacitka) {
            auto* b = driver::Control<CxShadeButton>(&dlg, t.id);
            // Two checks for each button: that it carries the expected picture number, and that
            // this number has art registered. A right number without art would otherwise pass
            // unnoticed.
            EXPECT_EQ(b->GetIconId(), t.nIkona) << t.id;
            EXPECT_FALSE(ShadeButtonArtId(t.nIkona).empty()) << t.id;
        }
        EXPECT_FALSE(ShadeButtonArtId(205).empty()) << "the dialog's own picture";
        for (wxWindow* w : dlg.GetChildren())
            if (auto* t = dynamic_cast<wxStaticText*>(w)) texty.push_back(t->GetLabel());
        driver::Click(&dlg, IDCANCEL);
    });
    EXPECT_EQ(nVysledek, IDCANCEL);
    EXPECT_TRUE(m_boxes.Calls().empty());
    // Each text must equal the whole label of one static control, so moving a line break between
    // two controls fails here. The labels were copied in the script because the dialog no longer
    // exists at this point.
    for (const char* t :
         {"Kalibrace tiskárny",
          "Pro přesné umístění inventárních značek na štítkách je nutné provést kalibraci tiskárny.",
          "\"Tisk\". Dojde tak k vytištění kalibračního obrazce, jehož rozměry potom zadejte do níže",
          "a správné nastavení vodících lišt tiskárny! "})
        EXPECT_NE(std::find(texty.begin(), texty.end(), U(t)), texty.end()) << t;
    EXPECT_FALSE(Radek().bKalibrovano);
    // Still 21.456 and not the 21.46 on show, so Storno wrote nothing back.
    EXPECT_EQ(Radek().dX, 21.456);
}

TEST_F(Kalibrace, FieldsChecksAndEnter) {
    enum Akce { OK, ENTER_X, ENTER_Y };
    struct Pripad {
        const char* popis;
        const char* x;
        const char* y;
        // How the case confirms: the button, or Enter in one of the fields. nFokus counts only
        // where nChyba is not 0, and dX and dY only where bUlozeno is true.
        Akce akce;
        uint32_t nChyba;
        int nFokus;     // the field with the focus after an error
        bool bUlozeno;  // the dialog ended with OK and stored
        double dX, dY;
    } pripady[] = {
        {"abc in X", "abc", "19", OK, 93, IDC_KALIBRACE_X, false, 0, 0},
        {"empty Y", "22.5", "", OK, 93, IDC_KALIBRACE_Y, false, 0, 0},
        {"abc in Y, Enter there", "22.5", "abc", ENTER_Y, 93, IDC_KALIBRACE_Y, false, 0, 0},
        {"Enter in X stores nothing", "22.5", "19", ENTER_X, 0, 0, false, 0, 0},
        {"Enter in Y stores", "22.5", "19", ENTER_Y, 0, 0, true, 22.5, 19},
        {"OK stores, negative and a comma too", "-3,5", "0", OK, 0, 0, true, -3.5, 0},
        {"eight characters", "99999999", "12345678", OK, 0, 0, true, 99999999, 12345678},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        // The recorder outlives the single case. Without clearing it, the box from "abc in X"
        // would still be there in "empty Y" and the count would be 2 instead of 1.
        m_boxes.Clear();
        bool bOtevreny = false;
        int nFokus = 0;
        const int nVysledek = Spust([&](CDlgKalibrace& dlg) {
            // The fields and the confirming button start disabled, so each case has to press this
            // first. It also puts the focus in X.
            driver::Click(&dlg, CDlgKalibrace::IDC_TISK);  // no view is active: nothing prints
            EXPECT_TRUE(driver::Enabled(&dlg, CDlgKalibrace::IDC_POTVRDIT));
            EXPECT_EQ(driver::FocusId(), IDC_KALIBRACE_X);
            driver::Type(&dlg, IDC_KALIBRACE_X, c.x);
            driver::Type(&dlg, IDC_KALIBRACE_Y, c.y);
            if (c.akce == OK) driver::Click(&dlg, CDlgKalibrace::IDC_POTVRDIT);
            if (c.akce == ENTER_X) driver::PressEnter(&dlg, IDC_KALIBRACE_X);
            if (c.akce == ENTER_Y) driver::PressEnter(&dlg, IDC_KALIBRACE_Y);
            // Read while the script runs, since the dialog is gone once Spust returns. This is how
            // a refused value is told from a dialog that closed itself.
            bOtevreny = dlg.IsModal();
            nFokus = driver::FocusId();
        });
        if (c.bUlozeno) {
            EXPECT_EQ(nVysledek, IDOK);
            EXPECT_TRUE(m_boxes.Calls().empty());
            const Ulozeno r = Radek();
            EXPECT_TRUE(r.bKalibrovano);
            EXPECT_EQ(r.dX, c.dX);
            EXPECT_EQ(r.dY, c.dY);
            // Puts the row back to its starting state, because a following case that stores
            // nothing expects 20, 20 and not calibrated. It also makes the next storing case prove
            // its own write.
            m_db.Execute("UPDATE KALIBRACE SET KALIBROVANO = 0, X = 20, Y = 20");
            continue;
        }
        EXPECT_TRUE(bOtevreny) << "the dialog stays";
        // Enter in X is the case with neither an error nor a store: no box appears, the dialog
        // stays and the row is unchanged.
        if (c.nChyba) {
            ASSERT_EQ(m_boxes.Calls().size(), 1u);
            EXPECT_TRUE(ChybaZobrazena(m_boxes, c.nChyba));
            EXPECT_EQ(nFokus, c.nFokus);
        } else {
            EXPECT_TRUE(m_boxes.Calls().empty());
        }
        const Ulozeno r = Radek();
        EXPECT_FALSE(r.bKalibrovano);
        // The first four cases run before any reset in this loop, so 20 is also the value a newly
        // built label database starts with.
        EXPECT_EQ(r.dX, 20);
        EXPECT_EQ(r.dY, 20);
    }
}

TEST_F(Kalibrace, AnEmptyTableShows90AndNoDialog) {
    m_db.Execute("DELETE FROM KALIBRACE");
    CDlgKalibrace dlg(nullptr);
    dlg.m_pDb = &m_db;
    bool bUkazan = false;
    // Notes whether the window was shown even for a moment: the flag is only ever set, so hiding
    // it again would not clear it. Skip lets the normal handling of the event go on.
    dlg.Bind(wxEVT_SHOW, [&](wxShowEvent& e) {
        bUkazan |= e.IsShown();
        e.Skip();
    });
    // Called directly and not through Spust, since no open dialog is expected for a script to work
    // on.
    EXPECT_EQ(dlg.ShowModal(), IDCANCEL);
    EXPECT_FALSE(bUkazan);
    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    EXPECT_TRUE(ChybaZobrazena(m_boxes, 90));
}

TEST_F(Kalibrace, AFailedWriteShows90EndsTheDialogAndKeepsTheRow) {
    // The trigger aborts every UPDATE of the table but leaves reading alone. The dialog therefore
    // opens and fills as usual, and the failure comes only when the values are stored.
    m_db.Execute("CREATE TRIGGER t BEFORE UPDATE ON KALIBRACE BEGIN SELECT RAISE(ABORT, 'disk'); END");
    const int nVysledek = Spust([&](CDlgKalibrace& dlg) {
        driver::Click(&dlg, CDlgKalibrace::IDC_TISK);
        driver::Type(&dlg, IDC_KALIBRACE_X, "25");
        driver::Type(&dlg, IDC_KALIBRACE_Y, "26");
        driver::Click(&dlg, CDlgKalibrace::IDC_POTVRDIT);
    });
    // The button pressed was the confirming one, yet the result is cancel, so a caller does not
    // take a failed write for a finished calibration.
    EXPECT_EQ(nVysledek, IDCANCEL);
    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    EXPECT_TRUE(ChybaZobrazena(m_boxes, 90));
    // A transaction left open after the failed write would take in whatever this connection writes
    // next.
    EXPECT_FALSE(m_db.InTransaction());
    const Ulozeno r = Radek();
    EXPECT_FALSE(r.bKalibrovano);
    EXPECT_EQ(r.dX, 20);
}

TEST_F(Kalibrace, EscEndsWithoutStoring) {
    const int nVysledek = Spust([&](CDlgKalibrace& dlg) {
        driver::Click(&dlg, CDlgKalibrace::IDC_TISK);
        // Nine characters are typed and the ninth is dropped. What remains is a number the field
        // accepts, so it is Esc and not a refused value that keeps the row unchanged.
        driver::Type(&dlg, IDC_KALIBRACE_X, "123456789");
        EXPECT_EQ(driver::Text(&dlg, IDC_KALIBRACE_X), "12345678") << "eight characters at most";
        driver::PressKey(&dlg, WXK_ESCAPE);
    });
    EXPECT_EQ(nVysledek, IDCANCEL);
    EXPECT_FALSE(Radek().bKalibrovano);
    EXPECT_TRUE(m_boxes.Calls().empty());
}

}  // namespace
