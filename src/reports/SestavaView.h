#pragma once

#include <cstdint>
#include <memory>

#include "codelists/SeznamPolozek.h"
#include "reports/NastaveniTiskuSestavy.h"
#include "reports/ObsahTiskuSestavy.h"
#include "reports/PolozkaSestavy.h"
#include "reports/PopisSestavy.h"
#include "reports/SeznamovyView.h"

class wxListEvent;
class CSestavaView;

// The column of the last heading click; grouped printing orders each group by it. Kept for the run.
extern int g_nPosledniSloupec;

// The parameters of print kind 1: the report view whose list prints, copied when the print is prepared.
struct ParametryTiskuSestavy {
    const CSestavaView* pView = nullptr;
};

// The report view: one list row per asset a report query found, under a blue band with the report's
// title and above a blue band with the count and value of the assets. A report command or the search
// hands it a query and a descriptor; every such request rebuilds the list. The group, room and employee
// names are read once and kept for the view's life.
class CSestavaView : public CSeznamovyView {
public:
    CSestavaView(wxWindow* parent, wxWindowID id);
    ~CSestavaView() override;

    int32_t GetKind() const override { return VIEW_SESTAVA; }
    // NastavDotaz, NastavPopis, Prepocitat with the request's query and descriptor.
    void Reinitialize(const ViewSwitchRequest& request) override;
    void FocusAfterSwitch() override;
    void VyprazdniSeznam() override;
    int32_t ZobrazenyDruh() const override { return m_popis.nDruh; }

    void NastavDotaz(const wxString& strDotaz) { m_strDotaz = strDotaz; }
    void NastavPopis(const PopisSestavy& popis) { m_popis = popis; }
    // Runs the query and rebuilds the list, with the wait cursor; false after a failure it has shown,
    // which leaves the list, the band and the name caches empty.
    bool Prepocitat();
    // Deletes every row and empties the name caches.
    void VymazSestavu();

    // Sorts the list ascending by CompareRadkySestavy under a key (a column, or -1 for grouping by
    // employee); the selected row stays selected.
    void SeradSeznam(int nKlic);
    // What a print of the report copies: the rows in the list's order with the paper's texts, the
    // on-screen widths, the print settings, the user name, the band and the rows' employees.
    ObsahTiskuSestavy ObsahTisku() const;

    CSeznamPolozek<PolozkaSestavy>* m_list = nullptr;
    int32_t m_nPlatnych = 0;
    int32_t m_nVyrazenych = 0;
    double m_dPlatne = 0;
    double m_dVyrazene = 0;
    wxString m_strDotaz;
    PopisSestavy m_popis;
    NastaveniTiskuSestavy m_nastaveniTisku;
    JmenaSestavy m_jmena;

protected:
    wxString TitulekPasu() const override { return m_popis.szTitulek; }

private:
    void OnColumnclickList(wxListEvent& event);
    void OnDblclkList(wxListEvent& event);
    // 32771 and the toolbar's 32821 print, 32774 previews, after dialog 171.
    void OnSestavaTisk(wxCommandEvent& event);
    void OnSestavaNahled(wxCommandEvent& event);
    bool ObsahSestavy();
    // Enter and a double-click on a row show the details of the row's asset.
    // 32862 writes the list as it is shown to an HTML file.
    void OnSestavaHtml(wxCommandEvent& event);
    void PodrobnostiMajetku(int32_t nIdVeci);

    // What the report's print commands hand to the job of kind 1.
    ParametryTiskuSestavy m_parametryTisku{this};
};
