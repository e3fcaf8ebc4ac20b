#pragma once

#include <wx/string.h>

#include <array>
#include <cstdint>
#include <vector>

// A full backup is one file, or a set of diskette files, each holding a 40-byte header, a chunk of the
// register, a chunk of the label database and a 4-byte trailer. Every number is a 32-bit little-endian
// word; nothing is compressed and there is no checksum.

constexpr uint32_t kMagicZalohy = 0xFF00FF11;  // bytes 11 FF 00 FF
constexpr uint32_t kKonecZalohy = 0xFF11FF00;  // bytes 00 FF 11 FF
constexpr uint32_t kVelikostZahlavi = 40;
constexpr uint32_t kVelikostBloku = 64000;      // the copying block of backup and restore
constexpr uint32_t kKapacitaDiskety = 1400000;  // payload bytes of one diskette

// One word of the format: 4 bytes, little-endian.
void ZapisSlovo(unsigned char* p, uint32_t v);
uint32_t CtiSlovo(const unsigned char* p);

// The header of one medium.
struct ZahlaviZalohy {
    uint32_t offMain = 0;    // where this medium's register chunk starts in the register file
    uint32_t lenMain = 0;    // its length; 0 (offset 0) when the medium holds no register bytes
    uint32_t offLabels = 0;  // the same for the label database
    uint32_t lenLabels = 0;
    uint32_t celkem = 0;      // size of the register plus the label database
    uint32_t pocetMedii = 0;  // media of the backup; 1 for a single file
    uint32_t poradi = 0;      // this medium's number, from 0
    uint32_t datum = 0;       // day of the backup, YYYYMMDD
    uint32_t magic = 0;
    uint32_t id = 0;  // one number of the backup, the same on every medium

    bool operator==(const ZahlaviZalohy&) const = default;
};

using BajtyZahlavi = std::array<unsigned char, kVelikostZahlavi>;
BajtyZahlavi ZakodujZahlavi(const ZahlaviZalohy& z);
ZahlaviZalohy DekodujZahlavi(const unsigned char* bajty);

// A header is taken only when it can be copied without reading or writing past what it declares: right
// magic and number, at least one medium, a total above 0 and every chunk inside the total (sums in 64
// bits, so no wrapped word passes). A later medium must also belong to the same backup as the first.
bool ZahlaviPlatne(const ZahlaviZalohy& z, uint32_t nOcekavanePoradi, const ZahlaviZalohy* pPrvni);

// One medium of a diskette set: its two chunks.
struct UsekMedia {
    uint32_t offMain = 0;
    uint32_t lenMain = 0;
    uint32_t offLabels = 0;
    uint32_t lenLabels = 0;

    bool operator==(const UsekMedia&) const = default;
};

// The lengths of a backup must fit the header's 32-bit words, each file and their sum.
bool DelkyZalohyVeSlovech(uint64_t nDelkaMain, uint64_t nDelkaLabels);

// The diskette set for two files: the register fills media of kKapacitaDiskety payload bytes in order,
// the label database follows on the medium where the register ended if room is left. Returns false
// (and plans nothing) when the lengths do not fit the header.
bool PlanMedia(uint64_t nDelkaMain, uint64_t nDelkaLabels, std::vector<UsekMedia>& plan, uint32_t& nCelkem);

// The base name of a target: the text up to and including the last dot of its file name, or all of it
// when the file name has none (a dot in a directory name does not count).
wxString ZakladJmena(const wxString& strCil);
// Medium 0 is base + "stm", medium k base + "e" + k - 1 in at least two digits.
wxString JmenoMedia(const wxString& strZaklad, uint32_t k);

// The directory standing for the diskette drive. Tests point it at a folder of their own.
wxString DisketovaMechanika();
void NastavDisketovouMechaniku(const wxString& strAdresar);
// The base of a diskette set: "Zaloha." in the diskette directory.
wxString ZakladDiskety();

// The progress shown for `hotovo` of `celkem` bytes: rounded to a whole per cent, 0 to 100; 0 when the
// total is 0.
int ProcentaPokroku(uint32_t celkem, uint32_t hotovo);
// The progress line under the bar: "N % hotovo".
wxString TextPokroku(int nProcent);
