#pragma once

#include <wx/listctrl.h>

#include <cstdint>
#include <vector>

#include "codelists/SeznamPolozek.h"
#include "core/Dialog.h"

class CxShadeButton;
class Database;

// What the four selection dialogs share. The caller hands over the whole query in m_strSql, the dialog
// lists its rows and, on OK or a double-click, hands back the chosen row's key in m_nId and its texts in
// the members of the concrete dialog. `Polozka` is the row record of the list.
template <class Polozka>
class CDlgVyber : public CDialog {
public:
    static constexpr int IDC_SEZNAM = 1034;

    struct Sloupec {
        const wxChar* szNazev;
        int nSirka;  // pixels
    };
    using Napln = std::vector<Polozka> (*)(Database* pDB, const wxString& strSql);

    // The list is filled before the window appears; when the fill fails the dialog closes unseen with
    // IDCANCEL.
    int ShowModal() override;
    bool Show(bool bShow = true) override;

    // Columns, rows, the first row selected. False (after error 76) when the list cannot be filled.
    bool OnInitDialog();
    // Runs m_strSql; false after error 52, or at once for an empty query.
    bool NaplnSeznam();
    void OnOK(wxCommandEvent& event);
    // A double-click on a row.
    void OnDblClk(wxListEvent& event);
    void OnColumnClick(wxListEvent& event);

    wxString m_strSql;
    int32_t m_nId = -1;

    CSeznamPolozek<Polozka>* m_pSeznam = nullptr;
    CxShadeButton* m_pOK = nullptr;
    CxShadeButton* m_pStorno = nullptr;

protected:
    CDlgVyber(wxWindow* pParent, int nIdd, const wxString& strTitulek, const wxString& strVyzva,
              unsigned nIkona, std::vector<Sloupec> sloupce, Napln pfnNapln);

    // Copies the chosen row into the dialog's results (m_nId and the texts).
    virtual void Prevezmi(const Polozka& polozka) = 0;

private:
    void Zvol(long nPolozka);

    std::vector<Sloupec> m_sloupce;
    Napln m_pfnNapln;
    bool m_bInicializovan = false;
};

extern template class CDlgVyber<PolozkaSeznamu>;
extern template class CDlgVyber<PolozkaZamestnance>;
