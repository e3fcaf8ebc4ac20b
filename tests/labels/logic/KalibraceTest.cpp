// Reading and storing the printer calibration in a real label database: the stored row, the checks of
// the two fields, an empty KALIBRACE and a write that fails.
#include <gtest/gtest.h>

#include <string>

#include "TestRegister.h"
#include "data/LabelSchema.h"
#include "data/StitkyKalibraceSet.h"
#include "labels/Kalibrace.h"

namespace {

// Saves and loads the calibration through the functions under test, then reads the KALIBRACE row
// separately through its record set, so a fault shared by saving and loading would still show.
// GoogleTest builds a new fixture for each test, so triggers, deleted rows and dropped tables do
// not carry over. The field check is the exception: it works on text alone and gets no database.
class KalibraceStitku : public ::testing::Test {
protected:
    void SetUp() override { m_db.Open(m_reg.LabelsPath(), LabelTables()); }

    struct Ulozeno {
        bool bKalibrovano = false;
        double dX = 0, dY = 0;
        int32_t nTypy = 0, nStyly = 0;
    };
    // The calibration row as it is stored.
    Ulozeno Radek() {
        CStitkyKalibraceSet set(&m_db);
        set.Open();
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
        EXPECT_FALSE(set.IsEOF());
        return {set.m_KALIBROVANO, set.m_X, set.m_Y, set.m_ID_STITKY_FIRSTFREE, set.m_ID_VZHLED_FIRSTFREE};
    }

    // Declared before the database because members are destroyed in reverse order: the database
    // goes first, then the object that supplied its path.
    TestRegister m_reg;
    Database m_db;
};

TEST_F(KalibraceStitku, TheFieldsMustHoldNumbersOfAnySign) {
    // X is judged before Y, so "abc" with "xyz" names the X field. A decimal comma and outer
    // spaces are accepted, an empty field is not. For refused pairs the expected dX and dY are
    // only fillers and are not compared.
    struct Pripad {
        const char* x;
        const char* y;
        uint32_t nChyba;
        int nPole;
        double dX, dY;
    } pripady[] = {
        {"22.5", "19", 0, 0, 22.5, 19},
        {"-3,25", " 0 ", 0, 0, -3.25, 0},
        {"99999999", "-99999999", 0, 0, 99999999, -99999999},
        {"abc", "19", 93, IDC_KALIBRACE_X, 0, 0},
        {"", "19", 93, IDC_KALIBRACE_X, 0, 0},
        {"abc", "xyz", 93, IDC_KALIBRACE_X, 0, 0},
        {"20", "1.2.3", 93, IDC_KALIBRACE_Y, 0, 0},
        {"20", "", 93, IDC_KALIBRACE_Y, 0, 0},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(std::string(c.x) + " / " + c.y);
        double dX = 0, dY = 0;
        const VysledekAkce v = ZkontrolujKalibraci(c.x, c.y, dX, dY);
        EXPECT_EQ(v.nChyba, c.nChyba);
        EXPECT_EQ(v.nPole, c.nPole);
        if (c.nChyba == 0) {
            EXPECT_DOUBLE_EQ(dX, c.dX);
            EXPECT_DOUBLE_EQ(dY, c.dY);
        }
    }
}

TEST_F(KalibraceStitku, AStoredMeasurementIsReadBackAndKeepsTheCounters) {
    double dX = 0, dY = 0;
    // Nothing has been inserted here, so 20 and 20 with the flag off are what a newly opened
    // database holds.
    ASSERT_TRUE(NactiUlozenouKalibraci(&m_db, dX, dY).Ok());
    EXPECT_EQ(dX, 20);
    EXPECT_EQ(dY, 20);
    EXPECT_FALSE(Radek().bKalibrovano);

    ASSERT_TRUE(UlozKalibraci(&m_db, 22.5, -19.25).Ok());
    // The save must have ended its own transaction; the reads below would see uncommitted changes
    // on the same connection too.
    EXPECT_FALSE(m_db.InTransaction());
    ASSERT_TRUE(NactiUlozenouKalibraci(&m_db, dX, dY).Ok());
    EXPECT_EQ(dX, 22.5);
    EXPECT_EQ(dY, -19.25);
    const Ulozeno r = Radek();
    EXPECT_TRUE(r.bKalibrovano);
    // The row also holds the next free keys of types and styles. Resetting them would hand out
    // keys already in use.
    EXPECT_EQ(r.nTypy, 1);
    EXPECT_EQ(r.nStyly, 1);
}

TEST_F(KalibraceStitku, AnEmptyTableOrAFailedWriteIsError90AndChangesNothing) {
    // The trigger aborts the UPDATE itself, so the save fails after the row has been found.
    m_db.Execute("CREATE TRIGGER t BEFORE UPDATE ON KALIBRACE BEGIN SELECT RAISE(ABORT, 'disk'); END");
    const VysledekAkce v = UlozKalibraci(&m_db, 30, 31);
    EXPECT_EQ(v.nChyba, 90u);
    EXPECT_TRUE(v.bKonec);
    EXPECT_FALSE(m_db.InTransaction()) << "rolled back";
    const Ulozeno r = Radek();
    EXPECT_FALSE(r.bKalibrovano);
    EXPECT_EQ(r.dX, 20);
    EXPECT_EQ(r.dY, 20);

    // Without the trigger, the errors that follow can only come from the missing row and later
    // from the missing table.
    m_db.Execute("DROP TRIGGER t");
    m_db.Execute("DELETE FROM KALIBRACE");
    double dX = 7, dY = 8;
    EXPECT_EQ(NactiUlozenouKalibraci(&m_db, dX, dY).nChyba, 90u);
    EXPECT_EQ(UlozKalibraci(&m_db, 30, 31).nChyba, 90u);
    EXPECT_FALSE(m_db.InTransaction());

    m_db.Execute("DROP TABLE KALIBRACE");
    EXPECT_EQ(NactiUlozenouKalibraci(&m_db, dX, dY).nChyba, 90u);
    EXPECT_EQ(UlozKalibraci(&m_db, 30, 31).nChyba, 90u);
}

}  // namespace
