#pragma once

#include <wx/string.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

struct sqlite3_stmt;

// What a recordset's DoFieldExchange calls, once per column in the table's order; the column name may
// be given in brackets ("[NAZEV]"). The recordset decides what each call does: learn the columns, read a
// row into the members, clear them, or save and restore them around an edit.
class FieldExchange {
public:
    void Long(const char* column, int32_t& v);
    void Double(const char* column, double& v);
    void Text(const char* column, wxString& v);
    void Bool(const char* column, bool& v);
    void Byte(const char* column, uint8_t& v);

    // The recordset layer's view of the columns.
    enum class Kind : uint8_t { Long, Double, Text, Bool, Byte };
    enum class Op : uint8_t { Describe, Clear, LoadCache, LoadStatement, Save, Restore };
    using Value = std::variant<int32_t, double, wxString, bool, uint8_t>;
    struct Field {
        std::string name;  // without brackets
        Kind kind;
    };

private:
    friend class Recordset;

    explicit FieldExchange(Op op) : m_op(op) {}
    void Describe(const char* column, Kind kind);
    // Long and Byte: the same exchange on integers of two widths.
    template <class T>
    void Integer(const char* column, T& v, Kind kind);
    int64_t NextInt();

    Op m_op;
    std::vector<Field>* m_fields = nullptr;  // Describe
    const char* m_cursor = nullptr;          // LoadCache: the packed row
    sqlite3_stmt* m_stmt = nullptr;          // LoadStatement
    int m_column = 0;                        // LoadStatement: the next result column
    std::vector<Value>* m_values = nullptr;  // Save, Restore
    size_t m_index = 0;                      // Restore
};
