// like() patterns come from the user's search fields. The input is
//   <flags byte> <pattern> NUL <text> [NUL <escape>]
// and is run as SQL on an in-memory database with the register's functions: once per statement over a
// few rows, so a pattern compiled for the statement is reused, and compared with LikeMatches called
// directly.

#include <sqlite3.h>

#include <string>
#include <string_view>
#include <vector>

#include "FuzzTarget.h"
#include "platform/db/Collation.h"

namespace {

sqlite3* g_db = nullptr;
sqlite3_stmt* g_rows2 = nullptr;  // like(pattern, t) over every row of T
sqlite3_stmt* g_rows3 = nullptr;  // the same with an escape
sqlite3_stmt* g_insert = nullptr;

const char* const kFixedTexts[] = {"", "a", "Kancelář", "KANCELÁŘ", "stůl 12", "*?#", "\xC3\x28"};

void Check(int rc, const char* what) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) FuzzFail(what);
}

bool HasWildcard(std::string_view pattern) {
    return pattern.find_first_of("*?#") != std::string_view::npos;
}

// The next NUL-ended part. An empty part still points at bytes: a null pointer would bind SQL NULL.
std::string_view Next(std::string_view& rest) {
    const size_t nul = rest.find('\0');
    std::string_view part = rest.empty() ? std::string_view("") : rest.substr(0, nul);
    rest = nul == std::string_view::npos ? std::string_view("") : rest.substr(nul + 1);
    return part;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Check(sqlite3_open(":memory:", &g_db), "open");
    Check(RegisterCzechRules(g_db), "register the Czech rules");
    Check(sqlite3_exec(g_db, "CREATE TABLE T(t TEXT)", nullptr, nullptr, nullptr), "create");
    Check(sqlite3_prepare_v2(g_db, "SELECT t, like(?1, t) FROM T ORDER BY rowid", -1, &g_rows2, nullptr),
          "prepare like/2");
    Check(sqlite3_prepare_v2(g_db, "SELECT t, like(?1, t, ?2) FROM T ORDER BY rowid", -1, &g_rows3, nullptr),
          "prepare like/3");
    Check(sqlite3_prepare_v2(g_db, "INSERT INTO T VALUES(?1)", -1, &g_insert, nullptr), "prepare insert");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t flags = data[0];
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string_view pattern = Next(rest);
    const std::string_view text = Next(rest);
    const std::string_view escapeText = Next(rest);
    const bool withEscape = flags & 1;

    Check(sqlite3_exec(g_db, "DELETE FROM T", nullptr, nullptr, nullptr), "clear");
    std::vector<std::string_view> texts{text, pattern};
    for (const char* t : kFixedTexts) texts.push_back(t);
    for (std::string_view t : texts) {
        sqlite3_reset(g_insert);
        Check(sqlite3_bind_text(g_insert, 1, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT), "bind");
        Check(sqlite3_step(g_insert), "insert");
    }

    sqlite3_stmt* st = withEscape ? g_rows3 : g_rows2;
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    Check(sqlite3_bind_text(st, 1, pattern.data(), static_cast<int>(pattern.size()), SQLITE_TRANSIENT),
          "bind");
    if (withEscape)
        Check(sqlite3_bind_text(st, 2, escapeText.data(), static_cast<int>(escapeText.size()),
                                SQLITE_TRANSIENT),
              "bind");

    size_t row = 0;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (row >= texts.size()) FuzzFail("more rows than were inserted");
        const std::string_view t = texts[row];
        if (sqlite3_column_type(st, 1) != SQLITE_INTEGER) FuzzFail("like() gave no integer");
        const bool sql = sqlite3_column_int(st, 1) != 0;
        if (!withEscape) {
            if (sql != LikeMatches(pattern, t)) FuzzFail("like() in SQL differs from LikeMatches");
            if (t == pattern && !HasWildcard(pattern) && !sql) FuzzFail("a plain pattern misses itself");
            if (pattern == "*" && !sql) FuzzFail("'*' misses a text");
        }
        ++row;
    }
    // An escape that is not one character is refused as an error, as SQL's LIKE does.
    if (rc != SQLITE_DONE && !(withEscape && rc == SQLITE_ERROR)) FuzzFail("like() failed");
    if (rc == SQLITE_DONE && row != texts.size()) FuzzFail("rows went missing");
    sqlite3_reset(st);
    return 0;
}
