/*
 * Runs a query over one table and shows its rows one at a time through the members a derived class
 * binds in DoFieldExchange. Open reads the whole result into a list of rowids and a cache of
 * packed rows; moving picks a position and unpacks that row into the members. Writes reported
 * through RowWritten and EverythingWritten mark rows Stale, and a Stale row is read again by its
 * rowid when something next needs it. AddNew and Edit save the members, the caller changes them,
 * and Update writes them to the table. The forward-only mode skips the keyset and reads members
 * straight from a running statement. Counters, flags and the cache live in State and must change
 * together, which CheckInvariants tests in debug builds.
 */
#include "platform/db/Recordset.h"

#include <sqlite3.h>

#include <algorithm>
#include <cassert>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/QueryText.h"
#include "platform/db/Statement.h"

using Op = FieldExchange::Op;
using Kind = FieldExchange::Kind;
using Value = FieldExchange::Value;

namespace {

// What the recordset knows of one row of its set. Fresh: its packed values in the cache are the row as
// it is; Stale: it was written since, and is read again by key at the next need; Gone: it was not found.
enum class RowState : uint8_t { Fresh, Stale, Gone };

SelectAllQuery ParsedQuery(const wxString& text) {
    SelectAllQuery q;
    if (!ParseSelectAll(text.utf8_string(), q)) throw DbException(SQLITE_ERROR, "unsupported query: " + text);
    return q;
}

// The query's tail with the binary tie-breaks of the columns of `table` that sort under CZECH.
std::string TailWithTieBreaks(sqlite3* db, const SelectAllQuery& q) {
    // A column that the metadata call does not find in the main schema counts as not CZECH, so its
    // ORDER BY term gets no tie-break and the query still runs.
    return AddTieBreaks(q.tail, [&](std::string_view column) {
        const char* coll = nullptr;
        const std::string name(column);
        return sqlite3_table_column_metadata(db, "main", q.table.c_str(), name.c_str(), nullptr, &coll,
                                             nullptr, nullptr, nullptr) == SQLITE_OK &&
               coll && sqlite3_stricmp(coll, "CZECH") == 0;
    });
}

}  // namespace

// The column list goes into the SQL as given, so the caller does its own bracketing. The
// tie-breaks are the same as in OpenAs, so rows that differ in some sort column's bytes come in
// the same order as in a recordset opened on the same text.
Statement OpenColumnWalk(Database* pDB, const wxString& sql, std::string_view columns) {
    if (!pDB || !pDB->IsOpen()) throw DbException(SQLITE_MISUSE, "the database is not open");
    const SelectAllQuery q = ParsedQuery(sql);
    return pDB->Statements().Take("SELECT " + std::string(columns) + " FROM " + q.source +
                                  TailWithTieBreaks(pDB->Handle(), q));
}

struct Recordset::State {
    Database* db = nullptr;  // set while open
    std::string tableName;   // "VECI", as the connection's hooks name it
    std::string table;       // "[VECI]"
    std::string columns;     // "[ID_VECI_VECI], [INVC], ..."
    std::vector<FieldExchange::Field> fields;
    int keyField = -1;  // the bound column that is the rowid, if one is

    // The keyset and what is known of each row; a Fresh row's packed values are at offsets[i] in cache,
    // lengths[i] bytes. Rows read again are appended, and the cache is compacted when most of it is old.
    std::vector<int64_t> keys;
    // Parallel to keys, as are offsets and lengths: index i means the same row in all four, so
    // they grow together.
    std::vector<RowState> rows;
    std::vector<size_t> offsets;
    std::vector<uint32_t> lengths;
    std::string cache;
    size_t live = 0;  // bytes of the cache that Fresh rows use
    // Counts of the Stale and Gone entries in rows. The Fresh count is derived as keys.size() -
    // stale - gone, so each change of a row's state has to adjust these two.
    long stale = 0;
    long gone = 0;
    // Rowid to position, made at the first need (a find, a write on the table), so an open stays cheap.
    std::unordered_map<int64_t, long> positions;
    bool positionsMade = false;

