/*
 * Builds a read-only form for one employee and fills it from the database before the window
 * appears. The constructor only creates empty controls; m_nIdLide has to be set before the first
 * ShowModal or Show(true), because that call runs OnInitDialog, which reads the row by this key.
 * When the read fails, the base class is never asked to show the window.
 */
#include "codelists/DlgPodrobnostiZamestnance.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "codelists/PodrobnostiZamestnance.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "platform/controls/ShadeButton.h"
#include "platform/controls/WaitCursor.h"
#include "platform/db/DbException.h"

CDlgPodrobnostiZamestnance::CDlgPodrobnostiZamestnance(wxWindow* pParent)
    : CDialog(pParent, IDD, L"Podrobnosti o zaměstnanci", HELP_HLAVNI) {
    auto* hlavni = new wxBoxSizer(wxHORIZONTAL);
    hlavni->Add(Ikona(this, 138), 0, wxALIGN_TOP | wxALL, 10);

    auto* prave = new wxBoxSizer(wxVERTICAL);
    auto* mrizka = new wxFlexGridSizer(2, 5, 8);
    mrizka->AddGrowableCol(1);
    // Adds one grid row, a label and a read-only box, and returns the box for its member. A height
    // of -1 keeps the control's default.
    auto pole = [this, mrizka](const wchar_t* szPopisek, int nId, long nStyl = 0, int nVyska = -1) {
        mrizka->Add(new wxStaticText(this, wxID_ANY, szPopisek), 0, wxALIGN_CENTER_VERTICAL);
        auto* edit = new wxTextCtrl(this, nId, wxString(), wxDefaultPosition, wxSize(-1, nVyska),
                                    wxTE_READONLY | nStyl);
        mrizka->Add(edit, 1, wxEXPAND);
        return edit;
    };
    m_pKod = pole(L"&Kód", IDC_KOD);
    m_pJmeno = pole(L"&Jméno", IDC_JMENO);
    m_pPrijmeni = pole(L"&Příjmení", IDC_PRIJMENI);
    // The empty cell takes the label column, so the check box lines up with the fields in the
    // second one.
    mrizka->AddSpacer(0);
    m_pRozsirene = new wxCheckBox(this, IDC_ROZSIRENE, L"&Včetně doplňujících údajů");
    mrizka->Add(m_pRozsirene);
    m_pDoklad = pole(L"&Doklad č.", IDC_DOKLAD);
    m_pNarozeni = pole(L"&Narození", IDC_NAROZENI);
    // The height is given in dialog units, so it scales with the dialog's font.
    m_pAdresa =
        pole(L"&Adresa", IDC_ADRESA, wxTE_MULTILINE | wxVSCROLL, ConvertDialogToPixels(wxSize(0, 30)).y);
    m_pFunkce = pole(L"&Funkce", IDC_FUNKCE);
    prave->Add(mrizka, 1, wxEXPAND);

    m_pOK = NovyJedinyOK(this);
    prave->Add(m_pOK, 0, wxALIGN_RIGHT | wxTOP, 10);
    hlavni->Add(prave, 1, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 10);
    SetSizer(hlavni);
    SetSize(ConvertDialogToPixels(wxSize(301, 191)));
    Layout();

    // The box shows what is stored; the user cannot change it.
    m_pRozsirene->Bind(wxEVT_CHECKBOX,
                       [this](wxCommandEvent& event) { m_pRozsirene->SetValue(!event.IsChecked()); });
}

// The flag is set before the load, so a Show(true) made while the base class runs the modal loop
// does not read the employee again.
int CDlgPodrobnostiZamestnance::ShowModal() {
    if (!m_bInicializovan) {
        m_bInicializovan = true;
        if (!OnInitDialog()) {
            SetReturnCode(IDCANCEL);
            return IDCANCEL;
        }
    }
    return CDialog::ShowModal();
}

// Covers showing without ShowModal; hiding skips the load.
bool CDlgPodrobnostiZamestnance::Show(bool bShow) {
    if (bShow && !m_bInicializovan) {
        m_bInicializovan = true;
        if (!OnInitDialog()) {
            SetReturnCode(IDCANCEL);
            return false;
        }
    }
    return CDialog::Show(bShow);
}

bool CDlgPodrobnostiZamestnance::OnInitDialog() {
    // Read into a local first, so a failed load leaves the fields untouched.
    PodrobnostiZamestnance p;
    try {
        CWaitCursor wait;
        if (!NactiPodrobnostiZamestnance(wxGetApp().m_pDB, m_nIdLide, p)) return false;
    } catch (const DbException&) {
        return false;
    }
    m_pKod->ChangeValue(p.strKod);
    m_pJmeno->ChangeValue(p.strJmeno);
    m_pPrijmeni->ChangeValue(p.strPrijmeni);
    m_pRozsirene->SetValue(p.bRozsirene);
    m_pDoklad->ChangeValue(p.strDoklad);
    m_pNarozeni->ChangeValue(p.strNarozeni);
    m_pAdresa->ChangeValue(p.strAdresa);
    m_pFunkce->ChangeValue(p.strFunkce);
    return true;
}
