/*
 * Pins down how recordsets and statements behave on a real register: moving, finding, editing,
 * sorting, typed reads and what happens when rows change underneath. Most of it rests on the
 * keyset made by Open, which fixes the rows and their order while the contents are read again
 * after a write; OpenForwardOnly gives a plain walk to compare it with. The Rooms fixture supplies
 * a new register with five rooms for each test. Names() reports what a query finds through a
 * recordset, and Raw() reads through a bare Statement, so what a recordset claims can be checked
 * against what is stored.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "TestRegister.h"
#include "data/LabelSchema.h"
#include "data/RegisterSchema.h"
#include "data/SetMisto.h"
#include "data/SetSkupina.h"
#include "data/StitkyVzhledSet.h"
#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"

namespace {

wxString W(const std::string& s) {
    return wxString::FromUTF8(s);
}

// What a query finds, in order: the names of the rows.
std::vector<wxString> Names(Database& db, const wxString& sql) {
    // Goes through the recordset's own Open, so the query gets the same parsing and tie-breaks as
    // in the program; a refused query throws out of here.
    CSetMisto rs(&db);
    rs.Open(sql);
    std::vector<wxString> out;
    while (!rs.IsEOF()) {
        out.push_back(rs.m_NAZEV);
        rs.MoveNext();
    }
    return out;
}

std::vector<wxString> List(std::initializer_list<const char*> names) {
    std::vector<wxString> out;
    for (const char* n : names) out.push_back(W(n));
    return out;
}

// A column read straight from the file, NULL as "<NULL>".
std::string Raw(Database& db, const std::string& sql) {
    // Looks at the first column of the first row only. Numbers come back as SQLite's text for
    // them, so a count of five is "5".
    Statement st(db.Handle(), sql);
    if (!st.Step()) return "<no row>";
    if (sqlite3_column_type(st.Get(), 0) == SQLITE_NULL) return "<NULL>";
    // SQLite owns the text and drops it with the statement; the conversion to std::string copies
    // it before st is destroyed.
    return reinterpret_cast<const char*>(sqlite3_column_text(st.Get(), 0));
}

// Counts the queries run on a connection while it lives.
class QueryCounter {
public:
    // A connection has a single trace callback, so a second counter on the same database would
    // silence the first. The callback keeps the address of this object, which therefore must stay
    // where it is.
    explicit QueryCounter(Database& db) : m_db(db.Handle()) {
        // The event comes when a statement starts to run, so neither preparing one nor stepping
        // through further rows adds to the count.
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &QueryCounter::Seen, this);
    }
    // Tracing is switched off before the object goes, or the next query would call into a dead
    // counter. The connection must still be open at this point.
    ~QueryCounter() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    int Count() const { return m_count; }

private:
    static int Seen(unsigned, void* self, void*, void*) {
        ++static_cast<QueryCounter*>(self)->m_count;
        return 0;
    }
    sqlite3* m_db;
    int m_count = 0;
};

class Rooms : public ::testing::Test {
protected:
    void SetUp() override {
        // The names are in alphabetical order already, so order by name and order of insertion
        // agree, and keys rise with the names: Bufet, the second, has key 2. Tests below count on
        // both.
        for (const char* n : {"Archiv", "Bufet", "Cvičebna", "Dílna", "Expedice"})
            keys[n] = reg.AddMisto(W(n));
    }
    Database& db() { return reg.Db(); }

    TestRegister reg;
    std::map<std::string, int32_t> keys;
    // Both filters and sorts, so a test can push a row out of the result through UKAZOVAT or move
    // it through NAZEV.
    const wxString byName = "SELECT * FROM MISTO WHERE MISTO.UKAZOVAT ORDER BY MISTO.NAZEV";
};

}  // namespace

// An open recordset without rows is at both ends at once. Each of these steps needs a row to stand
// on or to go to, so they throw instead of doing nothing.
TEST_F(Rooms, NothingFoundIsBofAndEof) {
    CSetMisto rs(&db());
    rs.Open("SELECT * FROM MISTO WHERE MISTO.NAZEV = 'Sklep' AND UKAZOVAT");
    EXPECT_TRUE(rs.IsOpen());
    EXPECT_TRUE(rs.IsBOF());
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(rs.GetRecordCount(), 0);
    EXPECT_THROW(rs.MoveNext(), DbException);
    EXPECT_THROW(rs.MovePrev(), DbException);
    EXPECT_THROW(rs.MoveFirst(), DbException);
    EXPECT_THROW(rs.Move(1), DbException);
    EXPECT_THROW(rs.Edit(), DbException);
    EXPECT_THROW(rs.Delete(), DbException);
}

// The ends are positions of their own, one before the first row and one behind the last. A move
// that overshoots stops there without an error: from Archiv, a move by 10 ends at EOF. Only a
// further step outward from an end throws, and it leaves the position alone, so a step back in
// lands on the nearest row.
TEST_F(Rooms, MovesStopAtBothEndsAndMovingPastThemThrows) {
    CSetMisto rs(&db());
    rs.Open(byName);
    ASSERT_FALSE(rs.IsBOF());
    EXPECT_EQ(rs.m_NAZEV, "Archiv");
    EXPECT_EQ(rs.GetRecordCount(), 5);

    // Each step and where it leaves the recordset: a name, "BOF", "EOF", or "throws".
    const struct {
        const char* step;
        // Used by "move" only; the other steps ignore it.
        long arg;
        const char* where;
    } steps[] = {
        {"next", 0, "Bufet"},    {"move", 2, "Dílna"},   {"next", 0, "Expedice"}, {"next", 0, "EOF"},
        {"next", 0, "throws"},   {"move", 1, "throws"},  {"prev", 0, "Expedice"}, {"first", 0, "Archiv"},
        {"prev", 0, "BOF"},      {"prev", 0, "throws"},  {"next", 0, "Archiv"},   {"move", 10, "EOF"},
        {"last", 0, "Expedice"}, {"move", -4, "Archiv"}, {"move", 0, "Archiv"},   {"move", -1, "BOF"},
        {"last", 0, "Expedice"}, {"move", -100, "BOF"},
    };
    for (const auto& s : steps) {
        const std::string step = s.step;
        // The outcome is kept and judged after the try block, where the trace below already names
        // the step.
        bool threw = false;
        try {
            if (step == "next") rs.MoveNext();
            if (step == "prev") rs.MovePrev();
            if (step == "first") rs.MoveFirst();
            if (step == "last") rs.MoveLast();
            if (step == "move") rs.Move(s.arg);
        } catch (const DbException&) {
            threw = true;
        }
        const std::string where = s.where;
        SCOPED_TRACE(step + " " + std::to_string(s.arg) + " -> " + where);
        if (where == "throws") {
            EXPECT_TRUE(threw);
        } else if (where == "BOF") {
            EXPECT_FALSE(threw);
            EXPECT_TRUE(rs.IsBOF());
            EXPECT_FALSE(rs.IsEOF());
        } else if (where == "EOF") {
            EXPECT_FALSE(threw);
            EXPECT_TRUE(rs.IsEOF());
            EXPECT_FALSE(rs.IsBOF());
        } else {
            EXPECT_FALSE(threw);
            EXPECT_FALSE(rs.IsBOF() || rs.IsEOF());
            EXPECT_EQ(rs.m_NAZEV, W(s.where));
        }
    }
}

// The patterns use * for any run of characters, ? for one character and # for one digit, while the
// underscore is an ordinary character: '*a_b*' finds "xa_by" and not "axb". 'kabinet #' finds
// nothing, as two characters follow the space in "Kabinet 12". ESCAPE '!' makes the next character
// literal, so '1!?' looks for a real question mark. Comparison and LIKE both ignore case, also in
// Czech letters.
TEST_F(Rooms, QueryTextsOfTheProgramRunAsTheyStand) {
    reg.AddMisto(W("KANCELÁŘ"));
    reg.AddMisto(W("Sklad"), -1, false);  // hidden
    reg.AddMisto(W("xa_by"));
    reg.AddMisto(W("axb"));
    reg.AddMisto(W("Kabinet 12"));
    reg.AddMisto(W("Kabinet 1a"));
    reg.AddMisto(W("Zkušebna 'A'"));

    const struct {
        const char* sql;
        std::vector<wxString> names;
    } cases[] = {
        {"SELECT * FROM MISTO WHERE MISTO.NAZEV = 'kancelář' AND UKAZOVAT", List({"KANCELÁŘ"})},
        {"SELECT * FROM MISTO WHERE MISTO.NAZEV='sklad' AND MISTO.UKAZOVAT", {}},
        {"SELECT * FROM MISTO WHERE MISTO.NAZEV='SKLAD'", List({"Sklad"})},
        {"SELECT * FROM MISTO WHERE NOT MISTO.UKAZOVAT", List({"Sklad"})},
        {"SELECT * FROM [MISTO] WHERE [MISTO].[NAZEV] LIKE '*a_b*' ORDER BY [MISTO].[NAZEV]",
         List({"xa_by"})},
        {"SELECT * FROM MISTO WHERE NAZEV LIKE 'kabinet #' ", List({})},
        {"SELECT * FROM MISTO WHERE NAZEV LIKE 'kabinet ##'", List({"Kabinet 12"})},
        {"SELECT * FROM MISTO WHERE NAZEV LIKE 'kabinet 1?'", List({"Kabinet 12", "Kabinet 1a"})},
        {"SELECT * FROM MISTO WHERE NAZEV LIKE 'kabinet 1!?' ESCAPE '!'", {}},
        {"SELECT * FROM MISTO WHERE NAZEV LIKE '!K*1?' ESCAPE '!'", List({"Kabinet 12", "Kabinet 1a"})},
        {"SELECT * FROM MISTO WHERE NAZEV LIKE '*ÍLN*'", List({"Dílna"})},
        {"SELECT * FROM MISTO WHERE NAZEV = 'Zkušebna ''A''' ORDER BY NAZEV DESC", List({"Zkušebna 'A'"})},
        {"SELECT * FROM MISTO WHERE MISTO.NAZEV <> 'x ORDER BY y' AND MISTO.NAZEV LIKE 'K*' ORDER BY "
         "MISTO.NAZEV DESC",
         List({"KANCELÁŘ", "Kabinet 1a", "Kabinet 12"})},
        {"SELECT * FROM MISTO WHERE 1 AND ID_MISTO_MISTO = 2", List({"Bufet"})},
    };
    for (const auto& c : cases) {
        std::vector<wxString> got = Names(db(), W(c.sql));
        // Without ORDER BY, SQLite promises no order, so both sides are sorted before they are
        // compared. With it, the order found is part of the expectation.
        if (std::string(c.sql).find("ORDER BY") == std::string::npos) std::sort(got.begin(), got.end());
        std::vector<wxString> want = c.names;
        if (std::string(c.sql).find("ORDER BY") == std::string::npos) std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << c.sql;
    }
    // Five rooms from the fixture and seven added here, the hidden one included: a bare table name
    // has no filter.
    EXPECT_EQ(Names(db(), "[MISTO]").size(), 12u);
}

// SQLite reads a query text up to its first NUL, also one inside a comment or a literal; the recordset
// and its tie-breaks read the same query, and nothing behind the NUL is run or sorted by.
TEST_F(Rooms, AQueryTextEndsAtItsFirstNul) {
    using namespace std::string_literals;
    const std::vector<wxString> all = List({"Archiv", "Bufet", "Cvičebna", "Dílna", "Expedice"});
    // Expected where DESC stands ahead of the NUL. Where DESC stands behind it, the order stays
    // ascending.
    const std::vector<wxString> backwards(all.rbegin(), all.rend());
    const struct {
        // A std::string, since a const char* would lose the text from the NUL on before the test
        // could pass it.
        std::string sql;
        std::vector<wxString> names;  // in order when the text up to the NUL has an ORDER BY
        // Says whether the order counts. If not, the rows found are sorted first; the expected
        // names are already in plain code order.
        bool sorted;
    } cases[] = {
        {"SELECT * FROM MISTO /* \0*/ ORDER BY NAZEV"s, all, false},
        {"SELECT * FROM MISTO ORDER BY NAZEV /* \0 */ DESC"s, all, true},
        {"SELECT * FROM MISTO ORDER BY NAZEV DESC\0, NIC"s, backwards, true},
        {"SELECT * FROM MISTO WHERE UKAZOVAT ORDER BY MISTO.NAZEV -- \0\n DESC"s, all, true},
        {"[MISTO]\0 WHERE NIC"s, all, false},
    };
    for (const auto& c : cases) {
        // The length is passed explicitly; without it the conversion would stop at the NUL and the
        // case would prove nothing.
        const wxString text = wxString::FromUTF8(c.sql.data(), c.sql.size());
        ASSERT_NE(text.find(wxUniChar(0)), wxString::npos) << "the NUL reaches the recordset";
        std::vector<wxString> got = Names(db(), text);
        if (!c.sorted) std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.names) << c.sql.c_str();
    }
    // A text placed in a literal ends at its NUL, so the literal stays closed and the search runs.
    const wxString typed = wxString::FromUTF8("íln") + wxUniChar(0) + "x'";
    // Only "íln" gets into the literal, so the pattern is '*íln*' and Dílna matches. The quote
    // typed behind the NUL does not reach the query.
    EXPECT_EQ(Names(db(), "SELECT * FROM MISTO WHERE NAZEV LIKE '*" + SqlQuote(typed) + "*'"),
              List({"Dílna"}));
    // A statement run directly stops there too: nothing behind the NUL runs.
    EXPECT_EQ(Raw(db(), "SELECT COUNT(*) FROM MISTO;\0 DELETE FROM MISTO"s), "5");
    // Five rooms are still there, so the DELETE behind the NUL did not run.
    EXPECT_EQ(Names(db(), "[MISTO]").size(), 5u);
}

