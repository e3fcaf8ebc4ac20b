/*
 * Checks that a plain SQLite connection sorts and matches names by the register's Czech rules once
 * it has loaded the shared library. The register is filled and closed first, then reopened through
 * the C API. The same sort has to fail before loading and succeed after it, so the order of the
 * steps matters.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "TestRegister.h"
#include "ToolPaths.h"

namespace {

struct Close {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

std::vector<std::string> Column(sqlite3* db, const char* sql) {
    std::vector<std::string> out;
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // A failed prepare leaves st null, so the loop is skipped and the result is empty. The first
    // column must not be NULL, as std::string needs a real pointer.
    while (st && sqlite3_step(st) == SQLITE_ROW)
        out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return out;
}

}  // namespace

TEST(SqliteExtension, PlainConnectionQueriesARegisterWithTheProgramsRules) {
    const std::string so = ToolPath("stavarin_sqlite.so").string();
    ASSERT_TRUE(std::filesystem::exists(so)) << so;
    std::string path;
    {
        TestRegister reg;
        for (const char* n : {"hrad", "KANCELÁŘ", "chata", "čajovna", "cukrárna", "Kancelář", "x_y"})
            reg.AddMisto(wxString::FromUTF8(n));
        reg.Db().Close();
        path = reg.RegisterPath();

        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        std::unique_ptr<sqlite3, Close> db(raw);

        // Without the extension the register's collation is unknown.
        sqlite3_stmt* st = nullptr;
        EXPECT_NE(sqlite3_prepare_v2(raw, "SELECT NAZEV FROM MISTO ORDER BY NAZEV", -1, &st, nullptr),
                  SQLITE_OK);
        sqlite3_finalize(st);

        // SQLite keeps extension loading off by default; this enables the C call but not the SQL
        // function load_extension().
        ASSERT_EQ(sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 1, nullptr), SQLITE_OK);
        char* err = nullptr;
        ASSERT_EQ(sqlite3_load_extension(raw, so.c_str(), nullptr, &err), SQLITE_OK) << (err ? err : "");
        sqlite3_free(err);

        // KANCELÁŘ and Kancelář tie under the collation, so the binary key decides: 'A' (0x41)
        // precedes 'a' (0x61). Czech sorts ch after h, hence hrad before chata.
        EXPECT_EQ(Column(raw, "SELECT NAZEV FROM MISTO ORDER BY NAZEV, NAZEV COLLATE BINARY"),
                  (std::vector<std::string>{"cukrárna", "čajovna", "hrad", "chata", "KANCELÁŘ", "Kancelář",
                                            "x_y"}));
        EXPECT_EQ(
            Column(raw, "SELECT NAZEV FROM MISTO WHERE NAZEV = 'kancelář' ORDER BY NAZEV COLLATE BINARY"),
            (std::vector<std::string>{"KANCELÁŘ", "Kancelář"}));
        EXPECT_EQ(Column(raw, "SELECT NAZEV FROM MISTO WHERE NAZEV LIKE '*A' ORDER BY NAZEV"),
                  (std::vector<std::string>{"cukrárna", "čajovna", "chata"}));
        // The percent sign has to count as an ordinary character; as a wildcard it would match
        // x_y.
        EXPECT_EQ(Column(raw, "SELECT NAZEV FROM MISTO WHERE NAZEV LIKE 'x%y'"), std::vector<std::string>{});
    }
}
