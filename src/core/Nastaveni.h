#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string>

// The program's six settings, kept between runs in the settings file (stset.dat).
class CNastaveni {
public:
    static constexpr uint32_t kPodpis = 0x000420C4;
    // The largest settings file read: 92 bytes and the name, with room to spare.
    static constexpr size_t kNejvetsiSoubor = 4096;

    CNastaveni();

    // True when the whole file was read and both signatures hold; only a regular file is read. After false
    // the fields hold what was read before the failure.
    bool Load(const wxString& strSoubor);
    // Writes the whole file; the old file is replaced only once the new one is complete and the rename
    // is on the disk. Temporary files an interrupted save left beside it are removed first.
    bool Save(const wxString& strSoubor) const;
    void Reset();

    // The file's bytes for these settings, and the settings read from bytes; a name or password read is
    // cut at its first NUL byte.
    std::string Zapis() const;
    bool Cti(const std::string& data);

    wxString m_strJmeno;
    wxString m_strHeslo;
    bool m_bHesloPriStartu;
    bool m_bUzamykani;
    int32_t m_nSestava;
    int32_t m_nOdpovedny;
};