// A recordset takes one complete SELECT * over its table. A column list, a writing statement, a
// second statement behind a semicolon and an unclosed literal are each refused by Open, which
// leaves the recordset closed.
TEST_F(Rooms, OtherStatementsAreRefused) {
    for (const char* sql :
         {"DELETE FROM MISTO", "SELECT NAZEV FROM MISTO", "UPDATE MISTO SET NAZEV = 'x'",
          "SELECT * FROM MISTO; DELETE FROM MISTO", "SELECT * FROM MISTO WHERE NAZEV = 'x"}) {
        CSetMisto rs(&db());
        EXPECT_THROW(rs.Open(W(sql)), DbException) << sql;
        EXPECT_FALSE(rs.IsOpen()) << sql;
    }
    // Had one of the DELETE texts been run before it was refused, rooms would be missing here.
    EXPECT_EQ(Names(db(), "[MISTO]").size(), 5u);
}

TEST_F(Rooms, SortingIsCzechAndFixedForTextsEqualButForCase) {
    // The same texts added in two orders sort the same way.
    for (const char* n : {"kancelář", "hrad", "KANCELÁŘ", "čajovna", "chata", "cukrárna", "Kancelář"})
        reg.AddMisto(W(n));
    // Holds just the seven added rooms, in another order of insertion, so agreement between the
    // two registers cannot come from row order.
    TestRegister other;
    for (const char* n : {"Kancelář", "KANCELÁŘ", "chata", "cukrárna", "kancelář", "čajovna", "hrad"})
        other.AddMisto(W(n));

    const wxString asc = "SELECT * FROM MISTO ORDER BY MISTO.NAZEV";
    const wxString desc = "SELECT * FROM MISTO ORDER BY MISTO.NAZEV DESC";
    // Czech order puts č behind the whole of c, so čajovna follows Cvičebna, and treats ch as a
    // letter after h, so chata follows hrad. The three spellings of kancelář are equal to the
    // collation; the binary tie-break sets capitals first.
    const std::vector<wxString> want =
        List({"Archiv", "Bufet", "cukrárna", "Cvičebna", "čajovna", "Dílna", "Expedice", "hrad", "chata",
              "KANCELÁŘ", "Kancelář", "kancelář"});
    EXPECT_EQ(Names(db(), asc), want);
    // An exact reversal, ties included, holds only because the tie-break takes over the DESC of
    // its term.
    EXPECT_EQ(Names(db(), desc), std::vector<wxString>(want.rbegin(), want.rend()));
    EXPECT_EQ(Names(other.Db(), asc),
              List({"cukrárna", "čajovna", "hrad", "chata", "KANCELÁŘ", "Kancelář", "kancelář"}));
}

