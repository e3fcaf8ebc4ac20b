#include "reports/HtmlSestava.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "core/Cp1250.h"

const char kHtmlZnakovaSada[] =
    "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1250\">";

namespace {

// Appends a text as the file's bytes; `bData` escapes what markup would read as its own.
void Pripoj(std::string& out, const wxString& strText, bool bData) {
    const std::string bajty = ToCp1250(strText);
    const wxStringCharType* p = strText.wx_str();
    for (size_t i = 0; i < bajty.size(); ++i) {
        const auto c = static_cast<uint32_t>(p[i]);
        if (bData) {
            switch (c) {
                case '&':
                    out += "&amp;";
                    continue;
                case '<':
                    out += "&lt;";
                    continue;
                case '>':
                    out += "&gt;";
                    continue;
                case '"':
                    out += "&quot;";
                    continue;
                case '\'':
                    out += "&#39;";
                    continue;
                default:
                    break;
            }
        }
        if (c == '\n')
            out += "\r\n";
        else if (bajty[i] == '?' && c != '?')
            (out += "&#") += std::to_string(c) += ';';
        else
            out += bajty[i];
    }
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
        switch (c.GetValue()) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
                break;
        }
    }
    return out;
}

std::string BajtyHtml(const wxString& strZnacky) {
    std::string out;
    Pripoj(out, strZnacky, false);
    return out;
}

std::string RadekHtml(const std::vector<wxString>& bunky, const wxString& strAtributy,
                      const wxString& strPred, const wxString& strZa) {
    // The style is the same for every cell of the row.
    const std::string otevri = "<TD " + BajtyHtml(strAtributy) + "> " + BajtyHtml(strPred) + " ";
    const std::string zavri = " " + BajtyHtml(strZa) + " </TD>\r\n";
    std::string out = "<TR>\r\n";
    for (const wxString& bunka : bunky) {
        out += otevri;
        Pripoj(out, bunka, true);
        out += zavri;
    }
    out += "</TR>\r\n";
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
    m_strDocasny = (cil.parent_path() / ("." + cil.filename().string() + ".XXXXXX")).string();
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
}

bool CHtmlSestava::WriteRow(const std::vector<wxString>& bunky) {
    return Zapis(RadekHtml(bunky, strAtributy, strPred, strZa));
}

bool CHtmlSestava::Zapis(const std::string& bajty) {
    if (!m_pSoubor || m_bChyba) return false;
    if (std::fwrite(bajty.data(), 1, bajty.size(), m_pSoubor) != bajty.size()) m_bChyba = true;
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
    std::vector<wxString> bunky(tabulka.nadpisy.size());
    for (size_t r = 0; ok && r < tabulka.nRadku; ++r) {
        for (size_t s = 0; s < bunky.size(); ++s) bunky[s] = tabulka.text(r, s);
        ok = html.WriteRow(bunky);
    }
    ok = ok && html.EndTable() && html.WriteLine("<BR>\n") &&
         html.WriteLine("<CENTER>" + EscapujHtml(tabulka.strVysledek) + "</CENTER>\n") &&
         html.WriteLine("<BR>\n");
    return ok && html.Close();
}
