#pragma once

#include "codelists/DlgSeznam.h"

// Window 180: the live employees, by code and names; print kind 6. Its OK button is 1117: Enter and a
// double-click on a row show the employee's details (dialog 185), and the window stays.
class CDlgSeznamZamestnancu : public CDlgSeznam<PolozkaZamestnance> {
public:
    CDlgSeznamZamestnancu();

    // The window made, filled and shown over the disabled frame; null when it could not be filled.
    static CDlgSeznamZamestnancu* Otevri() { return OtevriOkno<CDlgSeznamZamestnancu>(); }

    static constexpr int IDC_OK = 1117;

    // The details of the selected employee; nothing without a selected row.
    void OnOK() override;
    // A double-click on a row: its details.
    void OnDblClk(wxListEvent& event) override;

private:
    void Podrobnosti(long nPolozka);
};
