#pragma once

// The register's text rules, shared by the program's connections and by the loadable extension of the
// sqlite3 shell, which is why this file knows nothing of wx.
//
// CZECH compares as ICU's Czech collation at secondary strength: letter case is ignored, accents are not.
// It has no tie-break of its own, because the look-ups of names and codes ("NAZEV = 'kancelář'") must find
// "KANCELÁŘ" as the register always did. Sorting stays deterministic all the same: the recordset layer
// adds `<column> COLLATE BINARY` behind every ORDER BY on a CZECH column, and the register's indexes carry
// the same second term, so texts differing only in case keep a fixed order and the indexes still serve
// both the look-ups and the sorting.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct UCollator;

class CzechCollation {
public:
    // Throws std::runtime_error when ICU has no Czech rules.
    CzechCollation();
    ~CzechCollation();
    CzechCollation(const CzechCollation&) = delete;
    CzechCollation& operator=(const CzechCollation&) = delete;

    // <0, 0 or >0 as strcmp; the texts are UTF-8.
    int Compare(std::string_view a, std::string_view b) const;
    // Sort keys, for sorting many texts by keys made once per text: two texts compare as Compare does
    // exactly when their keys compare byte by byte, a key that starts another coming first (as
    // std::string compares). A key holds no zero byte. There are two kinds, comparable only with their
    // own kind, so texts sorted together all take the same one. Both append the key of a text of code
    // points to `keys`:
    // - AppendAsciiKey: the ranks below of a printable-ASCII text, one byte per letter ("ch" one); false,
    //   with `keys` as it was, for any other text;
    // - AppendIcuKey: ICU's sort key of any text, without its closing zero; false when ICU fails.
    bool AppendAsciiKey(std::u32string_view text, std::string& keys) const;
    bool AppendIcuKey(std::u32string_view text, std::string& keys) const;
    // ICU's version of these rules (ucol_getVersion) in 32 bits: what an index sorted by them depends on.
    uint32_t Version() const;

private:
    // Both texts printable ASCII: compared by the ranks below, without ICU.
    int CompareAscii(std::string_view a, std::string_view b) const;

    UCollator* m_collator;
    // Where ICU puts each printable ASCII character (0 for the others), and the Czech letter "ch", in
    // one order; characters ICU finds equal, a letter and its capital, share a rank.
    std::array<uint8_t, 128> m_poradi{};
    uint8_t m_poradiCh = 0;
};

// LIKE as the register's queries write it: `*` any run of characters, `?` one character, `#` one digit;
// `_` and `%` are plain characters. Letters compare without regard to case (ICU case folding). A non-zero
// `escape` makes the character after it literal.
bool LikeMatches(std::string_view pattern, std::string_view value, char32_t escape = 0);

// Registers the collation CZECH and like() with two and three arguments; returns a SQLite result code.
int RegisterCzechRules(sqlite3* db);

// A register records the version of the collator that sorted its indexes in PRAGMA user_version; a newer
// ICU may order some texts differently, and a look-up through an index left in the old order misses rows.
// RecordCzechVersion writes the version of this machine's collator (for a new file, inside its creating
// transaction). ReindexCzechIfChanged rebuilds every index on CZECH and records the version when the file
// carries another one, in one transaction, and writes nothing when it matches; the connection must hold
// the file exclusively and have the rules registered. On failure it leaves its transaction to the
// caller, who closes the connection. Both return a SQLite result code.
int RecordCzechVersion(sqlite3* db);
int ReindexCzechIfChanged(sqlite3* db);
