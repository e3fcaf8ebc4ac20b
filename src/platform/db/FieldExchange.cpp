#include "platform/db/FieldExchange.h"

#include <sqlite3.h>

#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "platform/db/DbException.h"

namespace {

using Kind = FieldExchange::Kind;

[[noreturn]] void Refuse(sqlite3_stmt* st, int c, const wxString& expected) {
    wxString held = "NULL";
    if (sqlite3_column_type(st, c) != SQLITE_NULL) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        held = "'" + wxString::FromUTF8(t ? t : "").Left(40) + "'";
    }
    const char* name = sqlite3_column_name(st, c);
    throw DbException(SQLITE_MISMATCH,
                      wxString::Format("the column %s holds %s where %s is expected",
                                       wxString::FromUTF8(name ? name : "?"), held, expected));
}

// Integer columns take only whole numbers of the member's range. A NULL, a text or a real is refused as
// well: this program never writes one there, and reading it as 0 would hand out key 0, date 0, ...
// Each column is fetched once as a value, whose accessors need not take the connection's lock again.
int64_t WholeNumber(sqlite3_stmt* st, int c, int64_t lo, int64_t hi) {
    sqlite3_value* x = sqlite3_column_value(st, c);
    if (sqlite3_value_type(x) == SQLITE_INTEGER) {
        const int64_t v = sqlite3_value_int64(x);
        if (v >= lo && v <= hi) return v;
    }
    Refuse(st, c,
           wxString::Format("a whole number from %lld to %lld", static_cast<long long>(lo),
                            static_cast<long long>(hi)));
}

// UTF-8 into `out`. Well-formed text is decoded here into the string's characters at once; the
// library's converter makes two passes and a buffer per text, which shows in a walk of a million rows.
static_assert(sizeof(wchar_t) == 4, "a character of wxString holds any code point");
void AssignUtf8(wxString& out, const char* p, size_t n) {
    if (n == 0) {
        out.clear();
        return;
    }
    const auto* t = reinterpret_cast<const unsigned char*>(p);
    thread_local std::wstring znaky;
    znaky.resize(n);
    size_t k = 0;
    for (size_t i = 0; i < n;) {
        uint32_t z = t[i];
        size_t delka = 1;
        if (z >= 0x80) {
            // The second byte's range also refuses overlong forms, surrogates and what is past U+10FFFF.
            unsigned char lo = 0x80, hi = 0xBF;
            if (z >= 0xC2 && z < 0xE0) {
                delka = 2, z &= 0x1F;
            } else if (z >= 0xE0 && z < 0xF0) {
                delka = 3, z &= 0x0F;
                if (z == 0x0) lo = 0xA0;
                if (z == 0xD) hi = 0x9F;
            } else if (z >= 0xF0 && z < 0xF5) {
                delka = 4, z &= 0x07;
                if (z == 0x0) lo = 0x90;
                if (z == 0x4) hi = 0x8F;
            } else {
                delka = 0;
            }
            for (size_t j = 1; j < delka; ++j) {
                if (i + j >= n) {
                    delka = 0;
                    break;
                }
                const unsigned char b = t[i + j];
                if (b < (j == 1 ? lo : 0x80) || b > (j == 1 ? hi : 0xBF)) {
                    delka = 0;
                    break;
                }
                z = (z << 6) | (b & 0x3F);
            }
            // Anything else is the library's to judge.
            if (delka == 0) {
                out = wxString::FromUTF8(p, n);
                return;
            }
        }
        znaky[k++] = static_cast<wchar_t>(z);
        i += delka;
    }
    out.assign(znaky.data(), k);
}

// The fixed-size kinds are packed as their bytes.
template <class T>
struct Packed {
    static void Pack(std::string& out, T v) { out.append(reinterpret_cast<const char*>(&v), sizeof v); }
    static T Unpack(const char*& p) {
        T v;
        std::memcpy(&v, p, sizeof v);
        p += sizeof v;
        return v;
    }
};

// Per member type: its kind, how it is read from a statement (Read), packed into and unpacked from the
// row cache (Pack, Unpack) and bound to a statement (Bind, giving SQLite's result code).
template <class T>
struct Column;

