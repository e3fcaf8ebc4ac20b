#include "platform/db/QueryText.h"

#include <cctype>
#include <vector>

#include "platform/db/UpToNul.h"

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (c & 0x80);
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The end of the quoted name or literal that starts at `i`, or `i` when none starts there.
size_t SkipQuoted(std::string_view s, size_t i) {
    char close;
    switch (s[i]) {
        case '\'':
            close = '\'';
            break;
        case '"':
            close = '"';
            break;
        case '`':
            close = '`';
            break;
        case '[':
            close = ']';
            break;
        default:
            return i;
    }
    for (size_t j = i + 1; j < s.size(); ++j) {
        if (s[j] == close) {
            // A doubled quote stands for itself inside the literal.
            if (close != ']' && j + 1 < s.size() && s[j + 1] == close) {
                ++j;
                continue;
            }
            return j + 1;
        }
    }
    return s.size();
}

// The identifier (bare or quoted) at `i`; its end, or `i` when there is none.
size_t SkipName(std::string_view s, size_t i) {
    if (i >= s.size()) return i;
    size_t q = SkipQuoted(s, i);
    if (q != i) return s[i] == '\'' ? i : q;
    size_t j = i;
    while (j < s.size() && IsWordChar(s[j])) ++j;
    return j;
}

std::string Unquote(std::string_view name) {
    if (name.size() >= 2 && (name.front() == '[' || name.front() == '"' || name.front() == '`'))
        return std::string(name.substr(1, name.size() - 2));
    return std::string(name);
}

// Top-level words of a text, with their positions; literals, quoted names and parentheses are stepped over.
struct Word {
    size_t begin, end;
    int depth;
};

std::vector<Word> Words(std::string_view s) {
    std::vector<Word> words;
    int depth = 0;
    size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        size_t q = SkipQuoted(s, i);
        if (q != i) {
            i = q;
        } else if (c == '(') {
            ++depth;
            ++i;
        } else if (c == ')') {
            --depth;
            ++i;
        } else if (IsWordChar(c)) {
            size_t j = i;
            while (j < s.size() && IsWordChar(s[j])) ++j;
            words.push_back({i, j, depth});
            i = j;
        } else {
            ++i;
        }
    }
    return words;
}

bool ExpectWord(std::string_view s, size_t& i, std::string_view word) {
    while (i < s.size() && IsSpace(s[i])) ++i;
    if (s.size() - i < word.size() || !EqualsNoCase(s.substr(i, word.size()), word)) return false;
    if (i + word.size() < s.size() && IsWordChar(s[i + word.size()])) return false;
    i += word.size();
    return true;
}

// The text with every comment made blanks of its length: SQL reads a comment as white space, and a
// comma or a keyword in one is no part of the query. Literals and quoted names are stepped over.
std::string BlankComments(std::string_view s) {
    std::string out(s);
    size_t i = 0;
    while (i < out.size()) {
        size_t q = SkipQuoted(out, i);
        if (q != i) {
            i = q;
        } else if (out.compare(i, 2, "--") == 0) {
            while (i < out.size() && out[i] != '\n') out[i++] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            const size_t end = out.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? out.size() : end + 2;
            while (i < stop) out[i++] = ' ';
        } else {
            ++i;
        }
    }
    return out;
}

// True when the text ends inside a block comment that is never closed. SQLite takes such a comment as
// white space, but a bare "/*" at the very end as a syntax error, so the blanks behind it must stay.
bool EndsInOpenComment(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const size_t q = SkipQuoted(s, i);
        if (q != i) {
            i = q;
        } else if (s.compare(i, 2, "--") == 0) {
            const size_t end = s.find('\n', i);
            i = end == std::string_view::npos ? s.size() : end;
        } else if (s.compare(i, 2, "/*") == 0) {
            const size_t end = s.find("*/", i + 2);
            if (end == std::string_view::npos) return true;
            i = end + 2;
        } else {
            ++i;
        }
    }
    return false;
}

// One ORDER BY term that sorts by a column as it stands: "[T.]C [COLLATE X] [ASC|DESC] [NULLS FIRST|LAST]".
struct ColumnTerm {
    std::string_view ref;        // "[T.]C" as written
    std::string column;          // C without quotes
    std::string collation;       // X without quotes, or empty
    std::string_view direction;  // as written, or empty
};

bool ParseColumnTerm(std::string_view term, ColumnTerm& out) {
    size_t i = 0;
    while (true) {
        const size_t e = SkipName(term, i);
        if (e == i) return false;
        out.column = Unquote(term.substr(i, e - i));
        i = e;
        if (i == term.size() || term[i] != '.') break;
        ++i;
    }
    out.ref = term.substr(0, i);
    out.collation.clear();
    out.direction = {};
    if (i < term.size() && !IsSpace(term[i])) return false;
    if (ExpectWord(term, i, "COLLATE")) {
        while (i < term.size() && IsSpace(term[i])) ++i;
        const size_t e = SkipName(term, i);
        if (e == i) return false;
        out.collation = Unquote(term.substr(i, e - i));
        i = e;
    }
    for (const char* dir : {"ASC", "DESC"}) {
        const size_t before = i;
        if (ExpectWord(term, i, dir)) {
            out.direction = term.substr(i - std::string_view(dir).size(), std::string_view(dir).size());
            break;
        }
        i = before;
    }
    {
        // The place of NULLs is settled by the term itself; among equal texts there are none.
        size_t j = i;
        if (ExpectWord(term, j, "NULLS")) {
            if (!ExpectWord(term, j, "FIRST") && !ExpectWord(term, j, "LAST")) return false;
            i = j;
        }
    }
    while (i < term.size() && IsSpace(term[i])) ++i;
    return i == term.size();
}

}  // namespace

