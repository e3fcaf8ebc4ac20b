#pragma once

#include <wx/listctrl.h>

#include <cstdint>
#include <vector>

#include "codelists/ParametryTiskuCiselniku.h"
#include "codelists/SeznamPolozek.h"
#include "core/ModelessDialog.h"
#include "platform/controls/DialogIds.h"

class CxShadeButton;
class Database;

// What the three code-list windows share (groups 178, rooms 179, employees 180): modeless, they list the
// live rows of their code list once, when they open, sort them by a column click, and print or preview
// them as shown through their print kind. `Polozka` is the row record of the list.
//
// A window is opened by Otevri: made, filled and shown over the disabled frame. A failed fill shows
// errors 52 and 76 and the window goes before it is shown, the frame left enabled. OK, Esc and the close
// box destroy it, which enables the frame again.
template <class Polozka>
class CDlgSeznam : public CModelessDialog {
public:
    static constexpr int IDC_SEZNAM = 1034;
    static constexpr int IDC_TISK = 1077;
    static constexpr int IDC_NAHLED = 1116;

    struct Sloupec {
        const wchar_t* szNazev;
        int nSirka;  // pixels
    };
    using Napln = std::vector<Polozka> (*)(Database* pDB, const wxString& strSql);

    // Creates the window and fills it; false (the errors shown, the window destroyed) when the fill
    // fails.
    bool Vytvor();

    // Columns, rows, the first row selected; "Tisk" and "Náhled" off for an empty list. False after
    // error 76 when the list cannot be filled.
    bool OnInitDialog();
    // Runs the window's query; false after error 52.
    bool NaplnSeznam();
    void OnTisk(wxCommandEvent& event);
    void OnNahled(wxCommandEvent& event);
    // Enter: closes the window, or what the window does instead.
    virtual void OnOK();
    // Esc and the close box.
    void OnCancel();
    void OnColumnClick(wxListEvent& event);
    // A double-click on a row: nothing, unless the window does something with its rows.
    virtual void OnDblClk(wxListEvent& event) {}

    CSeznamPolozek<Polozka>* m_pSeznam = nullptr;
    CxShadeButton* m_pTisk = nullptr;
    CxShadeButton* m_pNahled = nullptr;
    CxShadeButton* m_pOK = nullptr;

protected:
    struct Popis {
        int nIdd;
        const wchar_t* szTitulek;
        const wchar_t* szVyzva;
        unsigned nIkona;
        std::vector<Sloupec> sloupce;
        const char* szSql;
        Napln pfnNapln;
        int32_t nDruhTisku;
        int nIdOK;                  // 1, or 1117 where Enter does something else
        const wchar_t* szNapoveda;  // the hint under the list, or null
    };
    explicit CDlgSeznam(Popis popis) : m_popis(std::move(popis)) {}

    // A window of type Dlg made and shown, or null when it failed.
    template <class Dlg>
    static Dlg* OtevriOkno() {
        auto* pDlg = new Dlg;
        if (!pDlg->Vytvor()) return nullptr;
        SpustitNemodalni(pDlg);
        return pDlg;
    }

private:
    void VytvorOvladace();
    void Tiskni(bool bNahled);

    Popis m_popis;
    ParametryTiskuCiselniku m_parametry;
};

extern template class CDlgSeznam<PolozkaSeznamu>;
extern template class CDlgSeznam<PolozkaZamestnance>;
