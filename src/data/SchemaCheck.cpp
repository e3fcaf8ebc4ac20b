#include "data/SchemaCheck.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/db/Collation.h"
#include "platform/db/Database.h"

namespace {

struct Column {
    wxString name, type, collation, dflt;
    int32_t notNull = 0, pk = 0;
    bool operator==(const Column& o) const {
        return std::tie(name, type, collation, dflt, notNull, pk) ==
               std::tie(o.name, o.type, o.collation, o.dflt, o.notNull, o.pk);
    }
};

struct Table {
    wxString name;
    std::vector<Column> columns;
    bool operator==(const Table& o) const { return name == o.name && columns == o.columns; }
};

// The tables of the main database by name, their columns in order; a DbException when it cannot be read.
std::vector<Table> Describe(sqlite3* db) {
    std::vector<Table> tables;
    Statement names(db,
                    "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                    "'sqlite\\_%' ESCAPE '\\' ORDER BY name");
    Statement info(db, "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?1)");
    while (names.Step()) {
        Table t{names.ColumnText(0), {}};
        info.Reset();
        info.BindText(1, t.name);
        while (info.Step()) {
            Column c{info.ColumnText(0), info.ColumnText(1), {},
                     info.ColumnText(3), info.ColumnLong(2), info.ColumnLong(4)};
            // The layer has no read of a column's declared collation; SQLite's own call gives it.
            const char* collation = nullptr;
            if (const int rc = sqlite3_table_column_metadata(db, "main", t.name.utf8_str(), c.name.utf8_str(),
                                                             nullptr, &collation, nullptr, nullptr, nullptr);
                rc != SQLITE_OK)
                ThrowDbError(db, rc);
            c.collation = wxString::FromUTF8(collation ? collation : "");
            t.columns.push_back(std::move(c));
        }
        tables.push_back(std::move(t));
    }
    return tables;
}

// The tables as the schema creates them, in a database of memory with the program's text rules. Database
// opens only an existing file, so this connection is SQLite's own.
std::vector<Table> DescribeSchema(const char* schema) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
    if (rc != SQLITE_OK) throw DbException(rc, "no database in memory");
    if (const int rcRules = RegisterCzechRules(raw); rcRules != SQLITE_OK) ThrowDbError(raw, rcRules);
    if (const int rcSchema = sqlite3_exec(raw, schema, nullptr, nullptr, nullptr); rcSchema != SQLITE_OK)
        ThrowDbError(raw, rcSchema);
    return Describe(raw);
}

// The description of each schema, built once per process: a schema is the program's own constant text.
// A failure is not kept, so the next check tries again.
const std::vector<Table>& ExpectedTables(const char* schema) {
    static std::mutex mutex;
    static std::map<std::string, std::vector<Table>> described;
    const std::lock_guard<std::mutex> lock(mutex);
    auto it = described.find(schema);
    if (it == described.end()) it = described.emplace(schema, DescribeSchema(schema)).first;
    return it->second;
}

// What a change to a file, or another file in its place, alters. The time of a write is as coarse as the
// kernel's clock tick; SQLite's change counter (the header's bytes 24-27) moves with every transaction
// that writes, however soon.
struct FileState {
    dev_t device = 0;
    ino_t inode = 0;
    off_t length = 0;
    int64_t modifiedSec = 0, modifiedNsec = 0;
    uint32_t changeCounter = 0;
    bool operator==(const FileState& o) const {
        return std::tie(device, inode, length, modifiedSec, modifiedNsec, changeCounter) ==
               std::tie(o.device, o.inode, o.length, o.modifiedSec, o.modifiedNsec, o.changeCounter);
    }
};

std::optional<FileState> StateOf(const wxString& file) {
    const int fd = ::open(file.utf8_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    unsigned char counter[4] = {};
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::pread(fd, counter, 4, 24) == 4;
    ::close(fd);
    if (!ok) return std::nullopt;
    return FileState{st.st_dev,
                     st.st_ino,
                     st.st_size,
                     st.st_mtim.tv_sec,
                     st.st_mtim.tv_nsec,
                     uint32_t(counter[0]) << 24 | uint32_t(counter[1]) << 16 | uint32_t(counter[2]) << 8 |
                         uint32_t(counter[3])};
}

std::mutex g_checkedMutex;
std::optional<FileState> g_checked;

}  // namespace

void RememberCheckedFile(const wxString& file) {
    const std::optional<FileState> state = StateOf(file);
    const std::lock_guard<std::mutex> lock(g_checkedMutex);
    g_checked = state;
}

bool IsCheckedFile(const wxString& file) {
    const std::optional<FileState> state = StateOf(file);
    const std::lock_guard<std::mutex> lock(g_checkedMutex);
    const bool same = state && g_checked && *state == *g_checked;
    g_checked.reset();
    return same;
}

bool MatchesSchema(Database& db, const char* schema, const char* oneRowTable) {
    if (!db.IsOpen()) return false;
    try {
        if (Describe(db.Handle()) != ExpectedTables(schema)) return false;
        if (!oneRowTable) return true;
        Statement count(db.Handle(), std::string("SELECT count(*) FROM ") + oneRowTable);
        return count.Step() && count.ColumnInt64(0) == 1;
    } catch (const DbException&) {
        return false;
    }
}
