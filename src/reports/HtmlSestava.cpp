#include "reports/HtmlSestava.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "core/Cp1250.h"

const char kHtmlZnakovaSada[] =
    "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1250\">";

namespace {

// The byte of each character below U+10000 in code page 1250, 0 where the page lacks it; read once
// from the program's converter, so that a large file is converted by table.
const std::vector<char>& Bajty1250() {
    static const std::vector<char> tabulka = [] {
        std::wstring znaky(0x10000, L' ');
        for (size_t c = 1; c < znaky.size(); ++c) znaky[c] = (c >= 0xD800 && c < 0xE000) ? L' ' : wchar_t(c);
        std::vector<char> t(0x10000, 0);
        const std::string bajty = ToCp1250(wxString(znaky));
        for (size_t c = 1; c < t.size(); ++c)
            if ((bajty[c] != '?' || c == '?') && (c < 0xD800 || c >= 0xE000)) t[c] = bajty[c];
        return t;
    }();
    return tabulka;
}

// Bytes appended to a string used as storage: it only grows, and what counts is its first n bytes, so
// room is made without the string filling it first.
struct Vystup {
    std::string& s;
    size_t n = 0;

    char* Misto(size_t k) {
        if (n + k > s.size()) s.resize(std::max(s.size() * 2, n + k));
        return s.data() + n;
    }
    void Pis(const char* p, size_t k) {
        std::memcpy(Misto(k), p, k);
        n += k;
    }
    void Pis(const std::string& t) { Pis(t.data(), t.size()); }
};

// The entity of a character that markup reads as its own; empty for any other character.
constexpr std::string_view Entita(uint32_t c) {
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return "&quot;";
        case '\'':
            return "&#39;";
        default:
            return {};
    }
}

// The ASCII characters that no text changes: not the ones markup reads and not the line feed.
constexpr auto kProsty = [] {
    std::array<bool, 0x80> t{};
    for (char c = ' '; c < 0x7F; ++c) t[static_cast<size_t>(c)] = true;
    for (uint32_t c = 0; c < t.size(); ++c)
        if (!Entita(c).empty()) t[c] = false;
    t['\t'] = true;
    t['\r'] = true;
    return t;
}();

// Appends a text as the file's bytes; `bData` escapes what markup would read as its own.
void Pripoj(Vystup& out, const wxString& strText, bool bData,
            const std::vector<char>& tabulka = Bajty1250()) {
    static_assert(sizeof(wxStringCharType) == sizeof(wchar_t), "wx strings of wide characters");
    const wxStringCharType* p = strText.wx_str();
    const size_t n = strText.length();
    // Room for the longest a character can become ("&#1114111;").
    char* const zacatek = out.Misto(n * 10);
    char* q = zacatek;
    auto pis = [&q](const char* t, size_t k) {
        std::memcpy(q, t, k);
        q += k;
    };
    for (size_t i = 0; i < n; ++i) {
        const auto c = static_cast<uint32_t>(p[i]);
        // Most of a list's text: ASCII that goes as it is.
        if (c < 0x80 && kProsty[c]) {
            *q++ = static_cast<char>(c);
            continue;
        }
        if (c < 0x80) {
            if (bData) {
                const std::string_view e = Entita(c);
                if (!e.empty()) {
                    pis(e.data(), e.size());
                    continue;
                }
            }
            if (c == '\n')
                pis("\r\n", 2);
            else
                *q++ = static_cast<char>(c);
            continue;
        }
        const char b = c < tabulka.size() ? tabulka[c] : 0;
        if (b) {
            *q++ = b;
        } else {
            const std::string ref = "&#" + std::to_string(c) + ";";
            pis(ref.data(), ref.size());
        }
    }
    out.n += static_cast<size_t>(q - zacatek);
}

