/*
 * Runs the modeless inventory-marks dialog from opening to handing over a print job. Otevri makes
 * the object, Vytvor builds and fills the window, and then the event handlers take over until
 * OnCancel empties the lists and closes it. Assets come from the application's main database,
 * while types, styles and calibration come from m_dbStitky, which the constructor opens and each
 * label dialog borrows through m_pDb. OnTisk gathers calibration, type, style and the print list
 * into m_parametry and passes that block to the print request. Database work returns a
 * VysledekAkce, and its error is shown only after SCekanim has returned.
 */
#include "labels/DlgTiskZnacek.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "core/Chyba.h"
#include "core/Dialog.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "core/TiskoveUlohy.h"
#include "data/LabelSchema.h"
#include "labels/DlgKalibrace.h"
#include "labels/DlgRozmeryStitku.h"
#include "labels/DlgSpravceStitku.h"
#include "labels/DlgSpravceStylu.h"
#include "labels/DlgStylStitku.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/controls/ShadeButton.h"
#include "platform/controls/WaitCursor.h"
#include "platform/help/Help.h"
#include "reports/VolbaMajetku.h"

namespace {

const wxColour kModra(0, 0, 192);

// An empty program directory becomes ".", the current directory; without that the path would be
// "/Labels.mdb", in the root.
wxString CestaStitku() {
    wxString strAdresar = wxGetApp().m_strAdresar;
    if (strAdresar.empty()) strAdresar = ".";
    return strAdresar + "/Labels.mdb";
}

// The label texts in the dark blue of the card and marks dialogs.
wxStaticText* ModryText(wxWindow* parent, int nId, const wxString& strText) {
    auto* text = new wxStaticText(parent, nId, strText);
    text->SetForegroundColour(kModra);
    return text;
}

}  // namespace

// The window is not created here but in Vytvor, so a DbException from Open leaves no half-made
// window behind. The destructor does not run in that case; C++ itself destroys the members already
// constructed.
CDlgTiskZnacek::CDlgTiskZnacek() {
    m_dbStitky.Open(CestaStitku(), LabelTables());
}

CDlgTiskZnacek::~CDlgTiskZnacek() {
    m_nazvy.Vymaz();
    m_dbStitky.Close();
}

// Only the construction sits in the try block, since that is where the label database is opened.
// The mode is set after Vytvor and before the dialog starts, so no handler of the running dialog
// sees the wrong one.
CDlgTiskZnacek* CDlgTiskZnacek::Otevri(bool bNahled) {
    CDlgTiskZnacek* pDlg = nullptr;
    try {
        pDlg = new CDlgTiskZnacek;
    } catch (const DbException& e) {
        const wxString strText = wxString(L"Databázi štítků Labels.mdb nelze otevřít.\n") + e.GetMessage();
        QVMessageBox(nullptr, strText, QVMB_ERROR, QVMB_OK);
        return nullptr;
    }
    // After false the object has already disposed of itself or is closing, so pDlg must be neither
    // used nor deleted here.
    if (!pDlg->Vytvor()) return nullptr;
    pDlg->m_bNahled = bNahled ? 1 : 0;
    SpustitNemodalni(pDlg);
    return pDlg;
}

// The order matters: the controls must exist before anything is loaded into them, and the
// calibration is tested before the combos are filled, as a failure there closes the dialog. The
// object must come from new, because the failing paths let it delete itself.
bool CDlgTiskZnacek::Vytvor() {
    if (!Create(nullptr, IDD, L"Proveďte tisk inventárních značek", wxDefaultPosition, wxDefaultSize,
                wxDEFAULT_DIALOG_STYLE)) {
        delete this;
        return false;
    }
    // Enter presses nothing; Esc is "Storno".
    SetAffirmativeId(wxID_NONE);
    SetEscapeId(IDCANCEL);
    BindHelpContext(this, HELP_ZNACKY);
    VytvorOvladace();

    m_nRezim = REZIM_ZADNY;
    // The result is not looked at here, whereas in Nacti a failed load closes the dialog.
    NactiMajetek();
    if (!NactiKalibraci()) {
        OnCancel();
        return false;
    }
    m_pOdebrat->Enable(false);
    m_pPridat->Enable(false);
    // With -1 nothing is preselected, so the user has to choose a type and a style before OnTisk
    // gets past errors 98 and 99.
    NaplnTypy(-1);
    NaplnStyly(-1);
    AktualizujTlacitka();
    return true;
}

