#pragma once

#include <wx/string.h>

#include <cstdint>
#include <string>

// The access password as the settings file keeps it: one scrambled 32-bit word per character (its code
// page 1250 byte), the words past the end 0.
class CHesloKod {
public:
    static constexpr int kDelka = 16;

    CHesloKod();

    // m_strHeslo -> m_kod
    void Zakoduj();
    // m_kod -> m_strHeslo
    void Dekoduj();

    // The same on the password's code page 1250 bytes.
    void ZakodujBajty(const std::string& bytes);
    std::string DekodujBajty() const;

    uint32_t m_kod[kDelka];
    wxString m_strHeslo;
};
