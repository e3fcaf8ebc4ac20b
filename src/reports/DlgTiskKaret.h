#pragma once

#include <wx/string.h>

#include <cstdint>

#include "codelists/DvaSeznamy.h"
#include "core/ModelessDialog.h"
#include "reports/KartyLogika.h"
#include "reports/TiskKaret.h"
#include "reports/VolbaMajetku.h"

class CxShadeButton;
class wxStaticText;

// The inventory-card dialog (223), modeless: assets loaded by period, group, room or employee into the
// data list are copied into the print list, and "Tisk" prints or previews one card per asset of the
// print list, in its order, two cards a page.
class CDlgTiskKaret : public CModelessDialog,
                      public IdyVolbyMajetku,
                      public CDvaSeznamy<CDlgTiskKaret, PolozkaKarty> {
public:
    static constexpr int IDD = 223;
    static constexpr int IDC_TISK = 1077;
    static constexpr unsigned kIkona = 169;

    CDlgTiskKaret() = default;
    ~CDlgTiskKaret() override;

    // The command of 32858 (print) and 32859 (preview): the dialog made, its window created and shown
    // over the disabled frame. The dialog, or null.
    static CDlgTiskKaret* Otevri(bool bNahled);

    // Creates the window and fills it; false (the object deleting itself) when the window cannot be made.
    bool Vytvor();

    void OnTisk(wxCommandEvent& event);
    wxString OnGetDispInfo(const PolozkaKarty& p, long nSloupec) const {
        return TextKarty(p, nSloupec, m_nazvy);
    }
    // Enter does not close the dialog.
    void OnOK();
    // "Storno", Esc and the close box: both lists and the caches emptied, the window destroyed.
    void OnCancel();

    // Runs the picker of m_nRezim and loads its assets; false after a failed load (its error shown).
    bool LoadMajetek();
    bool FillMajetek(const wxString& strDotaz);
    int PorovnejPolozky(const PolozkaKarty& a, const PolozkaKarty& b, int nSloupec) const {
        return PorovnejKarty(a, b, nSloupec, m_nazvy);
    }

    int m_bNahled = 0;
    int m_nRezim = RezimKaret::Zadny;
    wxString m_strData;
    NazvyKaret m_nazvy;
    ParametryTiskuKaret m_parametry;

    wxStaticText* m_pPopis = nullptr;
    CxShadeButton* m_pTiskTlacitko = nullptr;
    CxShadeButton* m_pStorno = nullptr;

private:
    void VytvorOvladace();
    Seznam* NovySeznam(wxWindow* parent, int nId);
    void Nacti(int nRezim);
};
