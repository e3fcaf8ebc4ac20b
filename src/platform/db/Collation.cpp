#include "platform/db/Collation.h"

#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

// The same source serves the loadable extension, where every SQLite call goes through the host's table.
#ifdef STAVARIN_SQLITE_EXTENSION
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT3
#else
#include <sqlite3.h>
#endif

CzechCollation::CzechCollation() {
    UErrorCode status = U_ZERO_ERROR;
    m_collator = ucol_open("cs", &status);
    if (U_FAILURE(status) || !m_collator) {
        if (m_collator) ucol_close(m_collator);
        throw std::runtime_error("ICU has no Czech collation");
    }
    ucol_setStrength(m_collator, UCOL_SECONDARY);

    // Each printable ASCII character is one collation element whose secondary weight is the common
    // one, and the rules' only contraction of them is "ch"; so for such texts ICU's order is the order
    // of these ranks read left to right. The ranks come from ICU itself, so they follow its version.
    std::vector<std::string> znaky;
    for (char c = ' '; c < 0x7F; ++c) znaky.emplace_back(1, c);
    znaky.emplace_back("ch");
    // Characters ICU finds equal get one rank, so the order std::sort leaves them in does not count.
    std::sort(znaky.begin(), znaky.end(), [this](const std::string& a, const std::string& b) {
        UErrorCode st = U_ZERO_ERROR;
        return ucol_strcollUTF8(m_collator, a.data(), static_cast<int32_t>(a.size()), b.data(),
                                static_cast<int32_t>(b.size()), &st) == UCOL_LESS;
    });
    uint8_t nPoradi = 0;
    for (size_t i = 0; i < znaky.size(); ++i) {
        UErrorCode st = U_ZERO_ERROR;
        if (i == 0 ||
            ucol_strcollUTF8(m_collator, znaky[i - 1].data(), static_cast<int32_t>(znaky[i - 1].size()),
                             znaky[i].data(), static_cast<int32_t>(znaky[i].size()), &st) != UCOL_EQUAL)
            ++nPoradi;
        if (znaky[i].size() == 2)
            m_poradiCh = nPoradi;
        else
            m_poradi[static_cast<uint8_t>(znaky[i][0])] = nPoradi;
    }
}

CzechCollation::~CzechCollation() {
    ucol_close(m_collator);
}

namespace {

bool TiskoveAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) return false;
    return true;
}

}  // namespace

int CzechCollation::CompareAscii(std::string_view a, std::string_view b) const {
    const size_t na = a.size(), nb = b.size();
    size_t i = 0, j = 0;
    // The rank of the character at `k` and `k` past it; "ch" in any case is one letter.
    auto dalsi = [this](std::string_view s, size_t& k) {
        const auto c = static_cast<unsigned char>(s[k++]);
        if ((c | 0x20) == 'c' && k < s.size() && (static_cast<unsigned char>(s[k]) | 0x20) == 'h') {
            ++k;
            return m_poradiCh;
        }
        return m_poradi[c];
    };
    while (i < na && j < nb) {
        const uint8_t ra = dalsi(a, i), rb = dalsi(b, j);
        if (ra != rb) return ra < rb ? -1 : 1;
    }
    return (i < na) - (j < nb);
}

