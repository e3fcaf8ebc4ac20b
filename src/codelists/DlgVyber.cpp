/*
 * Runs a modal choice of one row from a list that a query fills. The constructor only builds and
 * binds the controls, because the caller sets m_strSql afterwards; the first ShowModal or Show
 * then calls OnInitDialog to load the rows. OK, Enter and a double-click meet in Zvol, which has
 * the derived class copy the row through Prevezmi before the dialog ends with IDOK.
 */
#include "codelists/DlgVyber.h"

#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <new>

#include "core/Chyba.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "platform/controls/ShadeButton.h"
#include "platform/controls/WaitCursor.h"
#include "platform/db/DbException.h"

template <class Polozka>
CDlgVyber<Polozka>::CDlgVyber(wxWindow* pParent, int nIdd, const wxString& strTitulek,
                              const wxString& strVyzva, unsigned nIkona, std::vector<Sloupec> sloupce,
                              Napln pfnNapln)
    : CDialog(pParent, nIdd, strTitulek, HELP_HLAVNI), m_sloupce(std::move(sloupce)), m_pfnNapln(pfnNapln) {
    auto* hlavni = new wxBoxSizer(wxVERTICAL);

    auto* horni = new wxBoxSizer(wxHORIZONTAL);
    horni->Add(Ikona(this, nIkona), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    auto* ramec = new wxStaticBoxSizer(wxVERTICAL, this);
    ramec->Add(new wxStaticText(ramec->GetStaticBox(), wxID_ANY, strVyzva), 0,
               wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    horni->Add(ramec, 1, wxEXPAND);
    hlavni->Add(horni, 0, wxEXPAND | wxALL, 10);

    m_pSeznam = new CSeznamPolozek<Polozka>(this, IDC_SEZNAM, ConvertDialogToPixels(wxSize(284, 190)));
    hlavni->Add(m_pSeznam, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);

    auto* tlacitka = new wxBoxSizer(wxHORIZONTAL);
    m_pOK = NovyShadeButton(this, IDOK, "OK", CxShadeButton::kIconPotvrdit);
    m_pStorno = NovyShadeButton(this, IDCANCEL, "Storno", CxShadeButton::kIconStorno);
    tlacitka->Add(m_pOK, 0, wxRIGHT, 20);
    tlacitka->Add(m_pStorno);
    hlavni->Add(tlacitka, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 10);
    m_pOK->SetDefault();
    SetSizerAndFit(hlavni);

    // Bound on the button and not skipped, so wxDialog's own OK handling, which could end the
    // dialog without a chosen row, does not run.
    m_pOK->Bind(wxEVT_BUTTON, &CDlgVyber::OnOK, this);
    // "Storno" and Esc, also when a test shows the dialog modelessly.
    m_pStorno->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndDialog(IDCANCEL); });
    m_pSeznam->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CDlgVyber::OnDblClk, this);
    // Enter in the list is the dialog's OK, with or without a selected row; the list alone would do
    // nothing without one.
    m_pSeznam->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        const int nKlavesa = event.GetKeyCode();
        if ((nKlavesa == WXK_RETURN || nKlavesa == WXK_NUMPAD_ENTER) && event.GetModifiers() == wxMOD_NONE) {
            wxCommandEvent ok(wxEVT_BUTTON, IDOK);
            // The key is not skipped, so it cannot also press the default button and run OnOK
            // again.
            OnOK(ok);
        } else {
            event.Skip();
        }
    });
    m_pSeznam->Bind(wxEVT_LIST_COL_CLICK, &CDlgVyber::OnColumnClick, this);
}

template <class Polozka>
int CDlgVyber<Polozka>::ShowModal() {
    if (!m_bInicializovan) {
        // Set before the fill: wxWidgets shows a modal dialog through Show, which then finds the
        // flag set and does not add the columns and rows a second time.
        m_bInicializovan = true;
        if (!OnInitDialog()) return GetReturnCode();
    }
    return CDialog::ShowModal();
}

template <class Polozka>
bool CDlgVyber<Polozka>::Show(bool bShow) {
    if (bShow && !m_bInicializovan) {
        m_bInicializovan = true;
        if (!OnInitDialog()) return false;
    }
    const bool bZmena = CDialog::Show(bShow);
    if (bShow) m_pSeznam->SetFocus();
    return bZmena;
}

template <class Polozka>
bool CDlgVyber<Polozka>::OnInitDialog() {
    for (const Sloupec& s : m_sloupce) m_pSeznam->AppendColumn(s.szNazev, wxLIST_FORMAT_LEFT, s.nSirka);
    if (!NaplnSeznam()) {
        CChyba::Zobraz(76);
        EndDialog(IDCANCEL);
        return false;
    }
    if (m_pSeznam->GetItemCount() > 0) m_pSeznam->Vyber(0);
    return true;
}

template <class Polozka>
bool CDlgVyber<Polozka>::NaplnSeznam() {
    // An empty query shows no error 52: OnInitDialog reports 76 alone and ends with IDCANCEL. A
    // query that throws gives 52 and then 76.
    if (m_strSql.empty()) return false;
    try {
        CWaitCursor wait;
        m_pSeznam->Nastav(m_pfnNapln(wxGetApp().m_pDB, m_strSql));
        return true;
    } catch (const DbException&) {
    } catch (const std::bad_alloc&) {
    }
    CChyba::Zobraz(52);
    return false;
}

template <class Polozka>
void CDlgVyber<Polozka>::OnOK(wxCommandEvent&) {
    const long nPolozka = m_pSeznam->Vybrana();
    // OK without a selection reports error 77 and leaves the dialog open, so IDOK is returned just
    // for a row that was taken over.
    if (nPolozka < 0) {
        CChyba::Zobraz(77);
        return;
    }
    Zvol(nPolozka);
}

template <class Polozka>
void CDlgVyber<Polozka>::OnDblClk(wxListEvent& event) {
    if (event.GetIndex() >= 0) Zvol(event.GetIndex());
}

template <class Polozka>
void CDlgVyber<Polozka>::OnColumnClick(wxListEvent& event) {
    CWaitCursor wait;
    m_pSeznam->Serad(event.GetColumn());
}

template <class Polozka>
void CDlgVyber<Polozka>::Zvol(long nPolozka) {
    const std::vector<Polozka>& polozky = m_pSeznam->Polozky();
    if (nPolozka < 0 || static_cast<size_t>(nPolozka) >= polozky.size()) return;
    // The results must be in place before the dialog ends, since the caller reads them once it
    // sees IDOK. Storno does not come this way and leaves m_nId as it was, -1 by default.
    Prevezmi(polozky[static_cast<size_t>(nPolozka)]);
    EndDialog(IDOK);
}

// Matches the extern declarations in the header; a dialog with another row type needs its own
// pair.
template class CDlgVyber<PolozkaSeznamu>;
template class CDlgVyber<PolozkaZamestnance>;
