#include "platform/db/Statement.h"

#include <sqlite3.h>

#include <utility>

#include "platform/db/DbException.h"
#include "platform/db/FieldExchange.h"
#include "platform/db/UpToNul.h"

Statement::Statement(sqlite3* db, std::string_view text) : m_db(db) {
    // SQLite reads a text up to its first NUL; what follows is no second statement.
    const std::string_view sql = UpToNul(text);
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_stmt, &tail);
    if (rc != SQLITE_OK) ThrowDbError(db, rc);
    if (!m_stmt) throw DbException(SQLITE_ERROR, "empty query");
    for (const char* p = tail; p && p < sql.data() + sql.size(); ++p) {
        if (*p != ' ' && *p != '\t' && *p != '\r' && *p != '\n' && *p != ';') {
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
            throw DbException(SQLITE_ERROR, "a query must be one statement");
        }
    }
}

Statement::~Statement() {
    Release();
}

void Statement::Release() noexcept {
    if (m_home && m_stmt)
        m_home->GiveBack(std::move(m_sql), m_stmt);
    else
        sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
    m_home = nullptr;
}

Statement::Statement(Statement&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)),
      m_stmt(std::exchange(other.m_stmt, nullptr)),
      m_home(std::exchange(other.m_home, nullptr)),
      m_sql(std::move(other.m_sql)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        Release();
        m_db = std::exchange(other.m_db, nullptr);
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_home = std::exchange(other.m_home, nullptr);
        m_sql = std::move(other.m_sql);
    }
    return *this;
}

bool Statement::Step() {
    int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // The message belongs to the connection; take it before the reset can change it.
    DbException e(rc & 0xff, wxString::FromUTF8(sqlite3_errmsg(m_db)));
    sqlite3_reset(m_stmt);
    throw e;
}

void Statement::Reset() {
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

void Statement::BindInt64(int index, int64_t value) {
    int rc = sqlite3_bind_int64(m_stmt, index, value);
    if (rc != SQLITE_OK) ThrowDbError(m_db, rc);
}

void Statement::BindDouble(int index, double value) {
    int rc = sqlite3_bind_double(m_stmt, index, value);
    if (rc != SQLITE_OK) ThrowDbError(m_db, rc);
}

void Statement::BindText(int index, const wxString& value) {
    const wxScopedCharBuffer utf8 = value.utf8_str();
    int rc = sqlite3_bind_text(m_stmt, index, utf8.data() ? utf8.data() : "", static_cast<int>(utf8.length()),
                               SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) ThrowDbError(m_db, rc);
}

int32_t Statement::ColumnLong(int c) const {
    return FieldExchange::ReadLong(m_stmt, c);
}
int64_t Statement::ColumnInt64(int c) const {
    return FieldExchange::ReadInt64(m_stmt, c);
}
double Statement::ColumnDouble(int c) const {
    return FieldExchange::ReadDouble(m_stmt, c);
}
bool Statement::ColumnBool(int c) const {
    return FieldExchange::ReadBool(m_stmt, c);
}
bool Statement::ColumnIsNull(int c) const {
    return sqlite3_column_type(m_stmt, c) == SQLITE_NULL;
}
wxString Statement::ColumnText(int c) const {
    wxString out;
    FieldExchange::ReadText(m_stmt, c, out);
    return out;
}
void Statement::ColumnText(int c, wxString& out) const {
    FieldExchange::ReadText(m_stmt, c, out);
}

int Statement::ColumnIndex(const char* name) const {
    for (int c = 0; c < sqlite3_column_count(m_stmt); ++c)
        if (sqlite3_stricmp(sqlite3_column_name(m_stmt, c), name) == 0) return c;
    return -1;
}

int Statement::Changes() const {
    return sqlite3_changes(m_db);
}

StatementCache::~StatementCache() {
    for (auto& kept : m_free) sqlite3_finalize(kept.second);
}

Statement StatementCache::Take(std::string_view sql) {
    for (auto it = m_free.begin(); it != m_free.end(); ++it) {
        if (it->first == sql) {
            Statement st;
            st.m_db = m_db;
            st.m_stmt = it->second;
            st.m_home = this;
            st.m_sql = std::move(it->first);
            m_free.erase(it);
            return st;
        }
    }
    Statement st(m_db, sql);
    st.m_home = this;
    st.m_sql = std::string(sql);
    return st;
}

void StatementCache::GiveBack(std::string sql, sqlite3_stmt* stmt) noexcept {
    // A statement given back mid-step must not hold its read open, nor its old values bound.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    try {
        m_free.emplace_front(std::move(sql), stmt);
    } catch (...) {
        sqlite3_finalize(stmt);
        return;
    }
    while (m_free.size() > kMax) {
        sqlite3_finalize(m_free.back().second);
        m_free.pop_back();
    }
}
