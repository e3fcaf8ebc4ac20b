#include "platform/db/Recordset.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/QueryText.h"
#include "platform/db/Statement.h"

using Op = FieldExchange::Op;
using Kind = FieldExchange::Kind;
using Value = FieldExchange::Value;

struct Recordset::State {
    Database* db = nullptr;  // set while open
    std::string table;       // "[VECI]"
    std::string columns;     // "[ID_VECI_VECI], [INVC], ..."
    std::vector<FieldExchange::Field> fields;
    int keyField = -1;  // the bound column that is the rowid, if one is

    // The keyset, and the rows as they were read at the open (packed, see PackRow).
    std::vector<int64_t> keys;
    std::vector<size_t> offsets;
    std::string cache;
    uint64_t cacheVersion = 0;

    long pos = -1;
    bool bof = true;
    bool eof = true;

    enum class Pending { None, Add, Edit } pending = Pending::None;
    std::vector<Value> saved;  // the members before AddNew or Edit

    Statement fetch;
    Statement insert;
    Statement remove;

    mutable bool countKnown = false;
    mutable uint64_t countVersion = 0;
    mutable long count = 0;
};

namespace {

[[noreturn]] void NoCurrentRecord() {
    throw DbException(SQLITE_ERROR, "no current record");
}
[[noreturn]] void RecordDeleted() {
    throw DbException(SQLITE_ERROR, "the record has been deleted");
}

struct ResetOnExit {
    Statement& st;
    ~ResetOnExit() { st.Reset(); }
};

std::string Bracket(const std::string& name) {
    return "[" + name + "]";
}

// One result row in the form FieldExchange::LoadCache reads: each integer-like column as 8 bytes, a
// double as 8 bytes, a text as its 4-byte length and its UTF-8 bytes.
void PackRow(sqlite3_stmt* st, const std::vector<FieldExchange::Field>& fields, std::string& out) {
    int c = 1;
    for (const FieldExchange::Field& f : fields) {
        switch (f.kind) {
            case Kind::Long:
            case Kind::Byte: {
                int64_t v = sqlite3_column_int64(st, c);
                out.append(reinterpret_cast<const char*>(&v), sizeof v);
                break;
            }
            case Kind::Bool: {
                int64_t v = sqlite3_column_type(st, c) == SQLITE_FLOAT ? sqlite3_column_double(st, c) != 0.0
                                                                       : sqlite3_column_int64(st, c) != 0;
                out.append(reinterpret_cast<const char*>(&v), sizeof v);
                break;
            }
            case Kind::Double: {
                double v = sqlite3_column_double(st, c);
                out.append(reinterpret_cast<const char*>(&v), sizeof v);
                break;
            }
            case Kind::Text: {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                uint32_t n = t ? static_cast<uint32_t>(sqlite3_column_bytes(st, c)) : 0;
                out.append(reinterpret_cast<const char*>(&n), sizeof n);
                if (n) out.append(t, n);
                break;
            }
        }
        ++c;
    }
}

// Empty text is written as NULL, booleans as 0/1.
void Bind(sqlite3* db, sqlite3_stmt* st, int index, const Value& v) {
    int rc = SQLITE_OK;
    if (const auto* p = std::get_if<int32_t>(&v)) {
        rc = sqlite3_bind_int(st, index, *p);
    } else if (const auto* d = std::get_if<double>(&v)) {
        rc = sqlite3_bind_double(st, index, *d);
    } else if (const auto* t = std::get_if<wxString>(&v)) {
        if (t->empty()) {
            rc = sqlite3_bind_null(st, index);
        } else {
            const wxScopedCharBuffer utf8 = t->utf8_str();
            rc = sqlite3_bind_text(st, index, utf8.data(), static_cast<int>(utf8.length()), SQLITE_TRANSIENT);
        }
    } else if (const auto* b = std::get_if<bool>(&v)) {
        rc = sqlite3_bind_int(st, index, *b ? 1 : 0);
    } else if (const auto* u = std::get_if<uint8_t>(&v)) {
        rc = sqlite3_bind_int(st, index, *u);
    }
    if (rc != SQLITE_OK) ThrowDbError(db, rc);
}

}  // namespace

