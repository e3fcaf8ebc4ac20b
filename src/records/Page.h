#pragma once

#include <wx/panel.h>

#include "core/VysledekAkce.h"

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
    // Between the page's members and its controls; a page without fields has nothing to exchange.
    virtual void UpdateData(bool bSaveAndValidate) {}

protected:
    // Puts the focus on the page's control with that id.
    void Fokus(int nId);
    // Shows what an action of the page's logic ended with: its values go to the controls and its error
    // is shown, then the page empties itself (an action given up) or the focus goes to the action's
    // field. False when it ended with an error.
    bool Proved(const VysledekAkce& v);
    // What the page empties after an action it had to give up.
    virtual void VymazatPoSelhani() {}

private:
    wxString m_strNazev;
};