// A walk over chosen columns of a recordset's query comes in the recordset's order, ties included.
TEST_F(Rooms, AColumnWalkKeepsTheRecordsetsOrder) {
    for (const char* n : {"kancelář", "KANCELÁŘ", "Kancelář", "chata"}) reg.AddMisto(W(n));
    for (const wxString& sql : {wxString("SELECT * FROM MISTO ORDER BY MISTO.NAZEV DESC"), byName}) {
        SCOPED_TRACE(sql.utf8_string());
        std::vector<wxString> walked;
        // Takes the recordset's query text but reads just the listed column. The descending query
        // includes three names that tie, which a walk without the tie-breaks could return in
        // another order.
        Statement st = OpenColumnWalk(&db(), sql, "[NAZEV]");
        while (st.Step()) walked.push_back(st.ColumnText(0));
        EXPECT_EQ(walked, Names(db(), sql));
    }
    // The walk accepts the same query form as a recordset, so a SELECT with its own column list is
    // refused here too.
    EXPECT_THROW(OpenColumnWalk(&db(), "SELECT NAZEV FROM MISTO", "[NAZEV]"), DbException);
}

// Each pass changes the very columns the query filters and sorts by. A loop that followed the live
// result would skip rows or meet them again; the keys collected at Open keep the walk at 50 rows,
// five from the fixture and 45 added.
TEST_F(Rooms, KeysetLoopRewritingItsFilterVisitsEveryRowOnce) {
    for (int i = 0; i < 45; ++i) reg.AddMisto(W("Místnost ") + wxString::Format("%02d", i));
    CSetMisto rs(&db());
    rs.Open(byName);
    ASSERT_EQ(rs.GetRecordCount(), 50);
    std::map<int32_t, int> visits;
    db().BeginTrans();
    while (!rs.IsEOF()) {
        ++visits[rs.m_ID_MISTO_MISTO];
        rs.Edit();
        rs.m_UKAZOVAT = false;          // out of the filter
        rs.m_NAZEV = "A" + rs.m_NAZEV;  // and to the front of the order
        rs.Update();
        rs.MoveNext();
    }
    db().CommitTrans();
    EXPECT_EQ(visits.size(), 50u);
    for (const auto& [key, n] : visits) EXPECT_EQ(n, 1) << key;
    EXPECT_TRUE(Names(db(), byName).empty());
    // A single A in front shows one rewrite; a second visit would have left "AABufet".
    EXPECT_EQ(Raw(db(), "SELECT NAZEV FROM MISTO WHERE ID_MISTO_MISTO = " + std::to_string(keys["Bufet"])),
              "ABufet");
}

// The set keeps its places while the contents follow the table. The renamed row stays second,
// whatever its new name would sort as, and a deleted row is stepped over in both directions and no
// longer counted.
TEST_F(Rooms, RowsChangedOrDeletedElsewhereShowAsTheyAreNow) {
    CSetMisto rs(&db());
    rs.Open(byName);
    {
        CSetMisto other(&db());
        other.Open("SELECT * FROM MISTO WHERE MISTO.ID_MISTO_MISTO=" + SqlInt(keys["Bufet"]));
        other.Edit();
        other.m_NAZEV = W("Bufet nový");
        other.Update();
    }
    db().Execute(W("DELETE FROM MISTO WHERE NAZEV = 'Cvičebna'"));

    EXPECT_EQ(rs.m_NAZEV, "Archiv");
    rs.MoveNext();
    EXPECT_EQ(rs.m_NAZEV, W("Bufet nový"));
    rs.MoveNext();
    EXPECT_EQ(rs.m_NAZEV, W("Dílna")) << "the deleted row was not stepped over";
    rs.MovePrev();
    EXPECT_EQ(rs.m_NAZEV, W("Bufet nový"));
    EXPECT_EQ(rs.GetRecordCount(), 4);
    // The key was in the set at Open, but its row is gone, so the search fails and leaves the
    // position where it was.
    EXPECT_FALSE(rs.FindKey(keys["Cvičebna"]));
    EXPECT_EQ(rs.m_NAZEV, W("Bufet nový"));

    // Everything gone: the ends are reached without a crash.
    db().Execute("DELETE FROM MISTO");
    rs.MoveNext();
    // With no row left, the recordset is at both ends, just as if the query had found nothing.
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_TRUE(rs.IsBOF());
    EXPECT_EQ(rs.GetRecordCount(), 0);
}