Recordset::Recordset(Database* pDB) : m_pDatabase(pDB), m_state(std::make_unique<State>()) {}

Recordset::~Recordset() {
    Close();
}

bool Recordset::IsOpen() const {
    return m_state->db != nullptr;
}

void Recordset::Close() {
    State& s = *m_state;
    if (s.db) s.db->Detach(this);
    s = State();
}

void Recordset::Run(FieldExchange& fx) {
    DoFieldExchange(&fx);
}

void Recordset::Open(const wxString& sql) {
    Close();
    if (!m_pDatabase || !m_pDatabase->IsOpen()) throw DbException(SQLITE_MISUSE, "the database is not open");
    State& s = *m_state;
    sqlite3* db = m_pDatabase->Handle();
    try {
        const wxString text = sql.empty() ? GetDefaultSQL() : sql;
        SelectAllQuery q;
        if (!ParseSelectAll(text.utf8_string(), q))
            throw DbException(SQLITE_ERROR, "unsupported query: " + text);

        FieldExchange describe(Op::Describe);
        describe.m_fields = &s.fields;
        Run(describe);
        if (s.fields.size() != static_cast<size_t>(m_nFields))
            throw DbException(SQLITE_MISUSE,
                              "the recordset binds a different number of columns than it declares");

        s.table = Bracket(q.table);
        int pkCount = 0;
        int pkField = -1;
        for (size_t j = 0; j < s.fields.size(); ++j) {
            if (j) s.columns += ", ";
            s.columns += Bracket(s.fields[j].name);
            const char* type = nullptr;
            int pk = 0;
            if (sqlite3_table_column_metadata(db, "main", q.table.c_str(), s.fields[j].name.c_str(), &type,
                                              nullptr, nullptr, &pk, nullptr) == SQLITE_OK &&
                pk) {
                ++pkCount;
                if (type && sqlite3_stricmp(type, "INTEGER") == 0) pkField = static_cast<int>(j);
            }
        }
        s.keyField = pkCount == 1 ? pkField : -1;

        auto isCzech = [&](std::string_view column) {
            const char* coll = nullptr;
            const std::string name(column);
            return sqlite3_table_column_metadata(db, "main", q.table.c_str(), name.c_str(), nullptr, &coll,
                                                 nullptr, nullptr, nullptr) == SQLITE_OK &&
                   coll && sqlite3_stricmp(coll, "CZECH") == 0;
        };
        const std::string select =
            "SELECT rowid, " + s.columns + " FROM " + q.source + AddTieBreaks(q.tail, isCzech);
        Statement st(db, select);
        while (st.Step()) {
            s.keys.push_back(sqlite3_column_int64(st.Get(), 0));
            s.offsets.push_back(s.cache.size());
            PackRow(st.Get(), s.fields, s.cache);
        }
        s.cacheVersion = m_pDatabase->DataVersion();
        s.db = m_pDatabase;
        s.db->Attach(this);
        if (!s.keys.empty()) {
            LoadRow(0);
            Arrive(0);
        }
    } catch (...) {
        Close();
        throw;
    }
}

void Recordset::RequireOpen() const {
    if (!m_state->db) throw DbException(SQLITE_MISUSE, "the recordset is not open");
}

void Recordset::RequireCurrent() const {
    RequireOpen();
    const State& s = *m_state;
    if (s.bof || s.eof || s.pos < 0 || s.pos >= static_cast<long>(s.keys.size())) NoCurrentRecord();
}

bool Recordset::Cached(long i) const {
    const State& s = *m_state;
    return i < static_cast<long>(s.offsets.size()) && s.db->DataVersion() == s.cacheVersion;
}

bool Recordset::RowExists(long i) const {
    if (Cached(i)) return true;
    State& s = *m_state;
    if (!s.fetch)
        s.fetch = Statement(s.db->Handle(), "SELECT " + s.columns + " FROM " + s.table + " WHERE rowid=?1");
    ResetOnExit reset{s.fetch};
    s.fetch.BindInt64(1, s.keys[static_cast<size_t>(i)]);
    return s.fetch.Step();
}