    // The index into keys; -1 before the first row, and the size of the keyset at the moment of
    // falling off the end.
    long pos = -1;
    // Both flags true means an empty or closed recordset, which is what IsEmpty tests.
    bool bof = true;
    bool eof = true;

    // Forward only: the query being walked, given back at its end; pos counts the rows read.
    bool forwardOnly = false;
    Statement walk;

    enum class Pending { None, Add, Edit } pending = Pending::None;
    std::vector<Value> saved;  // the members before AddNew or Edit

    // These statements are taken at their first use and kept until Close, so a recordset that is
    // just read never prepares the writing ones.
    Statement fetch;  // the row by key
    Statement insert;
    Statement remove;
    // Edit writes only the columns that changed, so that what another writer changed meanwhile stays;
    // one statement is kept for each set of changed columns (a form changes the same few each time).
    std::map<std::vector<bool>, Statement> updates;
};

namespace {

[[noreturn]] void NoCurrentRecord() {
    throw DbException(SQLITE_ERROR, "no current record");
}
[[noreturn]] void RecordDeleted() {
    throw DbException(SQLITE_ERROR, "the record has been deleted");
}
[[noreturn]] void ForwardOnly() {
    throw DbException(SQLITE_MISUSE, "the recordset reads forward only");
}

std::string Bracket(const std::string& name) {
    return "[" + name + "]";
}

}  // namespace

Recordset::Recordset(Database* pDB) : m_pDatabase(pDB), m_state(std::make_unique<State>()) {}

Recordset::~Recordset() {
    Close();
}

bool Recordset::IsOpen() const {
    return m_state->db != nullptr;
}

bool Recordset::IsEmpty() const {
    return m_state->bof && m_state->eof;
}

// Also the clean-up of a failed open: db is still null if OpenAs threw before it attached, and
// then there is nothing to detach.
void Recordset::Close() noexcept {
    State& s = *m_state;
    if (s.db) s.db->Detach(this);
    // Nothing here allocates: empty containers, and statements that go back to the cache or are
    // finalized.
    s = State();
}

void Recordset::Run(FieldExchange& fx) {
    DoFieldExchange(&fx);
}

void Recordset::Open(const wxString& sql) {
    OpenAs(sql, false);
}

void Recordset::OpenForwardOnly(const wxString& sql) {
    OpenAs(sql, true);
}

