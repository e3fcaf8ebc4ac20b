#pragma once

#include "codelists/SeznamPolozek.h"
#include "records/NovyMajetek.h"
#include "records/Page.h"
#include "records/Vyrazeni.h"

class CQVEdit;
class CxShadeButton;
class EditEnterEvent;
class MajetekPresunutEvent;
class wxButton;
class wxStaticText;

// "Vyřazování": the third page of the entry view. The user loads not discarded assets one by one by
// inventory number, collects them in the list and discards them all on one date. Its values are the
// members of VyrazovanyMajetek and the list's rows; the decisions are the vyrazeni:: functions.
class CPageVyrazeni : public CPage, public VyrazovanyMajetek {
public:
    enum : int {
        IDC_VYRADIT = vyrazeni::IDC_VYRADIT,
        IDC_STORNO = vyrazeni::IDC_STORNO,
        IDC_INVC = vyrazeni::IDC_INVC,
        IDC_NAZEV = 1004,
        IDC_SKUPINA = 1005,
        IDC_MISTNOST = 1010,
        IDC_NALISTOVAT = 1021,
        IDC_MAJETEK = 1026,
        IDC_PRIDAT = vyrazeni::IDC_PRIDAT,
        IDC_ODEBRAT = 1033,
        IDC_SEZNAM = 1034,
        IDC_DATUM_VYRAZENI = vyrazeni::IDC_DATUM_VYRAZENI,
        IDC_POPISEK_SEZNAMU = 1036,
        IDC_NACIST = 1037,
    };

    explicit CPageVyrazeni(wxWindow* parent);

    bool OnSetActive() override;
    bool OnKillActive() override;
    void FocusPrvniPole() override;

    void OnNacistMajetek();                              // 1037, Enter in 1002
    void OnNalistovatMajetek();                          // 1021
    void OnPridat();                                     // 1032
    void OnOdebrat();                                    // 1033
    void OnVyradit();                                    // 1000
    void OnStorno();                                     // 1001
    void OnZmenaSkupiny() { Zmena(novy::kSkupina); }     // 32793
    void OnZmenaMistnosti() { Zmena(novy::kMistnost); }  // 32802
    void OnMajetekPresunut(MajetekPresunutEvent& event);
    void OnEditEnter(EditEnterEvent& event);
    void OnColumnClick(wxListEvent& event);
    // With bVse also every list row, and the discard date back to today.
    void VymazatFormular(bool bVse);

    CQVEdit* m_pInvc = nullptr;
    CQVEdit* m_pNazev = nullptr;
    CQVEdit* m_pMistnost = nullptr;
    CQVEdit* m_pSkupina = nullptr;
    CQVEdit* m_pDatumVyrazeni = nullptr;
    CSeznamPolozek<PolozkaVyrazeni>* m_seznam = nullptr;
    wxButton* m_pNacist = nullptr;
    wxButton* m_pNalistovat = nullptr;
    CxShadeButton* m_pPridat = nullptr;
    CxShadeButton* m_pOdebrat = nullptr;
    CxShadeButton* m_pVyradit = nullptr;
    CxShadeButton* m_pStorno = nullptr;
    wxStaticText* m_pTitulekMajetek = nullptr;  // the captions of 1026 and 1036, dark blue
    wxStaticText* m_pPopisekSeznamu = nullptr;

private:
    // A group's or room's change from its dialog, into the loaded asset and the list.
    void Zmena(const novy::CiselnikFormulare& c);
    void UpdateData(bool bSaveAndValidate) override;
    void VymazatPoSelhani() override { VymazatFormular(true); }
};
