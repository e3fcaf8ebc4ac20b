#include "records/Page.h"

CPage::CPage(wxWindow* parent, const wxString& strNazev)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL), m_strNazev(strNazev) {}
