#pragma once

#include <wx/listctrl.h>

#include <functional>
#include <utility>
#include <vector>

#include "codelists/PolozkaSeznamu.h"

// The list of a selection dialog, a code-list window or an asset page: a virtual report list over its row
// records, which it owns; the texts are handed to the control when it asks for them. With `bVice` several
// rows can be selected at once. The control keeps its selection by row index, so whatever removes or
// reorders rows clears the selection first, and a selected index never names another row.
template <class Polozka>
class CSeznamPolozek : public wxListCtrl {
public:
    CSeznamPolozek(wxWindow* parent, wxWindowID id, const wxSize& size, bool bVice = false)
        : wxListCtrl(parent, id, wxDefaultPosition, size,
                     wxLC_REPORT | wxLC_VIRTUAL | (bVice ? 0 : wxLC_SINGLE_SEL) | wxLC_HRULES | wxLC_VRULES |
                         wxBORDER_SUNKEN),
          m_bVice(bVice) {}

    void Nastav(std::vector<Polozka> polozky) {
        ZrusVyber();
        m_polozky = std::move(polozky);
        Obnov();
    }
    const std::vector<Polozka>& Polozky() const { return m_polozky; }

    // For rows whose texts need more than the row itself (names kept elsewhere): `text` gives the text of
    // a column of a row in place of the row's own Text.
    using TextSloupce = std::function<wxString(const Polozka&, long nSloupec)>;
    void NastavText(TextSloupce text) { m_text = std::move(text); }

    // Lets `uprav` change the rows in place; a change of their number clears the selection.
    template <class Uprava>
    auto Uprav(Uprava uprav) {
        ZrusVyber();
        struct Obnova {
            CSeznamPolozek* p;
            ~Obnova() { p->Obnov(); }
        } obnova{this};
        return uprav(m_polozky);
    }

    // Every selected row, ascending.
    std::vector<long> Vybrane() const {
        std::vector<long> vybrane;
        for (long i = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); i >= 0;
             i = GetNextItem(i, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
            vybrane.push_back(i);
        return vybrane;
    }
    void ZrusVyber() {
        if (GetItemCount() > 0) SetItemState(-1, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    }
    // Calls `zmena` after whatever may have changed the selection: a virtual list does not report every
    // change of a range of rows, so clicks and keys count too.
    template <class Zmena>
    void SledujVyber(Zmena zmena) {
        auto precti = [this, zmena](auto& event) {
            event.Skip();
            CallAfter(zmena);
        };
        Bind(wxEVT_LIST_ITEM_SELECTED, precti);
        Bind(wxEVT_LIST_ITEM_DESELECTED, precti);
        Bind(wxEVT_LIST_ITEM_FOCUSED, precti);
        Bind(wxEVT_LEFT_UP, precti);
        Bind(wxEVT_KEY_UP, precti);
    }

    // Selects every row (a multi-selection list).
    void VyberVse() {
        if (GetItemCount() > 0) SetItemState(-1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
    // Selects exactly the rows that were not selected.
    void InvertujVyber() {
        for (long i = 0; i < GetItemCount(); ++i)
            SetItemState(
                i,
                (GetItemState(i, wxLIST_STATE_SELECTED) & wxLIST_STATE_SELECTED) ? 0 : wxLIST_STATE_SELECTED,
                wxLIST_STATE_SELECTED);
    }
    // Deletes the selected rows, the highest index first so that the lower ones still name their rows.
    void OdeberVybrane() {
        const std::vector<long> vybrane = Vybrane();
        ZrusVyber();
        for (auto i = vybrane.rbegin(); i != vybrane.rend(); ++i)
            if (*i < static_cast<long>(m_polozky.size())) m_polozky.erase(m_polozky.begin() + *i);
        Obnov();
    }

    // The first selected row, or -1.
    long Vybrana() const { return GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); }
    // Selects and focuses one row.
    void Vyber(long nPolozka) {
        if (nPolozka < 0 || nPolozka >= GetItemCount()) return;
        SetItemState(nPolozka, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                     wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        EnsureVisible(nPolozka);
    }

    // Ascending by a column; a single selection stays with its row, several are cleared.
    void Serad(int nSloupec) {
        long nVybrana = m_bVice ? -1 : Vybrana();
        ZrusVyber();
        SeradPolozky(m_polozky, nSloupec, nVybrana);
        Vyber(nVybrana);
        Refresh();
    }

protected:
    wxString OnGetItemText(long item, long column) const override {
        if (item < 0 || static_cast<size_t>(item) >= m_polozky.size()) return wxString();
        const Polozka& p = m_polozky[static_cast<size_t>(item)];
        if (m_text) return m_text(p, column);
        if constexpr (requires { p.Text(column); })
            return p.Text(column);
        else
            return wxString();
    }

private:
    // The control learns the number of rows and draws them anew.
    void Obnov() {
        SetItemCount(static_cast<long>(m_polozky.size()));
        Refresh();
    }

    std::vector<Polozka> m_polozky;
    bool m_bVice;
    TextSloupce m_text;
};