CDlgTiskZnacek::Seznam* CDlgTiskZnacek::NovySeznam(wxWindow* parent, int nId) {
    return VytvorSeznam(parent, nId, 220);
}

void CDlgTiskZnacek::VytvorOvladace() {
    auto* hlavni = new wxBoxSizer(wxVERTICAL);

    // What is loaded and the four loads.
    auto* horni = new wxBoxSizer(wxHORIZONTAL);
    // When kIkona has no art of its own, the toolkit's stock print picture stands in.
    const wxArtID art = ShadeButtonArtId(kIkona);
    horni->Add(
        new wxStaticBitmap(this, CDialog::IDC_IKONA,
                           wxArtProvider::GetBitmap(art.empty() ? wxART_PRINT : art, wxART_MESSAGE_BOX)),
        0, wxALIGN_TOP | wxRIGHT, 10);
    auto* nacteni = new wxStaticBoxSizer(wxVERTICAL, this, L"Načíst majetek");
    // The controls inside the frame take the static box as their parent, not the dialog; the same
    // holds for sbox below.
    wxWindow* box = nacteni->GetStaticBox();
    auto* popis = new wxBoxSizer(wxHORIZONTAL);
    popis->Add(new wxStaticText(box, wxID_ANY, L"Zobrazený majetek:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
               5);
    m_pPopis = ModryText(box, IDC_POPIS, wxString());
    popis->Add(m_pPopis, 1, wxALIGN_CENTER_VERTICAL);
    nacteni->Add(popis, 0, wxEXPAND | wxALL, 5);
    nacteni->Add(TlacitkaVolbyMajetku(box, [this](int nRezim) { Nacti(nRezim); }), 0, wxALL, 5);
    horni->Add(nacteni, 1, wxEXPAND);
    hlavni->Add(horni, 0, wxEXPAND | wxALL, 10);

    // The print list on the left, the source list on the right, the arrows between.
    auto* seznamy = new wxBoxSizer(wxHORIZONTAL);
    // Builds one side of the list area. The list and its two buttons come in as references to
    // pointers, so each call fills the dialog's own members, which the later steps work through.
    auto strana = [this](const wchar_t* szPopisek, int nIdSeznam, Seznam*& pSeznam, int nIdVse,
                         wxButton*& pVse, int nIdInvertovat, wxButton*& pInvertovat) {
        wxStaticText* pZahlavi = ModryText(this, wxID_ANY, szPopisek);
        pSeznam = NovySeznam(this, nIdSeznam);
        return VytvorStranu(this, pZahlavi, wxBOTTOM, pSeznam, nIdVse, pVse, nIdInvertovat, pInvertovat);
    };
    seznamy->Add(strana(L"&Tištěný majetek", IDC_TISK_SEZNAM, m_pTisk, IDC_TISK_VSE, m_pTiskVse,
                        IDC_TISK_INVERTOVAT, m_pTiskInvertovat),
                 1, wxEXPAND);
    seznamy->Add(VytvorSipky(this), 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    seznamy->Add(strana(L"&Data: ", IDC_DATA_SEZNAM, m_pData, IDC_DATA_VSE, m_pDataVse, IDC_DATA_INVERTOVAT,
                        m_pDataInvertovat),
                 1, wxEXPAND);
    hlavni->Add(seznamy, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);

    // Type, style and calibration.
    auto* stitky = new wxStaticBoxSizer(wxHORIZONTAL, this, L"Štítky");
    wxWindow* sbox = stitky->GetStaticBox();
    m_pTypy = new wxChoice(sbox, IDC_TYP, wxDefaultPosition, wxSize(180, -1));
    m_pStyly = new wxChoice(sbox, IDC_STYL, wxDefaultPosition, wxSize(180, -1));
    stitky->Add(new wxStaticText(sbox, wxID_ANY, L"Typ:"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    stitky->Add(m_pTypy, 0, wxALIGN_CENTER_VERTICAL);
    stitky->Add(
        new wxButton(sbox, IDC_SPRAVCE_STITKU, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT), 0,
        wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    stitky->Add(new wxStaticText(sbox, wxID_ANY, L"Styl:"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    stitky->Add(m_pStyly, 0, wxALIGN_CENTER_VERTICAL);
    stitky->Add(new wxButton(sbox, IDC_SPRAVCE_STYLU, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT),
                0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    stitky->AddStretchSpacer();
    stitky->Add(new wxButton(sbox, IDC_PREKALIBROVAT, L"Překalibrovat tiskárnu..."), 0,
                wxALIGN_CENTER_VERTICAL | wxALL, 5);
    hlavni->Add(stitky, 0, wxEXPAND | wxALL, 10);

    auto* tlacitka = new wxBoxSizer(wxHORIZONTAL);
    m_pTiskTlacitko = NovyShadeButton(this, IDC_TISK, "Tisk", CxShadeButton::kIconTisk);
    m_pStorno = NovyShadeButton(this, IDCANCEL, "Storno", CxShadeButton::kIconStorno);
    tlacitka->AddStretchSpacer();
    tlacitka->Add(m_pTiskTlacitko, 0, wxRIGHT, 10);
    tlacitka->Add(m_pStorno);
    hlavni->Add(tlacitka, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(hlavni);

    // Three of these four buttons are children of a static box. Command events travel up through
    // the parents, so binding on the dialog by id reaches them as well.
    Bind(wxEVT_BUTTON, &CDlgTiskZnacek::OnSpravceStitku, this, IDC_SPRAVCE_STITKU);
    Bind(wxEVT_BUTTON, &CDlgTiskZnacek::OnSpravceStylu, this, IDC_SPRAVCE_STYLU);
    Bind(wxEVT_BUTTON, &CDlgTiskZnacek::OnPrekalibrovat, this, IDC_PREKALIBROVAT);
    Bind(wxEVT_BUTTON, &CDlgTiskZnacek::OnTisk, this, IDC_TISK);
    PropojSeznamy();
}

// The focus is set after the message has been shown, so that the user returns to the control
// concerned; a null pPole leaves the focus alone.
void CDlgTiskZnacek::UkazChybu(uint32_t nKod, wxWindow* pPole) {
    CChyba::Zobraz(nKod);
    if (pPole) pPole->SetFocus();
}

// The values read are dropped: this only tests that the calibration can be read. OnTisk reads it
// afresh, because it may be changed while the dialog is open.
bool CDlgTiskZnacek::NactiKalibraci() {
    KalibraceZnacek kalibrace;
    const VysledekAkce v = SCekanim([&] { return NactiKalibraciZnacek(&m_dbStitky, kalibrace); });
    if (!v.Ok()) {
        UkazChybu(v.nChyba);
        return false;
    }
    return true;
}

void CDlgTiskZnacek::OnOK() {}

// Every caller here returns right after this call. Keep it so, as the window is on its way to
// being destroyed.
void CDlgTiskZnacek::OnCancel() {
    VyprazdniSeznamy();
    Zavrit();
}

bool CDlgTiskZnacek::NactiMajetek() {
    return NactiPodleVolby(this, m_nRezim, m_strPopis, m_pPopis, m_pPopis,
                           [this](const wxString& strDotaz) { return NaplnSeznam(strDotaz); });
}

// m_nazvy goes along with the rows because OnGetDispInfo and PorovnejPolozky later take the group,
// room and employee names from it. The lambda captures by reference, strDotaz included, so it must
// be used up within this call.
bool CDlgTiskZnacek::NaplnSeznam(const wxString& strDotaz) {
    return NaplnData([&](std::vector<PolozkaTisku>& polozky, const auto& prekresli) {
        return NaplnZnacky(wxGetApp().m_pDB, strDotaz, m_nazvy, polozky, prekresli);
    });
}

void CDlgTiskZnacek::Nacti(int nRezim) {
    m_nRezim = nRezim;
    if (NactiMajetek())
        PoNacteni();
    else
        OnCancel();
}

// Each row carries its key as the client data pointer itself: key 7 is stored as the pointer value
// 7, which points at nothing and must never be dereferenced or freed. The result -1 means no
// selection, so -1 cannot serve as the key of a row.
int32_t CDlgTiskZnacek::Klic(const wxChoice* pCombo) {
    const int n = pCombo->GetSelection();
    if (n == wxNOT_FOUND) return -1;
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(pCombo->GetClientData(static_cast<unsigned>(n))));
}

// The previous selection is not kept. A key missing from the offer, for example of a row hidden
// meanwhile, leaves nothing selected, just as -1 does.
void CDlgTiskZnacek::Napln(wxChoice* pCombo, const std::vector<NazevStitku>& nabidka, int32_t nKlic) {
    pCombo->SetSelection(wxNOT_FOUND);
    pCombo->Clear();
    for (const NazevStitku& n : nabidka)
        pCombo->Append(n.strNazev, reinterpret_cast<void*>(static_cast<intptr_t>(n.nKlic)));
    if (nKlic == -1) return;
    for (int i = static_cast<int>(pCombo->GetCount()) - 1; i >= 0; --i) {
        if (reinterpret_cast<intptr_t>(pCombo->GetClientData(static_cast<unsigned>(i))) == nKlic) {
            pCombo->SetSelection(i);
            return;
        }
    }
}

// After a failed read the combo is still refilled, from whatever the offer holds, with nothing
// selected; the error is shown last. NaplnStyly works the same way.
void CDlgTiskZnacek::NaplnTypy(int32_t nKlic) {
    std::vector<NazevStitku> nabidka;
    const VysledekAkce v = SCekanim([&] { return NactiZiveTypy(&m_dbStitky, nabidka); });
    Napln(m_pTypy, nabidka, v.Ok() ? nKlic : -1);
    if (!v.Ok()) UkazChybu(v.nChyba);
}

void CDlgTiskZnacek::NaplnStyly(int32_t nKlic) {
    std::vector<NazevStitku> nabidka;
    const VysledekAkce v = SCekanim([&] { return NactiZiveStyly(&m_dbStitky, nabidka); });
    Napln(m_pStyly, nabidka, v.Ok() ? nKlic : -1);
    if (!v.Ok()) UkazChybu(v.nChyba);
}

// The manager only reports a choice and a key; the change itself is made in ProvedVolbuTypu once
// the manager has ended with OK.
void CDlgTiskZnacek::OnSpravceStitku(wxCommandEvent&) {
    CDlgSpravceStitku dlg(this);
    dlg.m_pDb = &m_dbStitky;
    if (dlg.ShowModal() != IDOK) return;
    ProvedVolbuTypu(dlg.m_nVolba, dlg.m_nKlic);
}

// Shared by types and styles. DlgUpravy must take the parent in its constructor and have m_pDb and
// m_nKlic. A new row goes in as -1 and comes back with its stored key: if it was saved as 12,
// napln(12) refills the combo and selects it. After a removal napln gets -1, so nothing stays
// selected. A choice other than 0, 1 or 2 does nothing.
template <class DlgUpravy>
void CDlgTiskZnacek::ProvedVolbu(int nVolba, int32_t nKlic, const wchar_t* szOtazka,
                                 VysledekAkce (*skryj)(Database*, int32_t),
                                 void (CDlgTiskZnacek::*napln)(int32_t)) {
    if (nVolba == 0 || nVolba == 1) {
        DlgUpravy dlg(this);
        dlg.m_pDb = &m_dbStitky;
        dlg.m_nKlic = nVolba == 0 ? -1 : nKlic;
        if (dlg.ShowModal() == IDOK) (this->*napln)(dlg.m_nKlic);
        return;
    }
    if (nVolba != 2) return;
    // Answering no, or a failure to hide the row, leaves the combo and its selection as they were.
    if (QVMessageBox(nullptr, szOtazka, QVMB_QUESTION, QVMB_YESNO) != QVMB_IDYES) return;
    const VysledekAkce v = SCekanim([&] { return skryj(&m_dbStitky, nKlic); });
    if (!v.Ok()) {
        UkazChybu(v.nChyba);
        return;
    }
    (this->*napln)(-1);
}

void CDlgTiskZnacek::ProvedVolbuTypu(int nVolba, int32_t nKlic) {
    ProvedVolbu<CDlgRozmeryStitku>(nVolba, nKlic, L"Pozor, skutečně si přejete odstranit zvolený typ štítků?",
                                   &SkryjTypStitku, &CDlgTiskZnacek::NaplnTypy);
}

void CDlgTiskZnacek::OnSpravceStylu(wxCommandEvent&) {
    CDlgSpravceStylu dlg(this);
    dlg.m_pDb = &m_dbStitky;
    if (dlg.ShowModal() != IDOK) return;
    ProvedVolbuStylu(dlg.m_nVolba, dlg.m_nKlic);
}

void CDlgTiskZnacek::ProvedVolbuStylu(int nVolba, int32_t nKlic) {
    ProvedVolbu<CDlgStylStitku>(nVolba, nKlic, L"Pozor, skutečně si přejete odstranit zvolený styl štítků?",
                                &SkryjStylStitku, &CDlgTiskZnacek::NaplnStyly);
}

// The outcome needs no handling, as OnTisk reads the stored calibration again before each print.
void CDlgTiskZnacek::OnPrekalibrovat(wxCommandEvent&) {
    CDlgKalibrace dlg(this);
    dlg.m_pDb = &m_dbStitky;
    dlg.ShowModal();
}

// The checks run in a fixed order: calibration, type (98), style (99), empty print list (100),
// then the loading of type and style. The first one that fails stops the print. Only an unreadable
// calibration or a load result with bKonec also closes the dialog; after the others the user can
// correct the choice and try again.
void CDlgTiskZnacek::OnTisk(wxCommandEvent&) {
    KalibraceZnacek kalibrace;
    VysledekAkce v = SCekanim([&] { return NactiKalibraciZnacek(&m_dbStitky, kalibrace); });
    if (!v.Ok()) {
        UkazChybu(v.nChyba);
        OnCancel();
        return;
    }
    // The question is asked only while the printer is uncalibrated. Yes means giving up this
    // print, No means printing anyway with the stored values.
    if (!kalibrace.bKalibrovano &&
        QVMessageBox(nullptr,
                     L"Pozor, zatím ještě nikdy nebyla provedena kalibrace tiskárny.\nPokud budete nyní "
                     L"pokračovat, nebude pravděpodobně výsledek\ndostatečně přesný. Doporučujeme vám tuto "
                     L"akci stornovat a\nnejprve tiskárnu okalibrovat stiskem 'Překalibrovat tiskárnu'."
                     L"\nPřejete si nyní stornovat tisk a provést kalibraci?",
                     QVMB_WARNING, QVMB_YESNO) == QVMB_IDYES)
        return;
    // A stored X of 21.5 gives 1.5 and one of 18 gives -2, so the result may be negative.
    m_parametry.dKalibraceX = kalibrace.dX - 20;
    m_parametry.dKalibraceY = kalibrace.dY - 20;

    const int32_t nTyp = Klic(m_pTypy);
    if (nTyp == -1) {
        UkazChybu(98, m_pTypy);
        return;
    }
    const int32_t nStyl = Klic(m_pStyly);
    if (nStyl == -1) {
        UkazChybu(99, m_pStyly);
        return;
    }
    if (m_pTisk->GetItemCount() == 0) {
        UkazChybu(100);
        return;
    }
    // The style is read only once the type has been read; both write into the same m_parametry, so
    // a failure of the second leaves the type's values in it.
    v = SCekanim([&] {
        VysledekAkce typ = NactiTypDoBloku(&m_dbStitky, nTyp, m_parametry);
        if (!typ.Ok()) return typ;
        return NactiStylDoBloku(&m_dbStitky, nStyl, m_parametry);
    });
    if (!v.Ok()) {
        // When the error ends the dialog there is no field to return to, so none gets the focus.
        UkazChybu(v.nChyba, v.bKonec ? nullptr : m_pTypy);
        if (v.bKonec) OnCancel();
        return;
    }
    // This points at the list control's own rows, not at a copy, so they must stay in place until
    // the job has taken what it needs. The block is a member for a like reason: its address is
    // passed on, and a local would be gone when this handler returns.
    m_parametry.pSeznam = &m_pTisk->Polozky();
    PozadejTisk(TISK_ZNACKY, &m_parametry, m_bNahled != 0);
}
