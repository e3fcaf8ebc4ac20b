/*
 * Tests of drawing record keys from counters kept in a database row: IDS for the register,
 * KALIBRACE for the labels. NovyKlic takes an open recordset and a pointer to one of its counter
 * members, returns the counter's value and leaves the stored counter one higher. It works only
 * inside a transaction, so that the new key and the row that uses it are committed or rolled back
 * together. The last test covers hidden rows, which stay in the table and are told apart by
 * UKAZOVAT.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "TestRegister.h"
#include "data/LabelSchema.h"
#include "data/NovyKlic.h"
#include "data/SetIDS.h"
#include "data/SetSkupina.h"
#include "data/SetVeci.h"
#include "data/StitkySet.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"

namespace {

// Decodes the literal as UTF-8 whatever the locale; building a wxString straight from char* would
// use the current locale's encoding and could lose the Czech letters.
wxString W(const char* s) {
    return wxString::FromUTF8(s);
}

// -999 stands for no row. SQLite reads NULL and non-numeric text as 0 here, so a test that must
// tell those apart uses Text with quote().
int64_t Int(Database& db, const std::string& sql) {
    Statement st(db.Handle(), sql);
    return st.Step() ? sqlite3_column_int64(st.Get(), 0) : -999;
}

std::string Text(Database& db, const std::string& sql) {
    Statement st(db.Handle(), sql);
    return st.Step() ? reinterpret_cast<const char*>(sqlite3_column_text(st.Get(), 0)) : "<no row>";
}

// Adds a group as the group dialog does: the key from IDS, one transaction, rolled back on failure.
int32_t AddGroup(Database& db, const wxString& name) {
    CSetSkupina s(&db);
    CSetIDS ids(&db);
    s.Open();
    ids.Open();
    // The transaction opens before the key is drawn, as NovyKlic throws without one.
    db.BeginTrans();
    try {
        s.AddNew();
        s.m_ID_SKUPINA_SKUPINA = NovyKlic(ids, &CSetIDS::m_ID_SKUPINA_FIRSTFREE);
        s.m_NAZEV = name;
        s.m_UKAZOVAT = true;
        // Kept in a local so that the result does not depend on what the members hold after
        // Update.
        const int32_t key = s.m_ID_SKUPINA_SKUPINA;
        s.Update();
        db.CommitTrans();
        return key;
    } catch (const DbException&) {
        // The exception can come from the draw or from the insert, so both recordsets drop any
        // pending edit before the rollback.
        s.CancelUpdate();
        ids.CancelUpdate();
        db.Rollback();
        // Thrown again so that the caller sees the failure once the transaction is closed.
        throw;
    }
}

}  // namespace

TEST(NovyKlic, ConsecutiveKeysAndTheCounterOnePastTheLast) {
    TestRegister reg;
    Database& db = reg.Db();
    // Starts away from 1 to show that the key comes from the stored value: 7 and 8 are given out
    // and 9 is left.
    db.Execute("UPDATE IDS SET ID_SKUPINA_FIRSTFREE = 7");
    EXPECT_EQ(AddGroup(db, W("Nábytek")), 7);
    EXPECT_EQ(AddGroup(db, W("Stroje")), 8);
    EXPECT_EQ(Int(db, "SELECT ID_SKUPINA_FIRSTFREE FROM IDS"), 9);
    // The other three counters start at 1 each, hence the sum of 3.
    EXPECT_EQ(Int(db, "SELECT ID_INVC_FIRSTFREE + ID_LIDE_FIRSTFREE + ID_MISTO_FIRSTFREE FROM IDS"), 3)
        << "another counter moved";
    EXPECT_EQ(Int(db, "SELECT count(*) FROM SKUPINA WHERE ID_SKUPINA_SKUPINA IN (7, 8) AND UKAZOVAT = 1"), 2);
}

TEST(NovyKlic, RolledBackAddLeavesTheCounterAndTheOpenRecordsetsWhole) {
    TestRegister reg;
    Database& db = reg.Db();
    const int32_t first = reg.AddVec("INV-1", W("Stůl"), 100.0);
    reg.AddVec("INV-2", W("Židle"), 50.0);
    // Read from the file instead of assumed, so the test holds whatever AddVec did to the counter.
    const int64_t counter = Int(db, "SELECT ID_INVC_FIRSTFREE FROM IDS");
    // ABORT undoes only the failing INSERT and leaves the transaction open, so the raised counter
    // is still pending and it takes the Rollback below to restore it. Only prices over 1000 are
    // stopped.
    db.Execute(
        "CREATE TRIGGER full BEFORE INSERT ON VECI WHEN NEW.CENA > 1000 BEGIN SELECT RAISE(ABORT, 'plno'); "
        "END");

    CSetVeci browse(&db);
    // Descending order puts INV-2 first and INV-1 second. This recordset stays open across the
    // rollback, and its position is checked afterwards.
    browse.Open("SELECT * FROM VECI WHERE NOT VECI.VYRAZENO ORDER BY VECI.INVC DESC");
    ASSERT_EQ(browse.GetRecordCount(), 2);

    CSetVeci veci(&db);
    CSetIDS ids(&db);
    veci.Open();
    ids.Open();
    db.BeginTrans();
    bool failed = false;
    try {
        veci.AddNew();
        veci.m_ID_VECI_VECI = NovyKlic(ids, &CSetIDS::m_ID_INVC_FIRSTFREE);
        veci.m_INVC = "INV-3";
        // 5000 is over the trigger's limit of 1000, so Update throws after the key has been drawn.
        veci.m_CENA = 5000.0;
        veci.Update();
        db.CommitTrans();
    } catch (const DbException& e) {
        failed = true;
        EXPECT_EQ(e.GetMessage(), "plno");
        veci.CancelUpdate();
        db.Rollback();
    }
    ASSERT_TRUE(failed);
    EXPECT_EQ(Int(db, "SELECT ID_INVC_FIRSTFREE FROM IDS"), counter);
    EXPECT_EQ(Int(db, "SELECT count(*) FROM VECI"), 2);

    // The counter recordset and the browse recordset carry on.
    EXPECT_EQ(ids.m_ID_INVC_FIRSTFREE, counter + 1) << "members keep what was written";
    // The rollback restores the file but not the members; moving to the row reads it again.
    ids.MoveFirst();
    EXPECT_EQ(ids.m_ID_INVC_FIRSTFREE, counter);
    EXPECT_EQ(browse.m_INVC, "INV-2");
    browse.MoveNext();
    EXPECT_EQ(browse.m_ID_VECI_VECI, first);
    browse.MoveNext();
    EXPECT_TRUE(browse.IsEOF());

    // The next add takes the key that the failed one had drawn.
    db.BeginTrans();
    veci.AddNew();
    const int32_t key = NovyKlic(ids, &CSetIDS::m_ID_INVC_FIRSTFREE);
    veci.m_ID_VECI_VECI = key;
    veci.m_INVC = "INV-3";
    veci.Update();
    db.CommitTrans();
    EXPECT_EQ(key, counter);
}

TEST(NovyKlic, RefusedWithoutTransactionOrCounterRow) {
    TestRegister reg;
    Database& db = reg.Db();
    CSetIDS ids(&db);
    ids.Open();
    EXPECT_THROW(NovyKlic(ids, &CSetIDS::m_ID_LIDE_FIRSTFREE), DbException);
    // Still the starting value: the refusal wrote nothing.
    EXPECT_EQ(Int(db, "SELECT ID_LIDE_FIRSTFREE FROM IDS"), 1);

    db.Execute("UPDATE IDS SET ID_MISTO_FIRSTFREE = -1");
    // Opened again so that the recordset holds the row as just changed.
    ids.Open();
    db.BeginTrans();
    EXPECT_THROW(NovyKlic(ids, &CSetIDS::m_ID_MISTO_FIRSTFREE), DbException) << "-1 is no key";
    db.Rollback();

    db.Execute("DELETE FROM IDS");
    ids.Open();
    db.BeginTrans();
    EXPECT_THROW(NovyKlic(ids, &CSetIDS::m_ID_LIDE_FIRSTFREE), DbException);
    db.Rollback();
    // The refusal passes through AddGroup's own rollback, which must leave neither a group nor an
    // open transaction.
    EXPECT_THROW(AddGroup(db, "Nic"), DbException);
    EXPECT_EQ(Int(db, "SELECT count(*) FROM SKUPINA"), 0);
    EXPECT_FALSE(db.InTransaction());
}

TEST(NovyKlic, CounterGivesOnlyKeysItCanAdvance) {
    // The counter as stored, and the key drawn from it (the counter then one more), or 0: refused, with
    // nothing written.
    const struct {
        // Pasted into the UPDATE as SQL, so a case can store NULL or text as well as a number.
        const char* counter;
        // 2147483646 is the last key, since the counter can still become 2147483647; that value
        // itself is refused because its successor does not fit in int32_t. 4294967297 is 2^32 + 1
        // and would pass for 1 if cut to 32 bits.
        int32_t key;
    } cases[] = {
        {"NULL", 0},       {"'sedm'", 0},     {"0", 0},
        {"-1", 0},         {"2147483647", 0}, {"2147483648", 0},
        {"4294967297", 0}, {"1", 1},          {"2147483646", 2147483646},
    };
    TestRegister reg;
    Database& db = reg.Db();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        db.Execute(std::string("UPDATE IDS SET ID_SKUPINA_FIRSTFREE = ") + c.counter);
        // Counted in each pass, as the cases share one register and the accepted ones add groups.
        const int64_t groups = Int(db, "SELECT count(*) FROM SKUPINA");
        if (c.key == 0) {
            // quote() keeps NULL, 0 and 'sedm' apart, where Int would read all three as 0.
            const std::string before = Text(db, "SELECT quote(ID_SKUPINA_FIRSTFREE) FROM IDS");
            EXPECT_THROW(AddGroup(db, "Nic"), DbException);
            EXPECT_EQ(Text(db, "SELECT quote(ID_SKUPINA_FIRSTFREE) FROM IDS"), before);
            EXPECT_EQ(Int(db, "SELECT count(*) FROM SKUPINA"), groups);
            EXPECT_FALSE(db.InTransaction());
        } else {
            EXPECT_EQ(AddGroup(db, "Skupina " + std::to_string(c.key)), c.key);
            // Added in 64 bits, so the sum cannot overflow even for a key at the top of int32_t.
            EXPECT_EQ(Int(db, "SELECT ID_SKUPINA_FIRSTFREE FROM IDS"), int64_t{c.key} + 1);
            EXPECT_EQ(
                Int(db, "SELECT count(*) FROM SKUPINA WHERE ID_SKUPINA_SKUPINA = " + std::to_string(c.key)),
                1);
        }
    }
}

TEST(NovyKlic, LabelCountersComeFromTheCalibrationRow) {
    TestRegister reg;
    Database db;
    db.Open(wxString::FromUTF8(reg.LabelsPath()), LabelTables());
    for (int expected : {1, 2}) {
        // New recordsets in each pass, so the second key, 2, has to come from the stored counter.
        CStitkySet t(&db);
        CStitkyKalibraceSet k(&db);
        t.Open();
        k.Open();
        db.BeginTrans();
        t.AddNew();
        t.m_ID_STITKY_STITKY = NovyKlic(k, &CStitkyKalibraceSet::m_ID_STITKY_FIRSTFREE);
        t.m_NAZEV = W("Arch A4 ") + SqlInt(expected);
        t.m_UKAZOVAT = true;
        EXPECT_EQ(t.m_ID_STITKY_STITKY, expected);
        t.Update();
        db.CommitTrans();
    }
    EXPECT_EQ(Int(db, "SELECT ID_STITKY_FIRSTFREE FROM KALIBRACE"), 3);
    EXPECT_EQ(Int(db, "SELECT ID_VZHLED_FIRSTFREE FROM KALIBRACE"), 1);
    // X and Y both start at 20, so 40 shows that writing the counter left them alone.
    EXPECT_EQ(Int(db, "SELECT X + Y FROM KALIBRACE"), 40) << "the calibration itself was touched";

    // The duplicate-name test sees hidden types and a name with an apostrophe.
    db.Execute("UPDATE STITKY SET UKAZOVAT = 0, NAZEV = 'Avery''s 3x8' WHERE ID_STITKY_STITKY = 2");
    CStitkySet dup(&db);
    // There is no UKAZOVAT condition, so the hidden type counts as a duplicate too. The lower-case
    // a still matches because NAZEV compares by the CZECH collation.
    dup.Open("SELECT * FROM STITKY WHERE STITKY.NAZEV='" + SqlQuote("avery's 3x8") + "'");
    EXPECT_FALSE(dup.IsEOF());
    CStitkySet live(&db);
    live.Open("SELECT * FROM STITKY WHERE STITKY.UKAZOVAT");
    EXPECT_EQ(live.GetRecordCount(), 1);
}

TEST(SoftDelete, HiddenRowsAreFoundByKeyButNotByLookUp) {
    TestRegister reg;
    Database& db = reg.Db();
    const int32_t hidden = reg.AddSkupina(W("Výpočetní technika"), "", false);
    reg.AddSkupina(W("Vozidla"));

    CSetSkupina s(&db);
    s.Open("SELECT * FROM SKUPINA WHERE SKUPINA.ID_SKUPINA_SKUPINA = " + SqlInt(hidden));
    ASSERT_FALSE(s.IsEOF());
    EXPECT_EQ(s.m_NAZEV, W("Výpočetní technika"));

    // Upper case alone would not prevent a match, as the lower-case search for Vozidla below
    // shows; it is the UKAZOVAT condition that leaves this result empty.
    s.Open("SELECT * FROM SKUPINA WHERE SKUPINA.NAZEV = '" + SqlQuote(W("VÝPOČETNÍ TECHNIKA")) +
           "' AND UKAZOVAT");
    EXPECT_TRUE(s.IsBOF() && s.IsEOF());

    s.Open("SELECT * FROM SKUPINA WHERE SKUPINA.UKAZOVAT ORDER BY SKUPINA.NAZEV DESC");
    EXPECT_EQ(s.GetRecordCount(), 1);
    EXPECT_EQ(s.m_NAZEV, "Vozidla");

    s.Open("SELECT * FROM SKUPINA WHERE SKUPINA.NAZEV = '" + SqlQuote(W("vozidla")) + "' AND UKAZOVAT");
    ASSERT_FALSE(s.IsEOF());
    EXPECT_EQ(s.m_NAZEV, "Vozidla");
}
