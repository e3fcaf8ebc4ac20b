#pragma once

#include <cstdint>
#include <memory>

#include "records/PageFormulare.h"
#include "records/Prohlizeni.h"

class CSetVeci;
class CxShadeButton;

// "Prohlížení": the fourth page of the entry view. It shows the non-discarded assets one at a time,
// read-only, in the order of their inventory numbers. Its recordset is open exactly while the page is
// shown, so every showing reads the register afresh. The decisions are the prohlizeni:: functions; of the
// form's code-list reactions it has the changes and the re-read after a move.
class CPageProhlizeni : public CPageFormulare, public ProhlizenyMajetek {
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

    void OnZacatek();       // 32809
    void OnKonec();         // 32810
    void OnDalsi();         // 32826
    void OnPredchozi();     // 32813
    void OnStrankaVpred();  // 32827
    void OnStrankaVzad();   // 32811
    void OnJdiNa();         // 1038
    void ZobrazZaznam();    // the recordset's current row
    void VymazatAZavrit();  // the page emptied, the recordset dropped

    CxShadeButton* m_pJdiNa = nullptr;
    std::unique_ptr<CSetVeci> m_pSet;

private:
    void VymazatPoSelhani() override { VymazatAZavrit(); }
    void Posunout(prohlizeni::Posun posun);
    void SelhaniTestu(uint32_t nChyba);
};
