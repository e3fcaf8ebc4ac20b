/*
 * Lets the user pick the assets whose inventory cards are printed or previewed, in a modeless
 * dialog with a data list and a print list. Otevri creates it on the heap, and Vytvor builds the
 * window and makes the first load. Each load button goes through Nacti, LoadMajetek and
 * FillMajetek, which fills rows and gathers names in m_nazvy. OnTisk hands the print list and
 * those names to the print job.
 */
#include "reports/DlgTiskKaret.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "core/Chyba.h"
#include "core/Dialog.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "core/TiskoveUlohy.h"
#include "platform/controls/ShadeButton.h"
#include "platform/controls/WaitCursor.h"
#include "platform/help/Help.h"
#include "reports/VolbaMajetku.h"

namespace {

const wxColour kModra(0, 0, 192);

wxStaticText* ModryText(wxWindow* parent, int nId, const wxString& strText) {
    auto* text = new wxStaticText(parent, nId, strText);
    text->SetForegroundColour(kModra);
    return text;
}

}  // namespace

CDlgTiskKaret::~CDlgTiskKaret() {
    m_nazvy.Vymaz();
}

CDlgTiskKaret* CDlgTiskKaret::Otevri(bool bNahled) {
    auto* pDlg = new CDlgTiskKaret;
    // On failure Vytvor has already deleted the object, so pDlg must not be touched or deleted
    // here; the caller just gets null.
    if (!pDlg->Vytvor()) return nullptr;
    // Set before the dialog starts running, because OnTisk reads it to choose between preview and
    // print.
    pDlg->m_bNahled = bNahled ? 1 : 0;
    SpustitNemodalni(pDlg);
    return pDlg;
}

// Works only on an object made with new, since it deletes itself when the window cannot be
// created. No member may be used after a false result.
bool CDlgTiskKaret::Vytvor() {
    if (!Create(nullptr, IDD, L"Proveďte tisk inventárních karet", wxDefaultPosition, wxDefaultSize,
                wxDEFAULT_DIALOG_STYLE)) {
        delete this;
        return false;
    }
    // Enter presses nothing; Esc is "Storno".
    SetAffirmativeId(wxID_NONE);
    SetEscapeId(IDCANCEL);
    BindHelpContext(this, HELP_KARTY);
    // Must precede LoadMajetek, which passes on m_pPopis and fills the lists created here.
    VytvorOvladace();

    m_nRezim = RezimKaret::Zadny;
    LoadMajetek();
    m_pOdebrat->Enable(false);
    m_pPridat->Enable(false);
    AktualizujTlacitka();
    return true;
}

CDlgTiskKaret::Seznam* CDlgTiskKaret::NovySeznam(wxWindow* parent, int nId) {
    return VytvorSeznam(parent, nId, 260);
}

