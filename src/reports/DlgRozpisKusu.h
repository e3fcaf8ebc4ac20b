#pragma once

#include <wx/listctrl.h>

#include <cstdint>

#include "codelists/SeznamPolozek.h"
#include "core/Dialog.h"
#include "reports/RozpisKusu.h"

class CQVEdit;
class CxShadeButton;

// The breakdown of one summary row (198): the row's name, price, group and acquisition date read-only,
// and a list of its single pieces with their room, responsible employee and discard date. The caller
// sets the five inputs and runs the dialog; it lists the pieces before its window appears, and when
// that fails (the error shown) it closes unseen with IDCANCEL. OK and Esc close it.
class CDlgRozpisKusu : public CDialogSPripravou<CDlgRozpisKusu> {
public:
    static constexpr int IDD = 198;
    static constexpr int IDC_SEZNAM = 1034;
    static constexpr int IDC_SKUPINA = 1005;
    static constexpr int IDC_NAZEV = 1004;
    static constexpr int IDC_DATUM = 1003;
    static constexpr int IDC_CENA = 1128;

    explicit CDlgRozpisKusu(wxWindow* pParent = nullptr);

    // The fields and columns, then the pieces; false (the error shown, the dialog ended) when the list
    // cannot be filled.
    bool OnInitDialog();

    CxShadeButton* m_pOK = nullptr;
    CSeznamPolozek<PolozkaRozpisu>* m_pSeznam = nullptr;
    CQVEdit* m_pSkupina = nullptr;
    CQVEdit* m_pNazev = nullptr;
    CQVEdit* m_pDatum = nullptr;
    CQVEdit* m_pCena = nullptr;

    wxString m_strCena;
    wxString m_strDatum;
    wxString m_strNazev;    // input: the row's name
    wxString m_strSkupina;  // input: the group's name
    int32_t m_nDatum = -1;  // input: the row's acquisition date, YYYYMMDD
    double m_dCena = 0;     // input: the price of one piece
    wxString m_strDotaz;    // input: the query of the row's pieces

private:
    void DoDataExchange();
    bool NaplnSeznam();
    void OnColumnClick(wxListEvent& event);
};
