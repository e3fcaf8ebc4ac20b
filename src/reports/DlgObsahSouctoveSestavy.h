#pragma once

#include "reports/DlgObsahTisku.h"
#include "reports/NastaveniTiskuSouctu.h"
#include "reports/PopisSestavy.h"

// The summary content dialog (197), shown before a summary is printed or previewed: the printed title,
// the printed columns and the fonts of the headings and rows. Title and columns start from the
// summary's descriptor every time it opens; the two fonts from the print settings, so they keep the
// last choice. OK ("Tisk") writes the print settings; Storno leaves them alone.
class CDlgObsahSouctoveSestavy : public CDlgObsahTisku {
public:
    static constexpr int IDD = 197;
    static constexpr int IDC_NAZEV = 1100;
    static constexpr int IDC_CENA = 1125;
    static constexpr int IDC_POCET = 1103;
    static constexpr int IDC_CELKEM = 1126;
    static constexpr int IDC_SKUPINA = 1102;
    static constexpr int IDC_DATUM = 1105;

    explicit CDlgObsahSouctoveSestavy(wxWindow* parent = nullptr);

    // The settings OK writes and the descriptor the dialog starts from; both must outlive the dialog,
    // and this must be called before it is shown.
    void NastavParametry(NastaveniTiskuSouctu* pNastaveni, const PopisSouctu* pPopis);

    bool m_bCelkem = false;
    bool m_bCena = false;
    bool m_bNazev = false;
    bool m_bPocet = false;
    bool m_bDatum = false;
    bool m_bSkupina = false;
    NastaveniTiskuSouctu* m_pNastaveni = nullptr;
    const PopisSouctu* m_pPopis = nullptr;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(bool bSaveAndValidate);
    void OnOK(wxCommandEvent& event) override;

private:
    // The check boxes' members in the order of the settings' flags: name, price, total, count, group,
    // date.
    bool* Sloupec(int i) override;
};
