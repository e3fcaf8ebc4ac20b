#pragma once

#include <wx/string.h>

#include <cstdint>

// The two security options of the settings: the password at start and the lock while running.
struct VolbyZabezpeceni {
    bool bHesloPriStartu = false;
    bool bUzamykani = false;

    bool Zadna() const { return !bHesloPriStartu && !bUzamykani; }
    bool operator==(const VolbyZabezpeceni&) const = default;
};

// Which password edits of the settings dialog are enabled.
struct PovoleniHesel {
    bool bStare = false;  // the old password
    bool bNove = false;   // the new password and its repeat

    bool operator==(const PovoleniHesel&) const = default;
};

// The password field an OK check sends the focus to.
enum class PoleHesla { Zadne, Stare, Nove, Kopie };

// The outcome of an OK check: error code 0 means the entry is valid.
struct KontrolaHesla {
    uint32_t nChyba = 0;
    PoleHesla pole = PoleHesla::Zadne;

    bool Platna() const { return nChyba == 0; }
};

// In the settings dialog: O the options the dialog opened with, C the check boxes now, bZmena the
// change-password mode.
PovoleniHesel PravidlaPovoleni(const VolbyZabezpeceni& O, const VolbyZabezpeceni& C, bool bZmena);
bool VyzadujeStareHeslo(const VolbyZabezpeceni& O, const VolbyZabezpeceni& C, bool bZmena);
bool VyzadujeNoveHeslo(const VolbyZabezpeceni& O, const VolbyZabezpeceni& C, bool bZmena);

// A password the settings file can keep: 3 to 16 characters, each one of code page 1250, in which the
// file stores it. Blanks count as characters; passwords are never trimmed.
bool HesloLzeUlozit(const wxString& strHeslo);

// A new password and its repeat, exactly as typed: 20 (wrong length or a character the file cannot
// keep), 21 (repeat of wrong length), 22 (the two differ).
KontrolaHesla KontrolaNovehoHesla(const wxString& strHeslo, const wxString& strKopie);

// OK of the settings dialog: 74 when the old password is needed and differs from the stored one, then
// the new password's checks when one is needed.
KontrolaHesla KontrolaNastaveni(const VolbyZabezpeceni& O, const VolbyZabezpeceni& C, bool bZmena,
                                const wxString& strStare, const wxString& strNove, const wxString& strKopie,
                                const wxString& strUlozene);
