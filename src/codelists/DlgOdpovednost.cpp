/*
 * Runs the shared flow of two key fields, from typed text to written hand-over. The texts live in
 * the derived dialog's members and are reached through pointers, so NastavPole must be called
 * before any other method here.
 */
#include "codelists/DlgOdpovednost.h"

#include "codelists/PoleCiselniku.h"
#include "platform/controls/QVEdit.h"

void CDlgOdpovednost::NastavPole(const PoleOdpovednosti& prvni, const PoleOdpovednosti& druhe,
                                 const VysledkyOdpovednosti& vysledky) {
    m_pole[0] = prvni;
    m_pole[1] = druhe;
    m_vysledky = vysledky;
}

int CDlgOdpovednost::OnEditEnter(CQVEdit* pEdit) {
    if (pEdit == Pole(1)) {
        Pole(2)->SetFocus();
        return 1;
    }
    if (pEdit == Pole(2)) {
        OnOK();
        return 1;
    }
    return 0;
}

bool CDlgOdpovednost::Zkontroluj(uint32_t nPrazdnyPrvni, uint32_t nPrazdnyDruhy, bool bOriznout) {
    CtiPole();
    if (bOriznout) {
        for (const PoleOdpovednosti& p : m_pole) *p.pText = Orizni(*p.pText);
        ZapisPole();
    }
    const VysledekAkce kontrola =
        ZkontrolujTexty(*m_pole[0].pText, nPrazdnyPrvni, *m_pole[1].pText, nPrazdnyDruhy);
    return Platne(kontrola, Pole(kontrola.nPole));
}

// Both keys are reset first and set after a successful write. If rows 12 and 30 are found but the
// write fails, the results stay -1 and the caller ends with IDCANCEL.
bool CDlgOdpovednost::Predej(Najdi najdi, Zapis zapis) {
    *m_vysledky.pIdPrvni = *m_vysledky.pIdDruhy = -1;
    PredaniOdpovednosti nalezeno;
    const VysledekAkce hledani =
        Proved([&] { return najdi(Databaze(), *m_pole[0].pText, *m_pole[1].pText, nalezeno); });
    if (!hledani.Ok()) {
        // An error that ends the dialog needs no focus; any other returns false with the focus on
        // the field at fault.
        UkazChybu(hledani.nChyba, hledani.bKonec ? nullptr : Pole(hledani.nPole));
        return hledani.bKonec;
    }
    if (!Potvrdit()) {
        Pole(1)->SetFocus();
        return false;
    }
    const VysledekAkce zapsano =
        Proved([&] { return zapis(Databaze(), nalezeno.nIdPrvni, nalezeno.nIdDruhy); });
    if (!zapsano.Ok()) {
        UkazChybu(zapsano.nChyba);
        return true;
    }
    *m_vysledky.pIdPrvni = nalezeno.nIdPrvni;
    *m_vysledky.pIdDruhy = nalezeno.nIdDruhy;
    *m_vysledky.pKod = nalezeno.strKod;
    *m_vysledky.pJmeno = nalezeno.strJmeno;
    return true;
}

void CDlgOdpovednost::Nalistuj(int nPole) {
    // Reads both fields first, because ZapisPole below rewrites both and would otherwise replace
    // text just typed in the other one with an older value.
    CtiPole();
    const PoleOdpovednosti& pole = m_pole[nPole == 1 ? 0 : 1];
    wxString strVybrany;
    if (!NalistovatCiselnik(*pole.pRodina, strVybrany)) return;
    *pole.pText = strVybrany;
    ZapisPole();
    if (nPole == 1)
        Pole(2)->SetFocus();
    else
        OnOK();
}

void CDlgOdpovednost::CtiPole() {
    for (const PoleOdpovednosti& p : m_pole) *p.pText = p.pEdit->GetValue();
}

void CDlgOdpovednost::ZapisPole() {
    for (const PoleOdpovednosti& p : m_pole) p.pEdit->ChangeValue(*p.pText);
}
