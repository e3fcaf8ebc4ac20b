/*
 * Lets the user print a calibration pattern, type in where its corner landed and store the two
 * numbers. OnInitDialog loads the stored pair through NactiKalibraci, OnTisk opens the fields and
 * prints, and OnPotvrdit checks, stores and ends the dialog. Enter in a field arrives as an event
 * and joins the same path as the OK button. Loading and storing both go through m_pDb, so it has
 * to be set before the dialog is initialised.
 */
#include "labels/DlgKalibrace.h"

#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "core/Chyba.h"
#include "core/Resource.h"
#include "core/TiskoveUlohy.h"
#include "labels/Kalibrace.h"
#include "labels/TiskKalibrace.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/ShadeButton.h"
#include "platform/controls/WaitCursor.h"

namespace {

constexpr unsigned kIkonaKalibrace = 205;
// Characters a field accepts when typing: "12345.67" just fits.
constexpr unsigned long kDelkaPole = 8;

// Where the pattern's corner goes. It lives as long as the program: the print kind keeps pointing at it
// after the dialog is gone, and a later print of the same kind reads it again.
ParametryKalibrace g_parametryVzoru{20, 20};

// The literals here are UTF-8 with Czech letters; decoding them explicitly keeps the texts
// independent of the current locale.
wxString U(const char* s) {
    return wxString::FromUTF8(s);
}

}  // namespace

CDlgKalibrace::CDlgKalibrace(wxWindow* parent)
    : CDialogSPripravou(parent, IDD, U("Proveďte kalibraci tiskárny"), HELP_ZNACKY) {
    auto* nadpis = new wxStaticText(this, wxID_ANY, U("Kalibrace tiskárny"));
    nadpis->SetFont(nadpis->GetFont().Bold().Larger());
    auto* horni = new wxBoxSizer(wxHORIZONTAL);
    horni->Add(Ikona(this, kIkonaKalibrace), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    horni->Add(nadpis, 0, wxALIGN_CENTER_VERTICAL);

    const char* const radky[] = {
        "Pro přesné umístění inventárních značek na štítkách je nutné provést kalibraci tiskárny.",
        "Dojde tak ke srovnání nepřesností v podávání papíru. ",
        "Vložte do tiskárny čistý papír s rozměry tapety se štítky (obvykle A4) a stiskněte tlačítko ",
        "\"Tisk\". Dojde tak k vytištění kalibračního obrazce, jehož rozměry potom zadejte do níže",
        "uvedených políček. Při zakládání papíru do tiskárny dbejte na jeho přesné umístění",
        "a správné nastavení vodících lišt tiskárny! ",
    };
    auto* vysvetleni = new wxBoxSizer(wxVERTICAL);
    for (const char* radek : radky) vysvetleni->Add(new wxStaticText(this, wxID_ANY, U(radek)));

    auto* skupina = new wxStaticBoxSizer(wxHORIZONTAL, this, U("Souřadnice"));
    // The fields and captions are children of the static box, not of the dialog, so a lookup by id
    // from the dialog has to descend one level.
    wxWindow* ramec = skupina->GetStaticBox();
    auto pole = [ramec](int id) {
        auto* edit = new CQVEdit(ramec, id, wxString(), wxDefaultPosition, wxSize(80, -1));
        edit->SetMaxLength(kDelkaPole);
        edit->SetResType(QVE_RESTYPE_DOUBLE);
        return edit;
    };
    m_pX = pole(IDC_KALIBRACE_X);
    m_pY = pole(IDC_KALIBRACE_Y);
    const int nStred = wxALIGN_CENTER_VERTICAL | wxRIGHT;
    skupina->Add(new wxStaticText(ramec, wxID_ANY, U("Levý horní roh kalibračního obrazce:     &X =")), 0,
                 nStred, 6);
    skupina->Add(m_pX, 0, nStred, 4);
    skupina->Add(new wxStaticText(ramec, wxID_ANY, "mm"), 0, nStred, 20);
    skupina->Add(new wxStaticText(ramec, wxID_ANY, "&Y ="), 0, nStred, 6);
    skupina->Add(m_pY, 0, nStred, 4);
    skupina->Add(new wxStaticText(ramec, wxID_ANY, "mm"), 0, wxALIGN_CENTER_VERTICAL);

    // "OK" is not the default button: Enter stores only from the Y field.
    m_pPotvrdit = NovyShadeButton(this, IDC_POTVRDIT, "OK", CxShadeButton::kIconPotvrdit);
    m_pStorno = NovyShadeButton(this, IDCANCEL, "  Storno", CxShadeButton::kIconStorno);
    m_pTisk = NovyShadeButton(this, IDC_TISK, "  Tisk", CxShadeButton::kIconTisk);
    auto* tlacitka = new wxBoxSizer(wxHORIZONTAL);
    // Tab order follows creation, so it runs OK, Storno, Tisk although Tisk stands first in this
    // row.
    tlacitka->Add(m_pTisk, 0, wxRIGHT, 30);
    tlacitka->Add(m_pPotvrdit, 0, wxRIGHT, 10);
    tlacitka->Add(m_pStorno);

    auto* hlavni = new wxBoxSizer(wxVERTICAL);
    hlavni->Add(horni, 0, wxALL, 10);
    hlavni->Add(vysvetleni, 0, wxLEFT | wxRIGHT, 10);
    hlavni->Add(skupina, 0, wxEXPAND | wxALL, 10);
    hlavni->Add(tlacitka, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM | wxLEFT | wxRIGHT, 10);
    SetSizerAndFit(hlavni);
    // Centred only after the fit, because the position depends on the final size.
    Centre();

    m_pTisk->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnTisk(); });
    m_pPotvrdit->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPotvrdit(); });
    // "Storno" and Esc, also when a test shows the dialog modelessly.
    m_pStorno->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndDialog(IDCANCEL); });
    Bind(QVEVT_EDIT_ENTER, &CDlgKalibrace::OnEditEnterEvent, this);
}

