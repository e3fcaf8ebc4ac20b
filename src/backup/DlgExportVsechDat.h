#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "backup/SouborZalohy.h"
#include "backup/ZpravyZalohy.h"
#include "core/Dialog.h"

class wxCheckBox;
class wxGauge;
class wxStaticText;
class wxTextCtrl;

// The start block of the backup worker: made by the dialog, taken over by the worker, which closes the
// two source files and frees the block before it posts its result.
struct ParametryExportu {
    std::shared_ptr<CSchrankaZalohy> dialog;
    std::unique_ptr<CSouborZalohy> main;    // stavarn.mdb, open for reading
    std::unique_ptr<CSouborZalohy> labels;  // Labels.mdb, open for reading
    const std::atomic<bool>* cancel = nullptr;
    wxString base;
    bool toDisk = true;  // one file on the hard disk; false: a diskette set
};

// The backup worker's entry; posting its one result is the last thing it does.
unsigned ExportVsechDatProc(ParametryExportu* pParametry);

// "Proveďte export všech dat" (dialog 209): backs both databases up into one file or onto diskettes.
// The register is closed while the worker copies and opened again when it ends. Ends with IDOK after a
// finished backup, IDCANCEL otherwise; a register that cannot be opened again ends the program once
// ShowModal has returned.
class CDlgExportVsechDat : public CDialog {
public:
    static constexpr int IDD = 209;
    static constexpr int IDC_SOUBOR = 1096;
    static constexpr int IDC_ZMENIT = 1001;
    static constexpr int IDC_NA_DISK = 1109;
    static constexpr int IDC_NA_DISKETY = 1110;
    static constexpr int IDC_POKROK = 1112;
    static constexpr int IDC_IKONA_DISK = 1115;
    static constexpr int IDC_IKONA_DISKETY = 1116;
    static constexpr int IDC_TEXT_POKROKU = 1117;

    explicit CDlgExportVsechDat(wxWindow* parent);
    ~CDlgExportVsechDat() override;

    int ShowModal() override;

    wxString m_strSoubor;
    wxString m_strPokrok;
    bool m_bNaDisk = false;
    bool m_bNaDiskety = false;
    std::thread m_pVlakno;
    bool m_bBezi = false;
    std::atomic<bool> m_bPrerusit{false};
    // Error 2 was shown: the program ends when the dialog has returned.
    bool m_bKonecProgramu = false;

    // The default target: Export/Zaloha.stm in the program directory.
    static wxString VychoziSoubor();

protected:
    bool OnInitDialog();
    void OnNaDisk();
    void OnNaDiskety();
    void OnZmenit();
    void OnOK();
    void OnCancel();
    void OnZalohaHotovo(ZalohaEvent& event);
    void OnZalohaPrerusena(ZalohaEvent& event);
    void OnZalohaChyba(ZalohaEvent& event);
    void OnZalohaPokrok(ZalohaEvent& event);
    void OnZalohaDotaz(ZalohaEvent& event);

private:
    // Opens the register again; on failure error 2, the dialog ends and so will the program.
    bool ZnovuOtevri();
    void UkonciVlakno();
    void Zobraz();

    wxTextCtrl* m_pSoubor;
    wxCheckBox* m_pNaDisk;
    wxCheckBox* m_pNaDiskety;
    wxGauge* m_pPokrok;
    wxStaticText* m_pTextPokroku;
    std::shared_ptr<CSchrankaZalohy> m_pSchranka;
};

// What both backup dialogs share.
namespace zaloha {
// A directory under the program directory, created when missing.
wxString Podadresar(const wxString& strJmeno);
// A file of the program directory.
wxString VAdresari(const wxString& strJmeno);
// The register opened again, for an end handler; false when it cannot be.
bool OtevriRegistr();
void ZavriRegistr();
// The question of a worker, answered through the message box.
void Odpovez(ZalohaEvent& event);
}  // namespace zaloha
