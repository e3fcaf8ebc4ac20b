#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "backup/SouborZalohy.h"
#include "backup/ZpravyZalohy.h"
#include "core/Dialog.h"

class wxGauge;
class wxStaticText;
class wxTextCtrl;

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
// swaps them in for the live ones once they prove sound. The register is closed from Start to the end.
// Ends with IDOK after a swap (done or rolled back), IDCANCEL otherwise.
class CDlgImportVsechDat : public CDialog {
public:
    static constexpr int IDD = 210;
    static constexpr int IDC_SOUBOR = 1096;
    static constexpr int IDC_ZMENIT = 1001;
    static constexpr int IDC_POKROK = 1112;
    static constexpr int IDC_TEXT_POKROKU = 1117;
    static constexpr int IDC_IKONA_IMPORTU = 1118;

    explicit CDlgImportVsechDat(wxWindow* parent);
    ~CDlgImportVsechDat() override;

    int ShowModal() override;

    wxString m_strSoubor;
    wxString m_strPokrok;
    std::thread m_pVlakno;
    bool m_bBezi = false;
    std::atomic<bool> m_bPrerusit{false};
    bool m_bKonecProgramu = false;

protected:
    bool OnInitDialog();
    void OnZmenit();
    void OnOK();
    void OnCancel();
    void OnZalohaHotovo(ZalohaEvent& event);
    void OnZalohaPrerusena(ZalohaEvent& event);
    void OnZalohaChyba(ZalohaEvent& event);
    void OnZalohaPokrok(ZalohaEvent& event);
    void OnZalohaDotaz(ZalohaEvent& event);

private:
    bool ZnovuOtevri();
    void Fatalni();
    void UkonciVlakno();

    wxTextCtrl* m_pSoubor;
    wxGauge* m_pPokrok;
    wxStaticText* m_pTextPokroku;
    std::shared_ptr<CSchrankaZalohy> m_pSchranka;
};
