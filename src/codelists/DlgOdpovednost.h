#pragma once

#include <wx/string.h>

#include <cstdint>

#include "codelists/DlgCiselnik.h"
#include "codelists/Odpovednost.h"

class CQVEdit;

// What the two responsibility dialogs share: two key fields, each with its code list's selection
// dialog; Enter in the first goes on to the second, Enter in the second and a choice in the second's
// selection dialog run OK (the dialog's OnOK). OK is one flow: check the fields, find the rows, ask, write,
// and hand the rows found to the dialog's results.
class CDlgOdpovednost : public CDlgCiselnik {
public:
    int OnEditEnter(CQVEdit* pEdit) override;

protected:
    // One key field: its control, the dialog's member it is read into, and its code list.
    struct PoleOdpovednosti {
        CQVEdit* pEdit = nullptr;
        wxString* pText = nullptr;
        const InfoRodiny* pRodina = nullptr;
    };
    using Najdi = VysledekAkce (*)(Database* pDB, const wxString& strPrvni, const wxString& strDruhy,
                                   PredaniOdpovednosti& predani);
    using Zapis = VysledekAkce (*)(Database* pDB, int32_t nIdPrvni, int32_t nIdDruhy);

    // The dialog's result members: the room or the employee who hands over, and the one who takes over
    // with his KOD and "JMENO PRIJMENI".
    struct VysledkyOdpovednosti {
        int32_t* pIdPrvni;
        int32_t* pIdDruhy;
        wxString* pKod;
        wxString* pJmeno;
    };

    using CDlgCiselnik::CDlgCiselnik;

    // The fields and results, set by the dialog once it has created its controls.
    void NastavPole(const PoleOdpovednosti& prvni, const PoleOdpovednosti& druhe,
                    const VysledkyOdpovednosti& vysledky);

    // Reads both fields (trimmed with `bOriznout`, and then written back) and checks them; false after
    // showing the error on its field.
    bool Zkontroluj(uint32_t nPrazdnyPrvni, uint32_t nPrazdnyDruhy, bool bOriznout);
    // Finds the rows of the two texts, asks (`Potvrdit`), writes, and copies the rows into the results;
    // their keys stay -1 unless the hand-over was made. True when the dialog is to end.
    bool Predej(Najdi najdi, Zapis zapis);
    // The question before the write; true on yes.
    virtual bool Potvrdit() = 0;
    // The selection dialog of field 1 or 2: the choice goes into the field, what is typed in the other
    // stays; then the focus moves to the second field, or OK runs.
    void Nalistuj(int nPole);

private:
    CQVEdit* Pole(int nPole) const { return m_pole[nPole == 1 ? 0 : 1].pEdit; }
    void CtiPole();
    void ZapisPole();

    PoleOdpovednosti m_pole[2];
    VysledkyOdpovednosti m_vysledky{};
};
