#pragma once

#include "records/FormularMajetku.h"
#include "records/NovyMajetek.h"
#include "records/Page.h"

class CxShadeButton;
class EditEnterEvent;
class EditHistoryEvent;
class wxButton;

// "Nový majetek": the first page of the entry view, where a new asset is typed, its group, room and
// responsible employee resolved, and the asset stored. Its values (the form's texts, the keys, price and
// date) are the members of NovyMajetek; the decisions are the novy:: functions.
class CPageNovy : public CPage, public NovyMajetek {
public:
    enum : int {
        IDC_OK = novy::IDC_ULOZIT,
        IDC_STORNO = novy::IDC_STORNO,
        IDC_NACIST_SKUPINU = 1006,
        IDC_NALISTOVAT_SKUPINU = 1007,
        IDC_NALISTOVAT_MISTNOST = 1011,
        IDC_NACIST_MISTNOST = 1015,
        IDC_NACIST_ZAMESTNANCE = 1019,
        IDC_NALISTOVAT_ZAMESTNANCE = 1020,
    };

    explicit CPageNovy(wxWindow* parent);

    bool OnSetActive() override;
    bool OnKillActive() override;
    void FocusPrvniPole() override;

    // The handlers, by the controls and commands that run them.
    void OnNacistSkupinu();          // 1006, Enter in 1005
    void OnNacistMistnost();         // 1015, Enter in 1010
    void OnNacistZamestnance();      // 1019, Enter in 1017
    void OnNalistovatSkupinu();      // 1007
    void OnNalistovatMistnost();     // 1011
    void OnNalistovatZamestnance();  // 1020
    void OnNovaSkupina();            // 32792
    void OnNovaMistnost();           // 32801
    void OnNovyZamestnanec();        // 32796
    void OnZmenaSkupiny();           // 32793
    void OnZmenaMistnosti();         // 32802
    void OnZmenaZamestnance();       // 32797
    void OnOdstraneniSkupiny();      // 32794
    void OnOdstraneniMistnosti();    // 32803
    void OnOdstraneniZamestnance();  // 32798
    void OnOdpovednostMistnosti();   // 32805
    void OnNahradaOdpovednosti();    // 32800
    void OnButtonOK();               // 1000
    void VymazatFormular();          // 1001, and every activation and deactivation
    void OnHistorieZaznamu();        // 32788
    void OnHistoriePole();           // 32789
    void VlozHistoriiPole(int nSlot);
    void OnEditEnter(EditEnterEvent& event);
    void OnEditHistory(EditHistoryEvent& event);

    bool ZkontrolujUdaje();
    bool UlozMajetek();

    CFormularMajetku m_formular;
    wxButton* m_pNacistSkupinu = nullptr;
    wxButton* m_pNalistovatSkupinu = nullptr;
    wxButton* m_pNacistMistnost = nullptr;
    wxButton* m_pNalistovatMistnost = nullptr;
    wxButton* m_pNacistZamestnance = nullptr;
    wxButton* m_pNalistovatZamestnance = nullptr;
    CxShadeButton* m_pNovaSkupina = nullptr;
    CxShadeButton* m_pNovaMistnost = nullptr;
    CxShadeButton* m_pNovyZamestnanec = nullptr;
    CxShadeButton* m_pOK = nullptr;
    CxShadeButton* m_pStorno = nullptr;

private:
    void UpdateData(bool bSaveAndValidate) override { m_formular.UpdateData(bSaveAndValidate); }
    void VymazatPoSelhani() override { VymazatFormular(); }
};
