#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <utility>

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
    void BindInt64(int index, int64_t value);

private:
    friend class StatementCache;
    void Release() noexcept;

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    StatementCache* m_home = nullptr;  // where it goes back to, under its text
    std::string m_sql;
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
