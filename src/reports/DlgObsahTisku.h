#pragma once

#include <span>
#include <vector>

#include "core/Dialog.h"
#include "reports/LogFont.h"

class CQVEdit;
class wxBoxSizer;
class wxCheckBox;
class wxCommandEvent;
class wxSizer;

// A printed column's check box: its id, its text and the column of the frame it stands in (0 left, 1
// right).
struct ZaskrtnutiObsahu {
    int nId;
    const char* popisek;
    int nSloupec;
};

// What the report's and the summary's content dialogs share: the prompt, the frame of the printed
// columns' check boxes, the title row, the two font buttons, Tisk and Storno, and the set-up run once
// before the first showing. Each dialog adds its own controls and says what its columns are and what OK
// writes.
class CDlgObsahTisku : public CDialog {
public:
    static constexpr int IDC_TITULEK = 1107;
    static constexpr int IDC_PISMO_ZAHLAVI = 1077;
    static constexpr int IDC_PISMO_RADKU = 1119;
    static constexpr unsigned kMaxTitulek = 128;

    int ShowModal() override;
    bool Show(bool bShow = true) override;

    wxString m_strTitulek;
    LogFont m_lfZahlavi;
    LogFont m_lfRadky;

protected:
    // Lays out the prompt, the frame with the boxes of `zaskrtnuti` made in the order `poradi` (which is
    // the tab order too) and the title row; m_pSloupce[i] is the box of zaskrtnuti[i].
    CDlgObsahTisku(wxWindow* parent, int nIdd, int nHelpContext, std::span<const ZaskrtnutiObsahu> zaskrtnuti,
                   std::span<const int> poradi);

    // The bottom row, `pVlevo` (none when null) before the font buttons and Tisk/Storno; then the dialog
    // is fitted, centred and its buttons bound.
    void DokonciRozvrzeni(wxSizer* pVlevo);

    // Run once before the first showing; false refuses the showing.
    virtual bool OnInitDialog() = 0;
    virtual void OnOK(wxCommandEvent& event) = 0;
    // The member of the check box m_pSloupce[i].
    virtual bool* Sloupec(int i) = 0;

    // The title and the columns' members to the controls or back.
    void VymenTitulekASloupce(bool bSaveAndValidate);
    // OK's check of the title and the columns (errors 85, 86), which it copies into `abSloupce`. True
    // when the print may go on.
    bool PotvrdTitulekASloupce(std::span<bool> abSloupce);

    void OnCancel(wxCommandEvent& event);
    void OnPismoZahlavi(wxCommandEvent& event);
    void OnPismoRadku(wxCommandEvent& event);

    CQVEdit* m_pTitulek;
    std::vector<wxCheckBox*> m_pSloupce;

private:
    wxBoxSizer* m_pHlavni;
    bool m_bInicializovan = false;
};
