#pragma once

#include <wx/string.h>

#include <cstdint>

#include "codelists/DvaSeznamy.h"
#include "core/ModelessDialog.h"
#include "labels/ParametryTiskuStitku.h"
#include "labels/PolozkaTisku.h"
#include "labels/TypyStitku.h"
#include "labels/ZnackyLogika.h"
#include "platform/db/Database.h"
#include "reports/VolbaMajetku.h"

class CxShadeButton;
class wxChoice;
class wxStaticText;

// The inventory-marks dialog (200), modeless: assets loaded by period, group, room or employee into the
// source list are copied into the print list, and "Tisk" prints or previews one label per asset of the
// print list with the chosen type and style. It holds the label database open, exclusively, from its
// construction to its destruction; the label dialogs it runs work on that connection.
class CDlgTiskZnacek : public CModelessDialog,
                       public IdyVolbyMajetku,
                       public CDvaSeznamy<CDlgTiskZnacek, PolozkaTisku> {
public:
    static constexpr int IDD = 200;
    static constexpr int IDC_TYP = 1152;
    static constexpr int IDC_SPRAVCE_STITKU = 1153;
    static constexpr int IDC_STYL = 1154;
    static constexpr int IDC_SPRAVCE_STYLU = 1157;
    static constexpr int IDC_PREKALIBROVAT = 1156;
    static constexpr int IDC_TISK = 1077;
    static constexpr unsigned kIkona = 169;

    // Opens the label database of the program directory (Labels.mdb); throws DbException when it
    // cannot, and there is no dialog then.
    CDlgTiskZnacek();
    ~CDlgTiskZnacek() override;

    // The command of 32773 (print) and 32776 (preview): the dialog made, its window created and shown
    // over the disabled frame. A label database that does not open and a calibration that cannot be read
    // are shown, and then there is no dialog and the frame stays enabled. The dialog, or null.
    static CDlgTiskZnacek* Otevri(bool bNahled);

    // Creates the window and fills it; false (the error shown, the object deleting itself) when the
    // calibration cannot be read.
    bool Vytvor();

    void OnSpravceStitku(wxCommandEvent& event);
    void OnSpravceStylu(wxCommandEvent& event);
    void OnPrekalibrovat(wxCommandEvent& event);
    void OnTisk(wxCommandEvent& event);
    // The text of a list column: from the row, or the group, room or employee of its cached names.
    wxString OnGetDispInfo(const PolozkaTisku& p, long nSloupec) const {
        return TextZnacky(p, nSloupec, m_nazvy);
    }
    // Enter does not close the dialog.
    void OnOK();
    // "Storno", Esc and the close box: both lists and the caches emptied, the window destroyed.
    void OnCancel();

    // After the type manager's OK: a new type (0) or an edit (1) runs dialog 201, a removal (2) asks and
    // hides the type; the combo is filled again where that succeeded.
    void ProvedVolbuTypu(int nVolba, int32_t nKlic);
    // The same for the style manager, dialog 206.
    void ProvedVolbuStylu(int nVolba, int32_t nKlic);
    template <class DlgUpravy>
    void ProvedVolbu(int nVolba, int32_t nKlic, const wchar_t* szOtazka,
                     VysledekAkce (*skryj)(Database*, int32_t), void (CDlgTiskZnacek::*napln)(int32_t));

    bool NactiKalibraci();
    // Runs the picker of m_nRezim and loads its assets; false after a failed load (its error shown).
    bool NactiMajetek();
    bool NaplnSeznam(const wxString& strDotaz);
    // The combo refilled with the live rows; the row of nKlic selected (-1: none).
    void NaplnTypy(int32_t nKlic);
    void NaplnStyly(int32_t nKlic);
    int PorovnejPolozky(const PolozkaTisku& a, const PolozkaTisku& b, int nSloupec) const {
        return PorovnejZnacky(a, b, nSloupec, m_nazvy);
    }

    Database m_dbStitky;
    int m_bNahled = 0;
    ParametryTiskuStitku m_parametry;
    int m_nRezim = REZIM_ZADNY;
    wxString m_strPopis;
    NazvyZnacek m_nazvy;

    wxStaticText* m_pPopis = nullptr;
    wxChoice* m_pTypy = nullptr;
    wxChoice* m_pStyly = nullptr;
    CxShadeButton* m_pTiskTlacitko = nullptr;
    CxShadeButton* m_pStorno = nullptr;

private:
    void VytvorOvladace();
    Seznam* NovySeznam(wxWindow* parent, int nId);
    void Nacti(int nRezim);
    void UkazChybu(uint32_t nKod, wxWindow* pPole = nullptr);
    // The key of the combo's selected row, -1 when none.
    static int32_t Klic(const wxChoice* pCombo);
    static void Napln(wxChoice* pCombo, const std::vector<NazevStitku>& nabidka, int32_t nKlic);
};
