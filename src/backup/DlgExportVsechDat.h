#pragma once

#include <atomic>
#include <memory>

#include "backup/DlgZalohy.h"
#include "backup/SouborZalohy.h"
#include "backup/ZpravyZalohy.h"

class wxCheckBox;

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
// finished backup, IDCANCEL otherwise.
class CDlgExportVsechDat : public CDlgZalohy {
public:
    static constexpr int IDD = 209;
    static constexpr int IDC_NA_DISK = 1109;
    static constexpr int IDC_NA_DISKETY = 1110;
    static constexpr int IDC_IKONA_DISK = 1115;
    static constexpr int IDC_IKONA_DISKETY = 1116;

    explicit CDlgExportVsechDat(wxWindow* parent);
    ~CDlgExportVsechDat() override;

    bool m_bNaDisk = false;
    bool m_bNaDiskety = false;

    // The default target: Export/Zaloha.stm in the program directory.
    static wxString VychoziSoubor();

protected:
    bool OnInitDialog();
    void OnNaDisk();
    void OnNaDiskety();
    void OnZmenit() override;
    void OnOK() override;
    void OnZalohaHotovo(ZalohaEvent& event) override;
    void OnZalohaPrerusena(ZalohaEvent& event) override;

private:
    void Zobraz();

    wxCheckBox* m_pNaDisk;
    wxCheckBox* m_pNaDiskety;
};
