#pragma once

#include <wx/notebook.h>

class CPage;

// The entry view's property sheet over the four asset pages.
class CSheet : public wxNotebook {
public:
    explicit CSheet(wxWindow* parent);

    void AddPage(CPage* pPage);
    CPage* GetActivePage() const;
    int GetActiveIndex() const { return GetSelection(); }
    // Makes a page active the way a click on its tab does, asking the page being left first. False when
    // either page refused; a page that refuses to become active leaves the sheet on the one it came from.
    bool SetActivePage(int nIndex);

private:
    void OnPageChanging(wxBookCtrlEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);
    // Tells the newly selected page; when it refuses, goes back to the page nStara.
    bool Aktivuj(int nStara);
};