// AddNew only borrows the members: it blanks them for the new row, and Update or CancelUpdate
// brings back the row that was current before. The caller supplies the key itself.
TEST_F(Rooms, AddNewReturnsToTheCurrentRowAndJoinsTheSet) {
    CSetMisto rs(&db());
    rs.Open(byName);
    rs.MoveNext();
    ASSERT_EQ(rs.m_NAZEV, "Bufet");
    // Kept because AddNew is about to clear the members, and the return to this row has to be
    // checked afterwards.
    const int32_t bufet = rs.m_ID_MISTO_MISTO;

    rs.AddNew();
    EXPECT_EQ(rs.m_ID_MISTO_MISTO, 0);
    EXPECT_TRUE(rs.m_NAZEV.empty());
    EXPECT_TRUE(rs.m_POPIS.empty());
    EXPECT_EQ(rs.m_ID_LIDE_MISTO, 0);
    EXPECT_FALSE(rs.m_UKAZOVAT);
    rs.m_ID_MISTO_MISTO = 100;
    rs.m_NAZEV = W("Aula");
    rs.m_ID_LIDE_MISTO = -1;
    rs.m_UKAZOVAT = true;
    rs.Update();

    EXPECT_EQ(rs.m_ID_MISTO_MISTO, bufet);
    EXPECT_EQ(rs.m_NAZEV, "Bufet");
    EXPECT_EQ(rs.GetRecordCount(), 6);
    rs.MoveNext();
    EXPECT_EQ(rs.m_NAZEV, W("Cvičebna"));
    rs.MoveLast();
    // By name, Aula would come second, between Archiv and Bufet. The order was settled at Open, so
    // the new row is appended instead.
    EXPECT_EQ(rs.m_NAZEV, "Aula") << "a new row joins the end of the set";
    EXPECT_EQ(rs.m_ID_MISTO_MISTO, 100);
    EXPECT_EQ(
        Raw(db(),
            "SELECT NAZEV || '/' || ID_LIDE_MISTO || '/' || UKAZOVAT FROM MISTO WHERE ID_MISTO_MISTO=100"),
        "Aula/-1/1");

    // A cancelled add writes nothing and gives the members back.
    rs.AddNew();
    rs.m_NAZEV = "Nic";
    rs.CancelUpdate();
    EXPECT_EQ(rs.m_NAZEV, "Aula");
    EXPECT_EQ(Names(db(), "SELECT * FROM MISTO WHERE NAZEV = 'Nic'").size(), 0u);
    // CancelUpdate ended the pending add. Update needs an AddNew or Edit before it and throws
    // without one.
    EXPECT_THROW(rs.Update(), DbException) << "Update with nothing pending";
}

TEST_F(Rooms, EditWritesOnlyWhatChanged) {
    CSetMisto rs(&db());
    rs.Open(byName);
    const std::string key = " WHERE ID_MISTO_MISTO = " + std::to_string(rs.m_ID_MISTO_MISTO);
    // The description changes after rs has read its row, by a statement the recordset takes no
    // part in.
    db().Execute(W("UPDATE MISTO SET POPIS = 'změněno jinde'" + key));

    rs.Edit();
    rs.m_NAZEV = "Archiv 2";
    rs.Update();
    // Update set the name alone. Had it written all members as read at Open, the older description
    // would have replaced the one stored in between.
    EXPECT_EQ(Raw(db(), "SELECT NAZEV || '|' || POPIS FROM MISTO" + key), "Archiv 2|změněno jinde");

    rs.Edit();
    rs.m_NAZEV = "Zahodit";
    rs.CancelUpdate();
    EXPECT_EQ(rs.m_NAZEV, "Archiv 2");
    EXPECT_EQ(Raw(db(), "SELECT NAZEV FROM MISTO" + key), "Archiv 2");
}

// Delete does not advance. The recordset keeps standing on the gap with no current record, so Edit
// and a second Delete throw, and MoveNext goes to Dílna, the direct neighbour, without missing a
// row.
TEST_F(Rooms, DeleteThenMoveOn) {
    CSetMisto rs(&db());
    rs.Open(byName);
    rs.Move(2);
    ASSERT_EQ(rs.m_NAZEV, W("Cvičebna"));
    rs.Delete();
    EXPECT_THROW(rs.Edit(), DbException) << "the deleted row is no current record";
    EXPECT_THROW(rs.Delete(), DbException);
    rs.MoveNext();
    EXPECT_EQ(rs.m_NAZEV, W("Dílna"));
    // Going back crosses the gap as well: from Dílna straight to Bufet.
    rs.MovePrev();
    EXPECT_EQ(rs.m_NAZEV, W("Bufet"));
    EXPECT_EQ(rs.GetRecordCount(), 4);
    EXPECT_EQ(Names(db(), byName), List({"Archiv", "Bufet", "Dílna", "Expedice"}));

    // Deleting every row in a loop, as a caller would.
    rs.MoveFirst();
    // MoveNext is needed after Delete, as the position does not change by itself; without it the
    // second Delete would throw.
    while (!rs.IsEOF()) {
        rs.Delete();
        rs.MoveNext();
    }
    EXPECT_TRUE(Names(db(), "[MISTO]").empty());
}

// FindKey searches the keys gathered at Open, not the table, so a room the filter left out is not
// found even though its row exists.
TEST_F(Rooms, FindKeyFindsRowsOfTheSetOnly) {
    const int32_t hidden = reg.AddMisto("Skryta", -1, false);
    CSetMisto live(&db());
    live.Open(byName);
    ASSERT_TRUE(live.FindKey(keys["Dílna"]));
    EXPECT_EQ(live.m_NAZEV, W("Dílna"));
    // A successful find makes the row current, and moves go on from there in the set's order.
    live.MoveNext();
    EXPECT_EQ(live.m_NAZEV, W("Expedice"));
    EXPECT_FALSE(live.FindKey(hidden));
    EXPECT_EQ(live.m_NAZEV, W("Expedice")) << "a failed find moved the recordset";
    live.MovePrev();
    EXPECT_EQ(live.m_NAZEV, W("Dílna"));

    // By key without the live test the hidden row is there.
    CSetMisto byKey(&db());
    byKey.Open("SELECT * FROM MISTO WHERE MISTO.ID_MISTO_MISTO=" + SqlInt(hidden));
    ASSERT_FALSE(byKey.IsEOF());
    EXPECT_EQ(byKey.m_NAZEV, "Skryta");
    EXPECT_FALSE(byKey.m_UKAZOVAT);
}

TEST_F(Rooms, EmptyTextIsNullAndBooleansAreZeroOrOne) {
    CSetMisto rs(&db());
    rs.Open(byName);
    const std::string where = " FROM MISTO WHERE ID_MISTO_MISTO = " + std::to_string(rs.m_ID_MISTO_MISTO);
    rs.Edit();
    // Given a text first, so that clearing it afterwards is a real change from a stored value to
    // nothing.
    rs.m_POPIS = W("něco");
    rs.Update();
    rs.Edit();
    rs.m_POPIS.clear();
    rs.Update();
    EXPECT_EQ(Raw(db(), "SELECT POPIS" + where), "<NULL>");
    // The type and the value are joined, so this shows both that an integer is stored and that
    // true is written as 1.
    EXPECT_EQ(Raw(db(), "SELECT typeof(UKAZOVAT) || UKAZOVAT" + where), "integer1");

    // Any non-zero value reads true, as the old files hold -1.
    db().Execute("UPDATE MISTO SET UKAZOVAT = -1, NAZEV = NULL WHERE NAZEV = 'Bufet'");
    CSetMisto again(&db());
    again.Open("SELECT * FROM MISTO WHERE NAZEV IS NULL");
    ASSERT_FALSE(again.IsEOF());
    EXPECT_TRUE(again.m_UKAZOVAT);
    EXPECT_TRUE(again.m_NAZEV.empty());
    again.Edit();
    again.m_UKAZOVAT = false;
    again.Update();
    again.Edit();
    again.m_UKAZOVAT = true;
    again.Update();
    // The row held -1 at first. Switched off and on again through the recordset, it ends as 1.
    EXPECT_EQ(Raw(db(), "SELECT UKAZOVAT FROM MISTO WHERE NAZEV IS NULL"), "1");
}

