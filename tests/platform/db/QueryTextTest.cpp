#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <string_view>

#include "TestRegister.h"
#include "platform/db/QueryText.h"

namespace {

// The register's CZECH columns of VECI; the others sort as they are.
bool IsCzechColumn(std::string_view column) {
    const std::string name(column);
    for (const char* c : {"INVC", "NAZEV", "NABYTI", "POZNAMKA"})
        if (sqlite3_stricmp(c, name.c_str()) == 0) return true;
    return false;
}

}  // namespace

// The tie-break follows every CZECH term once, with the term's direction, after the terms as given; the
// rest of the text stays as written. Every result is also a query SQLite takes on a real register.
// A text ends at its first NUL, as SQLite reads it: what follows is neither parsed nor sorted by, also
// when the NUL stands in a comment that SQLite then never sees closed.
TEST(QueryText, EndsAtTheFirstNul) {
    using namespace std::string_literals;
    const struct {
        std::string tail;
        const char* out;
    } tieBreaks[] = {
        {" ORDER BY NAZEV /* \0 */ DESC"s, " ORDER BY NAZEV, NAZEV COLLATE BINARY"},
        {" /* \0*/ ORDER BY NAZEV"s, " /* "},
        {" ORDER BY INVC DESC\0, NAZEV"s, " ORDER BY INVC DESC, INVC COLLATE BINARY DESC"},
        {" WHERE NAZEV = 'a\0' ORDER BY NAZEV"s, " WHERE NAZEV = 'a"},
        {"\0 ORDER BY NAZEV"s, ""},
    };
    for (const auto& c : tieBreaks) EXPECT_EQ(AddTieBreaks(c.tail, IsCzechColumn), c.out) << c.tail.c_str();

    SelectAllQuery q;
    ASSERT_TRUE(ParseSelectAll("SELECT * FROM VECI /* \0*/ ORDER BY NAZEV"s, q));
    EXPECT_EQ(q.table, "VECI");
    EXPECT_EQ(q.tail, " /* ");
    ASSERT_TRUE(ParseSelectAll("[VECI]\0 WHERE 0"s, q));
    EXPECT_EQ(q.source, "[VECI]");
    EXPECT_EQ(q.tail, "");
    EXPECT_FALSE(ParseSelectAll("SELECT * FR\0OM VECI"s, q));
}

