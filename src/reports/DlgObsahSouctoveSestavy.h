#pragma once

#include "core/Dialog.h"
#include "reports/NastaveniTiskuSouctu.h"
#include "reports/PopisSestavy.h"

// The summary content dialog (197), shown before a summary is printed or previewed: the printed title,
// the printed columns and the fonts of the headings and rows. Title and columns start from the
// summary's descriptor every time it opens; the two fonts from the print settings, so they keep the
// last choice. OK ("Tisk") writes the print settings; Storno leaves them alone.
class CDlgObsahSouctoveSestavy : public CDialog {
public:
    static constexpr int IDD = 197;

    explicit CDlgObsahSouctoveSestavy(wxWindow* parent = nullptr);

    // The settings OK writes and the descriptor the dialog starts from; both must outlive the dialog,
    // and this must be called before it is shown.
    void NastavParametry(NastaveniTiskuSouctu* pNastaveni, const PopisSouctu* pPopis);

    int ShowModal() override;

    NastaveniTiskuSouctu* m_pNastaveni = nullptr;
    const PopisSouctu* m_pPopis = nullptr;
};
