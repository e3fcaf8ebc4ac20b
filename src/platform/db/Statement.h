#pragma once

#include <wx/string.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class StatementCache;

// One prepared statement, finalized with the object (or, when it came from a StatementCache, given
// back to it). Every failure is a DbException.
class Statement {
public:
    Statement() = default;
    // Refuses a text holding more than one statement, so that nothing can be run behind the query.
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return m_stmt != nullptr; }
    sqlite3_stmt* Get() const { return m_stmt; }

    // True on a row, false when done.
    bool Step();
    // Back to the start with the bindings cleared, ready for the next use.
    void Reset();

    // Parameters are numbered from 1. A text is bound as it stands (an empty one as '', not NULL: a
    // look-up by value that the recordsets would not write); every failure throws. A text's UTF-8 is
    // kept by the statement in a buffer of that parameter, so that one run for many rows does not
    // allocate per row.
    void BindInt64(int index, int64_t value);
    void BindDouble(int index, double value);
    void BindText(int index, const wxString& value);
    // As the recordsets store a text: an empty one as NULL.
    void BindTextOrNull(int index, const wxString& value);

    // Columns of the current row, numbered from 0, read as the recordsets read their members: the
    // integer reads take only whole numbers of their range, a boolean any number, NULL is an empty text;
    // anything else throws DbException (SQLITE_MISMATCH) naming the column.
    int32_t ColumnLong(int c) const;
    int64_t ColumnInt64(int c) const;
    double ColumnDouble(int c) const;
    bool ColumnBool(int c) const;
    // Whether the column holds NULL (an aggregate over no rows, say).
    bool ColumnIsNull(int c) const;
    wxString ColumnText(int c) const;
    // Into `out`, reusing its storage.
    void ColumnText(int c, wxString& out) const;
    // The column's text as SQLite holds it (UTF-8, NULL empty), valid until the next step: a reader that
    // keeps many texts stores the bytes without a string per text.
    std::string_view ColumnUtf8(int c) const;

    // The result column of that name (in any letter case), or -1.
    int ColumnIndex(const char* name) const;

    // Rows the last write run on the connection changed.
    int Changes() const;

private:
    friend class StatementCache;
    void Release() noexcept;
    void BindUtf8(int index, const wxString& value, bool bPrazdnyNull);

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    StatementCache* m_home = nullptr;  // where it goes back to, under its text
    std::string m_sql;
    // The UTF-8 of bound texts, by parameter; each string on the heap, so that a move of the statement
    // leaves the bound bytes where SQLite has them.
    std::vector<std::unique_ptr<std::string>> m_texty;
};

// Resets a statement as the scope is left, so that one kept prepared is ready for its next use
// whichever way the scope ends.
struct ResetOnExit {
    Statement& st;
    ~ResetOnExit() { st.Reset(); }
};

// The statements of one connection kept prepared by their text, so that what runs again and again (a
// row by key, an insert, the same look-up) is not prepared anew each time. A statement is lent to one
// user at a time; the least recently given back beyond kMax are finalized. The cache must go before
// its connection, and every statement it lent before the cache.
class StatementCache {
public:
    static constexpr size_t kMax = 48;

    explicit StatementCache(sqlite3* db) : m_db(db) {}
    ~StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // A kept statement of that text, reset, or a newly prepared one.
    Statement Take(std::string_view sql);

private:
    friend class Statement;
    void GiveBack(std::string sql, sqlite3_stmt* stmt) noexcept;

    sqlite3* m_db;
    std::list<std::pair<std::string, sqlite3_stmt*>> m_free;  // the most recently given back first
};
