#pragma once

#include <wx/string.h>

#include "codelists/PoleCiselniku.h"

class CQVEdit;
class wxCheckBox;
class wxSizer;
class wxWindow;

// The fields of the new and change employee dialogs (the same ids in both) and what they do: the check
// box switches the four extended details on and off.
class CEditoryZamestnance {
public:
    static constexpr int IDC_KOD = 1040;
    static constexpr int IDC_JMENO = 1041;
    static constexpr int IDC_PRIJMENI = 1042;
    static constexpr int IDC_ROZSIRENE = 1043;
    static constexpr int IDC_DOKLAD = 1044;
    static constexpr int IDC_NAROZENI = 1045;
    static constexpr int IDC_ADRESA = 1046;
    static constexpr int IDC_FUNKCE = 1047;

    // Creates the fields in their tab order, as rows of a two-column grid.
    void Vytvor(wxWindow* pRodic, wxSizer* pMrizka, const wxString& strRozsirene);

    // The controls into the fields, and back.
    void Cti(PoleZamestnance& pole) const;
    void Zapis(const PoleZamestnance& pole);
    // The dialogs' validation: the controls are read, the fields trimmed and checked, the controls
    // rewritten.
    VysledekAkce Validuj(PoleZamestnance& pole);

    // Code, names and the check box, and the four extended fields.
    void Povol(bool bZakladni, bool bRozsirene);
    // After a click on the check box: m_bRozsirene follows it; ticked enables the four extended fields
    // and puts the focus on "Doklad č."; cleared empties and disables them.
    void Rozsirene(PoleZamestnance& pole);

    // The control of a field an error is about (a ChybnePole).
    wxWindow* Pole(int nPole) const;

    CQVEdit* m_pKod = nullptr;
    CQVEdit* m_pJmeno = nullptr;
    CQVEdit* m_pPrijmeni = nullptr;
    wxCheckBox* m_pRozsirene = nullptr;
    CQVEdit* m_pDoklad = nullptr;
    CQVEdit* m_pNarozeni = nullptr;
    CQVEdit* m_pAdresa = nullptr;
    CQVEdit* m_pFunkce = nullptr;

private:
    void PovolRozsirene(bool bPovolit);
};
