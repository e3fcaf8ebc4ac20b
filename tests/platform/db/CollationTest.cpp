#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unicode/ucol.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "TestRegister.h"
#include "data/RegisterSchema.h"
#include "platform/db/Collation.h"
#include "platform/db/Statement.h"

TEST(CzechCollation, CzechOrderIgnoringCaseOnly) {
    CzechCollation c;
    const struct {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"hrad", "chata", -1},        // ch is a letter of its own, after h
        {"chata", "i", -1},           //
        {"cukr", "čaj", -1},          // č after c
        {"rak", "řeka", -1},          // ř after r
        {"KANCELÁŘ", "kancelář", 0},  // case does not count
        {"Kancelář", "kancelar", 1},  // accents do
        {"sál", "sal", 1},            //
        {"", "a", -1},                //
        {"Žirafa", "zebra", 1},       //
    };
    for (const auto& t : cases) {
        const int r = c.Compare(t.a, t.b);
        EXPECT_EQ((r > 0) - (r < 0), t.sign) << t.a << " vs " << t.b;
        const int back = c.Compare(t.b, t.a);
        EXPECT_EQ((back > 0) - (back < 0), -t.sign) << t.b << " vs " << t.a;
    }
}

namespace {

// The rules as ICU defines them, asked directly.
class IcuCesky {
public:
    IcuCesky() {
        UErrorCode st = U_ZERO_ERROR;
        m_c = ucol_open("cs", &st);
        ucol_setStrength(m_c, UCOL_SECONDARY);
    }
    ~IcuCesky() { ucol_close(m_c); }
    int operator()(const std::string& a, const std::string& b) const {
        UErrorCode st = U_ZERO_ERROR;
        const UCollationResult r = ucol_strcollUTF8(m_c, a.data(), static_cast<int32_t>(a.size()), b.data(),
                                                    static_cast<int32_t>(b.size()), &st);
        return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
    }

private:
    UCollator* m_c;
};

int Znamenko(int r) {
    return (r > 0) - (r < 0);
}

}  // namespace

namespace {

// Pairs of texts whose order is easy to get wrong: the letter "ch" and its neighbours, case, accents,
// digits, punctuation, empty texts and texts equal under the rules; then random texts over an alphabet
// heavy in c, h and the characters around them, now and then with a control character or a Czech letter,
// which leave the fast way.
std::vector<std::pair<std::string, std::string>> ZradnePary() {
    std::vector<std::pair<std::string, std::string>> pary = {
        {"ch", "h"},    {"ch", "i"},    {"c", "ch"},     {"cz", "ch"},       {"cH", "CH"},
        {"Ch", "hz"},   {"cch", "ch"},  {"chch", "chc"}, {"hch", "hc"},      {"ac", "ach"},
        {"ach", "ad"},  {"c h", "ch"},  {"c-h", "ch"},   {"a b", "ab"},      {"a-b", "ab"},
        {"a", "a "},    {"1", "a"},     {"9", "!"},      {"_", "-"},         {"a.b", "a,b"},
        {"Z", "z"},     {"", " "},      {"~", "0"},      {"abc", "ABD"},     {"10", "9"},
        {"a1", "a!"},   {"'", "\""},    {"$", "0"},      {"`", "^"},         {"INV-10", "INV 10"},
        {"x\ty", "xy"}, {"c\x7F", "c"}, {"Čch", "Cch"},  {"c\xCC\x8C", "d"}, {"ch\xCC\x8C", "ci"},
    };
    const std::string abeceda = "cChHcChH aAbBiIzZ09 -_.,;:!?'\"()[]{}@*/\\&#%`^+<=>|~$xX";
    const char* const ostatni[] = {"\t", "\x01", "\x7F", "č", "Ř", "\xCC\x8C", "ch"};
    std::mt19937 gen(22);
    auto text = [&] {
        std::string t;
        for (int n = static_cast<int>(gen() % 7); n > 0; --n) {
            if (gen() % 40 == 0)
                t += ostatni[gen() % std::size(ostatni)];
            else
                t += abeceda[gen() % abeceda.size()];
        }
        return t;
    };
    for (int i = 0; i < 300000; ++i) {
        std::string a = text(), b = gen() % 4 ? text() : a;
        if (b == a && !b.empty()) b[gen() % b.size()] ^= 0x20;  // another case of the same text
        pary.emplace_back(std::move(a), std::move(b));
    }
    return pary;
}

}  // namespace