// The old set is closed before anything is checked, so a failed open leaves the recordset closed
// and not on its former rows.
void Recordset::OpenAs(const wxString& sql, bool bForwardOnly) {
    Close();
    if (!m_pDatabase || !m_pDatabase->IsOpen()) throw DbException(SQLITE_MISUSE, "the database is not open");
    State& s = *m_state;
    sqlite3* db = m_pDatabase->Handle();
    try {
        const wxString text = sql.empty() ? GetDefaultSQL() : sql;
        const SelectAllQuery q = ParsedQuery(text);

        FieldExchange describe(Op::Describe);
        describe.m_fields = &s.fields;
        Run(describe);
        // Catches a DoFieldExchange that does not match m_nFields before any SQL is built from the
        // column list.
        if (s.fields.size() != static_cast<size_t>(m_nFields))
            throw DbException(SQLITE_MISUSE,
                              "the recordset binds a different number of columns than it declares");

        s.tableName = q.table;
        s.table = Bracket(q.table);
        // Finds the bound column that is another name for the rowid. In SQLite that takes a single
        // primary key column declared exactly INTEGER, so a type of INT does not count, and two
        // bound key columns make pkCount 2 and leave keyField at -1.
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

        const std::string tail = TailWithTieBreaks(db, q);
        if (bForwardOnly) {
            s.forwardOnly = true;
            // The statement is taken before db is set, so an exception here reaches Close with
            // nothing attached yet.
            s.walk = m_pDatabase->Statements().Take("SELECT " + s.columns + " FROM " + q.source + tail);
            s.db = m_pDatabase;
            s.db->Attach(this);
            StepForward();
            // StepForward set eof if there was no row at all, and then bof must be true as well;
            // on a first row both are false.
            s.bof = s.eof;
            CheckInvariants();
            return;
        }
        // The rowid comes first as column 0, which is why the packing below starts at column 1.
        const std::string select = "SELECT rowid, " + s.columns + " FROM " + q.source + tail;
        Statement st = m_pDatabase->Statements().Take(select);
        while (st.Step()) {
            // The offset is noted before packing and the length is the growth after it: rows that
            // pack to 40 and 25 bytes get offsets 0 and 40, lengths 40 and 25.
            const size_t at = s.cache.size();
            FieldExchange::PackRow(st.Get(), 1, s.fields, s.cache);
            s.keys.push_back(sqlite3_column_int64(st.Get(), 0));
            s.offsets.push_back(at);
            s.lengths.push_back(static_cast<uint32_t>(s.cache.size() - at));
        }
        s.rows.assign(s.keys.size(), RowState::Fresh);
        s.live = s.cache.size();
        s.db = m_pDatabase;
        s.db->Attach(this);
        if (!s.keys.empty()) {
            // Row 0 was just marked Fresh, so this unpacks from the cache and runs no query. With
            // no rows the flags stay as State set them, both true.
            LoadRow(0);
            Arrive(0);
        }
    } catch (...) {
        Close();
        throw;
    }
    CheckInvariants();
}

void Recordset::RequireOpen() const {
    if (!m_state->db) throw DbException(SQLITE_MISUSE, "the recordset is not open");
}

void Recordset::RequireKeyset() const {
    RequireOpen();
    if (m_state->forwardOnly) ForwardOnly();
}

// Reads the next row directly into the members. pos starts at -1, so the first row gets 0. At the
// end the members keep the values of the last row read.
void Recordset::StepForward() {
    State& s = *m_state;
    if (s.walk.Step()) {
        FieldExchange fx(Op::Read);
        fx.m_stmt = s.walk.Get();
        Run(fx);
        ++s.pos;
        s.bof = s.eof = false;
        return;
    }
    // Done: the statement goes back, so that it holds no read open.
    s.walk = Statement();
    s.eof = true;
}

void Recordset::RequireCurrent() const {
    RequireKeyset();
    const State& s = *m_state;
    if (s.bof || s.eof || s.pos < 0 || s.pos >= static_cast<long>(s.keys.size())) NoCurrentRecord();
}

void Recordset::CheckInvariants() const {
#ifndef NDEBUG
    const State& s = *m_state;
    const long n = static_cast<long>(s.keys.size());
    assert(s.rows.size() == s.keys.size() && s.offsets.size() == s.keys.size() &&
           s.lengths.size() == s.keys.size());
    assert(s.stale >= 0 && s.gone >= 0 && s.stale + s.gone <= n);
    assert(s.live <= s.cache.size());
    if (!s.db) {
        assert(n == 0 && s.bof && s.eof && s.pending == State::Pending::None && !s.forwardOnly);
        return;
    }
    if (s.forwardOnly) {
        assert(n == 0 && s.pending == State::Pending::None);
        assert(!s.bof || s.eof);                  // BOF only on an empty walk
        assert(s.eof || (s.walk && s.pos >= 0));  // on a row
        return;
    }
    if (!s.bof && !s.eof) assert(s.pos >= 0 && s.pos < n);  // on a row
    if (s.bof && !s.eof) assert(s.pos == -1);               // fell off the start
    // Example: falling off the end of 3 rows sets pos to 3; an AddNew and Update then make n 4,
    // and eof stays true with pos 3.
    if (s.eof && !s.bof) assert(s.pos >= 0);                // fell off the end (rows may have joined since)
    if (s.bof && s.eof) assert(s.pos == -1 || s.pos >= 0);
    assert((s.pending == State::Pending::None) == s.saved.empty() || s.fields.empty());
    if (s.pending != State::Pending::None) assert(s.saved.size() == s.fields.size());
    if (s.pending == State::Pending::Edit) assert(!s.bof && !s.eof && s.pos >= 0 && s.pos < n);
#endif
}