template <>
struct Column<int32_t> : Packed<int32_t> {
    static constexpr Kind kKind = Kind::Long;
    static int32_t Read(sqlite3_stmt* st, int c) {
        return static_cast<int32_t>(
            WholeNumber(st, c, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    }
    static int Bind(sqlite3_stmt* st, int i, int32_t v) { return sqlite3_bind_int(st, i, v); }
};

template <>
struct Column<uint8_t> : Packed<uint8_t> {
    static constexpr Kind kKind = Kind::Byte;
    static uint8_t Read(sqlite3_stmt* st, int c) { return static_cast<uint8_t>(WholeNumber(st, c, 0, 255)); }
    static int Bind(sqlite3_stmt* st, int i, uint8_t v) { return sqlite3_bind_int(st, i, v); }
};

template <>
struct Column<bool> : Packed<bool> {
    static constexpr Kind kKind = Kind::Bool;
    // Any non-zero number is true, as the old files hold -1; NULL and text are refused as for integers.
    static bool Read(sqlite3_stmt* st, int c) {
        sqlite3_value* x = sqlite3_column_value(st, c);
        switch (sqlite3_value_type(x)) {
            case SQLITE_INTEGER:
                return sqlite3_value_int64(x) != 0;
            case SQLITE_FLOAT:
                return sqlite3_value_double(x) != 0.0;
            default:
                Refuse(st, c, "a number");
        }
    }
    static int Bind(sqlite3_stmt* st, int i, bool v) { return sqlite3_bind_int(st, i, v ? 1 : 0); }
};

template <>
struct Column<double> : Packed<double> {
    static constexpr Kind kKind = Kind::Double;
    static double Read(sqlite3_stmt* st, int c) { return sqlite3_value_double(sqlite3_column_value(st, c)); }
    static int Bind(sqlite3_stmt* st, int i, double v) { return sqlite3_bind_double(st, i, v); }
};

// Texts travel as UTF-8: packed as a 4-byte length and the bytes. NULL reads as empty, and empty is
// written as NULL.
template <>
struct Column<wxString> {
    static constexpr Kind kKind = Kind::Text;
    static std::string_view Read(sqlite3_stmt* st, int c) {
        sqlite3_value* x = sqlite3_column_value(st, c);
        const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(x));
        if (!t) return {};
        return {t, static_cast<size_t>(sqlite3_value_bytes(x))};
    }
    static void Pack(std::string& out, std::string_view s) {
        const auto n = static_cast<uint32_t>(s.size());
        out.append(reinterpret_cast<const char*>(&n), sizeof n);
        out.append(s);
    }
    static wxString Unpack(const char*& p) {
        uint32_t n;
        std::memcpy(&n, p, sizeof n);
        p += sizeof n;
        wxString v;
        AssignUtf8(v, p, n);
        p += n;
        return v;
    }

    static int Bind(sqlite3_stmt* st, int i, const wxString& v) {
        if (v.empty()) return sqlite3_bind_null(st, i);
        const wxScopedCharBuffer utf8 = v.utf8_str();
        return sqlite3_bind_text(st, i, utf8.data(), static_cast<int>(utf8.length()), SQLITE_TRANSIENT);
    }
};

// A column of a statement's row into the member.
template <class T>
void ReadMember(sqlite3_stmt* st, int c, T& v) {
    v = Column<T>::Read(st, c);
}
void ReadMember(sqlite3_stmt* st, int c, wxString& v) {
    const std::string_view t = Column<wxString>::Read(st, c);
    AssignUtf8(v, t.data(), t.size());
}

// The one switch from a column's kind to its Column<T>.
template <class F>
void WithColumn(Kind kind, F&& f) {
    switch (kind) {
        case Kind::Long:
            return f(Column<int32_t>());
        case Kind::Double:
            return f(Column<double>());
        case Kind::Text:
            return f(Column<wxString>());
        case Kind::Bool:
            return f(Column<bool>());
        case Kind::Byte:
            return f(Column<uint8_t>());
    }
}

}  // namespace

template <class T>
void FieldExchange::Exchange(const char* column, T& v) {
    switch (m_op) {
        case Op::Describe: {
            std::string name(column);
            if (name.size() >= 2 && name.front() == '[' && name.back() == ']')
                name = name.substr(1, name.size() - 2);
            m_fields->push_back({std::move(name), Column<T>::kKind});
            break;
        }
        case Op::Clear:
            v = T();
            break;
        case Op::Unpack:
            v = Column<T>::Unpack(m_cursor);
            break;
        case Op::Read:
            ReadMember(m_stmt, static_cast<int>(m_index++), v);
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
    Exchange(column, v);
}
void FieldExchange::Double(const char* column, double& v) {
    Exchange(column, v);
}
void FieldExchange::Text(const char* column, wxString& v) {
    Exchange(column, v);
}
void FieldExchange::Bool(const char* column, bool& v) {
    Exchange(column, v);
}
void FieldExchange::Byte(const char* column, uint8_t& v) {
    Exchange(column, v);
}

void FieldExchange::PackRow(sqlite3_stmt* st, int first, const std::vector<Field>& fields, std::string& out) {
    int c = first;
    for (const Field& f : fields) {
        WithColumn(f.kind, [&](auto column) { column.Pack(out, column.Read(st, c)); });
        ++c;
    }
}

void FieldExchange::Bind(sqlite3_stmt* st, int index, const Value& v) {
    const int rc =
        std::visit([&](const auto& x) { return Column<std::decay_t<decltype(x)>>::Bind(st, index, x); }, v);
    if (rc != SQLITE_OK) ThrowDbError(sqlite3_db_handle(st), rc);
}

int32_t FieldExchange::ReadLong(sqlite3_stmt* st, int c) {
    return Column<int32_t>::Read(st, c);
}
int64_t FieldExchange::ReadInt64(sqlite3_stmt* st, int c) {
    return WholeNumber(st, c, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}
double FieldExchange::ReadDouble(sqlite3_stmt* st, int c) {
    return Column<double>::Read(st, c);
}
bool FieldExchange::ReadBool(sqlite3_stmt* st, int c) {
    return Column<bool>::Read(st, c);
}
void FieldExchange::ReadText(sqlite3_stmt* st, int c, wxString& out) {
    ReadMember(st, c, out);
}