// Plain ASCII texts skip ICU; their order must stay ICU's to the last pair.
TEST(CzechCollation, AsciiTextsOrderExactlyAsIcuDoes) {
    CzechCollation c;
    const IcuCesky icu;
    for (const auto& [a, b] : ZradnePary()) {
        ASSERT_EQ(Znamenko(c.Compare(a, b)), icu(a, b)) << '"' << a << "\" vs \"" << b << '"';
        ASSERT_EQ(Znamenko(c.Compare(b, a)), icu(b, a)) << '"' << b << "\" vs \"" << a << '"';
    }
}

namespace {

std::u32string BodyKodu(const std::string& s) {
    std::u32string out;
    const auto* p = reinterpret_cast<const uint8_t*>(s.data());
    const auto n = static_cast<int32_t>(s.size());
    for (int32_t i = 0; i < n;) {
        UChar32 c;
        U8_NEXT(p, i, n, c);
        out.push_back(c < 0 ? U'\uFFFD' : static_cast<char32_t>(c));
    }
    return out;
}

}  // namespace

// Keys sort as the texts do: ICU's keys for every text, the ranks wherever both texts are printable
// ASCII; a key holds no zero byte, and the rank key is refused for any other text.
TEST(CzechCollation, SortKeysOrderExactlyAsIcuDoes) {
    CzechCollation c;
    const IcuCesky icu;
    auto tiskove = [](const std::string& s) {
        return std::all_of(s.begin(), s.end(), [](char z) { return z >= 0x20 && z <= 0x7E; });
    };
    std::vector<std::pair<std::string, std::string>> pary = ZradnePary();
    // Longer texts, Czech letters and symbols beyond the two-byte range of UTF-8.
    pary.insert(pary.end(), {{"příliš žluťoučký kůň", "PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ"},
                             {"kůň", "kun"},
                             {"Ďábel", "dabel"},
                             {"€1", "$1"},
                             {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x81"},
                             {"INV-0000012", "INV-0000012a"},
                             {"inv-0000012", "INV-0000012"},
                             {std::string(300, 'x'), std::string(300, 'x') + "y"}});
    std::string ka, kb;
    for (const auto& [a, b] : pary) {
        ka.clear();
        kb.clear();
        ASSERT_TRUE(c.AppendIcuKey(BodyKodu(a), ka));
        ASSERT_TRUE(c.AppendIcuKey(BodyKodu(b), kb));
        ASSERT_EQ(ka.find('\0'), std::string::npos) << a;
        ASSERT_EQ(Znamenko(ka.compare(kb)), icu(a, b)) << "ICU keys of \"" << a << "\" vs \"" << b << '"';

        ka = "x";  // a key is appended to what is there, and a refused one leaves it
        kb.clear();
        const bool bA = c.AppendAsciiKey(BodyKodu(a), ka), bB = c.AppendAsciiKey(BodyKodu(b), kb);
        ASSERT_EQ(bA, tiskove(a)) << a;
        ASSERT_EQ(bB, tiskove(b)) << b;
        ASSERT_EQ(ka[0], 'x');
        if (!bA || !bB) {
            ASSERT_TRUE(bA || ka == "x");
            continue;
        }
        ASSERT_EQ(kb.find('\0'), std::string::npos) << b;
        ASSERT_EQ(Znamenko(ka.substr(1).compare(kb)), icu(a, b))
            << "rank keys of \"" << a << "\" vs \"" << b << '"';
    }
}

TEST(LikeMatches, WildcardsAndLiterals) {
    const struct {
        const char* pattern;
        const char* value;
        bool match;
    } cases[] = {
        {"*a_b*", "axb", false},  // _ is a plain character
        {"*a_b*", "xa_by", true},
        {"*50%*", "sleva 50% letos", true},
        {"*50%*", "sleva 500 letos", false},
        {"*", "", true},
        {"*", "cokoli", true},
        {"", "", true},
        {"", "x", false},
        {"st?l", "stůl", true},  // ? is one character, also a non-ASCII one
        {"st?l", "stl", false},
        {"st?l", "stoul", false},
        {"#", "7", true},
        {"#", "x", false},
        {"INV-###", "INV-042", true},
        {"INV-###", "INV-04", false},
        {"INV-###", "INV-04a", false},
        {"*kancelář*", "Hlavní KANCELÁŘ 2", true},  // case-insensitive for Czech letters
        {"*ŘEKA*", "u řeky", false},
        {"*řek*", "U ŘEKY", true},
        {"*kancelar*", "kancelář", false},  // accents still count
        {"a*b*c", "aXbYc", true},
        {"a*b*c", "aXcYb", false},
        {"*aab", "aaab", true},
        {"Praha", "praha", true},
        {"Praha", "Praha 4", false},
    };
    for (const auto& t : cases)
        EXPECT_EQ(LikeMatches(t.pattern, t.value), t.match) << t.pattern << " ~ " << t.value;
}

TEST(LikeMatches, EscapeMakesWildcardLiteral) {
    EXPECT_TRUE(LikeMatches("100!*", "100*", U'!'));
    EXPECT_FALSE(LikeMatches("100!*", "1000", U'!'));
    EXPECT_TRUE(LikeMatches("*!?", "proč?", U'!'));
    EXPECT_FALSE(LikeMatches("*!?", "proč", U'!'));
    EXPECT_TRUE(LikeMatches("a!!b", "a!b", U'!'));
}

namespace {

struct CloseRaw {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Raw = std::unique_ptr<sqlite3, CloseRaw>;

Raw OpenRaw(const std::string& path) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    return Raw(db);
}

void Exec(sqlite3* db, const std::string& sql) {
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK)
        << sql << ": " << (err ? err : "");
    sqlite3_free(err);
}

std::vector<std::string> Column(sqlite3* db, const std::string& sql) {
    std::vector<std::string> out;
    Statement st(db, sql);
    while (st.Step()) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st.Get(), 0));
        out.emplace_back(t ? t : "");
    }
    return out;
}

