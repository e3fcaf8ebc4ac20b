#pragma once

#include <atomic>
#include <memory>

#include "backup/DlgZalohy.h"
#include "backup/SouborZalohy.h"
#include "backup/ZpravyZalohy.h"

// The start block of the restore worker: made by the dialog, taken over by the worker, which syncs and
// closes the two working files and frees the block before it posts its result.
struct ParametryImportu {
    std::shared_ptr<CSchrankaZalohy> dialog;
    std::unique_ptr<CSouborZalohy> tmpMain;    // Temp/stavarn.tmp, open for writing
    std::unique_ptr<CSouborZalohy> tmpLabels;  // Temp/Labels.tmp, open for writing
    const std::atomic<bool>* cancel = nullptr;
    wxString base;
};

// The restore worker's entry; it reads the media and writes the working files only.
unsigned ImportVsechDatProc(ParametryImportu* pParametry);

// "Proveďte import všech dat" (dialog 210): rebuilds both databases from a full backup into Temp, then
// swaps them in for the live ones once they prove sound. The register is closed, and the swap's lock
// held, from Start to the end. Ends with IDOK after a swap (done or rolled back), IDCANCEL otherwise.
class CDlgImportVsechDat : public CDlgZalohy {
public:
    static constexpr int IDD = 210;
    static constexpr int IDC_IKONA_IMPORTU = 1118;

    explicit CDlgImportVsechDat(wxWindow* parent);
    ~CDlgImportVsechDat() override;

protected:
    bool OnInitDialog();
    void OnZmenit() override;
    void OnOK() override;
    void OnZalohaHotovo(ZalohaEvent& event) override;
    void OnZalohaPrerusena(ZalohaEvent& event) override;
};