bool Recordset::LoadRow(long i) {
    State& s = *m_state;
    if (Cached(i)) {
        FieldExchange fx(Op::LoadCache);
        fx.m_cursor = s.cache.data() + s.offsets[static_cast<size_t>(i)];
        Run(fx);
        return true;
    }
    if (!s.fetch)
        s.fetch = Statement(s.db->Handle(), "SELECT " + s.columns + " FROM " + s.table + " WHERE rowid=?1");
    ResetOnExit reset{s.fetch};
    s.fetch.BindInt64(1, s.keys[static_cast<size_t>(i)]);
    if (!s.fetch.Step()) return false;
    FieldExchange fx(Op::LoadStatement);
    fx.m_stmt = s.fetch.Get();
    Run(fx);
    return true;
}

bool Recordset::AnyRowExists() const {
    const State& s = *m_state;
    if (!s.offsets.empty() && Cached(0)) return true;
    for (long i = 0; i < static_cast<long>(s.keys.size()); ++i)
        if (RowExists(i)) return true;
    return false;
}

long Recordset::Seek(long i, int dir) {
    const long n = static_cast<long>(m_state->keys.size());
    for (; i >= 0 && i < n; i += dir)
        if (LoadRow(i)) return i;
    return i;
}

void Recordset::Arrive(long i) {
    State& s = *m_state;
    s.pos = i;
    s.bof = s.eof = false;
}

void Recordset::FallOff(bool atEnd) {
    State& s = *m_state;
    const bool any = AnyRowExists();
    if (atEnd) {
        s.pos = static_cast<long>(s.keys.size());
        s.eof = true;
        s.bof = !any;
    } else {
        s.pos = -1;
        s.bof = true;
        s.eof = !any;
    }
}

void Recordset::DropPending() {
    m_state->pending = State::Pending::None;
    m_state->saved.clear();
}

bool Recordset::IsBOF() const {
    return m_state->bof;
}
bool Recordset::IsEOF() const {
    return m_state->eof;
}

void Recordset::MoveFirst() {
    RequireOpen();
    DropPending();
    const long i = Seek(0, 1);
    if (i >= static_cast<long>(m_state->keys.size())) {
        FallOff(true);
        NoCurrentRecord();
    }
    Arrive(i);
}

void Recordset::MoveLast() {
    RequireOpen();
    DropPending();
    const long i = Seek(static_cast<long>(m_state->keys.size()) - 1, -1);
    if (i < 0) {
        FallOff(false);
        NoCurrentRecord();
    }
    Arrive(i);
}

void Recordset::MoveNext() {
    RequireOpen();
    if (m_state->eof) NoCurrentRecord();
    DropPending();
    const long i = Seek(m_state->pos + 1, 1);
    if (i < static_cast<long>(m_state->keys.size()))
        Arrive(i);
    else
        FallOff(true);
}

void Recordset::MovePrev() {
    RequireOpen();
    if (m_state->bof) NoCurrentRecord();
    DropPending();
    const long i = Seek(m_state->pos - 1, -1);
    if (i >= 0)
        Arrive(i);
    else
        FallOff(false);
}

void Recordset::Move(long rows) {
    RequireCurrent();
    DropPending();
    State& s = *m_state;
    if (rows == 0) {
        if (!LoadRow(s.pos)) RecordDeleted();
        return;
    }
    const int dir = rows > 0 ? 1 : -1;
    unsigned long left = rows > 0 ? static_cast<unsigned long>(rows) : 0UL - static_cast<unsigned long>(rows);
    const long n = static_cast<long>(s.keys.size());
    long i = s.pos;
    while (left > 0) {
        i += dir;
        if (i < 0 || i >= n) break;
        if (RowExists(i)) --left;
    }
    if (i < 0) {
        FallOff(false);
    } else if (i >= n) {
        FallOff(true);
    } else if (LoadRow(i)) {
        Arrive(i);
    } else {
        RecordDeleted();
    }
}

long Recordset::GetRecordCount() const {
    RequireOpen();
    const State& s = *m_state;
    const uint64_t version = s.db->DataVersion();
    if (s.countKnown && s.countVersion == version) return s.count;
    long count = 0;
    for (long i = 0; i < static_cast<long>(s.keys.size()); ++i)
        if (RowExists(i)) ++count;
    s.count = count;
    s.countVersion = version;
    s.countKnown = true;
    return count;
}