// A rollback takes rows away beneath recordsets that already know their keys. They have to stay
// open, drop the added row and show the old name of the renamed one once they read it again.
TEST_F(Rooms, OpenRecordsetSurvivesRollback) {
    CSetMisto rs(&db());
    rs.Open(byName);
    db().BeginTrans();
    rs.AddNew();
    rs.m_ID_MISTO_MISTO = 200;
    rs.m_NAZEV = W("Dočasná");
    rs.m_UKAZOVAT = true;
    rs.Update();
    // After the add, rs is back on Archiv, so this edit renames that row and not the new one.
    rs.Edit();
    rs.m_NAZEV = W("Přejmenovaný archiv");
    rs.Update();
    CSetMisto inside(&db());
    inside.Open(byName);
    // The same connection sees its own uncommitted rows: five and the added one.
    EXPECT_EQ(inside.GetRecordCount(), 6);
    db().Rollback();

    // Rollback touches no members. They hold the renamed text until the recordset moves.
    EXPECT_EQ(rs.m_NAZEV, W("Přejmenovaný archiv")) << "members stay as they were";
    EXPECT_EQ(rs.GetRecordCount(), 5);
    rs.MoveLast();
    EXPECT_EQ(rs.m_NAZEV, "Expedice") << "the rolled-back row is still in the set";
    rs.MoveFirst();
    EXPECT_EQ(rs.m_NAZEV, "Archiv");
    EXPECT_EQ(inside.GetRecordCount(), 5);
    std::vector<wxString> seen;
    while (!inside.IsEOF()) {
        seen.push_back(inside.m_NAZEV);
        inside.MoveNext();
    }
    // Archiv comes last because the set was ordered while it was named "Přejmenovaný archiv". Its
    // place remains, though its old name is back.
    EXPECT_EQ(seen, List({"Bufet", "Cvičebna", "Dílna", "Expedice", "Archiv"}))
        << "the set opened inside the transaction loses the vanished rows and shows the restored name";
}

// The trigger guards only changes of NAZEV, so the failure comes from SQLite in the middle of
// Update and arrives with the trigger's own text.
TEST_F(Rooms, FailedWriteRaisesAndCanBeCancelled) {
    db().Execute(
        W("CREATE TRIGGER lock_names BEFORE UPDATE OF NAZEV ON MISTO BEGIN SELECT RAISE(ABORT, 'název je "
          "zamčený'); END"));
    CSetMisto rs(&db());
    rs.Open(byName);
    db().BeginTrans();
    rs.Edit();
    rs.m_NAZEV = W("Jiný");
    try {
        rs.Update();
        FAIL() << "the trigger did not stop the write";
    } catch (const DbException& e) {
        EXPECT_EQ(e.GetCode(), SQLITE_CONSTRAINT);
        EXPECT_EQ(e.GetMessage(), W("název je zamčený"));
    }
    // Gives the members their values from before the edit. Rollback would not do that, as it
    // undoes the table and leaves members alone.
    rs.CancelUpdate();
    db().Rollback();
    EXPECT_EQ(rs.m_NAZEV, "Archiv");
    // Leaving the row and coming back shows what is stored, not merely the members CancelUpdate
    // put back.
    rs.MoveNext();
    rs.MovePrev();
    EXPECT_EQ(rs.m_NAZEV, "Archiv");
}

// The database closes the recordsets opened on it, so they cannot go on using a connection that is
// gone. The object itself stays usable: once the database is open again, a new Open on the same
// recordset works.
TEST_F(Rooms, ClosingTheDatabaseClosesItsRecordsets) {
    CSetMisto rs(&db());
    rs.Open(byName);
    db().Close();
    EXPECT_FALSE(rs.IsOpen());
    EXPECT_THROW(rs.MoveNext(), DbException);
    db().Open(wxString::FromUTF8(reg.RegisterPath()), RegisterTables());
    rs.Open(byName);
    EXPECT_EQ(rs.GetRecordCount(), 5);
}

// Rows are kept once read, and a write makes only the row it touched stale. Both writes here
// happen before the counter starts, so what is counted is purely the reading that follows.
TEST_F(Rooms, AWriteIsReadAgainOnlyForTheRowsItTouched) {
    CSetMisto rs(&db());
    rs.Open(byName);
    {
        CSetMisto other(&db());
        other.Open(byName);
        ASSERT_TRUE(other.FindKey(keys["Bufet"]));
        other.Edit();
        other.m_NAZEV = W("Bufet nový");
        other.Update();
    }
    reg.AddMisto(W("Aula"));  // another row and the counter

    QueryCounter queries(db());
    std::vector<wxString> seen;
    rs.MoveFirst();
    while (!rs.IsEOF()) {
        seen.push_back(rs.m_NAZEV);
        rs.MoveNext();
    }
    // Aula was added after rs had opened, so it is not in its set.
    EXPECT_EQ(seen, List({"Archiv", "Bufet nový", "Cvičebna", "Dílna", "Expedice"}));
    EXPECT_EQ(rs.GetRecordCount(), 5);
    EXPECT_TRUE(rs.FindKey(keys["Dílna"]));
    EXPECT_FALSE(rs.FindKey(keys["Dílna"] + 100));
    // The full walk, the count and both searches together cost a single query; the search for a
    // key outside the set needs none.
    EXPECT_EQ(queries.Count(), 1) << "only the renamed row is read again";

    // The recordset's own edit is read back once too.
    rs.Edit();
    rs.m_POPIS = W("s ponkem");
    rs.Update();
    // Taken after Update, so the write itself is not part of the difference checked below.
    const int afterEdit = queries.Count();
    rs.MoveFirst();
    rs.FindKey(keys["Dílna"]);
    EXPECT_EQ(rs.m_POPIS, W("s ponkem"));
    rs.MoveLast();
    // The edited row is read once more when the recordset comes back to it, and from then on it is
    // kept again.
    EXPECT_EQ(queries.Count(), afterEdit + 1);
}

TEST_F(Rooms, KeyChangedElsewhereTakesTheRowOutOfTheSet) {
    CSetMisto rs(&db());
    rs.Open(byName);
    CSetMisto other(&db());
    other.Open(byName);
    ASSERT_TRUE(other.FindKey(keys["Bufet"]));
    other.Edit();
    // The key identifies a row in a keyset, so changing it looks to another recordset like a
    // deletion of the old row.
    other.m_ID_MISTO_MISTO = 100;
    other.Update();

    rs.MoveNext();
    EXPECT_EQ(rs.m_NAZEV, W("Cvičebna")) << "the row under its old key is gone";
    EXPECT_EQ(rs.GetRecordCount(), 4);
    EXPECT_FALSE(rs.FindKey(keys["Bufet"]));
    EXPECT_FALSE(rs.FindKey(100)) << "the keyset is fixed at the open";

    // The writer's own set follows the row to its new key.
    EXPECT_EQ(other.GetRecordCount(), 5);
    ASSERT_TRUE(other.FindKey(100));
    EXPECT_EQ(other.m_NAZEV, "Bufet");
    EXPECT_FALSE(other.FindKey(keys["Bufet"]));
}

