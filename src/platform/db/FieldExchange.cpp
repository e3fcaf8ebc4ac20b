#include "platform/db/FieldExchange.h"

#include <sqlite3.h>

#include <cstring>

void FieldExchange::Describe(const char* column, Kind kind) {
    std::string name(column);
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
    m_fields->push_back({std::move(name), kind});
}

int64_t FieldExchange::NextInt() {
    int64_t v;
    std::memcpy(&v, m_cursor, sizeof v);
    m_cursor += sizeof v;
    return v;
}

template <class T>
void FieldExchange::Integer(const char* column, T& v, Kind kind) {
    switch (m_op) {
        case Op::Describe:
            Describe(column, kind);
            break;
        case Op::Clear:
            v = 0;
            break;
        case Op::LoadCache:
            v = static_cast<T>(NextInt());
            break;
        case Op::LoadStatement:
            v = static_cast<T>(sqlite3_column_int64(m_stmt, m_column++));
            break;
        case Op::Save:
            m_values->emplace_back(std::in_place_type<T>, v);
            break;
        case Op::Restore:
            v = std::get<T>((*m_values)[m_index++]);
            break;
    }
}

void FieldExchange::Long(const char* column, int32_t& v) {
    Integer(column, v, Kind::Long);
}

void FieldExchange::Byte(const char* column, uint8_t& v) {
    Integer(column, v, Kind::Byte);
}

void FieldExchange::Bool(const char* column, bool& v) {
    switch (m_op) {
        case Op::Describe:
            Describe(column, Kind::Bool);
            break;
        case Op::Clear:
            v = false;
            break;
        case Op::LoadCache:
            v = NextInt() != 0;
            break;
        case Op::LoadStatement: {
            const int c = m_column++;
            // Any non-zero value is true, whatever wrote it.
            v = sqlite3_column_type(m_stmt, c) == SQLITE_FLOAT ? sqlite3_column_double(m_stmt, c) != 0.0
                                                               : sqlite3_column_int64(m_stmt, c) != 0;
            break;
        }
        case Op::Save:
            m_values->emplace_back(std::in_place_type<bool>, v);
            break;
        case Op::Restore:
            v = std::get<bool>((*m_values)[m_index++]);
            break;
    }
}

void FieldExchange::Double(const char* column, double& v) {
    switch (m_op) {
        case Op::Describe:
            Describe(column, Kind::Double);
            break;
        case Op::Clear:
            v = 0.0;
            break;
        case Op::LoadCache:
            std::memcpy(&v, m_cursor, sizeof v);
            m_cursor += sizeof v;
            break;
        case Op::LoadStatement:
            v = sqlite3_column_double(m_stmt, m_column++);
            break;
        case Op::Save:
            m_values->emplace_back(std::in_place_type<double>, v);
            break;
        case Op::Restore:
            v = std::get<double>((*m_values)[m_index++]);
            break;
    }
}

void FieldExchange::Text(const char* column, wxString& v) {
    switch (m_op) {
        case Op::Describe:
            Describe(column, Kind::Text);
            break;
        case Op::Clear:
            v.clear();
            break;
        case Op::LoadCache: {
            uint32_t n;
            std::memcpy(&n, m_cursor, sizeof n);
            m_cursor += sizeof n;
            if (n)
                v = wxString::FromUTF8(m_cursor, n);
            else
                v.clear();
            m_cursor += n;
            break;
        }
        case Op::LoadStatement: {
            const int c = m_column++;
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, c));
            const int n = sqlite3_column_bytes(m_stmt, c);
            // NULL reads as an empty text.
            if (t && n > 0)
                v = wxString::FromUTF8(t, static_cast<size_t>(n));
            else
                v.clear();
            break;
        }
        case Op::Save:
            m_values->emplace_back(std::in_place_type<wxString>, v);
            break;
        case Op::Restore:
            v = std::get<wxString>((*m_values)[m_index++]);
            break;
    }
}