// Disabled here, the three controls are enabled again only by OnTisk.
bool CDlgKalibrace::OnInitDialog() {
    m_pX->Disable();
    m_pY->Disable();
    m_pPotvrdit->Disable();
    if (!NactiKalibraci()) {
        EndDialog(IDCANCEL);
        return false;
    }
    return true;
}

bool CDlgKalibrace::NactiKalibraci() {
    const VysledekAkce vysledek = SCekanim([&] { return NactiUlozenouKalibraci(m_pDb, m_dX, m_dY); });
    if (!vysledek.Ok()) {
        CChyba::Zobraz(vysledek.nChyba);
        return false;
    }
    // ChangeValue sends no text event, unlike SetValue. The field shows a rounded value, 19.996 as
    // 20.00, while m_dX still holds the unrounded one.
    m_pX->ChangeValue(wxString::Format("%.2f", m_dX));
    m_pY->ChangeValue(wxString::Format("%.2f", m_dY));
    return true;
}

void CDlgKalibrace::OnTisk() {
    // Enabled before the focus is set below, since a disabled field cannot take it.
    m_pX->Enable();
    m_pY->Enable();
    m_pPotvrdit->Enable();
    // Printing is modal: the focus goes to X once the pattern is out (or the print was refused).
    PozadejTisk(TISK_KALIBRACE, &g_parametryVzoru, false);
    m_pX->SetFocus();
}

// Has three outcomes: a refused value leaves the dialog open for correction, a failed store closes
// it with IDCANCEL, and IDOK is returned only after UlozKalibraci has succeeded.
void CDlgKalibrace::OnPotvrdit() {
    const VysledekAkce kontrola = ZkontrolujKalibraci(m_pX->GetValue(), m_pY->GetValue(), m_dX, m_dY);
    if (!kontrola.Ok()) {
        CChyba::Zobraz(kontrola.nChyba);
        // nPole is a control id. FindWindow searches nested children too, so it reaches the fields
        // inside the static box; when nothing matches, the focus stays where it is.
        if (wxWindow* pole = FindWindow(kontrola.nPole)) pole->SetFocus();
        return;
    }
    const VysledekAkce ulozeni = SCekanim([&] { return UlozKalibraci(m_pDb, m_dX, m_dY); });
    if (!ulozeni.Ok()) {
        CChyba::Zobraz(ulozeni.nChyba);
        EndDialog(IDCANCEL);
        return;
    }
    EndDialog(IDOK);
}

int CDlgKalibrace::OnEditEnter(CQVEdit* pEdit) {
    if (pEdit != m_pY) return 0;
    OnPotvrdit();
    // Also 1 when OnPotvrdit refused the values and the dialog stays open.
    return 1;
}

void CDlgKalibrace::OnEditEnterEvent(EditEnterEvent& event) {
    // A bound handler returns nothing, so the 0 or 1 goes back inside the event.
    event.SetResult(OnEditEnter(event.GetEdit()));
}