// SQLite does not hold a column to its declared type, so a file may contain values an int32_t
// member cannot take. They are refused, not cut down: 4294967297 is 2^32 + 1, and keeping its
// lower 32 bits would turn it into a believable 1.
TEST_F(Rooms, IntegerColumnsTakeOnlyWholeNumbersOfTheirRange) {
    // What a stored value reads as: a number, or "refused" (a DbException, the recordset not open).
    const struct {
        const char* value;
        const char* reads;
    } longs[] = {
        {"NULL", "refused"},
        {"'dvanáct'", "refused"},
        {"0", "0"},
        {"-1", "-1"},
        {"2147483647", "2147483647"},
        {"2147483648", "refused"},
        {"4294967297", "refused"},
        {"-2147483648", "-2147483648"},
        {"-2147483649", "refused"},
        {"1.5", "refused"},
        {"X'01'", "refused"},
    };
    const std::string where = " WHERE ID_MISTO_MISTO = " + std::to_string(keys["Bufet"]);
    for (const auto& c : longs) {
        SCOPED_TRACE(c.value);
        db().Execute(W(std::string("UPDATE MISTO SET ID_LIDE_MISTO = ") + c.value + where));
        CSetMisto rs(&db());
        try {
            // The query finds just this row and Open reads it at once, so a refusal comes out of
            // Open and not out of a later move.
            rs.Open("SELECT * FROM MISTO" + W(where));
            // Catches the opposite mistake too: if a value to be refused were accepted, its number
            // would be compared with "refused" and fail.
            EXPECT_EQ(std::to_string(rs.m_ID_LIDE_MISTO), c.reads);
        } catch (const DbException& e) {
            EXPECT_STREQ("refused", c.reads) << e.what();
            EXPECT_EQ(e.GetCode(), SQLITE_MISMATCH);
            EXPECT_TRUE(e.GetMessage().Contains("ID_LIDE_MISTO")) << e.what();
            EXPECT_FALSE(rs.IsOpen());
        }
    }

    // Booleans: any number, non-zero is true; a text is refused.
    const struct {
        const char* value;
        const char* reads;
    } bools[] = {{"0", "0"}, {"1", "1"}, {"-1", "1"}, {"2", "1"}, {"0.5", "1"}, {"'ano'", "refused"}};
    for (const auto& c : bools) {
        SCOPED_TRACE(c.value);
        // ID_LIDE_MISTO is put back to a good value first. The loop above left a blob in it, which
        // would be refused whatever UKAZOVAT holds. Of the booleans, 0.5 shows that the test is
        // for non-zero, as truncation to an integer would make it false.
        db().Execute(W(std::string("UPDATE MISTO SET ID_LIDE_MISTO = -1, UKAZOVAT = ") + c.value + where));
        CSetMisto rs(&db());
        try {
            rs.Open("SELECT * FROM MISTO" + W(where));
            EXPECT_EQ(rs.m_UKAZOVAT ? "1" : "0", std::string(c.reads));
        } catch (const DbException& e) {
            EXPECT_STREQ("refused", c.reads) << e.what();
            EXPECT_EQ(e.GetCode(), SQLITE_MISMATCH);
        }
    }
}

