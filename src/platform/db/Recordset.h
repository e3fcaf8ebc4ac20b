#pragma once

#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <string_view>

class Database;
class FieldExchange;

// The base of every recordset class.
//
// The set of rows is fixed when it opens (a keyset): a loop that rewrites the very column its query
// filters on still visits every row once. The rows' values are read at the open as well and kept; the
// connection tells the recordset which of its rows are written (by this or any other recordset, or by
// plain SQL on the connection), and only those are read again by key when the recordset comes to them,
// so the members always show the row as it is now and a row deleted meanwhile is stepped over. A
// rollback, or plain SQL run through Database::Execute, marks every row for reading again. Writes go by
// key (the rowid, which the tables' INTEGER PRIMARY KEY stands for). Every failure is a DbException; an
// integer column holding what its member cannot take (NULL, a text, a number out of range) is one too.
//
// OpenForwardOnly serves a walk that reads every row once and writes nothing: no keyset and no row
// cache, each MoveNext reads the next row of the query straight into the members, so a million rows
// are held only by whoever keeps them. It sees the table as it is at each step, so nothing may write the
// table while it walks; moving back, finding, counting and writing through it are refused.
class Recordset {
public:
    explicit Recordset(Database* pDB);
    virtual ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // The bracketed table ("[VECI]").
    virtual wxString GetDefaultSQL() = 0;
    // Binds every column, in the table's order.
    virtual void DoFieldExchange(FieldExchange* pFX) = 0;

    // Empty text or "[TABLE]": the whole table; otherwise "SELECT * FROM TABLE ..." as the program writes
    // it. Afterwards IsBOF() && IsEOF() when nothing was found, else the first row is in the members.
    void Open(const wxString& sql = wxString());
    // The same query read forward only (above).
    void OpenForwardOnly(const wxString& sql = wxString());
    bool IsOpen() const;
    // Closing cannot fail, on an open recordset or on a closed one; the statements go back to the
    // connection.
    void Close() noexcept;

    bool IsBOF() const;
    bool IsEOF() const;
    // No row to stand on (IsBOF() && IsEOF()): after Open, nothing was found.
    bool IsEmpty() const;
    // Moving where there is no current record to move from, or on an empty set, is an error.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrev();
    // Past the end gives EOF, before the start BOF.
    void Move(long rows);
    // Rows of the set that still exist.
    long GetRecordCount() const;

    // AddNew clears the members; Update then inserts them and returns to the row that was current, the
    // new row joining the end of the set. Edit and Update write the columns that changed.
    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    // Removes the current row; the caller moves on.
    void Delete();
    // Moves onto the row of the set with that key; false leaves the position as it was.
    bool FindKey(int64_t key);

    Database* m_pDatabase;
    int m_nFields = 0;

private:
    friend class Database;
    struct State;

    void OpenAs(const wxString& sql, bool bForwardOnly);
    void RequireOpen() const;
    void RequireKeyset() const;
    void RequireCurrent() const;
    // Forward only: the next row of the walk into the members, or EOF.
    void StepForward();
    void Run(FieldExchange& fx);
    // Row i of the set: whether it still exists, read again by key when it was written since.
    bool RowExists(long i) const;
    bool Refresh(long i) const;
    bool LoadRow(long i);
    bool AnyRowExists() const;
    long Seek(long i, int dir);
    void Arrive(long i);
    void FallOff(bool atEnd);
    void DropPending();
    long PositionOf(int64_t key) const;
    void MarkStale(long i) const;
    // From the connection: a row of `table` was written (its rowid before and after), or anything was.
    void RowWritten(const char* table, int64_t oldKey, int64_t newKey);
    void EverythingWritten();
    void CheckInvariants() const;

    std::unique_ptr<State> m_state;
};

class Statement;

// The query of a recordset (`SELECT * FROM ...`) walked forward once over `columns` alone ("[A], [B]"),
// in the order a recordset on it gives (the same tie-breaks), through the connection's kept statements:
// for a walk that needs only some columns of wide rows. The columns are read with Statement's typed reads.
Statement OpenColumnWalk(Database* pDB, const wxString& sql, std::string_view columns);
