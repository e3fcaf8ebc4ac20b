#pragma once

#include <wx/panel.h>

// One page of the entry view's property sheet. The sheet tells a page when it becomes active and asks
// it before it stops being active; a page that answers false keeps the sheet on itself.
class CPage : public wxPanel {
public:
    CPage(wxWindow* parent, const wxString& strNazev);

    const wxString& GetNazev() const { return m_strNazev; }

    virtual bool OnSetActive() { return true; }
    virtual bool OnKillActive() { return true; }
    // Where the focus goes when the page is shown.
    virtual void FocusPrvniPole() { SetFocus(); }

private:
    wxString m_strNazev;
};