// The label database has columns read into single-byte members. Values just outside the range are
// refused; a plain cast would wrap 256 to 0 and -1 to 255.
TEST_F(Rooms, ByteColumnsTakeZeroTo255) {
    Database labels;
    labels.Open(W(reg.LabelsPath()), LabelTables());
    {
        CStitkyVzhledSet v(&labels);
        v.Open();
        v.AddNew();
        v.m_ID_VZHLED_VZHLED = 1;
        v.m_FHEADER_FACENAME = "Arial";
        v.Update();
    }
    const struct {
        const char* value;
        const char* reads;
    } cases[] = {{"0", "0"}, {"255", "255"}, {"256", "refused"}, {"-1", "refused"}, {"NULL", "refused"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // There is no WHERE, so whichever row the set opens on holds the value under test.
        labels.Execute(std::string("UPDATE VZHLED SET FSTITEK_CHARSET = ") + c.value);
        CStitkyVzhledSet v(&labels);
        try {
            v.Open();
            // std::to_string has no overload for bytes and takes the member as a number, so 255
            // gives "255" and not a character.
            EXPECT_EQ(std::to_string(v.m_FSTITEK_CHARSET), c.reads);
        } catch (const DbException& e) {
            EXPECT_STREQ("refused", c.reads) << e.what();
            EXPECT_EQ(e.GetCode(), SQLITE_MISMATCH);
        }
    }
}

// A row can go bad after the keyset was made. MoveNext must then read the next row completely
// before it gives up the present one, so that the failure leaves position and members on Archiv.
TEST_F(Rooms, RowDamagedAfterTheOpenIsRefusedWhereTheRecordsetStands) {
    CSetMisto rs(&db());
    rs.Open(byName);
    const std::string bufet = " WHERE ID_MISTO_MISTO = " + std::to_string(keys["Bufet"]);
    db().Execute("UPDATE MISTO SET ID_LIDE_MISTO = 4294967297" + bufet);
    EXPECT_THROW(rs.MoveNext(), DbException);
    EXPECT_FALSE(rs.IsBOF() || rs.IsEOF());
    EXPECT_EQ(rs.m_NAZEV, "Archiv") << "the members are the row it stood on";
    // Counting reads the changed row again, so it meets the same bad value and throws too.
    EXPECT_THROW(rs.GetRecordCount(), DbException);

    db().Execute("UPDATE MISTO SET ID_LIDE_MISTO = 7" + bufet);
    // The failed move left no trace: as soon as the value is good again, the same step succeeds
    // from the same place.
    rs.MoveNext();
    EXPECT_EQ(rs.m_NAZEV, "Bufet");
    EXPECT_EQ(rs.m_ID_LIDE_MISTO, 7);
    EXPECT_EQ(rs.GetRecordCount(), 5);
}

// Recordsets of the same query share the connection's prepared statements one at a time: each open one
// keeps its own rows and position, and one opened after another closed mid-walk starts afresh.
TEST_F(Rooms, RecordsetsOfOneQueryKeepTheirOwnRows) {
    const std::vector<wxString> all = Names(db(), byName);
    ASSERT_EQ(all.size(), 5u);
    {
        CSetMisto first(&db());
        first.Open(byName);
        first.Move(2);
        CSetMisto second(&db());
        second.Open(byName);
        EXPECT_EQ(second.m_NAZEV, all[0]);
        EXPECT_EQ(first.m_NAZEV, all[2]);

        // second stands on Archiv and first on Cvičebna, so the row edited is not the one first
        // holds at the moment; first sees the new text when it moves there.
        second.Edit();
        second.m_POPIS = "Přepsáno";
        second.Update();
        first.MoveFirst();
        EXPECT_EQ(first.m_POPIS, "Přepsáno");
        // From Archiv three rows on to Dílna, with Expedice still unread, so its walk is
        // unfinished when it is destroyed.
        first.Move(3);
        // `first` goes mid-walk; its statements go back to the connection.
    }
    // A statement handed back without a reset would continue behind Dílna here instead of
    // beginning with the first room.
    EXPECT_EQ(Names(db(), byName), all);
    CSetMisto again(&db());
    again.Open(byName);
    EXPECT_EQ(again.m_NAZEV, all[0]);
    EXPECT_EQ(again.m_POPIS, "Přepsáno");
    EXPECT_EQ(again.GetRecordCount(), 5);
}

// A walk read forward only finds what the keyset finds, in the same order and with the same members,
// and refuses what only a keyset can do.
TEST_F(Rooms, ForwardOnlyWalkReadsEachRowOnceAsTheKeysetDoes) {
    reg.AddMisto(W("Zkušebna 'A'"), 7, false);
    // Covers a filtered and sorted query, a descending one, a bare table name, a single match and
    // no match at all. In the last case the loop below does not run, and just the state of the
    // empty walk is compared.
    const wxString queries[] = {byName, "SELECT * FROM MISTO ORDER BY MISTO.NAZEV DESC", "[MISTO]",
                                "SELECT * FROM MISTO WHERE NAZEV LIKE '*ÍLN*'",
                                "SELECT * FROM MISTO WHERE MISTO.NAZEV = 'Sklep'"};
    for (const wxString& sql : queries) {
        SCOPED_TRACE(sql.utf8_string());
        CSetMisto keyset(&db());
        keyset.Open(sql);
        CSetMisto walk(&db());
        walk.OpenForwardOnly(sql);
        EXPECT_EQ(walk.IsEmpty(), keyset.IsEmpty());
        EXPECT_EQ(walk.IsBOF(), keyset.IsBOF());
        // The keyset leads. Should the walk end early, the ASSERT stops the test before its
        // members are compared; the check for EOF after the loop catches a walk that is too long.
        for (; !keyset.IsEOF(); keyset.MoveNext(), walk.MoveNext()) {
            ASSERT_FALSE(walk.IsEOF());
            EXPECT_FALSE(walk.IsBOF());
            EXPECT_EQ(walk.m_ID_MISTO_MISTO, keyset.m_ID_MISTO_MISTO);
            EXPECT_EQ(walk.m_NAZEV, keyset.m_NAZEV);
            EXPECT_EQ(walk.m_POPIS, keyset.m_POPIS);
            EXPECT_EQ(walk.m_ID_LIDE_MISTO, keyset.m_ID_LIDE_MISTO);
            EXPECT_EQ(walk.m_UKAZOVAT, keyset.m_UKAZOVAT);
        }
        EXPECT_TRUE(walk.IsEOF());
        EXPECT_THROW(walk.MoveNext(), DbException);
    }

    CSetMisto walk(&db());
    walk.OpenForwardOnly(byName);
    // The lambdas capture nothing and so convert to plain function pointers, which lets one loop
    // try every refused call on the same walk.
    for (auto refused : std::initializer_list<void (*)(CSetMisto&)>{
             [](CSetMisto& r) { r.MovePrev(); }, [](CSetMisto& r) { r.MoveFirst(); },
             [](CSetMisto& r) { r.MoveLast(); }, [](CSetMisto& r) { r.Move(1); },
             [](CSetMisto& r) { r.GetRecordCount(); }, [](CSetMisto& r) { r.FindKey(1); },
             [](CSetMisto& r) { r.AddNew(); }, [](CSetMisto& r) { r.Edit(); },
             [](CSetMisto& r) { r.Delete(); }, [](CSetMisto& r) { r.Update(); }})
        EXPECT_THROW(refused(walk), DbException);
    EXPECT_EQ(walk.m_NAZEV, "Archiv") << "a refused step leaves the walk where it stood";
    walk.MoveNext();
    EXPECT_EQ(walk.m_NAZEV, "Bufet");
    // Five rooms and the one added above: the refused AddNew and Delete changed nothing in the
    // table.
    EXPECT_EQ(Names(db(), "[MISTO]").size(), 6u);
}

TEST_F(Rooms, ForwardOnlyWalkRefusesWhatAMemberCannotTakeAndClosesWithTheDatabase) {
    const std::string bufet = " WHERE ID_MISTO_MISTO = " + std::to_string(keys["Bufet"]);
    db().Execute("UPDATE MISTO SET ID_LIDE_MISTO = 4294967297" + bufet);
    {
        CSetMisto walk(&db());
        // Succeeds although the second row is bad, because opening reads the first row only. The
        // error appears when the walk gets to Bufet.
        walk.OpenForwardOnly(byName);
        EXPECT_EQ(walk.m_NAZEV, "Archiv");
        try {
            walk.MoveNext();
            // Unlike FAIL, this does not return from the test, so the checks that follow still
            // run.
            ADD_FAILURE() << "the damaged row was read";
        } catch (const DbException& e) {
            EXPECT_EQ(e.GetCode(), SQLITE_MISMATCH);
            EXPECT_TRUE(e.GetMessage().Contains("ID_LIDE_MISTO")) << e.what();
        }
        CSetMisto first(&db());
        // Here the bad row comes first, so Open itself throws, and it must not leave the recordset
        // half open.
        EXPECT_THROW(first.OpenForwardOnly("SELECT * FROM MISTO" + W(bufet)), DbException);
        EXPECT_FALSE(first.IsOpen());
    }
    db().Execute("UPDATE MISTO SET ID_LIDE_MISTO = 7" + bufet);

    // Mid-walk, the connection closes it; the walk's statement goes before the connection does.
    CSetMisto walk(&db());
    walk.OpenForwardOnly(byName);
    walk.MoveNext();
    db().Close();
    EXPECT_FALSE(walk.IsOpen());
    EXPECT_TRUE(walk.IsEmpty());
    EXPECT_THROW(walk.MoveNext(), DbException);
    // Settled when the test is compiled. The call after it shows that closing a walk the database
    // has already closed is allowed.
    static_assert(noexcept(walk.Close()));
    walk.Close();
}

// IsEmpty depends on whether there are rows, not on the position: it is false behind the last of
// five rooms, yet true once the only row is deleted, and also true for a closed recordset.
TEST_F(Rooms, IsEmptyIsNoRowToStandOn) {
    CSetMisto rs(&db());
    EXPECT_TRUE(rs.IsEmpty()) << "closed";
    rs.Open("SELECT * FROM MISTO WHERE MISTO.NAZEV = 'Sklep'");
    EXPECT_TRUE(rs.IsEmpty());
    // Open on a recordset that is already open replaces its query; no Close is needed in between.
    rs.Open("SELECT * FROM MISTO WHERE MISTO.NAZEV = 'Bufet'");
    EXPECT_FALSE(rs.IsEmpty());
    rs.Delete();
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEmpty()) << "its one row deleted";
    rs.Open(byName);
    rs.MoveLast();
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_FALSE(rs.IsEmpty()) << "past the end of rows that exist";
}

