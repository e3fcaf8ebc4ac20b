#pragma once

#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/DbException.h"
#include "platform/db/Statement.h"

struct sqlite3;
class Recordset;

// One connection to a database file of the program (the register or the label database).
class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing file for reading and writing and holds it exclusively until Close, so that another
    // running copy fails at once. Refuses a missing file (it is never created), a file that is not a
    // database, a read-only one and one lacking any of `requiredTables`. On failure the object stays
    // closed.
    void Open(const wxString& path, const std::vector<wxString>& requiredTables);
    // Closes every recordset still open on the connection first; a pending transaction is rolled back.
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    // The last path opened; kept after Close so that the connection can be reopened.
    const wxString& GetPath() const { return m_path; }

    // One level of transaction; a second BeginTrans is an error, Rollback without one does nothing.
    void BeginTrans();
    void CommitTrans();
    void Rollback();
    bool InTransaction() const;

    // Runs statements as they stand; for tools, fixtures and tests.
    void Execute(const wxString& sql);
    sqlite3* Handle() const { return m_db; }
    // The connection's statements kept prepared by their text, for the recordsets and for a write or
    // look-up that runs again and again with bound values; a statement taken must be given back (go out
    // of scope) before Close.
    StatementCache& Statements() {
        RequireOpen();
        return *m_statements;
    }

    // Creates a new database file from `schema` (statements), with the program's collation in force.
    // Refuses a path that exists, so nothing is ever overwritten; a failed creation leaves no file.
    static void CreateNew(const wxString& path, const std::string& schema);

private:
    friend class Recordset;
    void Attach(Recordset* rs);
    void Detach(Recordset* rs);
    void RequireOpen() const;
    // The connection's hooks: every row written (before it is) goes to the recordsets of its table, and
    // a rollback to all of them.
    static void OnRollback(void* self);
    static void OnRowWrite(void* self, sqlite3* db, int op, const char* database, const char* table,
                           long long oldKey, long long newKey);

    sqlite3* m_db = nullptr;
    std::unique_ptr<StatementCache> m_statements;
    wxString m_path;
    std::vector<Recordset*> m_recordsets;
};

#include "platform/db/FieldExchange.h"
#include "platform/db/Recordset.h"