// Reads a Stale row again by its rowid and makes it Fresh, or Gone when no such row is found. The
// query's WHERE and ORDER BY are not applied again: a row edited so that it no longer matches
// stays in the set, at its old position. It is const because it changes the cached knowledge of
// the row and not the members or the position.
bool Recordset::Refresh(long i) const {
    State& s = *m_state;
    const auto at = static_cast<size_t>(i);
    assert(s.rows[at] == RowState::Stale);
    if (!s.fetch)
        s.fetch = s.db->Statements().Take("SELECT " + s.columns + " FROM " + s.table + " WHERE rowid=?1");
    ResetOnExit reset{s.fetch};
    s.fetch.BindInt64(1, s.keys[at]);
    if (!s.fetch.Step()) {
        s.rows[at] = RowState::Gone;
        --s.stale;
        ++s.gone;
        return false;
    }
    const size_t start = s.cache.size();
    try {
        FieldExchange::PackRow(s.fetch.Get(), 0, s.fields, s.cache);
    } catch (...) {
        s.cache.resize(start);  // the row stays Stale, the members as they were
        throw;
    }
    // The entry is changed after packing has succeeded, so a failed read never leaves a Fresh row
    // with half its bytes.
    s.offsets[at] = start;
    s.lengths[at] = static_cast<uint32_t>(s.cache.size() - start);
    s.rows[at] = RowState::Fresh;
    --s.stale;
    s.live += s.lengths[at];

    // Mostly rows read again: keep only the Fresh ones.
    if (s.cache.size() - s.live > std::max<size_t>(s.live, size_t{1} << 20)) {
        // Reached when the dead bytes exceed both the live ones and 1 MiB. With 3 MiB live it
        // takes over 3 MiB of dead bytes, with 100 KB live over 1 MiB, so the copying stays rare
        // compared with the reading that causes it.
        std::string packed;
        packed.reserve(s.live);
        for (size_t j = 0; j < s.rows.size(); ++j) {
            if (s.rows[j] != RowState::Fresh) {
                // The old offset is left as it is, since offsets are read for Fresh rows alone and
                // Refresh sets a new one.
                s.lengths[j] = 0;
                continue;
            }
            const size_t to = packed.size();
            packed.append(s.cache, s.offsets[j], s.lengths[j]);
            s.offsets[j] = to;
        }
        s.cache.swap(packed);
        assert(s.cache.size() == s.live);
    }
    return true;
}

// May run a query, for a Stale row. A Gone row is not looked up again until a reported write makes
// it Stale.
bool Recordset::RowExists(long i) const {
    const State& s = *m_state;
    switch (s.rows[static_cast<size_t>(i)]) {
        case RowState::Fresh:
            return true;
        case RowState::Gone:
            return false;
        case RowState::Stale:
            break;
    }
    return Refresh(i);
}

// Fills the members with row i, or returns false and leaves them untouched when the row no longer
// exists.
bool Recordset::LoadRow(long i) {
    if (!RowExists(i)) return false;
    const State& s = *m_state;
    FieldExchange fx(Op::Unpack);
    // The pointer must be taken after RowExists, because a refresh can append to the cache or
    // compact it and so move its bytes.
    fx.m_cursor = s.cache.data() + s.offsets[static_cast<size_t>(i)];
    Run(fx);
    // The unpacking must end exactly at the end of the row; a DoFieldExchange that changes its
    // columns or their order between calls would fail here.
    assert(fx.m_cursor ==
           s.cache.data() + s.offsets[static_cast<size_t>(i)] + s.lengths[static_cast<size_t>(i)]);
    return true;
}

