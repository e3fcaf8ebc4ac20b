#pragma once

#include <cstdint>

#include "core/Dialog.h"

class CQVEdit;
class CxShadeButton;
class Database;
class EditEnterEvent;

// The printer calibration (204): prints the pattern and stores where its corner landed on paper. The
// fields and "OK" open only after "Tisk", so that what is stored was measured on a pattern. It ends
// with IDOK when a measurement was stored; an empty KALIBRACE or a database error ends it with Storno.
class CDlgKalibrace : public CDialogSPripravou<CDlgKalibrace> {
public:
    static constexpr int IDD = 204;
    static constexpr int IDC_TISK = 1077;
    static constexpr int IDC_POTVRDIT = 1000;

    explicit CDlgKalibrace(wxWindow* parent = nullptr);

    // Before the window first appears: the fields and "OK" disabled, the stored calibration shown;
    // false (after error 90, the dialog closed unseen with IDCANCEL) when it cannot be read.
    bool OnInitDialog();
    // Reads X and Y of the calibration row into the fields, as "%.2f".
    bool NactiKalibraci();
    // Opens the fields and "OK", prints the pattern with its corner at (20, 20) mm on the active view,
    // then the focus goes to X.
    void OnTisk();
    // Checks both fields (93 and the focus on the field) and stores them; the dialog ends.
    void OnPotvrdit();
    // Enter in Y stores as "OK" does (1); in any other field nothing happens (0).
    int OnEditEnter(CQVEdit* pEdit);
    // Enter elsewhere does not end the dialog.
    void OnOK() {}

    // The open label database; set by the caller before the dialog runs.
    Database* m_pDb = nullptr;
    double m_dX = 0;
    double m_dY = 0;

    CQVEdit* m_pX = nullptr;
    CQVEdit* m_pY = nullptr;
    CxShadeButton* m_pPotvrdit = nullptr;
    CxShadeButton* m_pStorno = nullptr;
    CxShadeButton* m_pTisk = nullptr;

private:
    void OnEditEnterEvent(EditEnterEvent& event);
};
