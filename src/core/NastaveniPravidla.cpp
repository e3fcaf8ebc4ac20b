/*
 * Decides which password edits are open and whether typed passwords pass, from the options at
 * opening, the options now and the change mode. The functions keep no state. KontrolaNastaveni
 * settles the old password first, then hands the new one to KontrolaNovehoHesla.
 */
#include "core/NastaveniPravidla.h"

#include "core/Cp1250.h"
#include "core/HesloKod.h"

namespace {

constexpr size_t kNejkratsiHeslo = 3;

bool DelkaHesla(const wxString& s) {
    return s.length() >= kNejkratsiHeslo && s.length() <= static_cast<size_t>(CHesloKod::kDelka);
}

}  // namespace

PovoleniHesel PravidlaPovoleni(const VolbyZabezpeceni& O, const VolbyZabezpeceni& C, bool bZmena) {
    PovoleniHesel p;
    if (O.Zadna()) {
        p.bNove = !C.Zadna();
    } else if (!bZmena) {
        p.bStare = !(C == O);
    } else {
        p.bStare = true;
        p.bNove = !C.Zadna();
    }
    return p;
}

bool VyzadujeStareHeslo(const VolbyZabezpeceni& O, const VolbyZabezpeceni& C, bool bZmena) {
    // Going from lock only to no option needs the old password here, while VyzadujeNoveHeslo asks
    // for no new one.
    return bZmena || (!(C == O) && !O.Zadna());
}

bool VyzadujeNoveHeslo(const VolbyZabezpeceni& O, const VolbyZabezpeceni& C, bool bZmena) {
    return bZmena || (!(C == O) && O.Zadna());
}

bool HesloLzeUlozit(const wxString& strHeslo) {
    // A character outside the code page would come back from the file as another one.
    return DelkaHesla(strHeslo) && FromCp1250(ToCp1250(strHeslo)) == strHeslo;
}

KontrolaHesla KontrolaNovehoHesla(const wxString& strHeslo, const wxString& strKopie) {
    if (!HesloLzeUlozit(strHeslo)) return {20, PoleHesla::Nove};
    // With abcd as the password, the repeat ab gives 21, while abc passes this test and gives 22.
    if (!DelkaHesla(strKopie)) return {21, PoleHesla::Kopie};
    if (strHeslo != strKopie) return {22, PoleHesla::Nove};
    return {};
}

KontrolaHesla KontrolaNastaveni(const VolbyZabezpeceni& O, const VolbyZabezpeceni& C, bool bZmena,
                                const wxString& strStare, const wxString& strNove, const wxString& strKopie,
                                const wxString& strUlozene) {
    if (VyzadujeStareHeslo(O, C, bZmena) && strStare != strUlozene) return {74, PoleHesla::Stare};
    // Unchanged options outside the change mode end here with code 0, whatever was typed.
    if (!VyzadujeNoveHeslo(O, C, bZmena)) return {};
    return KontrolaNovehoHesla(strNove, strKopie);
}
