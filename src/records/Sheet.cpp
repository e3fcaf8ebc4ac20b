/*
 * Runs a notebook whose pages can refuse to be left or entered. A tab click arrives through the
 * two event handlers and a call through SetActivePage, but both ask OnKillActive of the old page
 * first and then end in Aktivuj.
 */
#include "records/Sheet.h"

#include "records/Page.h"

CSheet::CSheet(wxWindow* parent) : wxNotebook(parent, wxID_ANY) {
    Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, &CSheet::OnPageChanging, this);
    Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CSheet::OnPageChanged, this);
}

void CSheet::AddPage(CPage* pPage) {
    const bool prvni = GetPageCount() == 0;
    wxNotebook::AddPage(pPage, pPage->GetNazev(), prvni);
    if (prvni) pPage->OnSetActive();
}

CPage* CSheet::GetActivePage() const {
    // The cast relies on pages being added through CSheet::AddPage, which takes a CPage.
    const int i = GetSelection();
    return i == wxNOT_FOUND ? nullptr : static_cast<CPage*>(GetPage(static_cast<size_t>(i)));
}

bool CSheet::SetActivePage(int nIndex) {
    if (nIndex == GetSelection()) return true;
    CPage* pStara = GetActivePage();
    if (pStara && !pStara->OnKillActive()) return false;
    const int nStara = GetSelection();
    // ChangeSelection sends no page events, so the handlers below do not ask the pages a second
    // time.
    ChangeSelection(static_cast<size_t>(nIndex));
    return Aktivuj(nStara);
}

bool CSheet::Aktivuj(int nStara) {
    CPage* pNova = GetActivePage();
    if (!pNova || pNova->OnSetActive()) return true;
    // The page refused: the sheet goes back to the page that was active, which is shown afresh.
    if (nStara == wxNOT_FOUND || nStara == GetSelection()) return false;
    ChangeSelection(static_cast<size_t>(nStara));
    if (CPage* pStara = GetActivePage()) pStara->OnSetActive();
    return false;
}

void CSheet::OnPageChanging(wxBookCtrlEvent& event) {
    // Events from a notebook nested inside a page also bubble up to here and are passed on.
    if (event.GetEventObject() != this) return event.Skip();
    CPage* pStara = GetActivePage();
    if (pStara && !pStara->OnKillActive()) event.Veto();
}

void CSheet::OnPageChanged(wxBookCtrlEvent& event) {
    if (event.GetEventObject() != this) return event.Skip();
    Aktivuj(event.GetOldSelection());
}
