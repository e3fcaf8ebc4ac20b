#pragma once

#include <cstdint>
#include <memory>

#include "codelists/SeznamPolozek.h"
#include "reports/NastaveniTiskuSouctu.h"
#include "reports/ObsahTiskuSouctu.h"
#include "reports/PopisSestavy.h"
#include "reports/RadkySouctu.h"
#include "reports/SeznamovyView.h"

class wxListEvent;
class CSumView;

// The parameters of print kind 2: the summary view whose list prints, copied when the print is prepared.
struct ParametryTiskuSouctu {
    const CSumView* pView = nullptr;
};

// The summary view: the assets a summary command found, one list row per run of like pieces (group,
// name, price and acquisition date) with their count and total, under the summary's title and above a
// band with the count and value of every piece. A summary command hands it a query, the format of a
// row's detail query and a descriptor; every such request rebuilds the list. Enter or a double-click
// on a row opens the row's breakdown. The group names are read once and kept for the view's life.
class CSumView : public CSeznamovyView {
public:
    CSumView(wxWindow* parent, wxWindowID id);
    ~CSumView() override;

    int32_t GetKind() const override { return VIEW_SOUCET; }
    // NastavDotaz, NastavObsah, Prepocitat with the request's queries and descriptor.
    void Reinitialize(const ViewSwitchRequest& request) override;
    void FocusAfterSwitch() override;
    void VyprazdniSeznam() override;
    int32_t ZobrazenyDruh() const override { return m_popis.nDruh; }

    void NastavDotaz(const wxString& strDotaz, const wxString& strDetailDotaz);
    void NastavObsah(const PopisSouctu& popis) { m_popis = popis; }
    // Runs the query and rebuilds the list, with the wait cursor; true also for an empty summary, false
    // after a failure it has shown, which leaves the list, the band and the group names empty.
    bool Prepocitat();
    // Deletes every row and empties the group names.
    void Vyprazdnit();

    // Sorts the list ascending by PorovnejRadky under a column; the selected row stays selected.
    void SeradSeznam(int nSloupec);
    // Opens the breakdown of a list row.
    void RozpisRadku(long nRadek);
    // What a print of the summary copies: the rows in the list's order with the list's texts, the
    // on-screen widths, the print settings, the user name and the band.
    ObsahTiskuSouctu ObsahTisku() const;

    CSeznamPolozek<RadekSouctu>* m_list = nullptr;
    int32_t m_nPocet = 0;
    double m_dCelkem = 0;
    wxString m_strDotaz;
    wxString m_strDetailDotaz;
    PopisSouctu m_popis;
    NastaveniTiskuSouctu m_nastaveniTisku;
    // The group names of the rows, by key; emptied only after a failed fill.
    SkupinySouctu m_skupiny;

protected:
    wxString TitulekPasu() const override { return m_popis.szTitulek; }

private:
    void OnColumnClick(wxListEvent& event);
    void OnDblClk(wxListEvent& event);
    // 32772 and the toolbar's 32821 print, 32775 previews, after dialog 197.
    void OnTiskSoucet(wxCommandEvent& event);
    void OnNahledSoucet(wxCommandEvent& event);
    bool ObsahSouctu();
    // 32862 writes the list as it is shown to an HTML file.
    void OnSestavaHtml(wxCommandEvent& event);

    // What the summary's print commands hand to the job of kind 2.
    ParametryTiskuSouctu m_parametryTisku{this};
};