void CDlgTiskKaret::VytvorOvladace() {
    auto* hlavni = new wxBoxSizer(wxVERTICAL);
    auto* ramec = new wxStaticBoxSizer(wxVERTICAL, this, L"Tisk inventárních karet");
    ramec->GetStaticBox()->SetForegroundColour(kModra);
    wxWindow* box = ramec->GetStaticBox();

    // What is loaded and the four loads.
    auto* horni = new wxBoxSizer(wxHORIZONTAL);
    // When no art id exists for the dialog's icon, the standard print picture stands in, so the
    // bitmap is never requested with an empty id.
    const wxArtID art = ShadeButtonArtId(kIkona);
    horni->Add(
        new wxStaticBitmap(box, CDialog::IDC_IKONA,
                           wxArtProvider::GetBitmap(art.empty() ? wxART_PRINT : art, wxART_MESSAGE_BOX)),
        0, wxALIGN_TOP | wxRIGHT, 10);
    auto* nacteni = new wxStaticBoxSizer(wxVERTICAL, box, L"Načíst majetek");
    nacteni->GetStaticBox()->SetForegroundColour(kModra);
    wxWindow* nbox = nacteni->GetStaticBox();
    nacteni->Add(TlacitkaVolbyMajetku(nbox, [this](int nRezim) { Nacti(nRezim); }), 0, wxALL, 5);
    horni->Add(nacteni, 1, wxEXPAND);
    ramec->Add(horni, 0, wxEXPAND | wxALL, 5);

    // The print list on the left, the data list on the right, the arrows between.
    auto* seznamy = new wxBoxSizer(wxHORIZONTAL);
    // Builds either side of the dialog. The pointers are taken by reference, so the call itself
    // sets the members for the list and its two buttons, such as m_pTisk or m_pData.
    auto strana = [this, box](wxSizer* pZahlavi, int nIdSeznam, Seznam*& pSeznam, int nIdVse, wxButton*& pVse,
                              int nIdInvertovat, wxButton*& pInvertovat) {
        pSeznam = NovySeznam(box, nIdSeznam);
        return VytvorStranu(box, pZahlavi, wxBOTTOM | wxEXPAND, pSeznam, nIdVse, pVse, nIdInvertovat,
                            pInvertovat);
    };
    auto* tiskZahlavi = new wxBoxSizer(wxHORIZONTAL);
    tiskZahlavi->Add(ModryText(box, wxID_ANY, L"&Tištěný majetek"));
    seznamy->Add(strana(tiskZahlavi, IDC_TISK_SEZNAM, m_pTisk, IDC_TISK_VSE, m_pTiskVse, IDC_TISK_INVERTOVAT,
                        m_pTiskInvertovat),
                 1, wxEXPAND);
    seznamy->Add(VytvorSipky(box), 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    // "Data: " and what was loaded, in the list's heading.
    auto* popisek = new wxBoxSizer(wxHORIZONTAL);
    popisek->Add(ModryText(box, wxID_ANY, L"&Data: "), 0);
    // Empty until a load: LoadMajetek passes this control on together with the chosen mode.
    m_pPopis = ModryText(box, IDC_POPIS, wxString());
    popisek->Add(m_pPopis, 1);
    seznamy->Add(strana(popisek, IDC_DATA_SEZNAM, m_pData, IDC_DATA_VSE, m_pDataVse, IDC_DATA_INVERTOVAT,
                        m_pDataInvertovat),
                 1, wxEXPAND);
    ramec->Add(seznamy, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    hlavni->Add(ramec, 1, wxEXPAND | wxALL, 10);

    auto* tlacitka = new wxBoxSizer(wxHORIZONTAL);
    m_pTiskTlacitko = NovyShadeButton(this, IDC_TISK, "Tisk", CxShadeButton::kIconTisk);
    m_pStorno = NovyShadeButton(this, IDCANCEL, "Storno", CxShadeButton::kIconStorno);
    tlacitka->AddStretchSpacer();
    tlacitka->Add(m_pTiskTlacitko, 0, wxRIGHT, 10);
    tlacitka->Add(m_pStorno);
    hlavni->Add(tlacitka, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(hlavni);

    Bind(wxEVT_BUTTON, &CDlgTiskKaret::OnTisk, this, IDC_TISK);
    // Comes last, when both lists and their buttons exist.
    PropojSeznamy();
}

// An OK command does nothing here; printing starts only from the IDC_TISK button.
void CDlgTiskKaret::OnOK() {}

// Also the way out when a load started by a button fails, so it may run without the user having
// cancelled.
void CDlgTiskKaret::OnCancel() {
    VyprazdniSeznamy();
    Zavrit();
}

bool CDlgTiskKaret::LoadMajetek() {
    return NactiPodleVolby(this, m_nRezim, m_strData, m_pPopis, this,
                           [this](const wxString& strDotaz) { return FillMajetek(strDotaz); });
}

// NaplnData supplies the row vector and the redraw callback, and NaplnKarty fills the rows while
// using m_nazvy for the names. The callback is taken as auto because its type is up to NaplnData.
bool CDlgTiskKaret::FillMajetek(const wxString& strDotaz) {
    return NaplnData([&](std::vector<PolozkaKarty>& polozky, const auto& prekresli) {
        return NaplnKarty(wxGetApp().m_pDB, strDotaz, m_nazvy, polozky, prekresli);
    });
}

void CDlgTiskKaret::Nacti(int nRezim) {
    // Stored first, because LoadMajetek takes the mode from the member and not from an argument.
    m_nRezim = nRezim;
    if (LoadMajetek())
        PoNacteni();
    else
        OnCancel();
}

void CDlgTiskKaret::OnTisk(wxCommandEvent&) {
    // With nothing in the print list no job is requested; error 118 is shown and the dialog stays
    // open, so assets can still be added.
    if (m_pTisk->GetItemCount() == 0) {
        CChyba::Zobraz(118);
        return;
    }
    // The job copies the list and the names as it is made.
    m_parametry.pSeznam = &m_pTisk->Polozky();
    m_parametry.pNazvy = &m_nazvy;
    // The dialog is not closed here, so the same selection can be printed again or changed for
    // another job.
    PozadejTisk(TISK_KARTY, &m_parametry, m_bNahled != 0);
}
