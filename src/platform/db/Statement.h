#pragma once

#include <cstdint>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement, finalized with the object. Every failure is a DbException.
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
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
};
