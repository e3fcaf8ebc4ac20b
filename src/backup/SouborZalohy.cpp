/*
 * Wraps one POSIX file descriptor for backup and restore, and sorts errno values into the causes
 * the user is asked about. A failing method returns through Selhani, which stores the cause for
 * Pricina. A file that must replace another whole goes through VytvorDocasny, Zapis and Dokonci in
 * that order; if Dokonci is not reached, Zavri or the destructor deletes the temporary file. m_fd
 * and m_strDocasny tell Zavri what is left to clean up.
 */
#include "backup/SouborZalohy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/filename.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "backup/ZahlaviZalohy.h"

namespace {

// Whether the file lies in the diskette directory (compared as absolute paths).
bool NaDiskete(const wxString& strJmeno) {
    // DirName takes the whole string as a directory; otherwise its last part would count as a file
    // name. A file in a subdirectory of the diskette directory does not match.
    wxFileName mechanika = wxFileName::DirName(DisketovaMechanika());
    mechanika.MakeAbsolute();
    wxFileName soubor(strJmeno);
    soubor.MakeAbsolute();
    return soubor.GetPath(wxPATH_GET_SEPARATOR) == mechanika.GetPath(wxPATH_GET_SEPARATOR);
}

std::string Cesta(const wxString& s) {
    return std::string(s.utf8_str());
}

}  // namespace

// The same errno can give different causes: ENOENT is hardIO when the missing diskette directory
// explains it, otherwise fileNotFound for reading and badPath for writing.
PricinaChyby PricinaZChyby(int nErrno, const wxString& strJmeno, bool bCteni) {
    switch (nErrno) {
        case ENOSPC:
        case EFBIG:
        case EDQUOT:
            return PricinaChyby::diskFull;
        case EIO:
        case ENXIO:
        case ENODEV:
        case ENOMEDIUM:
            return PricinaChyby::hardIO;
        case ENOENT:
        case ENOTDIR:
            // A diskette directory that is not there is a drive without a diskette.
            if (NaDiskete(strJmeno) && !wxFileName::DirExists(DisketovaMechanika()))
                return PricinaChyby::hardIO;
            return bCteni ? PricinaChyby::fileNotFound : PricinaChyby::badPath;
        default:
            return PricinaChyby::generic;
    }
}

bool SynchronizujAdresar(const wxString& strAdresar) {
    const int fd = ::open(Cesta(strAdresar).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

CSouborZalohy::~CSouborZalohy() {
    Zavri();
}

// The errno comes in by value because PricinaZChyby may make system calls of its own that change
// it.
bool CSouborZalohy::Selhani(int nErrno, bool bCteni) {
    m_pricina = PricinaZChyby(nErrno, m_strJmeno, bCteni);
    return false;
}

bool CSouborZalohy::OtevriProCteni(const wxString& strJmeno) {
    Zavri();
    m_strJmeno = strJmeno;
    // Reset only after Zavri, which may have recorded a failed close of the previous file.
    m_pricina = PricinaChyby::none;
    m_fd = ::open(Cesta(strJmeno).c_str(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0) return Selhani(errno, true);
    return true;
}

bool CSouborZalohy::Vytvor(const wxString& strJmeno) {
    Zavri();
    m_strJmeno = strJmeno;
    m_pricina = PricinaChyby::none;
    // O_TRUNC drops the earlier contents at once, and with m_strDocasny empty Zavri leaves the
    // file in place, so nothing is rolled back here.
    m_fd = ::open(Cesta(strJmeno).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (m_fd < 0) return Selhani(errno, false);
    return true;
}

bool CSouborZalohy::VytvorDocasny(const wxString& strJmeno) {
    Zavri();
    m_strJmeno = strJmeno;
    m_pricina = PricinaChyby::none;
    const wxFileName jmeno(strJmeno);
    // The same directory keeps the later rename within one file system: "/z/a.stm" gives
    // "/z/.a.stm.XXXXXX", whose last six characters mkostemp replaces in place.
    std::string vzor = Cesta(jmeno.GetPath(wxPATH_GET_SEPARATOR) + "." + jmeno.GetFullName() + ".XXXXXX");
    m_fd = ::mkostemp(vzor.data(), O_CLOEXEC);
    if (m_fd < 0) return Selhani(errno, false);
    ::fchmod(m_fd, 0644);
    m_strDocasny = wxString::FromUTF8(vzor);
    return true;
}

bool CSouborZalohy::Cti(void* pBuf, size_t n, size_t& precteno) {
    precteno = 0;
    auto* p = static_cast<char*>(pBuf);
    while (precteno < n) {
        const ssize_t r = ::read(m_fd, p + precteno, n - precteno);
        if (r < 0) {
            if (errno == EINTR) continue;
            return Selhani(errno, true);
        }
        // The end of the file is no failure: the call returns true, with precteno 0 when nothing
        // was left.
        if (r == 0) break;
        precteno += static_cast<size_t>(r);
    }
    return true;
}

bool CSouborZalohy::Zapis(const void* pBuf, size_t n) {
    const auto* p = static_cast<const char*>(pBuf);
    size_t hotovo = 0;
    while (hotovo < n) {
        // The system may take less than asked: if 40000 of 64000 bytes go, the next turn writes
        // 24000 from offset 40000.
        const ssize_t w = ::write(m_fd, p + hotovo, n - hotovo);
        if (w < 0) {
            if (errno == EINTR) continue;
            return Selhani(errno, false);
        }
        hotovo += static_cast<size_t>(w);
    }
    return true;
}

bool CSouborZalohy::Posun(uint64_t nPozice) {
    if (::lseek(m_fd, static_cast<off_t>(nPozice), SEEK_SET) < 0) return Selhani(errno, true);
    return true;
}

bool CSouborZalohy::Delka(uint64_t& nDelka) {
    struct stat st {};
    if (::fstat(m_fd, &st) != 0) return Selhani(errno, true);
    nDelka = static_cast<uint64_t>(st.st_size);
    return true;
}

bool CSouborZalohy::Synchronizuj() {
    if (::fsync(m_fd) != 0) return Selhani(errno, false);
    return true;
}

// Needs a file opened by VytvorDocasny. The sync comes before the rename, so the final name does
// not point to data that is not yet durable.
bool CSouborZalohy::Dokonci() {
    if (!Synchronizuj()) return false;
    const int fd = m_fd;
    // Given up before close, so that Zavri does not close the same descriptor again if this one
    // fails.
    m_fd = -1;
    if (::close(fd) != 0) return Selhani(errno, false);
    if (std::rename(Cesta(m_strDocasny).c_str(), Cesta(m_strJmeno).c_str()) != 0) {
        // Kept because unlink may overwrite errno.
        const int e = errno;
        ::unlink(Cesta(m_strDocasny).c_str());
        m_strDocasny.clear();
        return Selhani(e, false);
    }
    // The temporary name no longer exists after the rename; clearing it keeps Zavri from trying to
    // remove it.
    m_strDocasny.clear();
    SynchronizujAdresar(wxFileName(m_strJmeno).GetPath());
    return true;
}

bool CSouborZalohy::Zavri() {
    bool ok = true;
    if (m_fd >= 0) {
        ok = ::close(m_fd) == 0;
        if (!ok) Selhani(errno, false);
        m_fd = -1;
    }
    if (!m_strDocasny.empty()) {
        ::unlink(Cesta(m_strDocasny).c_str());
        m_strDocasny.clear();
    }
    return ok;
}
