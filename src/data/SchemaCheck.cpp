#include "data/SchemaCheck.h"

#include <sqlite3.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/db/Collation.h"
#include "platform/db/Database.h"

namespace {

struct Column {
    std::string name, type, collation, dflt;
    int notNull = 0, pk = 0;
    bool operator==(const Column& o) const {
        return std::tie(name, type, collation, dflt, notNull, pk) ==
               std::tie(o.name, o.type, o.collation, o.dflt, o.notNull, o.pk);
    }
};

struct Table {
    std::string name;
    std::vector<Column> columns;
    bool operator==(const Table& o) const { return name == o.name && columns == o.columns; }
};

using Stmt = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Stmt Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) st = nullptr;
    return Stmt(st, sqlite3_finalize);
}

std::string Text(sqlite3_stmt* st, int i) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    return p ? std::string(p) : std::string();
}

// The tables of the main database by name, their columns in order; false when it cannot be read.
bool Describe(sqlite3* db, std::vector<Table>& tables) {
    tables.clear();
    Stmt names = Prepare(db,
                         "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                         "'sqlite\\_%' ESCAPE '\\' ORDER BY name");
    Stmt info = Prepare(db, "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?1)");
    if (!names || !info) return false;
    int rc;
    while ((rc = sqlite3_step(names.get())) == SQLITE_ROW) {
        Table t{Text(names.get(), 0), {}};
        sqlite3_reset(info.get());
        sqlite3_bind_text(info.get(), 1, t.name.c_str(), -1, SQLITE_TRANSIENT);
        int rci;
        while ((rci = sqlite3_step(info.get())) == SQLITE_ROW) {
            Column c{Text(info.get(), 0),
                     Text(info.get(), 1),
                     {},
                     Text(info.get(), 3),
                     sqlite3_column_int(info.get(), 2),
                     sqlite3_column_int(info.get(), 4)};
            const char* collation = nullptr;
            if (sqlite3_table_column_metadata(db, "main", t.name.c_str(), c.name.c_str(), nullptr, &collation,
                                              nullptr, nullptr, nullptr) != SQLITE_OK)
                return false;
            c.collation = collation ? collation : "";
            t.columns.push_back(std::move(c));
        }
        if (rci != SQLITE_DONE) return false;
        tables.push_back(std::move(t));
    }
    return rc == SQLITE_DONE;
}

// The tables as the schema creates them, in a database of memory with the program's text rules.
bool DescribeSchema(const char* schema, std::vector<Table>& tables) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
    if (rc != SQLITE_OK || RegisterCzechRules(raw) != SQLITE_OK) return false;
    if (sqlite3_exec(raw, schema, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    return Describe(raw, tables);
}

}  // namespace

bool MatchesSchema(Database& db, const char* schema, const char* oneRowTable) {
    if (!db.IsOpen()) return false;
    std::vector<Table> expected, actual;
    if (!DescribeSchema(schema, expected) || !Describe(db.Handle(), actual) || actual != expected)
        return false;
    if (!oneRowTable) return true;
    const std::string sql = std::string("SELECT count(*) FROM ") + oneRowTable;
    Stmt count = Prepare(db.Handle(), sql.c_str());
    return count && sqlite3_step(count.get()) == SQLITE_ROW && sqlite3_column_int64(count.get(), 0) == 1;
}
