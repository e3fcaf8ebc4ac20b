// Debian's SQLite is built with the pre-update hook; its declaration is behind this switch.
#define SQLITE_ENABLE_PREUPDATE_HOOK 1

#include "platform/db/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/db/Collation.h"
#include "platform/db/Statement.h"

namespace {

// SQLite reads a name starting with "file:" as a URI with options of its own; a path must stay a path.
std::string FileArgument(const wxString& path) {
    std::string p = path.utf8_string();
    if (p.size() >= 5 && sqlite3_strnicmp(p.c_str(), "file:", 5) == 0) p = "./" + p;
    return p;
}

struct CloseConnection {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;

void Exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        wxString msg = wxString::FromUTF8(err ? err : sqlite3_errmsg(db));
        sqlite3_free(err);
        throw DbException(rc & 0xff, msg);
    }
}

// Opens an existing file read-write, with the program's text rules and journal mode DELETE, so that a
// closed file is complete on its own.
Connection OpenConnection(const std::string& file) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK) ThrowDbError(raw, rc);
    rc = RegisterCzechRules(db.get());
    if (rc != SQLITE_OK) ThrowDbError(db.get(), rc);
    return db;
}

void SetJournalDelete(sqlite3* db) {
    Statement st(db, "PRAGMA journal_mode=DELETE");
    if (!st.Step()) throw DbException(SQLITE_ERROR, "journal mode not reported");
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(st.Get(), 0));
    if (!mode || sqlite3_stricmp(mode, "delete") != 0)
        throw DbException(SQLITE_ERROR, "cannot set journal mode DELETE");
}

}  // namespace

Database::Database() = default;

Database::~Database() {
    Close();
}

void Database::Open(const wxString& path, const std::vector<wxString>& requiredTables) {
    if (m_db) throw DbException(SQLITE_MISUSE, "the database is already open");
    Connection db = OpenConnection(FileArgument(path));

    // The lock is taken here and held to Close: another running copy fails at once instead of waiting.
    sqlite3_busy_timeout(db.get(), 0);
    Exec(db.get(), "PRAGMA locking_mode=EXCLUSIVE");
    SetJournalDelete(db.get());
    if (sqlite3_db_readonly(db.get(), "main") == 1)
        throw DbException(SQLITE_READONLY, "the database cannot be written");

    // The tables are checked before the write lock, which would give an empty file a database header.
    {
        Statement st(db.get(), "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE");
        for (const wxString& table : requiredTables) {
            const wxScopedCharBuffer name = table.utf8_str();
            if (sqlite3_bind_text(st.Get(), 1, name.data(), static_cast<int>(name.length()),
                                  SQLITE_TRANSIENT) != SQLITE_OK)
                ThrowDbError(db.get(), SQLITE_ERROR);
            const bool found = st.Step();
            st.Reset();
            if (!found) throw DbException(SQLITE_ERROR, "no such table: " + table);
        }
    }

    Exec(db.get(), "BEGIN EXCLUSIVE; COMMIT");
    // A report walks the inventory-number index and reads a table page per asset, at random in a register
    // kept for years: the file is read through a memory map (pages shared with the system's file cache,
    // not copied) to twice its size, so that it can grow, and the page cache, which holds the pages a
    // write changes and bounds a sort kept in memory, takes a quarter of the file; both within a cap.
    {
        auto pragma = [&](const char* sql) {
            Statement st(db.get(), sql);
            return st.Step() ? st.ColumnInt64(0) : 0;
        };
        const sqlite3_int64 bytes = pragma("PRAGMA page_count") * pragma("PRAGMA page_size");
        constexpr sqlite3_int64 kMiB = 1 << 20;
        const sqlite3_int64 map = std::clamp<sqlite3_int64>(2 * bytes, 16 * kMiB, 1024 * kMiB);
        const sqlite3_int64 cache = std::clamp<sqlite3_int64>(bytes / 4, 2 * kMiB, 64 * kMiB);
        Exec(db.get(), ("PRAGMA mmap_size=" + std::to_string(map)).c_str());
        Exec(db.get(), ("PRAGMA cache_size=-" + std::to_string(cache / 1024)).c_str());
    }
    if (const int rc = ReindexCzechIfChanged(db.get()); rc != SQLITE_OK) ThrowDbError(db.get(), rc);

    sqlite3_rollback_hook(db.get(), &Database::OnRollback, this);
    sqlite3_preupdate_hook(db.get(), &Database::OnRowWrite, this);
    m_statements = std::make_unique<StatementCache>(db.get());
    m_db = db.release();
    m_path = path;
}

