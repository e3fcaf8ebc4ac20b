/*
 * Reads and writes the record as four bytes assembled by shifts, so the file does not depend on
 * the machine's byte order; 300 is stored as 2C 01 00 00.
 */
#include "snake/SouborRekordu.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

int32_t CtiRekord(const std::string& strSoubor) {
    const int fd = open(strSoubor.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    unsigned char bajty[4];
    size_t precteno = 0;
    while (precteno < sizeof bajty) {
        const ssize_t n = read(fd, bajty + precteno, sizeof bajty - precteno);
        // A signal may interrupt the call before any byte arrives; that is no error, so it is
        // tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        precteno += static_cast<size_t>(n);
    }
    close(fd);
    if (precteno < sizeof bajty) return 0;
    const uint32_t v =
        uint32_t(bajty[0]) | uint32_t(bajty[1]) << 8 | uint32_t(bajty[2]) << 16 | uint32_t(bajty[3]) << 24;
    return static_cast<int32_t>(v);
}

bool ZapisRekord(const std::string& strSoubor, int32_t nRekord) {
    const auto v = static_cast<uint32_t>(nRekord);
    const unsigned char bajty[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                    static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    // The temporary file sits beside the target because rename cannot cross file systems.
    std::string temp = strSoubor + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    // mkstemp creates the file readable by its owner alone.
    bool ok = fchmod(fd, 0644) == 0;
    size_t zapsano = 0;
    while (ok && zapsano < sizeof bajty) {
        const ssize_t n = write(fd, bajty + zapsano, sizeof bajty - zapsano);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            ok = false;
        else
            zapsano += static_cast<size_t>(n);
    }
    // fsync and close stand left of && so that they run even after a failure; otherwise the
    // descriptor would leak. The data is flushed before the rename makes it the record.
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), strSoubor.c_str()) == 0;
    if (!ok) unlink(temp.c_str());
    return ok;
}