// A row with the style's bytes, made once per style.
void PripojRadek(Vystup& out, const std::vector<wxString>& bunky, const std::string& otevri,
                 const std::string& zavri) {
    out.Pis("<TR>\r\n", 6);
    for (const wxString& bunka : bunky) {
        out.Pis(otevri);
        Pripoj(out, bunka, true);
        out.Pis(zavri);
    }
    out.Pis("</TR>\r\n", 7);
}

std::string OtevreniBunky(const wxString& strAtributy, const wxString& strPred) {
    std::string s = "<TD ";
    s += BajtyHtml(strAtributy);
    s += "> ";
    s += BajtyHtml(strPred);
    s += " ";
    return s;
}

std::string ZavreniBunky(const wxString& strZa) {
    std::string s = " ";
    s += BajtyHtml(strZa);
    s += " </TD>\r\n";
    return s;
}

std::string Cesta(const wxString& s) {
    return std::string(s.fn_str());
}

// The mode a new file gets, or the one of the file it replaces.
mode_t ModSouboru(const std::string& strCil) {
    struct stat st {};
    if (::stat(strCil.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
    const mode_t maska = ::umask(0);
    ::umask(maska);
    return 0666 & ~maska;
}

}  // namespace

wxString EscapujHtml(const wxString& strText) {
    wxString out;
    out.reserve(strText.length());
    for (wxUniChar c : strText) {
        const std::string_view e = Entita(c.GetValue());
        if (e.empty())
            out += c;
        else
            out.append(e.data(), e.size());
    }
    return out;
}

std::string BajtyHtml(const wxString& strZnacky) {
    std::string out;
    Vystup v{out};
    Pripoj(v, strZnacky, false);
    out.resize(v.n);
    return out;
}

std::string RadekHtml(const std::vector<wxString>& bunky, const wxString& strAtributy,
                      const wxString& strPred, const wxString& strZa) {
    std::string out;
    Vystup v{out};
    PripojRadek(v, bunky, OtevreniBunky(strAtributy, strPred), ZavreniBunky(strZa));
    out.resize(v.n);
    return out;
}

CHtmlSestava::~CHtmlSestava() {
    Zahod();
}

bool CHtmlSestava::Open(const wxString& strSoubor) {
    Zahod();
    m_bChyba = false;
    m_strCil = Cesta(strSoubor);
    const std::filesystem::path cil(m_strCil);
    // Hidden beside the file, in the same directory, so that the rename replaces it whole.
    std::string strJmeno = ".";
    strJmeno += cil.filename().string();
    strJmeno += ".XXXXXX";
    m_strDocasny = (cil.parent_path() / strJmeno).string();
    const int fd = ::mkstemp(m_strDocasny.data());
    if (fd < 0) {
        m_strDocasny.clear();
        return false;
    }
    ::fchmod(fd, ModSouboru(m_strCil));
    m_pSoubor = ::fdopen(fd, "wb");
    if (!m_pSoubor) {
        ::close(fd);
        ::unlink(m_strDocasny.c_str());
        m_strDocasny.clear();
        return false;
    }
    // Large blocks: a long report is a few dozen writes, not thousands.
    std::setvbuf(m_pSoubor, nullptr, _IOFBF, 1 << 20);
    return Zapis(std::string(kHtmlZnakovaSada) + "\r\n");
}

bool CHtmlSestava::Close() {
    if (!m_pSoubor) return false;
    FILE* f = m_pSoubor;
    m_pSoubor = nullptr;
    bool ok = !m_bChyba && std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
    ok = std::fclose(f) == 0 && ok;
    ok = ok && std::rename(m_strDocasny.c_str(), m_strCil.c_str()) == 0;
    if (!ok) ::unlink(m_strDocasny.c_str());
    m_strDocasny.clear();
    return ok;
}

bool CHtmlSestava::WriteLine(const wxString& strText) {
    return Zapis(BajtyHtml(strText));
}

bool CHtmlSestava::BeginTable() {
    return Zapis("<CENTER><TABLE BORDER=\"1\" WIDTH=\"90%\">\r\n");
}

bool CHtmlSestava::EndTable() {
    return Zapis("</TABLE></CENTER>\r\n");
}

void CHtmlSestava::SetStyle(const wxString& strAtributy_, const wxString& strPred_, const wxString& strZa_) {
    strAtributy = strAtributy_;
    strPred = strPred_;
    strZa = strZa_;
    m_strOtevri = OtevreniBunky(strAtributy, strPred);
    m_strZavri = ZavreniBunky(strZa);
}

bool CHtmlSestava::WriteRow(const std::vector<wxString>& bunky) {
    // One buffer for every row: a long report allocates nothing per row.
    Vystup v{m_strRadek};
    PripojRadek(v, bunky, m_strOtevri, m_strZavri);
    return Zapis(m_strRadek.data(), v.n);
}

bool CHtmlSestava::WriteRows(
    size_t nRadku, size_t nBunek,
    const std::function<void(size_t nRadek, size_t nBunka, wxString& strText)>& text) {
    // Between two cells of a row go the closing and the opening of cells as one piece.
    const std::string strZacatek = "<TR>\r\n" + m_strOtevri;
    const std::string strMezi = m_strZavri + m_strOtevri;
    const std::string strKonec = m_strZavri + "</TR>\r\n";
    const std::vector<char>& tabulka = Bajty1250();
    constexpr size_t kBlok = 1 << 20;
    Vystup v{m_strRadek};
    wxString strBunka;
    for (size_t r = 0; r < nRadku; ++r) {
        if (nBunek == 0) {
            v.Pis("<TR>\r\n</TR>\r\n", 13);
        } else {
            v.Pis(strZacatek);
            for (size_t s = 0; s < nBunek; ++s) {
                if (s) v.Pis(strMezi);
                text(r, s, strBunka);
                Pripoj(v, strBunka, true, tabulka);
            }
            v.Pis(strKonec);
        }
        if (v.n >= kBlok) {
            if (!Zapis(m_strRadek.data(), v.n)) return false;
            v.n = 0;
        }
    }
    return Zapis(m_strRadek.data(), v.n);
}

bool CHtmlSestava::Zapis(const std::string& bajty) {
    return Zapis(bajty.data(), bajty.size());
}

bool CHtmlSestava::Zapis(const char* pBajty, size_t nBajtu) {
    if (!m_pSoubor || m_bChyba) return false;
    if (std::fwrite(pBajty, 1, nBajtu, m_pSoubor) != nBajtu) m_bChyba = true;
    return !m_bChyba;
}

void CHtmlSestava::Zahod() {
    if (m_pSoubor) {
        std::fclose(m_pSoubor);
        m_pSoubor = nullptr;
    }
    if (!m_strDocasny.empty()) ::unlink(m_strDocasny.c_str());
    m_strDocasny.clear();
}

bool ZapisHtmlSestavu(const wxString& strSoubor, const TabulkaHtml& tabulka) {
    CHtmlSestava html;
    if (!html.Open(strSoubor)) return false;
    bool ok = html.WriteLine("<H2 ALIGN=\"CENTER\"><U>" + EscapujHtml(tabulka.strTitulek) + "</U></H2>\n");
    ok = ok && html.WriteLine("<BR>\n") && html.BeginTable();
    html.SetStyle("BGCOLOR=\"BLUE\" ALIGN=\"LEFT\"", "<FONT FACE=\"Arial\" COLOR=\"YELLOW\"><B>",
                  "</B></FONT>");
    ok = ok && html.WriteRow(tabulka.nadpisy);
    html.SetStyle("ALIGN=\"LEFT\"", wxString(), wxString());
    ok = ok && html.WriteRows(tabulka.nRadku, tabulka.nadpisy.size(), tabulka.textDo);
    ok = ok && html.EndTable() && html.WriteLine("<BR>\n") &&
         html.WriteLine("<CENTER>" + EscapujHtml(tabulka.strVysledek) + "</CENTER>\n") &&
         html.WriteLine("<BR>\n");
    return ok && html.Close();
}
