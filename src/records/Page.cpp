/*
 * Turns an action's result into what the user sees: values, then the error, then emptying or
 * focus.
 */
#include "records/Page.h"

#include "core/Chyba.h"

CPage::CPage(wxWindow* parent, const wxString& strNazev)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL), m_strNazev(strNazev) {}

void CPage::Fokus(int nId) {
    if (wxWindow* w = FindWindow(nId)) w->SetFocus();
}

bool CPage::Proved(const VysledekAkce& v) {
    if (v.bZobrazit) UpdateData(false);
    if (v.nChyba) {
        CChyba::Zobraz(v.nChyba);
    }
    // Emptying the page takes precedence; nPole is then ignored.
    if (v.bKonec)
        VymazatPoSelhani();
    else if (v.nPole)
        Fokus(v.nPole);
    return v.nChyba == 0;
}
