#pragma once

#include "records/NovyMajetek.h"
#include "records/PageFormulare.h"

class CxShadeButton;
class EditHistoryEvent;

// "Nový majetek": the first page of the entry view, where a new asset is typed, its group, room and
// responsible employee resolved, and the asset stored. Its values (the form's texts, the keys, price and
// date) are the members of NovyMajetek; the decisions are the novy:: functions. The form's code lists
// react as CPageFormulare has them, with the new-entry buttons and the offer of a room's employee.
class CPageNovy : public CPageFormulare, public NovyMajetek {
public:
    enum : int {
        IDC_OK = novy::IDC_ULOZIT,
        IDC_STORNO = novy::IDC_STORNO,
    };

    explicit CPageNovy(wxWindow* parent);

    bool OnSetActive() override;
    bool OnKillActive() override;
    void FocusPrvniPole() override;

    // The handlers of its own, by the controls and commands that run them.
    void OnButtonOK();         // 1000
    void VymazatFormular();    // 1001, and every activation and deactivation
    void OnHistorieZaznamu();  // 32788
    void OnHistoriePole();     // 32789
    void VlozHistoriiPole(int nSlot);
    void OnEditHistory(EditHistoryEvent& event);

    bool ZkontrolujUdaje();
    bool UlozMajetek();

    CxShadeButton* m_pNovaSkupina = nullptr;
    CxShadeButton* m_pNovaMistnost = nullptr;
    CxShadeButton* m_pNovyZamestnanec = nullptr;
    CxShadeButton* m_pOK = nullptr;
    CxShadeButton* m_pStorno = nullptr;

private:
    novy::PravidlaFormulare Pravidla() const override;
    void VymazatPoSelhani() override { VymazatFormular(); }
};