void Database::Close() {
    if (!m_db) return;
    // Their statements must go before the connection can.
    const std::vector<Recordset*> open = m_recordsets;
    for (Recordset* rs : open) rs->Close();
    m_recordsets.clear();
    m_statements.reset();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

void Database::RequireOpen() const {
    if (!m_db) throw DbException(SQLITE_MISUSE, "the database is not open");
}

bool Database::InTransaction() const {
    return m_db && !sqlite3_get_autocommit(m_db);
}

void Database::BeginTrans() {
    RequireOpen();
    if (InTransaction()) throw DbException(SQLITE_ERROR, "a transaction is already active");
    Exec(m_db, "BEGIN");
}

void Database::CommitTrans() {
    RequireOpen();
    if (!InTransaction()) throw DbException(SQLITE_ERROR, "no transaction is active");
    Exec(m_db, "COMMIT");
}

void Database::Rollback() {
    // SQLite may have rolled back on its own after an error; nothing is left to undo then.
    if (!InTransaction()) return;
    Exec(m_db, "ROLLBACK");
}

void Database::Execute(const wxString& sql) {
    RequireOpen();
    // Plain SQL may do what the hooks do not report (a rollback to a savepoint, VACUUM renumbering the
    // rowids of the one-row tables), so the open recordsets read everything again.
    struct Afterwards {
        Database& db;
        ~Afterwards() { db.OnRollback(&db); }
    } afterwards{*this};
    Exec(m_db, sql.utf8_string().c_str());
}

void Database::OnRollback(void* self) {
    for (Recordset* rs : static_cast<Database*>(self)->m_recordsets) rs->EverythingWritten();
}

void Database::OnRowWrite(void* self, sqlite3*, int op, const char* database, const char* table,
                          sqlite3_int64 oldKey, sqlite3_int64 newKey) {
    // Only the main database's tables have recordsets; an insert has no old rowid, a delete no new one.
    if (sqlite3_stricmp(database, "main") != 0) return;
    if (op == SQLITE_INSERT) oldKey = newKey;
    if (op == SQLITE_DELETE) newKey = oldKey;
    for (Recordset* rs : static_cast<Database*>(self)->m_recordsets) rs->RowWritten(table, oldKey, newKey);
}

void Database::Attach(Recordset* rs) {
    m_recordsets.push_back(rs);
}

void Database::Detach(Recordset* rs) {
    m_recordsets.erase(std::remove(m_recordsets.begin(), m_recordsets.end(), rs), m_recordsets.end());
}

void Database::CreateNew(const wxString& path, const std::string& schema) {
    const std::string file = FileArgument(path);
    // O_EXCL: an existing file is refused, never overwritten, also when it appears at the last moment.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int err = errno;
        throw DbException(SQLITE_CANTOPEN, wxString::FromUTF8(std::strerror(err)) + ": " + path);
    }
    ::close(fd);

    struct RemoveUnlessKept {
        std::string file;
        bool keep = false;
        ~RemoveUnlessKept() {
            if (!keep) {
                ::unlink(file.c_str());
                ::unlink((file + "-journal").c_str());
            }
        }
    } guard{file};

    {
        Connection db = OpenConnection(file);
        SetJournalDelete(db.get());
        Exec(db.get(), "BEGIN");
        Exec(db.get(), schema.c_str());
        if (const int rc = RecordCzechVersion(db.get()); rc != SQLITE_OK) ThrowDbError(db.get(), rc);
        Exec(db.get(), "COMMIT");
        const int rc = sqlite3_close(db.release());
        if (rc != SQLITE_OK) throw DbException(rc & 0xff, "cannot close the new database");
    }
    guard.keep = true;
}