bool Recordset::FindKey(int64_t key) {
    RequireOpen();
    const State& s = *m_state;
    const auto it = std::find(s.keys.begin(), s.keys.end(), key);
    if (it == s.keys.end()) return false;
    const long i = static_cast<long>(it - s.keys.begin());
    if (!LoadRow(i)) return false;
    DropPending();
    Arrive(i);
    return true;
}

void Recordset::AddNew() {
    RequireOpen();
    CancelUpdate();
    State& s = *m_state;
    FieldExchange save(Op::Save);
    save.m_values = &s.saved;
    Run(save);
    FieldExchange clear(Op::Clear);
    Run(clear);
    s.pending = State::Pending::Add;
}

void Recordset::Edit() {
    RequireCurrent();
    CancelUpdate();
    State& s = *m_state;
    if (!RowExists(s.pos)) RecordDeleted();
    FieldExchange save(Op::Save);
    save.m_values = &s.saved;
    Run(save);
    s.pending = State::Pending::Edit;
}

void Recordset::CancelUpdate() {
    State& s = *m_state;
    if (s.pending == State::Pending::None) return;
    FieldExchange restore(Op::Restore);
    restore.m_values = &s.saved;
    Run(restore);
    DropPending();
}

void Recordset::Update() {
    RequireOpen();
    State& s = *m_state;
    if (s.pending == State::Pending::None) throw DbException(SQLITE_MISUSE, "Update without AddNew or Edit");
    sqlite3* db = s.db->Handle();

    std::vector<Value> now;
    FieldExchange save(Op::Save);
    save.m_values = &now;
    Run(save);

    if (s.pending == State::Pending::Add) {
        if (!s.insert) {
            std::string sql = "INSERT INTO " + s.table + " (" + s.columns + ") VALUES (";
            for (size_t j = 0; j < s.fields.size(); ++j) sql += (j ? ", ?" : "?") + std::to_string(j + 1);
            sql += ")";
            s.insert = Statement(db, sql);
        }
        {
            ResetOnExit reset{s.insert};
            for (size_t j = 0; j < now.size(); ++j) Bind(db, s.insert.Get(), static_cast<int>(j + 1), now[j]);
            s.insert.Step();
        }
        s.keys.push_back(sqlite3_last_insert_rowid(db));
        CancelUpdate();  // back to the row that was current
        return;
    }

    if (s.pos < 0 || s.pos >= static_cast<long>(s.keys.size())) NoCurrentRecord();
    std::vector<size_t> changed;
    for (size_t j = 0; j < now.size(); ++j)
        if (!(now[j] == s.saved[j])) changed.push_back(j);
    if (!changed.empty()) {
        std::string sql = "UPDATE " + s.table + " SET ";
        for (size_t k = 0; k < changed.size(); ++k)
            sql += (k ? ", " : "") + Bracket(s.fields[changed[k]].name) + "=?" + std::to_string(k + 1);
        sql += " WHERE rowid=?" + std::to_string(changed.size() + 1);
        Statement st(db, sql);
        for (size_t k = 0; k < changed.size(); ++k)
            Bind(db, st.Get(), static_cast<int>(k + 1), now[changed[k]]);
        st.BindInt64(static_cast<int>(changed.size() + 1), s.keys[static_cast<size_t>(s.pos)]);
        st.Step();
        if (sqlite3_changes(db) == 0) RecordDeleted();
        // An edited key moves the row; the keyset follows it.
        if (s.keyField >= 0 &&
            std::find(changed.begin(), changed.end(), static_cast<size_t>(s.keyField)) != changed.end()) {
            if (const auto* key = std::get_if<int32_t>(&now[static_cast<size_t>(s.keyField)]))
                s.keys[static_cast<size_t>(s.pos)] = *key;
        }
    }
    DropPending();
}

void Recordset::Delete() {
    RequireCurrent();
    CancelUpdate();
    State& s = *m_state;
    sqlite3* db = s.db->Handle();
    if (!s.remove) s.remove = Statement(db, "DELETE FROM " + s.table + " WHERE rowid=?1");
    ResetOnExit reset{s.remove};
    s.remove.BindInt64(1, s.keys[static_cast<size_t>(s.pos)]);
    s.remove.Step();
    if (sqlite3_changes(db) == 0) RecordDeleted();
}
