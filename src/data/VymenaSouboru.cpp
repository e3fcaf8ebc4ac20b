#include "data/VymenaSouboru.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/filename.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

using Krok = std::function<void(KrokVymeny)>;

void Hlas(const Krok& krok, KrokVymeny k) {
    if (krok) krok(k);
}

wxString VAdresari(const wxString& strAdresar, const wxString& strPodadresar, const wxString& strJmeno) {
    wxFileName f(strAdresar, strJmeno);
    if (!strPodadresar.empty()) f.AppendDir(strPodadresar);
    return f.GetFullPath();
}

std::string Cesta(const wxString& s) {
    return std::string(s.utf8_str());
}

bool Existuje(const wxString& s) {
    struct stat st {};
    return ::stat(Cesta(s).c_str(), &st) == 0;
}

// Which file a name stands for: a rename keeps both, a copy has its own inode.
struct Identita {
    uint64_t nInode = 0, nDelka = 0;
    bool operator==(const Identita& o) const { return nInode == o.nInode && nDelka == o.nDelka; }
};

bool Zjisti(const wxString& s, Identita& id) {
    struct stat st {};
    if (::stat(Cesta(s).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    id = {static_cast<uint64_t>(st.st_ino), static_cast<uint64_t>(st.st_size)};
    return true;
}

bool SynchronizujAdresarSouboru(const wxString& strSoubor) {
    const std::string adresar = Cesta(wxFileName(strSoubor).GetPath());
    const int fd = ::open(adresar.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool Prejmenuj(const wxString& strZ, const wxString& strNa) {
    return std::rename(Cesta(strZ).c_str(), Cesta(strNa).c_str()) == 0;
}

void Smaz(const wxString& s) {
    ::unlink(Cesta(s).c_str());
}

// A file descriptor closed with the object.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

bool ZapisVse(int fd, const char* p, size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// Fills a hidden temporary file beside `strCil` through `zapis` and, when it succeeds, syncs it and puts
// it in place of `strCil`; the temporary file never outlives a failure.
bool ZapisNaMisto(const wxString& strCil, const std::function<bool(int)>& zapis, const Krok& krok) {
    const wxFileName cil(strCil);
    std::string vzor = Cesta(cil.GetPath(wxPATH_GET_SEPARATOR) + "." + cil.GetFullName() + ".XXXXXX");
    Fd f;
    f.fd = ::mkostemp(vzor.data(), O_CLOEXEC);
    if (f.fd < 0) return false;
    bool ok = ::fchmod(f.fd, 0644) == 0 && zapis(f.fd) && ::fsync(f.fd) == 0;
    const int fd = f.fd;
    f.fd = -1;
    ok = ::close(fd) == 0 && ok;
    if (ok) Hlas(krok, KrokVymeny::kopieZapsana);
    if (!ok || std::rename(vzor.c_str(), Cesta(strCil).c_str()) != 0) {
        ::unlink(vzor.c_str());
        return false;
    }
    SynchronizujAdresarSouboru(strCil);
    return true;
}

bool Kopiruj(const wxString& strZdroj, const wxString& strCil, const Krok& krok) {
    Fd zdroj;
    zdroj.fd = ::open(Cesta(strZdroj).c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (zdroj.fd < 0 || ::fstat(zdroj.fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return ZapisNaMisto(
        strCil,
        [&](int fd) {
            constexpr size_t kBlok = 64 * 1024;
            std::unique_ptr<char[]> buf(new char[kBlok]);
            uint64_t hotovo = 0;
            for (;;) {
                const ssize_t n = ::read(zdroj.fd, buf.get(), kBlok);
                if (n < 0) {
                    if (errno == EINTR) continue;
                    return false;
                }
                if (n == 0) break;
                if (!ZapisVse(fd, buf.get(), static_cast<size_t>(n))) return false;
                hotovo += static_cast<uint64_t>(n);
            }
            return hotovo == static_cast<uint64_t>(st.st_size);
        },
        krok);
}

// The record: "vymena <inode> <length> <inode> <length>" of the new register and labels while the
// working copies go in, "navrat" once the old files are to come back.
bool ZapisZaznam(const wxString& strAdresar, const std::string& text) {
    return ZapisNaMisto(CestaZaznamuVymeny(strAdresar),
                        [&](int fd) { return ZapisVse(fd, text.data(), text.size()); }, {});
}

struct Zaznam {
    bool bNavrat = true;
    Identita registr, stitky;
};

// False when there is no record; a record that cannot be read asks for the rollback.
bool CtiZaznam(const wxString& strAdresar, Zaznam& z) {
    const wxString cesta = CestaZaznamuVymeny(strAdresar);
    if (!Existuje(cesta)) return false;
    z = Zaznam();
    std::string obsah;
    {
        Fd f;
        f.fd = ::open(Cesta(cesta).c_str(), O_RDONLY | O_CLOEXEC);
        char buf[128];
        ssize_t n = 0;
        if (f.fd >= 0) n = ::read(f.fd, buf, sizeof buf);
        if (n > 0) obsah.assign(buf, static_cast<size_t>(n));
    }
    std::istringstream in(obsah);
    std::string slovo;
    Identita r, s;
    if (in >> slovo && slovo == "vymena" && in >> r.nInode >> r.nDelka >> s.nInode >> s.nDelka) {
        z.bNavrat = false;
        z.registr = r;
        z.stitky = s;
    }
    return true;
}

bool SmazZaznam(const wxString& strAdresar) {
    const wxString cesta = CestaZaznamuVymeny(strAdresar);
    if (::unlink(Cesta(cesta).c_str()) != 0 && errno != ENOENT) return false;
    SynchronizujAdresarSouboru(cesta);
    return true;
}

// Both old files back over the live ones: the register first, the labels only after it.
bool VratStare(const wxString& strAdresar, const Krok& krok) {
    if (!Kopiruj(CestaStare(strAdresar, true), CestaZive(strAdresar, true), krok)) return false;
    Hlas(krok, KrokVymeny::registrVracen);
    return Kopiruj(CestaStare(strAdresar, false), CestaZive(strAdresar, false), krok);
}

// The new copy of one file, as recorded: the working copy while it waits for its rename, the live file
// after it.
bool NovaKopieCela(const wxString& strAdresar, bool bRegistr, const Identita& nova) {
    Identita id;
    const wxString pracovni = CestaPracovni(strAdresar, bRegistr);
    if (Existuje(pracovni)) return Zjisti(pracovni, id) && id == nova;
    return Zjisti(CestaZive(strAdresar, bRegistr), id) && id == nova;
}

bool DokonciPrejmenovani(const wxString& strAdresar) {
    for (bool bRegistr : {true, false}) {
        const wxString pracovni = CestaPracovni(strAdresar, bRegistr);
        if (Existuje(pracovni) && !Prejmenuj(pracovni, CestaZive(strAdresar, bRegistr))) return false;
    }
    return SynchronizujAdresarSouboru(CestaZive(strAdresar, true));
}

// A hidden temporary file of KopirujSoubor for one of `jmena`: ".<name>.XXXXXX".
bool JeDocasnyKopie(const std::string& soubor, std::initializer_list<const char*> jmena) {
    for (const char* jmeno : jmena) {
        const std::string zacatek = std::string(".") + jmeno + ".";
        if (soubor.size() == zacatek.size() + 6 && soubor.compare(0, zacatek.size(), zacatek) == 0)
            return true;
    }
    return false;
}

void SmazDocasne(const fs::path& adresar, std::initializer_list<const char*> jmena) {
    std::error_code ec;
    for (fs::directory_iterator it(adresar, ec), konec; !ec && it != konec; it.increment(ec)) {
        if (JeDocasnyKopie(it->path().filename().string(), jmena)) fs::remove(it->path(), ec);
    }
}

void SmazZbytky(const wxString& strAdresar) {
    for (bool bRegistr : {true, false}) {
        Smaz(CestaPracovni(strAdresar, bRegistr));
        Smaz(CestaStare(strAdresar, bRegistr));
    }
    const fs::path adresar(Cesta(strAdresar));
    SmazDocasne(adresar / "Temp", {"stavarn.old", "Labels.old", "Vymena.dat"});
    SmazDocasne(adresar, {"stavarn.mdb", "Labels.mdb"});
}

std::atomic<int> g_nDrzenych{0};

}  // namespace

wxString CestaPracovni(const wxString& strAdresar, bool bRegistr) {
    return VAdresari(strAdresar, "Temp", bRegistr ? "stavarn.tmp" : "Labels.tmp");
}

wxString CestaStare(const wxString& strAdresar, bool bRegistr) {
    return VAdresari(strAdresar, "Temp", bRegistr ? "stavarn.old" : "Labels.old");
}

wxString CestaZive(const wxString& strAdresar, bool bRegistr) {
    return VAdresari(strAdresar, wxEmptyString, bRegistr ? "stavarn.mdb" : "Labels.mdb");
}

wxString CestaZaznamuVymeny(const wxString& strAdresar) {
    return VAdresari(strAdresar, "Temp", "Vymena.dat");
}

wxString CestaZamkuVymeny(const wxString& strAdresar) {
    return VAdresari(strAdresar, "Temp", "Vymena.lock");
}

ZamekVymeny::ZamekVymeny(const wxString& strAdresar) : m_strCesta(Cesta(CestaZamkuVymeny(strAdresar))) {
    for (;;) {
        Fd f;
        f.fd = ::open(m_strCesta.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (f.fd < 0) return;
        if (::flock(f.fd, LOCK_EX | LOCK_NB) != 0) {
            m_bObsazeny = errno == EWOULDBLOCK;
            return;
        }
        // Held, unless the holder before removed the file after it was opened here: that lock is of a file
        // nobody else will open, and a new one is taken.
        struct stat drzeny {};
        struct stat jmeno {};
        if (::fstat(f.fd, &drzeny) != 0) return;
        if (::stat(m_strCesta.c_str(), &jmeno) == 0 && jmeno.st_dev == drzeny.st_dev &&
            jmeno.st_ino == drzeny.st_ino) {
            m_fd = f.fd;
            f.fd = -1;
            ++g_nDrzenych;
            return;
        }
    }
}

ZamekVymeny::~ZamekVymeny() {
    Uvolni();
}

void ZamekVymeny::Uvolni() {
    if (m_fd < 0) return;
    ::unlink(m_strCesta.c_str());
    ::close(m_fd);
    m_fd = -1;
    --g_nDrzenych;
}

bool ZamekVymeny::DrzenyTimtoProcesem() {
    return g_nDrzenych > 0;
}

bool KopirujSoubor(const wxString& strZdroj, const wxString& strCil) {
    return Kopiruj(strZdroj, strCil, {});
}

VysledekVymeny VymenDatabaze(const wxString& strAdresar, const std::function<bool()>& otevri,
                             const std::function<void(KrokVymeny)>& krok) {
    // Both safety copies are attempted; without both nothing is replaced.
    const bool kopieRegistru = Kopiruj(CestaZive(strAdresar, true), CestaStare(strAdresar, true), krok);
    if (kopieRegistru) Hlas(krok, KrokVymeny::stareRegistru);
    const bool kopieStitku = Kopiruj(CestaZive(strAdresar, false), CestaStare(strAdresar, false), krok);
    if (kopieStitku) Hlas(krok, KrokVymeny::stareStitku);
    if (!kopieRegistru || !kopieStitku) return VysledekVymeny::fatalni;

    // The inodes and lengths of the new copies tell the next start where they are and that they are whole.
    Identita registr, stitky;
    const bool bNove =
        Zjisti(CestaPracovni(strAdresar, true), registr) && Zjisti(CestaPracovni(strAdresar, false), stitky);
    auto text = [](const Identita& id) {
        return std::to_string(id.nInode) + " " + std::to_string(id.nDelka);
    };
    bool bVymeneno = false;
    if (bNove && ZapisZaznam(strAdresar, "vymena " + text(registr) + " " + text(stitky))) {
        Hlas(krok, KrokVymeny::zaznamZapsan);
        // Renamed over the live file, so a crash leaves the old file or the new one, never none.
        const bool prvni = Prejmenuj(CestaPracovni(strAdresar, true), CestaZive(strAdresar, true));
        if (prvni) Hlas(krok, KrokVymeny::prvniPrejmenovan);
        const bool druhy = prvni && Prejmenuj(CestaPracovni(strAdresar, false), CestaZive(strAdresar, false));
        SynchronizujAdresarSouboru(CestaZive(strAdresar, true));
        if (druhy) Hlas(krok, KrokVymeny::druhyPrejmenovan);
        bVymeneno = druhy && otevri();
    }
    if (!bVymeneno) {
        if (!ZapisZaznam(strAdresar, "navrat")) return VysledekVymeny::fatalni;
        Hlas(krok, KrokVymeny::navratZapsan);
        if (!VratStare(strAdresar, krok) || !otevri()) return VysledekVymeny::fatalni;
    }
    if (!SmazZaznam(strAdresar)) return VysledekVymeny::fatalni;
    Hlas(krok, KrokVymeny::zaznamSmazan);
    SmazZbytky(strAdresar);
    return bVymeneno ? VysledekVymeny::hotovo : VysledekVymeny::vraceno;
}

bool DokonciVymenu(const wxString& strAdresar) {
    // Without Temp there is no restore running and nothing of one in Temp; the recovery creates no Temp.
    ZamekVymeny zamek(strAdresar);
    if (zamek.Obsazeny()) return false;
    Zaznam z;
    if (CtiZaznam(strAdresar, z)) {
        const bool bDokoncit = !z.bNavrat && NovaKopieCela(strAdresar, true, z.registr) &&
                               NovaKopieCela(strAdresar, false, z.stitky);
        if (bDokoncit) {
            if (!DokonciPrejmenovani(strAdresar)) return false;
        } else {
            // The record is written only once both safety copies are complete.
            if (!ZapisZaznam(strAdresar, "navrat") || !VratStare(strAdresar, {})) return false;
        }
        if (!SmazZaznam(strAdresar)) return false;
    }
    SmazZbytky(strAdresar);
    return true;
}