bool Recordset::AnyRowExists() const {
    const State& s = *m_state;
    const long n = static_cast<long>(s.keys.size());
    // The counters often answer without a query: 10 keys with 3 stale and 2 gone leave 5 Fresh
    // rows.
    if (n - s.stale - s.gone > 0) return true;  // a Fresh row
    for (long i = 0; i < n && s.stale > 0; ++i)
        if (s.rows[static_cast<size_t>(i)] == RowState::Stale && Refresh(i)) return true;
    return false;
}

// Takes the row's bytes out of live, though they stay in the cache as dead ones until it is
// compacted. A Gone row becomes Stale too, since a write may have put a row back under that rowid.
// Marking a Stale row again changes nothing, so the counters hold when one write is reported
// twice.
void Recordset::MarkStale(long i) const {
    State& s = *m_state;
    RowState& r = s.rows[static_cast<size_t>(i)];
    if (r == RowState::Fresh) {
        s.live -= s.lengths[static_cast<size_t>(i)];
        ++s.stale;
    } else if (r == RowState::Gone) {
        --s.gone;
        ++s.stale;
    }
    r = RowState::Stale;
}

// Returns -1 for a rowid outside the set. Once the map is made, Update has to keep it in step with
// keys.
long Recordset::PositionOf(int64_t key) const {
    State& s = *m_state;
    if (!s.positionsMade) {
        s.positions.reserve(s.keys.size());
        // The first position of a key wins, as a search from the start would find it.
        for (long i = 0; i < static_cast<long>(s.keys.size()); ++i)
            s.positions.emplace(s.keys[static_cast<size_t>(i)], i);
        s.positionsMade = true;
    }
    const auto it = s.positions.find(key);
    return it == s.positions.end() ? -1 : it->second;
}

// Just marks, and reads nothing: SQLite does not allow a statement to be run on the connection
// from inside its update hook. Rows that are not in the set are ignored, so inserts made elsewhere
// do not join it.
void Recordset::RowWritten(const char* table, int64_t oldKey, int64_t newKey) {
    State& s = *m_state;
    if (sqlite3_stricmp(table, s.tableName.c_str()) != 0 || s.keys.empty()) return;
    for (const int64_t key : {oldKey, newKey}) {
        const long i = PositionOf(key);
        if (i >= 0) MarkStale(i);
    }
}

void Recordset::EverythingWritten() {
    State& s = *m_state;
    std::fill(s.rows.begin(), s.rows.end(), RowState::Stale);
    s.stale = static_cast<long>(s.rows.size());
    s.gone = 0;
    s.live = 0;
}

// Looks from i in steps of dir for a row that still exists and loads it. The result is its
// position, or the first index outside the set: n going forward, -1 going back. With row 5 Gone, a
// search from 5 with dir 1 loads row 6 and returns 6.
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

// Sets the flag of the side that was left, and the other one too when no row exists any more, so a
// set whose rows were all deleted reports itself empty.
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

// Ends a pending AddNew or Edit but leaves the members as they are; CancelUpdate is the one that
// puts the saved values back.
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
    RequireKeyset();
    DropPending();
    const long i = Seek(0, 1);
    if (i >= static_cast<long>(m_state->keys.size())) {
        FallOff(true);
        CheckInvariants();
        NoCurrentRecord();
    }
    Arrive(i);
    CheckInvariants();
}

void Recordset::MoveLast() {
    RequireKeyset();
    DropPending();
    const long i = Seek(static_cast<long>(m_state->keys.size()) - 1, -1);
    if (i < 0) {
        FallOff(false);
        CheckInvariants();
        NoCurrentRecord();
    }
    Arrive(i);
    CheckInvariants();
}

