#pragma once

#include <wx/string.h>

#include "backup/SouborVyberu.h"
#include "core/Dialog.h"

// "Duplicita inventárního čísla" (dialog 221): an imported asset whose number the register has already,
// shown beside the register's one. "Přepsat" ends with IDOK; "Zachovat", Esc and "Stornovat" with
// IDCANCEL, "Stornovat" also setting m_bStornovat, which cancels the whole import. The values are shown
// only: nothing typed or clicked in the fields is used.
class CDlgDuplicitaInvc : public CDialog {
public:
    static constexpr int IDD = 221;
    static constexpr int IDC_INVC_IMPORT = 1107;
    static constexpr int IDC_DATUM_IMPORT = 1188;
    static constexpr int IDC_CENA_IMPORT = 1189;
    static constexpr int IDC_NAZEV_IMPORT = 1190;
    static constexpr int IDC_VYRAZENO_IMPORT = 1100;
    static constexpr int IDC_INVC_STAVAJICI = 1108;
    static constexpr int IDC_DATUM_STAVAJICI = 1191;
    static constexpr int IDC_CENA_STAVAJICI = 1192;
    static constexpr int IDC_NAZEV_STAVAJICI = 1193;
    static constexpr int IDC_VYRAZENO_STAVAJICI = 1099;
    static constexpr int IDC_STORNOVAT = 1077;

    CDlgDuplicitaInvc(const CRecMajetek& importovany, const CRecMajetek& stavajici, wxWindow* parent);

    wxString m_strInvcImport;
    wxString m_strDatumImport;
    wxString m_strCenaImport;
    wxString m_strNazevImport;
    bool m_bVyrazenoImport = false;
    wxString m_strInvcStavajici;
    wxString m_strDatumStavajici;
    wxString m_strCenaStavajici;
    wxString m_strNazevStavajici;
    bool m_bVyrazenoStavajici = false;
    bool m_bStornovat = false;

protected:
    bool OnInitDialog();
    void OnStornovat();
};
