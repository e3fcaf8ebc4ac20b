/*
 * Builds and runs a modeless list window from the Popis its derived class passes in. Vytvor makes
 * the native window, then the controls, and OnInitDialog loads the rows into them; when a step
 * fails the object is disposed of, so the caller must drop its pointer. From then on the list
 * control holds the rows: a column click sorts them there, and Tiskni passes their address to the
 * print request. The OK button, Esc and the default OnOK all close through Zavrit.
 */
#include "codelists/DlgSeznam.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <new>
#include <type_traits>

#include "core/Chyba.h"
#include "core/Dialog.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "core/TiskoveUlohy.h"
#include "platform/controls/ShadeButton.h"
#include "platform/controls/WaitCursor.h"
#include "platform/db/DbException.h"
#include "platform/help/Help.h"

template <class Polozka>
bool CDlgSeznam<Polozka>::Vytvor() {
    if (!Create(nullptr, m_popis.nIdd, m_popis.szTitulek, wxDefaultPosition, wxDefaultSize,
                wxDEFAULT_DIALOG_STYLE)) {
        // No native window exists yet, so the object is deleted directly instead of through
        // Destroy; it must therefore have been made with new, as OtevriOkno does.
        delete this;
        return false;
    }
    // Enter and Esc are taken below, before the toolkit would end the dialog by hiding it.
    SetAffirmativeId(wxID_NONE);
    SetEscapeId(wxID_NONE);
    BindHelpContext(this, HELP_SEZNAMY);
    VytvorOvladace();
    if (!OnInitDialog()) {
        Destroy();
        return false;
    }
    return true;
}

template <class Polozka>
void CDlgSeznam<Polozka>::VytvorOvladace() {
    auto* hlavni = new wxBoxSizer(wxVERTICAL);

    auto* horni = new wxBoxSizer(wxHORIZONTAL);
    const wxArtID art = ShadeButtonArtId(m_popis.nIkona);
    horni->Add(new wxStaticBitmap(
                   this, CDialog::IDC_IKONA,
                   wxArtProvider::GetBitmap(art.empty() ? wxART_INFORMATION : art, wxART_MESSAGE_BOX)),
               0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    auto* ramec = new wxStaticBoxSizer(wxVERTICAL, this);
    ramec->Add(new wxStaticText(ramec->GetStaticBox(), wxID_ANY, m_popis.szVyzva), 0,
               wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    horni->Add(ramec, 1, wxEXPAND);
    hlavni->Add(horni, 0, wxEXPAND | wxALL, 10);

    // Dialog units, turned into pixels below; a window with a hint gives up 20 of the list's 190
    // for it.
    const int nVyska = m_popis.szNapoveda ? 170 : 190;
    m_pSeznam = new CSeznamPolozek<Polozka>(this, IDC_SEZNAM, ConvertDialogToPixels(wxSize(284, nVyska)));
    hlavni->Add(m_pSeznam, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
    if (m_popis.szNapoveda)
        hlavni->Add(new wxStaticText(this, wxID_ANY, m_popis.szNapoveda), 0,
                    wxALIGN_CENTER_HORIZONTAL | wxTOP, 5);

    auto* tlacitka = new wxBoxSizer(wxHORIZONTAL);
    m_pTisk = NovyShadeButton(this, IDC_TISK, "Tisk", CxShadeButton::kIconTisk);
    m_pNahled = NovyShadeButton(this, IDC_NAHLED, wxString::FromUTF8("Náhled"), CxShadeButton::kIconNahled);
    m_pOK = NovyShadeButton(this, m_popis.nIdOK, "OK", CxShadeButton::kIconPotvrdit);
    tlacitka->Add(m_pTisk, 0, wxRIGHT, 10);
    tlacitka->Add(m_pNahled, 0, wxRIGHT, 10);
    tlacitka->AddStretchSpacer();
    tlacitka->Add(m_pOK);
    hlavni->Add(tlacitka, 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(hlavni);

    Bind(wxEVT_BUTTON, &CDlgSeznam::OnTisk, this, IDC_TISK);
    Bind(wxEVT_BUTTON, &CDlgSeznam::OnNahled, this, IDC_NAHLED);
    // The OK button closes every window; in the employee window Enter does something else.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Zavrit(); }, m_popis.nIdOK);
    m_pSeznam->Bind(wxEVT_LIST_COL_CLICK, &CDlgSeznam::OnColumnClick, this);
    // wxWidgets also reports Enter on a row as an activation, but the key hook below takes plain
    // Enter first, so one key press is not handled twice.
    m_pSeznam->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent& event) { OnDblClk(event); });
    // The hook sees a key before the focused control does. Combinations such as Shift+Enter are
    // passed on by the first test, so just plain Esc and Enter are handled here.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        const int nKlavesa = event.GetKeyCode();
        if (event.GetModifiers() != wxMOD_NONE) {
            event.Skip();
        } else if (nKlavesa == WXK_ESCAPE) {
            OnCancel();
        } else if ((nKlavesa == WXK_RETURN || nKlavesa == WXK_NUMPAD_ENTER) &&
                   !dynamic_cast<wxButton*>(wxWindow::FindFocus())) {
            // A focused button takes Enter itself.
            OnOK();
        } else {
            event.Skip();
        }
    });
}

