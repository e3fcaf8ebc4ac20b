#pragma once

#include <cstdint>

#include "core/Dialog.h"
#include "reports/PodrobnostiMajetku.h"

class CQVEdit;
class CxShadeButton;

// Every stored fact about one asset (187), read-only: its values, its discard date when it is
// discarded, its group, and the room and responsible employee of a valid asset. The caller sets the
// asset's key and runs the dialog; the asset and its rows are read before the window appears, and a
// read that fails (the error shown) closes it unseen with IDCANCEL. OK, Esc and the close button close it.
class CDlgPodrobnostiMajetku : public CDialogSPripravou<CDlgPodrobnostiMajetku>,
                               public TextyPodrobnostiMajetku {
public:
    static constexpr int IDD = 187;
    static constexpr int IDC_INVC = 1002;
    static constexpr int IDC_DATUM = 1003;
    static constexpr int IDC_NAZEV = 1004;
    static constexpr int IDC_SKUPINA = 1005;
    static constexpr int IDC_POPIS_SKUPINY = 1009;
    static constexpr int IDC_MISTNOST = 1010;
    static constexpr int IDC_NABYTI = 1012;
    static constexpr int IDC_POZNAMKA = 1013;
    static constexpr int IDC_POPIS_MISTNOSTI = 1014;
    static constexpr int IDC_KOD_ODPOVEDNEHO = 1017;
    static constexpr int IDC_JMENO_ODPOVEDNEHO = 1018;
    static constexpr int IDC_CENA = 1024;
    static constexpr int IDC_DATUM_VYRAZENI = 1035;

    explicit CDlgPodrobnostiMajetku(wxWindow* pParent = nullptr);

    // The asset shown: its ID_VECI_VECI.
    void SetIdVeci(int32_t nIdVeci) { m_nIdVeci = nIdVeci; }

    // Reads the asset into the fields; false (the error shown, the dialog ended) when it cannot.
    bool OnInitDialog();

    CxShadeButton* m_pOK = nullptr;
    int32_t m_nIdVeci = -1;

private:
    void DoDataExchange();
};
