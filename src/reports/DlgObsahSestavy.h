#pragma once

#include "reports/DlgObsahTisku.h"
#include "reports/NastaveniTiskuSestavy.h"
#include "reports/PopisSestavy.h"

class wxRadioButton;

// The report content dialog (171), shown before a report is printed or previewed: the printed title,
// the printed columns, grouping by employee and the fonts of the headings and rows. Title, columns and
// grouping start from the report's descriptor every time it opens; the two fonts from the print
// settings, so they keep the last choice. OK writes the print settings; Storno leaves them alone.
class CDlgObsahSestavy : public CDlgObsahTisku {
public:
    static constexpr int IDD = 171;
    static constexpr int IDC_INVC = 1099;
    static constexpr int IDC_NAZEV = 1100;
    static constexpr int IDC_CENA = 1101;
    static constexpr int IDC_SKUPINA = 1102;
    static constexpr int IDC_MISTNOST = 1103;
    static constexpr int IDC_ZAMESTNANEC = 1104;
    static constexpr int IDC_PORIZENO = 1105;
    static constexpr int IDC_VYRAZENO = 1106;
    static constexpr int IDC_ANO = 1112;
    static constexpr int IDC_NE = 1113;

    explicit CDlgObsahSestavy(wxWindow* parent = nullptr);

    // The settings OK writes and the descriptor the dialog starts from; both must outlive the dialog,
    // and this must be called before it is shown.
    void NastavParametry(NastaveniTiskuSestavy* pNastaveni, const PopisSestavy* pPopis);

    int m_nSeskupit = 1;  // 0 "Ano", 1 "Ne"
    bool m_bCena = false;
    bool m_bInvc = false;
    bool m_bZamestnanec = false;
    bool m_bMistnost = false;
    bool m_bNazev = false;
    bool m_bPorizeno = false;
    bool m_bSkupina = false;
    bool m_bVyrazeno = false;
    NastaveniTiskuSestavy* m_pNastaveni = nullptr;
    const PopisSestavy* m_pPopis = nullptr;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(bool bSaveAndValidate);
    void OnOK(wxCommandEvent& event) override;

private:
    // The check boxes' members in the order of the columns.
    bool* Sloupec(int i) override;

    wxRadioButton* m_pAno;
    wxRadioButton* m_pNe;
};