int32_t UserVersion(sqlite3* db) {
    Statement st(db, "PRAGMA user_version");
    return st.Step() ? sqlite3_column_int(st.Get(), 0) : 0;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int32_t ThisVersion() {
    return static_cast<int32_t>(CzechCollation().Version());
}

// What a register written under another ICU looks like here: its CZECH indexes sorted by other rules (the
// Czech order reversed) and another version recorded.
void MakeStale(const std::string& path, int32_t version) {
    CzechCollation czech;
    Raw db = OpenRaw(path);
    auto reversed = [](void* arg, int na, const void* a, int nb, const void* b) {
        return -static_cast<const CzechCollation*>(arg)->Compare(
            std::string_view(static_cast<const char*>(a), static_cast<size_t>(na)),
            std::string_view(static_cast<const char*>(b), static_cast<size_t>(nb)));
    };
    ASSERT_EQ(sqlite3_create_collation_v2(db.get(), "CZECH", SQLITE_UTF8, &czech, reversed, nullptr),
              SQLITE_OK);
    Exec(db.get(), "REINDEX CZECH; PRAGMA user_version = " + std::to_string(version));
}

const char* const kNames[] = {"cukrárna",  "čajovna",   "hrad",     "chata",    "Kancelář",
                              "kotelna",   "sklad",     "šatna",    "dílna",    "archiv",
                              "zasedačka", "řídící",    "recepce",  "Žehlírna", "jídelna",
                              "knihovna",  "laboratoř", "pokladna", "vrátnice", "garáž"};

}  // namespace

TEST(CollatorVersion, AnotherVersionRebuildsTheIndexesAndRecordsThisOne) {
    TestRegister reg;
    for (const char* n : kNames) reg.AddMisto(wxString::FromUTF8(n));
    reg.Db().Close();
    MakeStale(reg.RegisterPath(), ThisVersion() ^ 0x100);

    const std::string lookUp = "SELECT COUNT(*) FROM MISTO INDEXED BY MISTO_NAZEV WHERE NAZEV = '";
    {
        // The fixture holds: through the index, the rules of this machine miss names.
        Raw db = OpenRaw(reg.RegisterPath());
        ASSERT_EQ(RegisterCzechRules(db.get()), SQLITE_OK);
        int missed = 0;
        for (const char* n : kNames)
            missed += Column(db.get(), lookUp + n + "'") == std::vector<std::string>{"0"};
        ASSERT_GT(missed, 0);
    }

    reg.Db().Open(wxString::FromUTF8(reg.RegisterPath()), RegisterTables());
    sqlite3* db = reg.Db().Handle();
    EXPECT_EQ(UserVersion(db), ThisVersion());
    // The duplicate checks find every name again, in any letter case.
    for (const char* n : kNames) {
        EXPECT_EQ(Column(db, lookUp + n + "'"), std::vector<std::string>{"1"}) << n;
        const std::string upper = wxString::FromUTF8(n).Upper().utf8_string();
        EXPECT_EQ(Column(db, lookUp + upper + "'"), std::vector<std::string>{"1"}) << upper;
    }
    std::vector<std::string> sorted(std::begin(kNames), std::end(kNames));
    CzechCollation czech;
    std::sort(sorted.begin(), sorted.end(),
              [&](const std::string& a, const std::string& b) { return czech.Compare(a, b) < 0; });
    EXPECT_EQ(Column(db, "SELECT NAZEV FROM MISTO INDEXED BY MISTO_NAZEV ORDER BY NAZEV"), sorted);
    EXPECT_EQ(Column(db, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});

    // Done once: the next open writes nothing.
    reg.Db().Close();
    const std::string bytes = ReadFile(reg.RegisterPath());
    reg.Db().Open(wxString::FromUTF8(reg.RegisterPath()), RegisterTables());
    reg.Db().Close();
    EXPECT_EQ(ReadFile(reg.RegisterPath()), bytes);
}

