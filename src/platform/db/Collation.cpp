#include "platform/db/Collation.h"

#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/utf8.h>

#include <cstdint>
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
}

CzechCollation::~CzechCollation() {
    ucol_close(m_collator);
}

int CzechCollation::Compare(std::string_view a, std::string_view b) const {
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult r = ucol_strcollUTF8(m_collator, a.data(), static_cast<int32_t>(a.size()), b.data(),
                                          static_cast<int32_t>(b.size()), &status);
    if (U_FAILURE(status)) return a.compare(b);
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

namespace {

// Decodes UTF-8 into case-folded code points; a broken sequence becomes U+FFFD.
std::u32string Fold(std::string_view s, bool fold) {
    std::u32string out;
    out.reserve(s.size());
    const auto* p = reinterpret_cast<const uint8_t*>(s.data());
    int32_t i = 0;
    const auto n = static_cast<int32_t>(s.size());
    while (i < n) {
        UChar32 c;
        U8_NEXT(p, i, n, c);
        if (c < 0) c = 0xFFFD;
        out.push_back(static_cast<char32_t>(fold ? u_foldCase(c, U_FOLD_CASE_DEFAULT) : c));
    }
    return out;
}

enum class Tok { Literal, AnyRun, One, Digit };
struct PatTok {
    Tok kind;
    char32_t c;
};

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

}  // namespace

bool JetLike(std::string_view pattern, std::string_view value, char32_t escape) {
    const std::u32string pat = Fold(pattern, true);
    const std::u32string val = Fold(value, true);
    const char32_t esc =
        escape ? static_cast<char32_t>(u_foldCase(static_cast<UChar32>(escape), U_FOLD_CASE_DEFAULT)) : 0;

    std::vector<PatTok> toks;
    toks.reserve(pat.size());
    for (size_t i = 0; i < pat.size(); ++i) {
        char32_t c = pat[i];
        if (esc && c == esc && i + 1 < pat.size()) {
            toks.push_back({Tok::Literal, pat[++i]});
        } else if (c == U'*') {
            if (toks.empty() || toks.back().kind != Tok::AnyRun) toks.push_back({Tok::AnyRun, 0});
        } else if (c == U'?') {
            toks.push_back({Tok::One, 0});
        } else if (c == U'#') {
            toks.push_back({Tok::Digit, 0});
        } else {
            toks.push_back({Tok::Literal, c});
        }
    }

    // Greedy match that returns to the last `*` on a mismatch: enough since `*` is the only run wildcard.
    size_t p = 0, v = 0;
    size_t starTok = SIZE_MAX, starVal = 0;
    while (v < val.size()) {
        if (p < toks.size() && toks[p].kind == Tok::AnyRun) {
            starTok = p++;
            starVal = v;
        } else if (p < toks.size() && MatchOne(toks[p], val[v])) {
            ++p;
            ++v;
        } else if (starTok != SIZE_MAX) {
            p = starTok + 1;
            v = ++starVal;
        } else {
            return false;
        }
    }
    while (p < toks.size() && toks[p].kind == Tok::AnyRun) ++p;
    return p == toks.size();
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

void LikeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return;  // NULL, as SQL's LIKE gives

    char32_t escape = 0;
    if (argc == 3) {
        const auto* e = reinterpret_cast<const char*>(sqlite3_value_text(argv[2]));
        const std::u32string cps =
            Fold(std::string_view(e ? e : "", static_cast<size_t>(sqlite3_value_bytes(argv[2]))), false);
        if (cps.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = cps[0];
    }
    const auto* pat = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int npat = sqlite3_value_bytes(argv[0]);
    const auto* val = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    const int nval = sqlite3_value_bytes(argv[1]);
    if (!pat || !val) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    sqlite3_result_int(ctx, JetLike(std::string_view(pat, static_cast<size_t>(npat)),
                                    std::string_view(val, static_cast<size_t>(nval)), escape)
                                ? 1
                                : 0);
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
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    rc = sqlite3_create_function_v2(db, "like", 2, flags, nullptr, LikeFunction, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rc;
    return sqlite3_create_function_v2(db, "like", 3, flags, nullptr, LikeFunction, nullptr, nullptr, nullptr);
}