bool ParseSelectAll(std::string_view sql, SelectAllQuery& out) {
    std::string_view s = UpToNul(sql);
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    if (!EndsInOpenComment(s)) {
        s = Trim(s);
        while (!s.empty() && s.back() == ';') s = Trim(s.substr(0, s.size() - 1));
    }
    if (s.empty()) return false;

    // A table name alone: the whole table.
    if (SkipName(s, 0) == s.size()) {
        out.source = std::string(s);
        out.table = Unquote(s);
        out.tail.clear();
        return !out.table.empty();
    }

    size_t i = 0;
    if (!ExpectWord(s, i, "SELECT")) return false;
    while (i < s.size() && IsSpace(s[i])) ++i;
    if (i >= s.size() || s[i] != '*') return false;
    ++i;
    if (!ExpectWord(s, i, "FROM")) return false;
    while (i < s.size() && IsSpace(s[i])) ++i;
    const size_t nameEnd = SkipName(s, i);
    if (nameEnd == i) return false;
    if (nameEnd < s.size() && !IsSpace(s[nameEnd])) return false;
    out.source = std::string(s.substr(i, nameEnd - i));
    out.table = Unquote(out.source);
    out.tail = std::string(s.substr(nameEnd));
    return !out.table.empty();
}

std::string AddTieBreaks(const std::string& given,
                         const std::function<bool(std::string_view column)>& isCzech) {
    // SQLite stops at a NUL, also inside a comment: a tie-break written behind one would add to the query
    // an ORDER BY that SQLite never read.
    const std::string_view asRead = UpToNul(std::string_view(given));
    const std::string tail = BlankComments(asRead);
    const std::vector<Word> words = Words(tail);
    size_t listBegin = std::string::npos;
    size_t wordAfter = 0;
    for (size_t w = 0; w + 1 < words.size(); ++w) {
        const Word& a = words[w];
        const Word& b = words[w + 1];
        if (a.depth == 0 && b.depth == 0 &&
            EqualsNoCase(std::string_view(tail).substr(a.begin, a.end - a.begin), "ORDER") &&
            EqualsNoCase(std::string_view(tail).substr(b.begin, b.end - b.begin), "BY")) {
            listBegin = b.end;
            wordAfter = w + 2;
        }
    }
    if (listBegin == std::string::npos) return std::string(asRead);

    // The list ends at a LIMIT, if any.
    size_t listEnd = tail.size();
    for (size_t w = wordAfter; w < words.size(); ++w) {
        const Word& a = words[w];
        if (a.depth == 0 && EqualsNoCase(std::string_view(tail).substr(a.begin, a.end - a.begin), "LIMIT")) {
            listEnd = a.begin;
            break;
        }
    }
    std::string_view list = std::string_view(tail).substr(listBegin, listEnd - listBegin);

    // Split on top-level commas.
    std::vector<std::string_view> terms;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < list.size();) {
        size_t q = SkipQuoted(list, i);
        if (q != i) {
            i = q;
            continue;
        }
        if (list[i] == '(') ++depth;
        if (list[i] == ')') --depth;
        if (list[i] == ',' && depth == 0) {
            terms.push_back(list.substr(start, i - start));
            start = i + 1;
        }
        ++i;
    }
    terms.push_back(list.substr(start));

    std::string extra;
    std::vector<std::string> done;
    for (std::string_view term : terms) {
        ColumnTerm t;
        if (!ParseColumnTerm(Trim(term), t)) continue;
        // A collation of the term's own decides; CZECH named outright is CZECH all the same.
        if (t.collation.empty() ? !isCzech(t.column) : !EqualsNoCase(t.collation, "CZECH")) continue;
        bool seen = false;
        for (const std::string& d : done) seen = seen || EqualsNoCase(d, t.column);
        if (seen) continue;
        done.push_back(t.column);
        extra += ", ";
        extra += t.ref;
        extra += " COLLATE BINARY";
        if (!t.direction.empty()) {
            extra += ' ';
            extra += t.direction;
        }
    }
    if (extra.empty()) return std::string(asRead);

    std::string listPart(Trim(list));
    std::string out = tail.substr(0, listBegin);
    out += ' ';
    out += listPart;
    out += extra;
    if (listEnd < tail.size()) {
        out += ' ';
        out += tail.substr(listEnd);
    }
    return out;
}
