/*
 * Wraps prepared SQLite statements and keeps a bounded list of idle ones for reuse. A caller
 * prepares directly or through the cache, binds, steps and reads columns of the current row; a
 * statement that came from the cache returns there when it is destroyed or assigned over. Texts
 * are bound by pointer into buffers the Statement owns, so releasing the handle must come before
 * those buffers go. Column reads share FieldExchange's conversions, and SQLite's errors surface as
 * exceptions.
 */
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
    // SQLite reports success with a null handle when the text holds only blanks or comments.
    if (!m_stmt) throw DbException(SQLITE_ERROR, "empty query");
    // The tail starts after the first statement's semicolon: "SELECT 1; " passes, while "SELECT 1;
    // SELECT 2" stops at the second S. A trailing comment is refused as well.
    for (const char* p = tail; p && p < sql.data() + sql.size(); ++p) {
        if (*p != ' ' && *p != '\t' && *p != '\r' && *p != '\n' && *p != ';') {
            // The destructor does not run for a constructor that throws, so the handle is
            // finalized here.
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
    // A default-made or moved-from object has a null handle, for which sqlite3_finalize does
    // nothing.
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
      m_sql(std::move(other.m_sql)),
      m_texty(std::move(other.m_texty)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    // Without this test, assigning an object to itself would release its own handle.
    if (this != &other) {
        // Must precede the replacement of m_texty, because the old handle may still have bindings
        // pointing into those strings.
        Release();
        m_db = std::exchange(other.m_db, nullptr);
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_home = std::exchange(other.m_home, nullptr);
        m_sql = std::move(other.m_sql);
        m_texty = std::move(other.m_texty);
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
    // sqlite3_reset alone keeps the bound values; once cleared, a parameter not bound again reads
    // as NULL.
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

namespace {

// The UTF-8 of a text into `out`, the bytes wxString::utf8_str() gives; false for a character that is
// not a plain code point (a surrogate, past U+10FFFF), which is left to the library's converter.
bool Utf8(const wxString& t, std::string& out) {
    static_assert(sizeof(wxStringCharType) == 4, "a character of wxString holds any code point");
    const wxStringCharType* p = t.wx_str();
    const size_t n = t.length();
    // Four bytes per character is the worst case, so the loop needs no bounds checks; the string
    // is cut to the written length at the end.
    out.resize(4 * n);
    auto* q = reinterpret_cast<unsigned char*>(out.data());
    for (size_t i = 0; i < n; ++i) {
        const auto c = static_cast<uint32_t>(p[i]);
        // Each branch covers one encoded length: U+010D takes two bytes, 0xC0 | 4 = 0xC4 and 0x80
        // | 0x0D = 0x8D.
        if (c < 0x80) {
            *q++ = static_cast<unsigned char>(c);
        } else if (c < 0x800) {
            *q++ = static_cast<unsigned char>(0xC0 | (c >> 6));
            *q++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // Returning here leaves `out` partly written, so the caller must not bind it.
            if (c >= 0xD800 && c <= 0xDFFF) return false;
            *q++ = static_cast<unsigned char>(0xE0 | (c >> 12));
            *q++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
            *q++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        } else if (c <= 0x10FFFF) {
            *q++ = static_cast<unsigned char>(0xF0 | (c >> 18));
            *q++ = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
            *q++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
            *q++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        } else {
            return false;
        }
    }
    out.resize(static_cast<size_t>(q - reinterpret_cast<unsigned char*>(out.data())));
    return true;
}

}  // namespace

void Statement::BindText(int index, const wxString& value) {
    BindUtf8(index, value, false);
}

void Statement::BindTextOrNull(int index, const wxString& value) {
    BindUtf8(index, value, true);
}

void Statement::BindUtf8(int index, const wxString& value, bool bPrazdnyNull) {
    int rc;
    if (value.empty() && bPrazdnyNull) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else if (index >= 1 && index <= sqlite3_bind_parameter_count(m_stmt)) {
        // The range check above keeps index 0 from wrapping to a huge slot and a wrong index from
        // growing the vector.
        const auto i = static_cast<size_t>(index - 1);
        if (m_texty.size() <= i) m_texty.resize(i + 1);
        // Growing the vector moves only the pointers, so texts already bound for other parameters
        // keep their addresses.
        if (!m_texty[i]) m_texty[i] = std::make_unique<std::string>();
        std::string& bajty = *m_texty[i];
        if (Utf8(value, bajty)) {
            // The buffer is touched again only by the next bind of this parameter.
            rc =
                sqlite3_bind_text(m_stmt, index, bajty.data(), static_cast<int>(bajty.size()), SQLITE_STATIC);
        } else {
            const wxScopedCharBuffer utf8 = value.utf8_str();
            // A null pointer would bind NULL, so BindText substitutes "". SQLite copies the bytes
            // here because the converted buffer ends with this block.
            const char* p = utf8.data() || bPrazdnyNull ? utf8.data() : "";
            rc = sqlite3_bind_text(m_stmt, index, p, static_cast<int>(utf8.length()), SQLITE_TRANSIENT);
        }
    } else {
        // No such parameter: SQLite says so.
        rc = sqlite3_bind_text(m_stmt, index, "", 0, SQLITE_STATIC);
    }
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
std::string_view Statement::ColumnUtf8(int c) const {
    sqlite3_value* x = sqlite3_column_value(m_stmt, c);
    const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(x));
    if (!t) return {};
    // The length is asked for after the text, since fetching the text may convert the value and
    // change its byte count.
    return {t, static_cast<size_t>(sqlite3_value_bytes(x))};
}

int Statement::ColumnIndex(const char* name) const {
    // With duplicate names, as a join can give, the leftmost column wins.
    for (int c = 0; c < sqlite3_column_count(m_stmt); ++c)
        if (sqlite3_stricmp(sqlite3_column_name(m_stmt, c), name) == 0) return c;
    return -1;
}

int Statement::Changes() const {
    // The count belongs to the connection, so read it before another statement writes.
    return sqlite3_changes(m_db);
}

StatementCache::~StatementCache() {
    for (auto& kept : m_free) sqlite3_finalize(kept.second);
}

Statement StatementCache::Take(std::string_view sql) {
    // A text whose statement is currently lent is not found here, so a second one is prepared;
    // both may later sit in the list.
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
    // Bound texts may point into buffers of the Statement that is letting go, which can be freed
    // right after this call.
    sqlite3_clear_bindings(stmt);
    try {
        m_free.emplace_front(std::move(sql), stmt);
    } catch (...) {
        // The handle has no other owner by now, so failing to store it costs only a later prepare.
        sqlite3_finalize(stmt);
        return;
    }
    // The 49th idle statement pushes out the one at the back, idle the longest.
    while (m_free.size() > kMax) {
        sqlite3_finalize(m_free.back().second);
        m_free.pop_back();
    }
}
