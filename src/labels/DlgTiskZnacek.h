#pragma once

#include <wx/string.h>

#include <cstdint>
#include <unordered_set>

#include "codelists/SeznamPolozek.h"
#include "core/ModelessDialog.h"
#include "labels/ParametryTiskuStitku.h"
#include "labels/PolozkaTisku.h"
#include "labels/TypyStitku.h"
#include "labels/ZnackyLogika.h"
#include "platform/db/Database.h"

class CxShadeButton;
class wxButton;
class wxChoice;
class wxStaticText;

// The inventory-marks dialog (200), modeless: assets loaded by period, group, room or employee into the
// source list are copied into the print list, and "Tisk" prints or previews one label per asset of the
// print list with the chosen type and style. It holds the label database open, exclusively, from its
// construction to its destruction; the label dialogs it runs work on that connection.
class CDlgTiskZnacek : public CModelessDialog {
public:
    static constexpr int IDD = 200;
    static constexpr int IDC_POPIS = 1026;
    static constexpr int IDC_TISK_SEZNAM = 1061;
    static constexpr int IDC_DATA_SEZNAM = 1067;
    static constexpr int IDC_TISK_VSE = 1062;
    static constexpr int IDC_TISK_INVERTOVAT = 1063;
    static constexpr int IDC_DATA_VSE = 1068;
    static constexpr int IDC_DATA_INVERTOVAT = 1069;
    static constexpr int IDC_ODEBRAT = 1065;
    static constexpr int IDC_PRIDAT = 1158;
    static constexpr int IDC_ZA_OBDOBI = 1078;
    static constexpr int IDC_VE_SKUPINE = 1119;
    static constexpr int IDC_V_MISTNOSTI = 1114;
    static constexpr int IDC_ZAMESTNANCE = 1159;
    static constexpr int IDC_TYP = 1152;
    static constexpr int IDC_SPRAVCE_STITKU = 1153;
    static constexpr int IDC_STYL = 1154;
    static constexpr int IDC_SPRAVCE_STYLU = 1157;
    static constexpr int IDC_PREKALIBROVAT = 1156;
    static constexpr int IDC_TISK = 1077;
    static constexpr unsigned kIkona = 169;

    using Seznam = CSeznamPolozek<PolozkaTisku>;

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

    void OnZaObdobi(wxCommandEvent& event);
    void OnVeSkupine(wxCommandEvent& event);
    void OnVMistnosti(wxCommandEvent& event);
    void OnZamestnance(wxCommandEvent& event);
    void OnPridat(wxCommandEvent& event);
    void OnOdebrat(wxCommandEvent& event);
    void OnSpravceStitku(wxCommandEvent& event);
    void OnSpravceStylu(wxCommandEvent& event);
    void OnPrekalibrovat(wxCommandEvent& event);
    void OnTisk(wxCommandEvent& event);
    // The text of a list column: from the row, or the group, room or employee of its cached names.
    wxString OnGetDispInfo(const PolozkaTisku& p, long nSloupec) const {
        return TextZnacky(p, nSloupec, m_nazvy);
    }
    void OnColumnClick1(wxListEvent& event);
    void OnColumnClick2(wxListEvent& event);
    void OnItemChanged1();
    void OnItemChanged2();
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
    void VyprazdniSeznamy();
    void OznacVse(Seznam* pSeznam);
    void InvertujVyber(Seznam* pSeznam);
    bool JeVTisku(int32_t nIdVeci) const { return m_klicTisku.count(nIdVeci) != 0; }
    // The combo refilled with the live rows; the row of nKlic selected (-1: none).
    void NaplnTypy(int32_t nKlic);
    void NaplnStyly(int32_t nKlic);
    void AktualizujTlacitka();
    int PorovnejPolozky(const PolozkaTisku& a, const PolozkaTisku& b, int nSloupec) const {
        return PorovnejZnacky(a, b, nSloupec, m_nazvy);
    }

    Database m_dbStitky;
    int m_bNahled = 0;
    ParametryTiskuStitku m_parametry;
    int m_nRezim = REZIM_ZADNY;
    wxString m_strPopis;
    NazvyZnacek m_nazvy;

    Seznam* m_pTisk = nullptr;  // 1061
    Seznam* m_pData = nullptr;  // 1067
    wxStaticText* m_pPopis = nullptr;
    wxChoice* m_pTypy = nullptr;
    wxChoice* m_pStyly = nullptr;
    wxButton* m_pOdebrat = nullptr;
    wxButton* m_pPridat = nullptr;
    wxButton* m_pTiskVse = nullptr;
    wxButton* m_pTiskInvertovat = nullptr;
    wxButton* m_pDataVse = nullptr;
    wxButton* m_pDataInvertovat = nullptr;
    CxShadeButton* m_pTiskTlacitko = nullptr;
    CxShadeButton* m_pStorno = nullptr;

private:
    void VytvorOvladace();
    Seznam* NovySeznam(wxWindow* parent, int nId);
    void Nacti(int nRezim);
    void Serad(Seznam* pSeznam, int nSloupec);
    void UkazChybu(uint32_t nKod, wxWindow* pPole = nullptr);
    // The key of the combo's selected row, -1 when none.
    static int32_t Klic(const wxChoice* pCombo);
    static void Napln(wxChoice* pCombo, const std::vector<NazevStitku>& nabidka, int32_t nKlic);

    std::unordered_set<int32_t> m_klicTisku;  // the print list's ID_VECI_VECI
};
