#pragma once

#include <wx/listctrl.h>

#include <utility>
#include <vector>

#include "codelists/PolozkaSeznamu.h"

// The list of a selection dialog or a code-list window: a virtual report list over its row records, which
// it owns; the texts are handed to the control when it asks for them.
template <class Polozka>
class CSeznamPolozek : public wxListCtrl {
public:
    CSeznamPolozek(wxWindow* parent, wxWindowID id, const wxSize& size)
        : wxListCtrl(
              parent, id, wxDefaultPosition, size,
              wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES | wxBORDER_SUNKEN) {}

    void Nastav(std::vector<Polozka> polozky) {
        m_polozky = std::move(polozky);
        SetItemCount(static_cast<long>(m_polozky.size()));
        Refresh();
    }
    const std::vector<Polozka>& Polozky() const { return m_polozky; }

    // The first selected row, or -1.
    long Vybrana() const { return GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); }
    // Selects and focuses one row.
    void Vyber(long nPolozka) {
        if (nPolozka < 0 || nPolozka >= GetItemCount()) return;
        SetItemState(nPolozka, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                     wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        EnsureVisible(nPolozka);
    }

    // Ascending by a column; the selection stays with its row.
    void Serad(int nSloupec) {
        long nVybrana = Vybrana();
        if (nVybrana >= 0) SetItemState(nVybrana, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        SeradPolozky(m_polozky, nSloupec, nVybrana);
        Vyber(nVybrana);
        Refresh();
    }

protected:
    wxString OnGetItemText(long item, long column) const override {
        if (item < 0 || static_cast<size_t>(item) >= m_polozky.size()) return wxString();
        return m_polozky[static_cast<size_t>(item)].Text(column);
    }

private:
    std::vector<Polozka> m_polozky;
};