TEST(AddTieBreaks, TableOfOrderByForms) {
    const struct {
        const char* tail;
        const char* out;
    } cases[] = {
        {"", ""},
        {" WHERE NOT VECI.VYRAZENO", " WHERE NOT VECI.VYRAZENO"},
        {" ORDER BY NAZEV", " ORDER BY NAZEV, NAZEV COLLATE BINARY"},
        {" order by nazev", " order by nazev, nazev COLLATE BINARY"},
        // Not a CZECH column: nothing to add.
        {" ORDER BY CENA", " ORDER BY CENA"},
        {" ORDER BY VECI.ID_VECI_VECI DESC", " ORDER BY VECI.ID_VECI_VECI DESC"},
        // The direction goes with the tie-break.
        {" ORDER BY VECI.INVC DESC", " ORDER BY VECI.INVC DESC, VECI.INVC COLLATE BINARY DESC"},
        {" ORDER BY INVC asc", " ORDER BY INVC asc, INVC COLLATE BINARY asc"},
        {" ORDER BY INVC\n\tDESC", " ORDER BY INVC\n\tDESC, INVC COLLATE BINARY DESC"},
        // Quoted and qualified names.
        {" ORDER BY [VECI].[NAZEV]", " ORDER BY [VECI].[NAZEV], [VECI].[NAZEV] COLLATE BINARY"},
        {" ORDER BY VECI.[NAZEV] DESC", " ORDER BY VECI.[NAZEV] DESC, VECI.[NAZEV] COLLATE BINARY DESC"},
        {" ORDER BY \"VECI\".\"NAZEV\"", " ORDER BY \"VECI\".\"NAZEV\", \"VECI\".\"NAZEV\" COLLATE BINARY"},
        {" ORDER BY main.VECI.NAZEV", " ORDER BY main.VECI.NAZEV, main.VECI.NAZEV COLLATE BINARY"},
        // A string is not a column.
        {" ORDER BY 'NAZEV'", " ORDER BY 'NAZEV'"},
        // Several terms: each CZECH one gets its tie-break behind all of them.
        {" ORDER BY VECI.NAZEV DESC, VECI.CENA, VECI.INVC",
         " ORDER BY VECI.NAZEV DESC, VECI.CENA, VECI.INVC, VECI.NAZEV COLLATE BINARY DESC, VECI.INVC COLLATE "
         "BINARY"},
        // A repeated column, also written another way, is broken once.
        {" ORDER BY NAZEV, VECI.NAZEV DESC", " ORDER BY NAZEV, VECI.NAZEV DESC, NAZEV COLLATE BINARY"},
        {" ORDER BY [NAZEV], nazev", " ORDER BY [NAZEV], nazev, [NAZEV] COLLATE BINARY"},
        // A term with a collation of its own keeps it; CZECH named outright is still CZECH.
        {" ORDER BY NAZEV COLLATE BINARY", " ORDER BY NAZEV COLLATE BINARY"},
        {" ORDER BY NAZEV COLLATE NOCASE DESC", " ORDER BY NAZEV COLLATE NOCASE DESC"},
        {" ORDER BY NAZEV COLLATE CZECH DESC",
         " ORDER BY NAZEV COLLATE CZECH DESC, NAZEV COLLATE BINARY DESC"},
        {" ORDER BY CENA COLLATE CZECH", " ORDER BY CENA COLLATE CZECH, CENA COLLATE BINARY"},
        // Expressions are left alone.
        {" ORDER BY UPPER(NAZEV)", " ORDER BY UPPER(NAZEV)"},
        {" ORDER BY NAZEV || INVC", " ORDER BY NAZEV || INVC"},
        // LIMIT and OFFSET stay behind the list.
        {" ORDER BY NAZEV LIMIT 10", " ORDER BY NAZEV, NAZEV COLLATE BINARY LIMIT 10"},
        {" WHERE CENA > 5 ORDER BY INVC DESC LIMIT 1 OFFSET 2",
         " WHERE CENA > 5 ORDER BY INVC DESC, INVC COLLATE BINARY DESC LIMIT 1 OFFSET 2"},
        // NULLS FIRST/LAST belongs to the term, not to its name.
        {" ORDER BY NAZEV NULLS LAST", " ORDER BY NAZEV NULLS LAST, NAZEV COLLATE BINARY"},
        {" ORDER BY NAZEV DESC NULLS FIRST, INVC",
         " ORDER BY NAZEV DESC NULLS FIRST, INVC, NAZEV COLLATE BINARY DESC, INVC COLLATE BINARY"},
        // ORDER BY and LIMIT in a subquery, a literal or a name are not the query's own.
        {" WHERE ID_VECI_VECI IN (SELECT ID_VECI_VECI FROM VECI ORDER BY NAZEV LIMIT 3)",
         " WHERE ID_VECI_VECI IN (SELECT ID_VECI_VECI FROM VECI ORDER BY NAZEV LIMIT 3)"},
        {" WHERE ID_VECI_VECI IN (SELECT ID_VECI_VECI FROM VECI ORDER BY NAZEV LIMIT 3) ORDER BY INVC",
         " WHERE ID_VECI_VECI IN (SELECT ID_VECI_VECI FROM VECI ORDER BY NAZEV LIMIT 3) ORDER BY INVC, INVC "
         "COLLATE BINARY"},
        {" ORDER BY (SELECT MAX(NAZEV) FROM VECI LIMIT 1), NAZEV",
         " ORDER BY (SELECT MAX(NAZEV) FROM VECI LIMIT 1), NAZEV, NAZEV COLLATE BINARY"},
        {" WHERE NAZEV = 'x ORDER BY y' ORDER BY NAZEV",
         " WHERE NAZEV = 'x ORDER BY y' ORDER BY NAZEV, NAZEV COLLATE BINARY"},
        {" WHERE NAZEV = 'it''s' ORDER BY NAZEV LIMIT 2",
         " WHERE NAZEV = 'it''s' ORDER BY NAZEV, NAZEV COLLATE BINARY LIMIT 2"},
        {" WHERE NAZEV LIKE '*limit*' ORDER BY NAZEV",
         " WHERE NAZEV LIKE '*limit*' ORDER BY NAZEV, NAZEV COLLATE BINARY"},
        // A comma or a keyword in a comment is no part of the query, and a line comment does not swallow
        // the tie-break; the comments themselves may go.
        {" ORDER BY NAZEV -- a, b\n", " ORDER BY NAZEV, NAZEV COLLATE BINARY"},
        {" ORDER BY INVC /* ORDER BY CENA */", " ORDER BY INVC, INVC COLLATE BINARY"},
        {" WHERE 1 -- ORDER BY NAZEV\n", " WHERE 1 -- ORDER BY NAZEV\n"},
        {" WHERE NAZEV = '--' ORDER BY NAZEV", " WHERE NAZEV = '--' ORDER BY NAZEV, NAZEV COLLATE BINARY"},
    };
    TestRegister reg;
    for (const auto& c : cases) {
        const std::string out = AddTieBreaks(c.tail, IsCzechColumn);
        EXPECT_EQ(out, c.out) << "tail: " << c.tail;
        sqlite3_stmt* st = nullptr;
        const std::string sql = "SELECT * FROM VECI" + out;
        EXPECT_EQ(sqlite3_prepare_v2(reg.Db().Handle(), sql.c_str(), -1, &st, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(reg.Db().Handle());
        sqlite3_finalize(st);
    }
}
