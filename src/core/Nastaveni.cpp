#include "core/Nastaveni.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/Cp1250.h"
#include "core/HesloKod.h"
#include "platform/db/UpToNul.h"

namespace {

void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Reads little-endian words from a byte string, remembering whether any read ran past its end.
class Cteni {
public:
    explicit Cteni(const std::string& data) : m_data(data) {}

    bool U32(uint32_t& v) {
        if (m_data.size() - m_pos < 4) return false;
        v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(static_cast<uint8_t>(m_data[m_pos + i])) << (8 * i);
        m_pos += 4;
        return true;
    }
    bool I32(int32_t& v) {
        uint32_t u;
        if (!U32(u)) return false;
        v = static_cast<int32_t>(u);
        return true;
    }
    bool Bytes(size_t n, std::string& out) {
        if (m_data.size() - m_pos < n) return false;
        out.assign(m_data, m_pos, n);
        m_pos += n;
        return true;
    }

private:
    const std::string& m_data;
    size_t m_pos = 0;
};

// The whole file, when it is a regular file of at most kNejvetsiSoubor bytes. The file is opened without
// blocking, so that a FIFO or a device put in its place is refused instead of waited on or read forever.
bool CtiSoubor(const std::string& path, std::string& data) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
              st.st_size <= static_cast<off_t>(CNastaveni::kNejvetsiSoubor);
    char buf[CNastaveni::kNejvetsiSoubor + 1];
    size_t done = 0;
    while (ok && done < sizeof buf) {
        const ssize_t n = read(fd, buf + done, sizeof buf - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    close(fd);
    // A file that grew while it was read is refused as well.
    if (!ok || done > CNastaveni::kNejvetsiSoubor) return false;
    data.assign(buf, done);
    return true;
}

// The temporary names Save makes beside the file: its name, a dot and six characters from mkstemp.
bool JeDocasny(const std::string& name, const std::string& base) {
    if (name.size() != base.size() + 7 || name.compare(0, base.size(), base) != 0 || name[base.size()] != '.')
        return false;
    for (size_t i = base.size() + 1; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (!std::isalnum(c) || c >= 0x80) return false;
    }
    return true;
}

// Removes what an interrupted save left beside the file; each one holds the scrambled password.
void OdstranPozustatky(const std::filesystem::path& target) {
    const std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : ".";
    const std::string base = target.filename().string();
    DIR* d = opendir(dir.c_str());
    if (!d) return;
    while (const dirent* e = readdir(d)) {
        if (!JeDocasny(e->d_name, base)) continue;
        struct stat st {};
        if (fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            unlinkat(dirfd(d), e->d_name, 0);
    }
    closedir(d);
}

// Makes the rename itself durable.
bool SynchronizujAdresar(const std::filesystem::path& target) {
    const std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : ".";
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = fsync(fd) == 0;
    close(fd);
    return ok;
}

}  // namespace

CNastaveni::CNastaveni() {
    Reset();
}

void CNastaveni::Reset() {
    m_strJmeno.clear();
    m_strHeslo.clear();
    m_bHesloPriStartu = false;
    m_bUzamykani = false;
    m_nSestava = 0;
    m_nOdpovedny = 0;
}

std::string CNastaveni::Zapis() const {
    CHesloKod kod;
    // Without a security option a password held in memory is not stored.
    if (m_bHesloPriStartu || m_bUzamykani) {
        kod.m_strHeslo = m_strHeslo;
        kod.Zakoduj();
    }
    const std::string jmeno = ToCp1250(m_strJmeno);

    std::string out;
    PutU32(out, kPodpis);
    for (uint32_t w : kod.m_kod) PutU32(out, w);
    PutU32(out, static_cast<uint32_t>(jmeno.size()));
    out += jmeno;
    PutU32(out, m_bHesloPriStartu ? 1 : 0);
    PutU32(out, m_bUzamykani ? 1 : 0);
    PutU32(out, static_cast<uint32_t>(m_nSestava));
    PutU32(out, static_cast<uint32_t>(m_nOdpovedny));
    PutU32(out, kPodpis);
    return out;
}

bool CNastaveni::Cti(const std::string& data) {
    Reset();
    Cteni in(data);
    uint32_t podpis1 = 0, podpis2 = 0;
    CHesloKod kod;
    int32_t n = 0;
    if (!in.U32(podpis1)) return false;
    for (uint32_t& w : kod.m_kod)
        if (!in.U32(w)) return false;
    if (!in.I32(n)) return false;
    if (n > 0) {
        // A length beyond the file's end is damage, not a reason to read on.
        std::string jmeno;
        if (!in.Bytes(static_cast<size_t>(n), jmeno)) return false;
        // The name and the password are shown in and typed into fields, which end a text at a NUL.
        m_strJmeno = FromCp1250(UpToNul(jmeno));
    }
    uint32_t heslo = 0, zamykani = 0;
    if (!in.U32(heslo) || !in.U32(zamykani) || !in.I32(m_nSestava) || !in.I32(m_nOdpovedny)) return false;
    m_bHesloPriStartu = heslo != 0;
    m_bUzamykani = zamykani != 0;
    if (!in.U32(podpis2)) return false;
    if (podpis1 != kPodpis || podpis2 != kPodpis) return false;
    if (m_bHesloPriStartu || m_bUzamykani) {
        m_strHeslo = FromCp1250(UpToNul(kod.DekodujBajty()));
    }
    return true;
}

bool CNastaveni::Load(const wxString& strSoubor) {
    Reset();
    std::string data;
    // Anything but a readable regular file of sane size (a directory, a FIFO, a device) is a first start.
    if (!CtiSoubor(std::string(strSoubor.fn_str()), data)) return false;
    return Cti(data);
}

bool CNastaveni::Save(const wxString& strSoubor) const {
    const std::string data = Zapis();
    const std::string target(strSoubor.fn_str());
    OdstranPozustatky(target);
    std::string temp = target + ".XXXXXX";
    // The file holds the password, so only its owner may read it.
    const int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    bool ok = fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    size_t done = 0;
    while (ok && done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            ok = false;
        else
            done += static_cast<size_t>(n);
    }
    ok = ok && fsync(fd) == 0;
    ok = (close(fd) == 0) && ok;
    ok = ok && std::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        unlink(temp.c_str());
        return false;
    }
    return SynchronizujAdresar(target);
}
