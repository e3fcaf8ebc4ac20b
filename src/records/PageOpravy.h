#pragma once

#include "records/FormularMajetku.h"
#include "records/Opravy.h"
#include "records/Page.h"

class CxShadeButton;
class EditEnterEvent;
class MajetekPresunutEvent;
class wxButton;

// "Opravy v datech": the second page of the entry view. A non-discarded asset is loaded by its inventory
// number, corrected and stored, brought back to its loaded values, or deleted for good. Its values are the
// members of OpravaMajetku; the decisions are the opravy:: functions.
class CPageOpravy : public CPage, public OpravaMajetku {
public:
    enum : int {
        IDC_NACIST_MAJETEK = opravy::IDC_NACIST_MAJETEK,
        IDC_NALISTOVAT_MAJETEK = opravy::IDC_NALISTOVAT_MAJETEK,
        IDC_OPRAVIT = opravy::IDC_OPRAVIT,
        IDC_PUVODNI = opravy::IDC_PUVODNI,
        IDC_VYMAZAT = opravy::IDC_VYMAZAT,
        IDC_STORNO = opravy::IDC_STORNO,
        IDC_NACIST_SKUPINU = 1006,
        IDC_NALISTOVAT_SKUPINU = 1007,
        IDC_NALISTOVAT_MISTNOST = 1011,
        IDC_NACIST_MISTNOST = 1015,
        IDC_NACIST_ZAMESTNANCE = 1019,
        IDC_NALISTOVAT_ZAMESTNANCE = 1020,
    };

    explicit CPageOpravy(wxWindow* parent);

    bool OnSetActive() override;
    bool OnKillActive() override;
    void FocusPrvniPole() override;

    void OnNacistMajetek();          // 1037, Enter in 1002
    void OnNalistovatMajetek();      // 1021
    void OnNacistSkupinu();          // 1006, Enter in 1005
    void OnNacistMistnost();         // 1015, Enter in 1010
    void OnNacistZamestnance();      // 1019, Enter in 1017
    void OnNalistovatSkupinu();      // 1007
    void OnNalistovatMistnost();     // 1011
    void OnNalistovatZamestnance();  // 1020
    void OnOpravit();                // 1030
    void OnPuvodni();                // 1031
    void OnVymazat();                // 1077
    void VymazatFormular();          // 1001, every activation and deactivation, after a store or delete
    void OnZmenaSkupiny();           // 32793
    void OnZmenaMistnosti();         // 32802
    void OnZmenaZamestnance();       // 32797
    void OnOdstraneniSkupiny();      // 32794
    void OnOdstraneniMistnosti();    // 32803
    void OnOdstraneniZamestnance();  // 32798
    void OnOdpovednostMistnosti();   // 32805
    void OnNahradaOdpovednosti();    // 32800
    void OnEditEnter(EditEnterEvent& event);
    void OnMajetekPresunut(MajetekPresunutEvent& event);

    bool ZkontrolujUdaje();
    bool UlozOpravu();

    CFormularMajetku m_formular;
    wxButton* m_pNacistMajetek = nullptr;
    wxButton* m_pNalistovatMajetek = nullptr;
    wxButton* m_pNacistSkupinu = nullptr;
    wxButton* m_pNalistovatSkupinu = nullptr;
    wxButton* m_pNacistMistnost = nullptr;
    wxButton* m_pNalistovatMistnost = nullptr;
    wxButton* m_pNacistZamestnance = nullptr;
    wxButton* m_pNalistovatZamestnance = nullptr;
    CxShadeButton* m_pOpravit = nullptr;
    CxShadeButton* m_pPuvodni = nullptr;
    CxShadeButton* m_pVymazat = nullptr;
    CxShadeButton* m_pStorno = nullptr;

private:
    void UpdateData(bool bSaveAndValidate) override { m_formular.UpdateData(bSaveAndValidate); }
    // Enables what the loaded state adds to the empty one.
    void PovolitNacteny(bool bNacteny);
    void VymazatPoSelhani() override { VymazatFormular(); }
};