int CzechCollation::Compare(std::string_view a, std::string_view b) const {
    if (TiskoveAscii(a) && TiskoveAscii(b)) return CompareAscii(a, b);
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult r = ucol_strcollUTF8(m_collator, a.data(), static_cast<int32_t>(a.size()), b.data(),
                                          static_cast<int32_t>(b.size()), &status);
    if (U_FAILURE(status)) return a.compare(b);
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

bool CzechCollation::AppendAsciiKey(std::u32string_view text, std::string& keys) const {
    const size_t start = keys.size();
    for (size_t k = 0; k < text.size(); ++k) {
        const char32_t c = text[k];
        if (c < 0x20 || c > 0x7E) {
            keys.resize(start);
            return false;
        }
        // As CompareAscii reads them: "ch" in any case is one letter.
        if ((c | 0x20) == 'c' && k + 1 < text.size() && (text[k + 1] | 0x20) == 'h') {
            keys.push_back(static_cast<char>(m_poradiCh));
            ++k;
        } else {
            keys.push_back(static_cast<char>(m_poradi[c]));
        }
    }
    return true;
}

bool CzechCollation::AppendIcuKey(std::u32string_view text, std::string& keys) const {
    // ICU reads UTF-16; what is not a code point reads as U+FFFD, as a broken UTF-8 sequence does in
    // Compare.
    std::u16string utf16;
    utf16.reserve(text.size());
    for (char32_t c : text) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c < 0x10000) {
            utf16.push_back(static_cast<char16_t>(c));
        } else {
            utf16.push_back(static_cast<char16_t>(0xD7C0 + (c >> 10)));
            utf16.push_back(static_cast<char16_t>(0xDC00 | (c & 0x3FF)));
        }
    }
    const size_t start = keys.size();
    keys.resize(start + std::max<size_t>(64, 4 * utf16.size()));
    for (;;) {
        const auto room = static_cast<int32_t>(keys.size() - start);
        const int32_t length = ucol_getSortKey(m_collator, reinterpret_cast<const UChar*>(utf16.data()),
                                               static_cast<int32_t>(utf16.size()),
                                               reinterpret_cast<uint8_t*>(&keys[start]), room);
        if (length <= 0) {
            keys.resize(start);
            return false;
        }
        if (length <= room) {
            keys.resize(start + static_cast<size_t>(length) - 1);  // the closing zero
            return true;
        }
        keys.resize(start + static_cast<size_t>(length));
    }
}

uint32_t CzechCollation::Version() const {
    UVersionInfo v;
    ucol_getVersion(m_collator, v);
    return static_cast<uint32_t>(v[0]) << 24 | static_cast<uint32_t>(v[1]) << 16 |
           static_cast<uint32_t>(v[2]) << 8 | static_cast<uint32_t>(v[3]);
}