template <class Polozka>
bool CDlgSeznam<Polozka>::OnInitDialog() {
    for (const Sloupec& s : m_popis.sloupce) m_pSeznam->AppendColumn(s.szNazev, wxLIST_FORMAT_LEFT, s.nSirka);
    if (!NaplnSeznam()) {
        CChyba::Zobraz(76);
        return false;
    }
    const bool bRadky = m_pSeznam->GetItemCount() > 0;
    m_pTisk->Enable(bRadky);
    m_pNahled->Enable(bRadky);
    if (bRadky) m_pSeznam->Vyber(0);
    m_pSeznam->SetFocus();
    return true;
}

template <class Polozka>
bool CDlgSeznam<Polozka>::NaplnSeznam() {
    try {
        // The wait cursor's scope ends with the try block, before the error box appears. If the
        // query throws, Nastav is not reached and the list stays as it was.
        CWaitCursor wait;
        m_pSeznam->Nastav(m_popis.pfnNapln(wxGetApp().m_pDB, wxString::FromUTF8(m_popis.szSql)));
        return true;
    } catch (const DbException&) {
    } catch (const std::bad_alloc&) {
    }
    CChyba::Zobraz(52);
    return false;
}

template <class Polozka>
void CDlgSeznam<Polozka>::Tiskni(bool bNahled) {
    // Chosen at compile time, so the assignment meant for the other row type is not instantiated.
    // For employees pZamestnanci is set and pSeznam is left alone. Either pointer refers to the
    // list's own vector, not to a copy.
    if constexpr (std::is_same_v<Polozka, PolozkaZamestnance>)
        m_parametry.pZamestnanci = &m_pSeznam->Polozky();
    else
        m_parametry.pSeznam = &m_pSeznam->Polozky();
    PozadejTisk(m_popis.nDruhTisku, &m_parametry, bNahled);
}

template <class Polozka>
void CDlgSeznam<Polozka>::OnTisk(wxCommandEvent&) {
    Tiskni(false);
}

template <class Polozka>
void CDlgSeznam<Polozka>::OnNahled(wxCommandEvent&) {
    Tiskni(true);
}

template <class Polozka>
void CDlgSeznam<Polozka>::OnOK() {
    Zavrit();
}

template <class Polozka>
void CDlgSeznam<Polozka>::OnCancel() {
    Zavrit();
}

template <class Polozka>
void CDlgSeznam<Polozka>::OnColumnClick(wxListEvent& event) {
    CWaitCursor wait;
    m_pSeznam->Serad(event.GetColumn());
}

// The method bodies are in this file and the header declares these instances extern, so a further
// row type needs a line in both places or the link fails.
template class CDlgSeznam<PolozkaSeznamu>;
template class CDlgSeznam<PolozkaZamestnance>;
