#pragma once

#include <wx/listctrl.h>

#include "backup/SberVyberu.h"
#include "codelists/SeznamPolozek.h"
#include "core/Dialog.h"

class wxCheckBox;
class wxGauge;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

// "Proveďte export vybraných dat" (dialog 216): the assets of the groups, rooms or employees moved into
// the export list go, with the code-list rows they use, into one *.sts file. The data are collected
// first, then written with the progress shown and events pumped after every asset, so that "Storno"
// can stop the writing; meanwhile every other control is disabled. The file takes the target's place
// only when it is complete. Ends with IDOK after a written file, IDCANCEL otherwise.
class CDlgExportVybranychDat : public CDialogSPripravou<CDlgExportVybranychDat>, public DataVyberu {
public:
    static constexpr int IDD = 216;
    static constexpr int IDC_ZMENIT = 1001;
    static constexpr int IDC_VCETNE_VYRAZENYCH = 1043;
    static constexpr int IDC_PRIDAT = 1078;
    static constexpr int IDC_ZAMESTNANCI = 1112;
    static constexpr int IDC_ODEBRAT = 1114;
    static constexpr int IDC_SKUPINY = 1178;
    static constexpr int IDC_MISTNOSTI = 1179;
    static constexpr int IDC_ZDROJ = 1180;
    static constexpr int IDC_EXPORT = 1181;
    static constexpr int IDC_POKROK = 1182;
    static constexpr int IDC_SOUBOR = 1183;
    static constexpr int IDC_TEXT_POKROKU = 1184;

    explicit CDlgExportVybranychDat(wxWindow* parent);

    // The default target: Export/Zaloha.sts in the program directory.
    static wxString VychoziSoubor();

    wxString m_strSoubor;
    bool m_bVcetneVyrazenych = false;
    int m_nRezim = -1;
    wxString m_strPokrok;
    bool m_bBezi = false;
    bool m_bPrerusit = false;

    CSeznamPolozek<PolozkaExportu>* m_pZdroj = nullptr;
    CSeznamPolozek<PolozkaExportu>* m_pExport = nullptr;
    wxGauge* m_pPokrok = nullptr;

protected:
    friend class CDialogSPripravou<CDlgExportVybranychDat>;
    // Sets the dialog up and fills its source list when it is first shown; a list that cannot be filled
    // closes it unseen with IDCANCEL.
    bool OnInitDialog();
    void OnZmenit();
    void OnSkupiny();
    void OnMistnosti();
    void OnZamestnanci();
    void OnPridat();
    void OnOdebrat();
    void OnColumnClick(wxListEvent& event);
    void OnOK();
    void OnCancel();

    // The mode's columns in both lists, both emptied, the source list filled; false after error 107.
    bool NaplnSeznam();
    // The export list checked (108) and the data collected; false when there is nothing to write, with
    // `bUkoncit` set when the error shown ends the dialog.
    bool PripravExport(bool& bUkoncit);

private:
    void Rezim(int nRezim, bool bVyrazene);
    // Moves the selected rows of one list to the top of the other.
    void Presun(CSeznamPolozek<PolozkaExportu>* pZ, CSeznamPolozek<PolozkaExportu>* pDo);
    void VyprazdniSeznamy();
    void ZobrazPokrok(int nPozice, int nRozsah);
    // Everything but "Storno" while the assets are written.
    void Povol(bool bPovolit);

    wxTextCtrl* m_pSoubor = nullptr;
    wxCheckBox* m_pVcetneVyrazenych = nullptr;
    wxStaticText* m_pTextPokroku = nullptr;
    wxRadioButton* m_pRezimy[3] = {};
};