// The typed reads of a statement take what the recordsets' members take.
TEST_F(Rooms, StatementReadsAndBindsAsTheRecordsetsDo) {
    const struct {
        const char* value;
        const char* asLong;  // or "refused"
        const char* asInt64;
        const char* asBool;
        const char* asText;
    } cases[] = {
        {"NULL", "refused", "refused", "refused", ""},
        {"'dvanáct'", "refused", "refused", "refused", "dvanáct"},
        {"-2147483648", "-2147483648", "-2147483648", "1", "-2147483648"},
        {"2147483648", "refused", "2147483648", "1", "2147483648"},
        {"9223372036854775807", "refused", "9223372036854775807", "1", "9223372036854775807"},
        {"0", "0", "0", "0", "0"},
        {"0.5", "refused", "refused", "1", "0.5"},
    };
    // Turns a refusal into the word used in the table, and on the way checks that the error is a
    // type mismatch that names the column.
    auto read = [](auto f) -> std::string {
        try {
            return f();
        } catch (const DbException& e) {
            EXPECT_EQ(e.GetCode(), SQLITE_MISMATCH);
            EXPECT_TRUE(e.GetMessage().Contains("column v")) << e.what();
            return "refused";
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The alias gives the column a fixed name, which the message of a refused read has to
        // contain.
        Statement st(db().Handle(), std::string("SELECT ") + c.value + " AS v");
        ASSERT_TRUE(st.Step());
        EXPECT_EQ(read([&] { return std::to_string(st.ColumnLong(0)); }), c.asLong);
        EXPECT_EQ(read([&] { return std::to_string(st.ColumnInt64(0)); }), c.asInt64);
        EXPECT_EQ(read([&] { return std::string(st.ColumnBool(0) ? "1" : "0"); }), c.asBool);
        // Text is the one read that refuses none of these values, with NULL as an empty string. It
        // comes last because converting a value to text in SQLite leaves its reported type
        // undefined, and the typed reads should see the original.
        EXPECT_EQ(st.ColumnText(0).utf8_string(), c.asText);
    }

    // A bound text is the value as it stands: an empty one is '', not NULL.
    Statement st(db().Handle(), "SELECT ?1 IS NULL, ?1, ?2, typeof(?3)");
    // Parameters count from 1 and columns from 0, so the value bound at 2 is read as column 2 only
    // because the IS NULL test takes the first place.
    st.BindText(1, W("Žluťoučký"));
    st.BindDouble(2, 1234.5);
    st.BindText(3, wxString());
    ASSERT_TRUE(st.Step());
    EXPECT_FALSE(st.ColumnBool(0));
    EXPECT_EQ(st.ColumnText(1), W("Žluťoučký"));
    EXPECT_EQ(st.ColumnDouble(2), 1234.5);
    EXPECT_EQ(st.ColumnText(3), "text");

    // BindTextOrNull stores as the recordsets do (empty as NULL). The bound bytes stay the statement's
    // own: a bound statement moved elsewhere and bound anew row after row reads each row's texts, short
    // and long, Czech, beyond the basic plane and a lone surrogate alike.
    Statement kept(db().Handle(), "SELECT ?1, typeof(?1), ?2, hex(?2)");
    for (const wxString& t : {W("Bufet"), wxString(), W("Žluťoučký kůň úpěl ďábelské ódy, dlouze"),
                              wxString(wxUniChar(0x1F600)), wxString(wxUniChar(0xD800)), W("ch")}) {
        SCOPED_TRACE(t.utf8_string());
        kept.BindTextOrNull(1, t);
        kept.BindText(2, t);
        // The move happens between binding and running. A binding that pointed into the Statement
        // object itself, as the buffer of a short string may, would now refer to the old place.
        Statement moved(std::move(kept));
        ASSERT_TRUE(moved.Step());
        // The expected text goes through UTF-8 and back as the bound one does, so a lone surrogate
        // is held to what the library makes of it.
        EXPECT_EQ(moved.ColumnText(0), t.empty() ? wxString() : wxString(t.utf8_str(), wxConvUTF8));
        EXPECT_EQ(moved.ColumnText(1), t.empty() ? "null" : "text");
        std::string hex;
        // The conversion may yield a null pointer, from which a std::string must not be built; it
        // counts as no bytes.
        for (unsigned char c : std::string(t.utf8_str().data() ? t.utf8_str().data() : ""))
            hex += wxString::Format("%02X", c).utf8_string();
        EXPECT_EQ(moved.ColumnText(3).utf8_string(), hex);
        // SQLite refuses new bindings on a statement that has been stepped and not reset, and the
        // next round binds again.
        moved.Reset();
        // Hands the same prepared statement back, so the next text replaces the earlier binding
        // instead of starting on a new statement.
        kept = std::move(moved);
    }

    Statement update(db().Handle(), "UPDATE MISTO SET POPIS = 'x' WHERE ID_MISTO_MISTO <= ?1");
    update.BindInt64(1, keys["Bufet"]);
    update.Step();
    // Two rows, as the keys up to that of Bufet belong to Archiv and Bufet.
    EXPECT_EQ(update.Changes(), 2);
}

// Texts read as UTF-8; what is not well-formed is decoded by the library, as it always was.
TEST_F(Rooms, TextsReadAsTheirUtf8) {
    const struct {
        const char* hex;
        const wchar_t* reads;
    } cases[] = {
        {"C5BD6C75C5A56F75C48D6BC3BD", L"Žluťoučký"},
        {"F09F9982", L"\U0001F642"},
        {"E282AC", L"€"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        // The cast stores the bytes as text without checking them, which is how badly formed UTF-8
        // can be put into a column at all. It goes into all rows, so the first one read will do.
        db().Execute(W(std::string("UPDATE MISTO SET POPIS = CAST(X'") + c.hex + "' AS TEXT)"));
        CSetMisto rs(&db());
        rs.Open(byName);
        EXPECT_EQ(rs.m_POPIS, wxString(c.reads));
        // The same object opens again, now as a forward-only walk, since both ways of reading have
        // to decode alike.
        rs.OpenForwardOnly(byName);
        EXPECT_EQ(rs.m_POPIS, wxString(c.reads));
    }
    // Overlong forms, surrogates and a cut sequence read as the library reads them.
    for (const char* hex : {"C0AF", "E080AF", "EDA080", "F4908080", "C5", "41E282"}) {
        SCOPED_TRACE(hex);
        db().Execute(W(std::string("UPDATE MISTO SET POPIS = CAST(X'") + hex + "' AS TEXT)"));
        Statement raw(db().Handle(), "SELECT POPIS FROM MISTO");
        ASSERT_TRUE(raw.Step());
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(raw.Get(), 0));
        // The expected text comes from wxString at run time and is not written out, so the test
        // demands agreement with the library and not a particular result. The byte count is asked
        // for after the text, the order in which SQLite keeps the two consistent.
        const wxString library =
            wxString::FromUTF8(t, static_cast<size_t>(sqlite3_column_bytes(raw.Get(), 0)));
        CSetMisto rs(&db());
        rs.OpenForwardOnly(byName);
        EXPECT_EQ(rs.m_POPIS, library);
    }
}
