#pragma once

#include "core/Dialog.h"
#include "records/ZruseniVyrazeni.h"

class CQVEdit;
class CxShadeButton;
class EditEnterEvent;
class wxButton;

// Dialog 234 "Zrušení vyřazení majetku": finds a discarded asset by its number, takes the group, room
// and employee it is to have and makes it live again. It opens in search mode (the number and its two
// buttons) and after the asset is found stays in choice mode (the three fields and their buttons). Its
// values are the members of ZruseniVyrazeni; the decisions are the zruseni:: and novy:: functions.
class CDlgZruseniVyrazeni : public CDialog, public ZruseniVyrazeni {
public:
    enum : int {
        IDD = 234,
        IDC_INVC = zruseni::IDC_INVC,
        IDC_NAZEV = 1004,
        IDC_SKUPINA = zruseni::IDC_SKUPINA,
        IDC_NACIST_SKUPINU = 1006,
        IDC_NALISTOVAT_SKUPINU = 1007,
        IDC_POPIS_SKUPINY = 1009,
        IDC_MISTNOST = zruseni::IDC_MISTNOST,
        IDC_NALISTOVAT_MISTNOST = 1011,
        IDC_NABYTI = 1012,
        IDC_POZNAMKA = 1013,
        IDC_POPIS_MISTNOSTI = 1014,
        IDC_NACIST_MISTNOST = 1015,
        IDC_KOD_ODPOVEDNEHO = zruseni::IDC_KOD_ODPOVEDNEHO,
        IDC_JMENO_ODPOVEDNEHO = 1018,
        IDC_NACIST_ZAMESTNANCE = 1019,
        IDC_NALISTOVAT_ZAMESTNANCE = 1020,
        IDC_NALISTOVAT = 1021,
        IDC_CENA = 1024,
        IDC_NACIST = 1037,
        IDC_DATUM = 1195,
    };

    explicit CDlgZruseniVyrazeni(wxWindow* pParent = nullptr);

    void OnNacistMajetek();          // 1037, Enter in 1002
    void OnNalistovatMajetek();      // 1021
    void OnNacistSkupinu();          // 1006, Enter in 1005
    void OnNalistovatSkupinu();      // 1007
    void OnNacistMistnost();         // 1015, Enter in 1010
    void OnNalistovatMistnost();     // 1011
    void OnNacistZamestnance();      // 1019, Enter in 1017
    void OnNalistovatZamestnance();  // 1020
    void OnOK();                     // 1
    void OnEditEnter(EditEnterEvent& event);

    // Search mode (false) or choice mode (true).
    void RezimVolby(bool bVolba);

    CQVEdit* m_pInvc = nullptr;
    CQVEdit* m_pNazev = nullptr;
    CQVEdit* m_pNabyti = nullptr;
    CQVEdit* m_pCena = nullptr;
    CQVEdit* m_pPoznamka = nullptr;
    CQVEdit* m_pDatum = nullptr;
    CQVEdit* m_pSkupina = nullptr;
    CQVEdit* m_pPopisSkupiny = nullptr;
    CQVEdit* m_pMistnost = nullptr;
    CQVEdit* m_pPopisMistnosti = nullptr;
    CQVEdit* m_pKodOdpovedneho = nullptr;
    CQVEdit* m_pJmenoOdpovedneho = nullptr;
    wxButton* m_pNacist = nullptr;
    wxButton* m_pNalistovat = nullptr;
    wxButton* m_pNacistSkupinu = nullptr;
    wxButton* m_pNalistovatSkupinu = nullptr;
    wxButton* m_pNacistMistnost = nullptr;
    wxButton* m_pNalistovatMistnost = nullptr;
    wxButton* m_pNacistZamestnance = nullptr;
    wxButton* m_pNalistovatZamestnance = nullptr;
    CxShadeButton* m_pOK = nullptr;
    CxShadeButton* m_pStorno = nullptr;

private:
    void UpdateData(bool bSaveAndValidate);
    // Shows the result of a decision: the values, the error, then the end or the focus.
    bool Proved(const VysledekAkce& v);
};