namespace {

// PRAGMA user_version holds a signed 32-bit number; the version is kept as its bits.
int CurrentVersion(int32_t& out) {
    try {
        out = static_cast<int32_t>(CzechCollation().Version());
    } catch (const std::exception&) {
        return SQLITE_ERROR;
    }
    return SQLITE_OK;
}

int WriteVersion(sqlite3* db, int32_t version) {
    char sql[48];
    std::snprintf(sql, sizeof sql, "PRAGMA user_version = %d", static_cast<int>(version));
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

}  // namespace

int RecordCzechVersion(sqlite3* db) {
    int32_t version;
    const int rc = CurrentVersion(version);
    return rc != SQLITE_OK ? rc : WriteVersion(db, version);
}

int ReindexCzechIfChanged(sqlite3* db) {
    int32_t version;
    int rc = CurrentVersion(version);
    if (rc != SQLITE_OK) return rc;
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(st);
    const int32_t recorded = rc == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_ERROR : rc;
    if (recorded == version) return SQLITE_OK;

    // The indexes and the version change together, or neither does.
    rc = sqlite3_exec(db, "BEGIN IMMEDIATE; REINDEX CZECH", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = WriteVersion(db, version);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return rc;
}

namespace {

enum class Tok { Literal, AnyRun, One, Digit };
struct PatTok {
    Tok kind;
    char32_t c;
};

// ICU's simple case folding of the two-byte range of UTF-8, where the Czech letters are, read once.
struct FoldTable {
    static constexpr UChar32 kEnd = 0x800;
    std::array<char32_t, kEnd> folded;
    FoldTable() {
        for (UChar32 c = 0; c < kEnd; ++c)
            folded[c] = static_cast<char32_t>(u_foldCase(c, U_FOLD_CASE_DEFAULT));
    }
};
const FoldTable g_fold;

// Simple case folding, as ICU's u_foldCase; ASCII, which most of the register's texts are, and the
// Czech letters without a call into ICU.
inline char32_t FoldCp(UChar32 c) {
    if (c < 0x80) return static_cast<char32_t>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    if (c < FoldTable::kEnd) return g_fold.folded[static_cast<size_t>(c)];
    return static_cast<char32_t>(u_foldCase(c, U_FOLD_CASE_DEFAULT));
}

// The code point at byte `i` of `s`, folded, and `i` moved past it; a broken sequence reads as U+FFFD.
inline char32_t NextFolded(const uint8_t* s, int32_t& i, int32_t n) {
    UChar32 c;
    U8_NEXT(s, i, n, c);
    return c < 0 ? U'\uFFFD' : FoldCp(c);
}

bool MatchOne(const PatTok& t, char32_t v) {
    switch (t.kind) {
        case Tok::Literal:
            return t.c == v;
        case Tok::One:
            return true;
        case Tok::Digit:
            return v >= U'0' && v <= U'9';
        case Tok::AnyRun:
            break;
    }
    return false;
}

// A pattern split into its wildcards and folded letters, made once per statement and used for every row.
class CompiledLike {
public:
    CompiledLike(std::string_view pattern, char32_t escape) : m_escape(escape) {
        const char32_t esc = escape ? FoldCp(static_cast<UChar32>(escape)) : 0;
        const auto* p = reinterpret_cast<const uint8_t*>(pattern.data());
        const auto n = static_cast<int32_t>(pattern.size());
        m_toks.reserve(pattern.size());
        int32_t i = 0;
        while (i < n) {
            const char32_t c = NextFolded(p, i, n);
            if (esc && c == esc && i < n) {
                m_toks.push_back({Tok::Literal, NextFolded(p, i, n)});
            } else if (c == U'*') {
                if (m_toks.empty() || m_toks.back().kind != Tok::AnyRun) m_toks.push_back({Tok::AnyRun, 0});
            } else if (c == U'?') {
                m_toks.push_back({Tok::One, 0});
            } else if (c == U'#') {
                m_toks.push_back({Tok::Digit, 0});
            } else {
                m_toks.push_back({Tok::Literal, c});
            }
        }
    }

    char32_t Escape() const { return m_escape; }

    // The value is decoded and folded as the match walks it, so a row costs no allocation.
    bool Matches(std::string_view value) const {
        const auto* s = reinterpret_cast<const uint8_t*>(value.data());
        const auto n = static_cast<int32_t>(value.size());
        const size_t count = m_toks.size();
        // Greedy match that returns to the last `*` on a mismatch: enough since `*` is the only run
        // wildcard.
        size_t t = 0, starTok = SIZE_MAX;
        int32_t v = 0, starVal = 0;
        while (v < n) {
            if (t < count && m_toks[t].kind == Tok::AnyRun) {
                if (t + 1 == count) return true;  // a trailing `*` takes whatever is left
                starTok = t++;
                starVal = v;
                const PatTok& first = m_toks[t];
                if (first.kind == Tok::Literal && first.c < 0x80) {
                    // Where the run may end: ASCII bytes that cannot fold to the letter are passed
                    // over without decoding, the way a part-match search mostly goes.
                    const auto lower = static_cast<uint8_t>(first.c);
                    const auto upper =
                        static_cast<uint8_t>(lower >= 'a' && lower <= 'z' ? lower - 32 : lower);
                    for (;;) {
                        while (v < n && s[v] < 0x80 && s[v] != lower && s[v] != upper) ++v;
                        if (v == n || s[v] < 0x80) break;
                        // Another character: decoded and folded as any other, and passed over if it
                        // is not the letter either.
                        int32_t next = v;
                        if (NextFolded(s, next, n) == first.c) break;
                        v = next;
                    }
                    if (v == n) return false;
                    starVal = v;
                }
                continue;
            }
            int32_t next = v;
            const char32_t c = NextFolded(s, next, n);
            if (t < count && MatchOne(m_toks[t], c)) {
                ++t;
                v = next;
            } else if (starTok != SIZE_MAX) {
                // The run again, one character longer than at the last try; that character is often
                // the one just read.
                if (v != starVal) {
                    next = starVal;
                    NextFolded(s, next, n);
                }
                v = next;
                t = starTok;
            } else {
                return false;
            }
        }
        while (t < count && m_toks[t].kind == Tok::AnyRun) ++t;
        return t == count;
    }

private:
    char32_t m_escape;
    std::vector<PatTok> m_toks;
};

}  // namespace

bool LikeMatches(std::string_view pattern, std::string_view value, char32_t escape) {
    return CompiledLike(pattern, escape).Matches(value);
}

namespace {

int CompareCzech(void* arg, int na, const void* a, int nb, const void* b) {
    return static_cast<const CzechCollation*>(arg)->Compare(
        std::string_view(static_cast<const char*>(a), static_cast<size_t>(na)),
        std::string_view(static_cast<const char*>(b), static_cast<size_t>(nb)));
}

void DestroyCzech(void* arg) {
    delete static_cast<CzechCollation*>(arg);
}

void DestroyCompiled(void* arg) {
    delete static_cast<CompiledLike*>(arg);
}

void LikeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return;  // NULL, as SQL's LIKE gives

    char32_t escape = 0;
    if (argc == 3) {
        const auto* e = sqlite3_value_text(argv[2]);
        const int ne = sqlite3_value_bytes(argv[2]);
        int32_t i = 0;
        UChar32 c = 0;
        if (e && ne > 0) U8_NEXT(e, i, ne, c);
        if (i == 0 || i != ne) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = c < 0 ? U'\uFFFD' : static_cast<char32_t>(c);
    }
    const auto* val = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    const int nval = sqlite3_value_bytes(argv[1]);
    if (!val) {
        sqlite3_result_error_nomem(ctx);
        return;
    }

    // SQLite keeps the compiled pattern with the statement for as long as the pattern stays the same.
    auto* compiled = static_cast<CompiledLike*>(sqlite3_get_auxdata(ctx, 0));
    const bool fresh = !compiled || compiled->Escape() != escape;
    if (fresh) {
        const auto* pat = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
        const int npat = sqlite3_value_bytes(argv[0]);
        if (!pat) {
            sqlite3_result_error_nomem(ctx);
            return;
        }
        try {
            compiled = new CompiledLike(std::string_view(pat, static_cast<size_t>(npat)), escape);
        } catch (const std::bad_alloc&) {
            sqlite3_result_error_nomem(ctx);
            return;
        }
    }
    sqlite3_result_int(ctx, compiled->Matches(std::string_view(val, static_cast<size_t>(nval))) ? 1 : 0);
    // Last, since SQLite may free it at once.
    if (fresh) sqlite3_set_auxdata(ctx, 0, compiled, DestroyCompiled);
}

}  // namespace

int RegisterCzechRules(sqlite3* db) {
    CzechCollation* collation;
    try {
        collation = new CzechCollation();
    } catch (const std::exception&) {
        return SQLITE_ERROR;
    }
    int rc = sqlite3_create_collation_v2(db, "CZECH", SQLITE_UTF8, collation, CompareCzech, DestroyCzech);
    if (rc != SQLITE_OK) {
        // Unlike every other SQLite call, a failed registration leaves the object to us.
        delete collation;
        return rc;
    }
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    rc = sqlite3_create_function_v2(db, "like", 2, flags, nullptr, LikeFunction, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rc;
    return sqlite3_create_function_v2(db, "like", 3, flags, nullptr, LikeFunction, nullptr, nullptr, nullptr);
}
