#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>

// Why a file action of the backup or restore failed: the four causes the user is asked about, and the
// rest, which end the run.
enum class PricinaChyby {
    none,
    diskFull,      // no room left (or the file may grow no further)
    hardIO,        // the device failed, or the diskette directory is not there
    badPath,       // the directory of a file to write is missing
    fileNotFound,  // a file to read is missing
    generic,
};

// One file of the backup or restore, read or written straight through the system (no buffer of our
// own, so a written block is with the system at once). A medium is written as a temporary file beside
// its name and renamed over it only when complete and synced, so a failed or cancelled medium leaves the
// earlier file as it was. Every failure records its cause; the object closes (and drops an unfinished
// temporary file) when it goes.
class CSouborZalohy {
public:
    CSouborZalohy() = default;
    ~CSouborZalohy();
    CSouborZalohy(const CSouborZalohy&) = delete;
    CSouborZalohy& operator=(const CSouborZalohy&) = delete;

    bool OtevriProCteni(const wxString& strJmeno);
    // Creates (truncates) the file itself for writing.
    bool Vytvor(const wxString& strJmeno);
    // Creates a temporary file in the directory of `strJmeno`; Dokonci puts it in that name's place.
    bool VytvorDocasny(const wxString& strJmeno);

    // Reads up to n bytes; `precteno` tells how many came (fewer only at the end of the file).
    bool Cti(void* pBuf, size_t n, size_t& precteno);
    // Writes all n bytes.
    bool Zapis(const void* pBuf, size_t n);
    bool Posun(uint64_t nPozice);
    bool Delka(uint64_t& nDelka);
    // Makes what was written durable.
    bool Synchronizuj();
    // A temporary file: synced, closed and renamed over its name, the directory synced.
    bool Dokonci();
    // Closes; a temporary file that was not finished is removed.
    bool Zavri();

    bool JeOtevreny() const { return m_fd >= 0; }
    PricinaChyby Pricina() const { return m_pricina; }
    const wxString& Jmeno() const { return m_strJmeno; }

private:
    bool Selhani(int nErrno, bool bCteni);

    int m_fd = -1;
    wxString m_strJmeno;    // the file's name (for a temporary file, the name it will take)
    wxString m_strDocasny;  // the temporary file while it is not finished
    PricinaChyby m_pricina = PricinaChyby::none;
};

// The cause of a failed system call on a file: `bCteni` for a file that was to be read.
PricinaChyby PricinaZChyby(int nErrno, const wxString& strJmeno, bool bCteni);

// Syncs a directory, so that a rename in it lasts.
bool SynchronizujAdresar(const wxString& strAdresar);
