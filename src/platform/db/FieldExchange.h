#pragma once

#include <wx/string.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

struct sqlite3_stmt;

// What a recordset's DoFieldExchange calls, once per column in the table's order; the column name may
// be given in brackets ("[NAZEV]"). The recordset decides what each call does: learn the columns, fill
// the members from a packed row or straight from a statement's row, clear them, or save and restore them
// around an edit.
//
// Each column kind is handled in one place (its Column<T> in FieldExchange.cpp): how it is read from a
// statement, packed into the row cache and unpacked from it, and bound to a statement.
class FieldExchange {
public:
    void Long(const char* column, int32_t& v);
    void Double(const char* column, double& v);
    void Text(const char* column, wxString& v);
    void Bool(const char* column, bool& v);
    void Byte(const char* column, uint8_t& v);

    // The recordset layer's view of the columns.
    enum class Kind : uint8_t { Long, Double, Text, Bool, Byte };
    enum class Op : uint8_t { Describe, Clear, Unpack, Read, Save, Restore };
    using Value = std::variant<int32_t, double, wxString, bool, uint8_t>;
    struct Field {
        std::string name;  // without brackets
        Kind kind;
    };

    // Appends the result columns first, first + 1, ... of `st`, one per field, to `out` in the packed
    // form Unpack reads. Throws DbException when a column holds what its kind cannot take.
    static void PackRow(sqlite3_stmt* st, int first, const std::vector<Field>& fields, std::string& out);
    // Binds `v` to parameter `index` (1-based); throws DbException on failure.
    static void Bind(sqlite3_stmt* st, int index, const Value& v);

    // Column `c` of the current row of `st`, read as a member of that kind reads it: integer kinds take
    // only whole numbers of their range, a boolean any number, and NULL is an empty text. What a kind
    // cannot take is a DbException (SQLITE_MISMATCH) naming the column.
    static int32_t ReadLong(sqlite3_stmt* st, int c);
    static int64_t ReadInt64(sqlite3_stmt* st, int c);
    static double ReadDouble(sqlite3_stmt* st, int c);
    static bool ReadBool(sqlite3_stmt* st, int c);
    // Into `out`, whose storage is reused.
    static void ReadText(sqlite3_stmt* st, int c, wxString& out);

private:
    friend class Recordset;

    explicit FieldExchange(Op op) : m_op(op) {}
    template <class T>
    void Exchange(const char* column, T& v);

    Op m_op;
    std::vector<Field>* m_fields = nullptr;  // Describe
    const char* m_cursor = nullptr;          // Unpack: the packed row
    sqlite3_stmt* m_stmt = nullptr;          // Read: the row, from column m_index on
    std::vector<Value>* m_values = nullptr;  // Save, Restore
    size_t m_index = 0;                      // Read, Restore
};