TEST(CollatorVersion, ANewRegisterCarriesItAndOpensUntouched) {
    TestRegister reg;
    EXPECT_EQ(UserVersion(reg.Db().Handle()), ThisVersion());
    reg.AddMisto(wxString::FromUTF8("sklad"));
    reg.Db().Close();
    // Every byte, the file's change counter among them, stays as it was.
    const std::string bytes = ReadFile(reg.RegisterPath());
    reg.Db().Open(wxString::FromUTF8(reg.RegisterPath()), RegisterTables());
    reg.Db().Close();
    EXPECT_EQ(ReadFile(reg.RegisterPath()), bytes);
}

// A file that open refuses is left as it was, even when its version is another.
TEST(CollatorVersion, RefusedOpensWriteNothing) {
    TestRegister reg;
    reg.AddMisto(wxString::FromUTF8("sklad"));
    reg.Db().Close();
    MakeStale(reg.RegisterPath(), ThisVersion() ^ 0x100);
    const std::string path = reg.RegisterPath();
    const std::string bytes = ReadFile(path);

    // Held by another connection.
    {
        Raw holder = OpenRaw(path);
        Exec(holder.get(), "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE");
        Database db;
        try {
            db.Open(wxString::FromUTF8(path), RegisterTables());
            ADD_FAILURE() << "opened a held file";
        } catch (const DbException& e) {
            EXPECT_EQ(e.GetCode(), SQLITE_BUSY);
        }
        Exec(holder.get(), "COMMIT");
    }
    EXPECT_EQ(ReadFile(path), bytes);

    // Lacking a table the caller needs.
    std::vector<wxString> tables = RegisterTables();
    tables.push_back("CHYBI");
    Database db;
    EXPECT_THROW(db.Open(wxString::FromUTF8(path), tables), DbException);
    EXPECT_EQ(ReadFile(path), bytes);

    // The same file, opened as it should be, is mended.
    db.Open(wxString::FromUTF8(path), RegisterTables());
    EXPECT_EQ(UserVersion(db.Handle()), ThisVersion());
}

// The pattern is compiled once for a statement; a pattern or an escape that changes from row to row, or
// with a new binding, is read anew each time.
TEST(LikeFunction, PatternsThatChangeWithinAStatement) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &raw), SQLITE_OK);
    Raw db(raw);
    ASSERT_EQ(RegisterCzechRules(raw), SQLITE_OK);
    Exec(raw,
         "CREATE TABLE T (N INTEGER PRIMARY KEY, P TEXT, V TEXT, E TEXT);"
         "INSERT INTO T (P, V, E) VALUES ('*tůl*', 'STŮL', '!'), ('st?l', 'STŮL', '!'), ('*x', 'STŮL', '!'),"
         " ('#!*', '5*', '!'), ('#!*', '5*', '#'), ('*tůl*', 'židle', '!'), ('*', 'cokoli', '*')");
    EXPECT_EQ(Column(raw, "SELECT V LIKE P FROM T ORDER BY N"),
              (std::vector<std::string>{"1", "1", "0", "0", "0", "0", "1"}));
    // Rows 4 and 5 share their pattern and differ in the escape.
    EXPECT_EQ(Column(raw, "SELECT V LIKE P ESCAPE E FROM T ORDER BY N"),
              (std::vector<std::string>{"1", "1", "0", "1", "0", "0", "1"}));
    // One pattern for the whole statement, the escape from the row.
    EXPECT_EQ(Column(raw, "SELECT '5*' LIKE '#!*' ESCAPE E FROM T ORDER BY N"),
              (std::vector<std::string>{"1", "1", "1", "1", "0", "1", "0"}));

    Statement st(raw, "SELECT COUNT(*) FROM T WHERE V LIKE ?1");
    for (const auto& [pattern, count] : {std::pair{"*tůl*", 3}, std::pair{"ž*", 1}, std::pair{"*", 7}}) {
        ASSERT_EQ(sqlite3_bind_text(st.Get(), 1, pattern, -1, SQLITE_STATIC), SQLITE_OK);
        ASSERT_TRUE(st.Step());
        EXPECT_EQ(sqlite3_column_int(st.Get(), 0), count) << pattern;
        st.Reset();
    }
    EXPECT_THROW(Column(raw, "SELECT V LIKE P ESCAPE E || 'x' FROM T"), DbException);
}