// Stepping past the last row sets EOF without an exception; another call from there throws. After
// falling off the start pos is -1, so the search begins at row 0.
void Recordset::MoveNext() {
    RequireOpen();
    if (m_state->eof) NoCurrentRecord();
    if (m_state->forwardOnly) {
        StepForward();
        CheckInvariants();
        return;
    }
    DropPending();
    const long i = Seek(m_state->pos + 1, 1);
    if (i < static_cast<long>(m_state->keys.size()))
        Arrive(i);
    else
        FallOff(true);
    CheckInvariants();
}

void Recordset::MovePrev() {
    RequireKeyset();
    if (m_state->bof) NoCurrentRecord();
    DropPending();
    const long i = Seek(m_state->pos - 1, -1);
    if (i >= 0)
        Arrive(i);
    else
        FallOff(false);
    CheckInvariants();
}

// Counts existing rows only. From position 2 with row 3 Gone, Move(2) passes 3 uncounted, counts 4
// and 5, and arrives at 5. Rows on the way are checked but not unpacked, so the members change
// once.
void Recordset::Move(long rows) {
    RequireCurrent();
    DropPending();
    State& s = *m_state;
    // A move by zero puts the current row's values back into the members, dropping any unsaved
    // edit.
    if (rows == 0) {
        if (!LoadRow(s.pos)) RecordDeleted();
        return;
    }
    const int dir = rows > 0 ? 1 : -1;
    // Negating in unsigned arithmetic keeps the smallest long valid, whose positive value does not
    // fit in a long.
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
    CheckInvariants();
}

// Each Stale row costs one query here, because only a lookup can tell whether it still counts.
long Recordset::GetRecordCount() const {
    RequireKeyset();
    const State& s = *m_state;
    for (long i = 0; i < static_cast<long>(s.keys.size()) && s.stale > 0; ++i)
        if (s.rows[static_cast<size_t>(i)] == RowState::Stale) Refresh(i);
    return static_cast<long>(s.keys.size()) - s.gone;
}

bool Recordset::FindKey(int64_t key) {
    RequireKeyset();
    const long i = PositionOf(key);
    // Nothing is dropped until the row is loaded, so a key that is not found leaves the position,
    // the members and a pending edit as they were.
    if (i < 0 || !LoadRow(i)) return false;
    DropPending();
    Arrive(i);
    CheckInvariants();
    return true;
}

void Recordset::AddNew() {
    RequireKeyset();
    // Puts back the members of an unfinished edit first, so that the values saved below are those
    // of the current row and the saved list starts empty.
    CancelUpdate();
    State& s = *m_state;
    FieldExchange save(Op::Save);
    save.m_values = &s.saved;
    Run(save);
    FieldExchange clear(Op::Clear);
    Run(clear);
    s.pending = State::Pending::Add;
    CheckInvariants();
}

void Recordset::Edit() {
    RequireCurrent();
    CancelUpdate();
    State& s = *m_state;
    // This may read newer values into the cache, but the members keep what they showed. The saved
    // copy is made from the members, so Update sees as changed just what the caller changed.
    if (!RowExists(s.pos)) RecordDeleted();
    FieldExchange save(Op::Save);
    save.m_values = &s.saved;
    Run(save);
    s.pending = State::Pending::Edit;
    CheckInvariants();
}

void Recordset::CancelUpdate() {
    State& s = *m_state;
    if (s.forwardOnly) return;  // nothing can be pending
    if (s.pending == State::Pending::None) return;
    FieldExchange restore(Op::Restore);
    restore.m_values = &s.saved;
    Run(restore);
    DropPending();
    CheckInvariants();
}

