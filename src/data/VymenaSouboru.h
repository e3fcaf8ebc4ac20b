#pragma once

#include <wx/string.h>

#include <functional>
#include <string>

// The swap of the two database files of a program directory `strAdresar` for a restore: the working
// copies Temp/stavarn.tmp and Temp/Labels.tmp become stavarn.mdb and Labels.mdb, with safety copies
// Temp/stavarn.old and Temp/Labels.old until the new files have been opened. The swap is recorded in a
// small file, Temp/Vymena.dat, before its first rename and until some pair of files is in place, so that
// a swap cut short (a crash, a power cut) is finished or rolled back at the next start by DokonciVymenu:
// the two live files are always a pair from one moment.

wxString CestaPracovni(const wxString& strAdresar, bool bRegistr);  // Temp/stavarn.tmp, Temp/Labels.tmp
wxString CestaStare(const wxString& strAdresar, bool bRegistr);     // Temp/stavarn.old, Temp/Labels.old
wxString CestaZive(const wxString& strAdresar, bool bRegistr);      // stavarn.mdb, Labels.mdb
wxString CestaZaznamuVymeny(const wxString& strAdresar);            // Temp/Vymena.dat
wxString CestaZamkuVymeny(const wxString& strAdresar);              // Temp/Vymena.lock

// The lock of the files a swap works on: a restore holds it from before it closes the register until it
// has opened it again, the recovery at start and the register's open while they work, so that a second
// copy of the program started meanwhile touches nothing of theirs. An flock on Temp/Vymena.lock, taken
// without waiting and held by an open descriptor, so that a holder that dies lets go of it. The holder
// removes the file before it lets go (Temp keeps nothing of it), and a taker whose file was removed
// under it tries again. Where the file cannot be made (no Temp) the lock is neither held nor taken.
class ZamekVymeny {
public:
    explicit ZamekVymeny(const wxString& strAdresar);
    ~ZamekVymeny();
    ZamekVymeny(const ZamekVymeny&) = delete;
    ZamekVymeny& operator=(const ZamekVymeny&) = delete;

    bool Drzeny() const { return m_fd >= 0; }
    // Another holder has it (another process, or another descriptor of this one).
    bool Obsazeny() const { return m_bObsazeny; }
    // Whether some ZamekVymeny of this process holds it: its restore is this program's own.
    static bool DrzenyTimtoProcesem();
    // Removes the file and lets go; nothing when not held.
    void Uvolni();

private:
    std::string m_strCesta;
    int m_fd = -1;
    bool m_bObsazeny = false;
};

// Copies a file to `strCil` through a hidden temporary file beside it (".name.XXXXXX"), synced and
// renamed over it, the directory synced; true when the copy is complete (its length is the source's).
// A failed copy leaves `strCil` as it was and no temporary file.
bool KopirujSoubor(const wxString& strZdroj, const wxString& strCil);

enum class VysledekVymeny {
    hotovo,   // the working copies are the live files and opened
    vraceno,  // the old files are back and opened
    fatalni,  // neither could be put in place and opened; the .old copies and the record are kept
};

// The points of a swap, in order, at which a test can stop it as a crash would.
enum class KrokVymeny {
    kopieZapsana,   // a copy is written in its hidden temporary file, not yet renamed into place
    stareRegistru,  // Temp/stavarn.old is complete
    stareStitku,    // Temp/Labels.old is complete
    zaznamZapsan,   // the swap is recorded
    prvniPrejmenovan,
    druhyPrejmenovan,
    navratZapsan,   // the rollback is recorded
    registrVracen,  // the old register is back, the old labels not yet
    zaznamSmazan,   // a pair is in place and the record gone; the leftovers are not removed yet
};

// Swaps the working copies in. `otevri` opens the live files as the program needs them (and leaves
// nothing open when it returns false). The safety copies are made and checked complete first, then the
// swap is recorded; each working copy is renamed over its live file, so one of the two always exists.
// When a rename fails or the new files do not open, the rollback is recorded and the old ones are copied
// back and opened instead. The record, the safety copies and any working copy left are removed once some
// pair of files has opened. `krok` is told each point passed. The caller holds ZamekVymeny for its whole
// restore.
VysledekVymeny VymenDatabaze(const wxString& strAdresar, const std::function<bool()>& otevri,
                             const std::function<void(KrokVymeny)>& krok = {});

// At start, before the register opens: an unfinished swap is finished when both new copies are there and
// complete (the files recorded, by inode and length), else rolled back from the safety copies; then what a
// swap or a restore may have left is removed: the record, the working and safety copies and the hidden
// temporary files of the copies, in Temp and beside the live files. All of it under ZamekVymeny. False
// when a recorded swap could be neither finished nor rolled back (the record and the safety copies are
// kept for the next start), and when another copy of the program holds the lock: its restore is running,
// so nothing is touched and the register, closed by it or about to be swapped, must not be opened.
bool DokonciVymenu(const wxString& strAdresar);
