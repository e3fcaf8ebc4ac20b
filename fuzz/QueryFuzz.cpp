// The recordsets take query texts from the program's views and from saved report settings. The input is
// such a text: what ParseSelectAll accepts must read back the same when rebuilt, and the ORDER BY that
// AddTieBreaks writes must still be SQL that SQLite takes and gives the same rows, whenever the text it
// was given was. A text ends at its first NUL for both, as it does for SQLite: the query as rewritten
// gives the rows SQLite gives for the input itself.

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzTarget.h"
#include "platform/db/Collation.h"
#include "platform/db/QueryText.h"

namespace {

sqlite3* g_db = nullptr;

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if ((a[i] | 0x20) != (b[i] | 0x20)) return false;
    return true;
}

bool IsCzech(std::string_view column) {
    return EqualsNoCase(column, "INVC") || EqualsNoCase(column, "NAZEV");
}

// Long queries (a recursive CTE in a subquery) are cut off; they say nothing about the rewriter.
int StopLongQueries(void* steps) {
    return ++*static_cast<int*>(steps) > 200;
}

// The rows of the query as text, or false when it does not prepare whole or does not finish.
bool Run(const std::string& sql, std::string* rows) {
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(g_db, sql.c_str(), static_cast<int>(sql.size()), &st, &tail) != SQLITE_OK) {
        sqlite3_finalize(st);
        return false;
    }
    if (!st) return false;
    while (*tail == ' ' || *tail == '\t' || *tail == '\n' || *tail == '\r' || *tail == ';') ++tail;
    if (*tail || !sqlite3_stmt_readonly(st)) {
        sqlite3_finalize(st);
        return false;
    }
    int steps = 0;
    sqlite3_progress_handler(g_db, 100, StopLongQueries, &steps);
    int rc;
    std::string out;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            out += t ? t : "NULL";
            out += '|';
        }
        out += '\n';
    }
    sqlite3_progress_handler(g_db, 0, nullptr, nullptr);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return false;
    if (rows) *rows = out;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (sqlite3_open(":memory:", &g_db) != SQLITE_OK) FuzzFail("open");
    if (RegisterCzechRules(g_db) != SQLITE_OK) FuzzFail("register the Czech rules");
    const char* schema =
        "CREATE TABLE VECI(ID_VECI INTEGER, INVC TEXT COLLATE CZECH, NAZEV TEXT COLLATE CZECH, CENA REAL);"
        "INSERT INTO VECI "
        "VALUES(1,'a1','Stůl',10),(2,'A1','stůl',10),(3,'b','Židle',NULL),(4,'B','ŽIDLE',5);";
    if (sqlite3_exec(g_db, schema, nullptr, nullptr, nullptr) != SQLITE_OK) FuzzFail("schema");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    const std::string_view sql(reinterpret_cast<const char*>(data), size);
    SelectAllQuery q;
    if (!ParseSelectAll(sql, q)) return 0;
    if (q.table.empty()) FuzzFail("a query was accepted without a table");

    const std::string rebuilt = "SELECT * FROM " + q.source + q.tail;
    SelectAllQuery again;
    if (!ParseSelectAll(rebuilt, again)) FuzzFail("a rebuilt query is refused");
    if (again.table != q.table || again.source != q.source || again.tail != q.tail)
        FuzzFail("a rebuilt query reads differently");

    if (q.tail.find('\0') != std::string::npos) FuzzFail("a tail holds a NUL");

    const std::string tail = AddTieBreaks(q.tail, IsCzech);
    if (q.tail.find_first_not_of(" \t\r\n") == std::string::npos && tail != q.tail)
        FuzzFail("an empty tail was changed");
    const size_t nul = sql.find('\0');
    if (nul != std::string_view::npos && AddTieBreaks(q.tail + std::string(sql.substr(nul)), IsCzech) != tail)
        FuzzFail("the tie-breaks read past a NUL");
    std::string before, after;
    // The input as SQLite reads it, when it is SQL at all (a bare table name is not); else the query
    // rebuilt from its parts.
    if (!Run(std::string(sql), &before) && !Run("SELECT * FROM " + q.source + q.tail, &before)) return 0;
    if (!Run("SELECT * FROM " + q.source + tail, &after)) FuzzFail("the tie-breaks broke a query that ran");
    // A LIMIT may pick other rows once ties are broken, and random() differs on every run, so rows are
    // compared only without them.
    std::string lower = tail;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.find("limit") == std::string::npos && lower.find("random") == std::string::npos) {
        auto sorted = [](const std::string& rows) {
            std::vector<std::string> lines;
            size_t start = 0;
            for (size_t i = 0; i < rows.size(); ++i)
                if (rows[i] == '\n') {
                    lines.push_back(rows.substr(start, i - start));
                    start = i + 1;
                }
            std::sort(lines.begin(), lines.end());
            return lines;
        };
        if (sorted(before) != sorted(after)) FuzzFail("the tie-breaks changed the rows");
    }
    return 0;
}