void Recordset::Update() {
    RequireKeyset();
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
            // Three columns give "?1, ?2, ?3", in the order of the column list.
            for (size_t j = 0; j < s.fields.size(); ++j) sql += (j ? ", ?" : "?") + std::to_string(j + 1);
            sql += ")";
            s.insert = s.db->Statements().Take(sql);
        }
        {
            // If binding or the insert throws, pending and the saved values remain, so the caller
            // can correct the members and call Update again, or cancel.
            ResetOnExit reset{s.insert};
            for (size_t j = 0; j < now.size(); ++j)
                FieldExchange::Bind(s.insert.Get(), static_cast<int>(j + 1), now[j]);
            s.insert.Step();
        }
        // The new row joins the end of the set; it is read when the recordset comes to it.
        const int64_t key = sqlite3_last_insert_rowid(db);
        s.keys.push_back(key);
        s.rows.push_back(RowState::Stale);
        s.offsets.push_back(0);
        s.lengths.push_back(0);
        ++s.stale;
        // If the map is not made yet there is nothing to add; PositionOf will build it from keys,
        // this one included.
        if (s.positionsMade) s.positions.emplace(key, static_cast<long>(s.keys.size()) - 1);
        CancelUpdate();  // back to the row that was current
        return;
    }

    if (s.pos < 0 || s.pos >= static_cast<long>(s.keys.size())) NoCurrentRecord();
    // The flags are also the key of the kept statement. With columns 1 and 3 of four changed they
    // are 0,1,0,1, the values bind to ?1 and ?2, and the rowid to ?3. With no change no statement
    // runs and the edit simply ends.
    std::vector<bool> changed(now.size());
    std::vector<size_t> columns;
    for (size_t j = 0; j < now.size(); ++j) {
        changed[j] = !(now[j] == s.saved[j]);
        if (changed[j]) columns.push_back(j);
    }
    if (!columns.empty()) {
        Statement& st = s.updates[changed];
        if (!st) {
            std::string sql = "UPDATE " + s.table + " SET ";
            for (size_t k = 0; k < columns.size(); ++k)
                sql += (k ? ", " : "") + Bracket(s.fields[columns[k]].name) + "=?" + std::to_string(k + 1);
            sql += " WHERE rowid=?" + std::to_string(columns.size() + 1);
            st = s.db->Statements().Take(sql);
        }
        // The WHERE needs the rowid from before the write, even when the key column is among the
        // changed ones.
        const int64_t oldKey = s.keys[static_cast<size_t>(s.pos)];
        {
            ResetOnExit reset{st};
            for (size_t k = 0; k < columns.size(); ++k)
                FieldExchange::Bind(st.Get(), static_cast<int>(k + 1), now[columns[k]]);
            st.BindInt64(static_cast<int>(columns.size() + 1), oldKey);
            st.Step();
        }
        // SQLite counts a matched row even if its values stay the same, so zero means that no row
        // has this rowid.
        if (sqlite3_changes(db) == 0) RecordDeleted();
        // An edited key moves the row; the keyset follows it.
        if (s.keyField >= 0 && changed[static_cast<size_t>(s.keyField)]) {
            if (const auto* key = std::get_if<int32_t>(&now[static_cast<size_t>(s.keyField)])) {
                s.keys[static_cast<size_t>(s.pos)] = *key;
                if (s.positionsMade) {
                    const auto it = s.positions.find(oldKey);
                    // Another position may own the entry for the old key, and that one has to
                    // stay.
                    if (it != s.positions.end() && it->second == s.pos) s.positions.erase(it);
                    s.positions.emplace(*key, s.pos);
                }
                MarkStale(s.pos);
            }
        }
    }
    DropPending();
    CheckInvariants();
}

// The key stays in the keyset and pos does not move, so later positions keep their numbers. The
// members still show the deleted row until the caller moves on; marking the row Stale is left to
// RowWritten, after which a lookup finds it Gone and moves skip it.
void Recordset::Delete() {
    RequireCurrent();
    CancelUpdate();
    State& s = *m_state;
    sqlite3* db = s.db->Handle();
    if (!s.remove) s.remove = s.db->Statements().Take("DELETE FROM " + s.table + " WHERE rowid=?1");
    ResetOnExit reset{s.remove};
    s.remove.BindInt64(1, s.keys[static_cast<size_t>(s.pos)]);
    s.remove.Step();
    if (sqlite3_changes(db) == 0) RecordDeleted();
    CheckInvariants();
}
