#pragma once

#include <wx/string.h>

#include "backup/CteniVyberu.h"
#include "core/Dialog.h"

class wxGauge;
class wxStaticText;
class wxTextCtrl;

// "Proveďte import vybraných dat" (dialog 220): reads a selected-data file whole into the containers,
// then merges it into the register in one transaction, on the window thread with the events pumped after
// every record, so that "Storno" can stop it. While it runs every control but "Storno" is disabled and
// closing the window acts as "Storno". Ends with IDOK after a merged file; a cancel leaves it open for
// another Start; an error is shown and ends it with IDCANCEL. The containers (ObsahVyberu) hold data
// only during a Start.
class CDlgImportVybranychDat : public CDialog, public ObsahVyberu {
public:
    static constexpr int IDD = 220;
    static constexpr int IDC_SOUBOR = 1096;
    static constexpr int IDC_ZMENIT = 1001;
    static constexpr int IDC_PRESKOCIT = 1185;
    static constexpr int IDC_VAROVANI = 1186;
    static constexpr int IDC_PREPSAT = 1113;
    static constexpr int IDC_CTENI = 1112;
    static constexpr int IDC_TEXT_CTENI = 1117;
    static constexpr int IDC_AKTUALIZACE = 1114;
    static constexpr int IDC_TEXT_AKTUALIZACE = 1118;

    explicit CDlgImportVybranychDat(wxWindow* parent);

    wxString m_strSoubor;
    int m_nRezim = -1;  // 0 skip, 1 ask, 2 overwrite
    wxString m_strPokrok;
    wxString m_strPokrokAktualizace;
    bool m_bBezi = false;
    bool m_bPrerusit = false;

protected:
    bool OnInitDialog();
    void OnZmenit();
    void OnOK();
    void OnCancel();

    // The file read, each reader after the last; false after the first that failed or was cancelled.
    VysledekVyberu CtiSoubor(CVstupVyberu& f);
    VysledekVyberu ZapisDoDatabaze();

private:
    // The radio button chosen, into m_nRezim, and back.
    void NactiRezim();
    void ZobrazRezim();
    // Both bars at 0 of 100.
    void ZacniPokrok();
    void Posun(wxGauge* pBar, wxStaticText* pText, wxString& strPokrok, int32_t nPozice);
    // Every control but "Storno", while a Start runs.
    void Povol(bool bPovolit);

    wxTextCtrl* m_pSoubor = nullptr;
    wxGauge* m_pCteni = nullptr;
    wxStaticText* m_pTextCteni = nullptr;
    wxGauge* m_pAktualizace = nullptr;
    wxStaticText* m_pTextAktualizace = nullptr;
};
