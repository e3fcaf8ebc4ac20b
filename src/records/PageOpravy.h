#pragma once

#include "records/Opravy.h"
#include "records/PageFormulare.h"

class CxShadeButton;
class EditEnterEvent;
class wxButton;

// "Opravy v datech": the second page of the entry view. A non-discarded asset is loaded by its inventory
// number, corrected and stored, brought back to its loaded values, or deleted for good. Its values are the
// members of OpravaMajetku; the decisions are the opravy:: functions. The form's code lists react as
// CPageFormulare has them, and their results reach the loaded values too.
class CPageOpravy : public CPageFormulare, public OpravaMajetku {
public:
    enum : int {
        IDC_NACIST_MAJETEK = opravy::IDC_NACIST_MAJETEK,
        IDC_NALISTOVAT_MAJETEK = opravy::IDC_NALISTOVAT_MAJETEK,
        IDC_OPRAVIT = opravy::IDC_OPRAVIT,
        IDC_PUVODNI = opravy::IDC_PUVODNI,
        IDC_VYMAZAT = opravy::IDC_VYMAZAT,
        IDC_STORNO = opravy::IDC_STORNO,
    };

    explicit CPageOpravy(wxWindow* parent);

    bool OnSetActive() override;
    bool OnKillActive() override;
    void FocusPrvniPole() override;

    void OnNacistMajetek();      // 1037, Enter in 1002
    void OnNalistovatMajetek();  // 1021
    void OnOpravit();            // 1030
    void OnPuvodni();            // 1031
    void OnVymazat();            // 1077
    void VymazatFormular();      // 1001, every activation and deactivation, after a store or delete
    void OnEditEnter(EditEnterEvent& event) override;

    bool ZkontrolujUdaje();
    bool UlozOpravu();

    wxButton* m_pNacistMajetek = nullptr;
    wxButton* m_pNalistovatMajetek = nullptr;
    CxShadeButton* m_pOpravit = nullptr;
    CxShadeButton* m_pPuvodni = nullptr;
    CxShadeButton* m_pVymazat = nullptr;
    CxShadeButton* m_pStorno = nullptr;

private:
    novy::PravidlaFormulare Pravidla() const override { return opravy::kPravidla; }
    bool PouzijZmenu(const novy::CiselnikFormulare& c, const novy::RadekCiselniku& r) override;
    bool PouzijOdpovednost(int32_t nIdMistnosti, const novy::RadekCiselniku& zamestnanec) override;
    bool PouzijNahradu(int32_t nIdPrvniho, const novy::RadekCiselniku& druhy) override;
    bool PouzijPresun(int nDruh) override;
    // Enables what the loaded state adds to the empty one.
    void PovolitNacteny(bool bNacteny);
    void VymazatPoSelhani() override { VymazatFormular(); }
};
