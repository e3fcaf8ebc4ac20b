#pragma once

#include <cstdint>
#include <memory>

#include "records/FormularMajetku.h"
#include "records/Page.h"
#include "records/Prohlizeni.h"

class CSetVeci;
class CxShadeButton;
class MajetekPresunutEvent;

// "Prohlížení": the fourth page of the entry view. It shows the non-discarded assets one at a time,
// read-only, in the order of their inventory numbers. Its recordset is open exactly while the page is
// shown, so every showing reads the register afresh. The decisions are the prohlizeni:: functions.
class CPageProhlizeni : public CPage, public ProhlizenyMajetek {
public:
    enum : int { IDD = 133, IDC_JDI_NA = prohlizeni::IDC_JDI_NA };

    explicit CPageProhlizeni(wxWindow* parent);
    ~CPageProhlizeni() override;

    // Refuses (error 38) when the rows cannot be read.
    bool OnSetActive() override;
    bool OnKillActive() override;
    void FocusPrvniPole() override;

    // Whether a row before or after the shown one exists, for the navigation commands. They move the
    // recordset there and back; a database error empties the page and shows error 41 once the update
    // that asked is over.
    bool ExistujePredchozi();
    bool ExistujeDalsi();

    void OnZacatek();               // 32809
    void OnKonec();                 // 32810
    void OnDalsi();                 // 32826
    void OnPredchozi();             // 32813
    void OnStrankaVpred();          // 32827
    void OnStrankaVzad();           // 32811
    void OnJdiNa();                 // 1038
    void ZobrazZaznam();            // the recordset's current row
    void VymazatAZavrit();          // the page emptied, the recordset dropped
    void OnZmenaSkupiny();          // 32793
    void OnZmenaMistnosti();        // 32802
    void OnZmenaZamestnance();      // 32797
    void OnOdpovednostMistnosti();  // 32805
    void OnNahradaOdpovednosti();   // 32800
    void OnMajetekPresunut(MajetekPresunutEvent& event);

    CFormularMajetku m_formular;
    CxShadeButton* m_pJdiNa = nullptr;
    std::unique_ptr<CSetVeci> m_pSet;

private:
    void UpdateData(bool bSaveAndValidate) override { m_formular.UpdateData(bSaveAndValidate); }
    void VymazatPoSelhani() override { VymazatAZavrit(); }
    void Posunout(prohlizeni::Posun posun);
    void SelhaniTestu(uint32_t nChyba);
};
