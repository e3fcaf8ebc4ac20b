#include "core/Stavarn2App.h"

#include <wx/filefn.h>
#include <wx/frame.h>

CStavarn2App::CStavarn2App() = default;

bool CStavarn2App::OnInit() { return InitInstance(); }

bool CStavarn2App::InitInstance() {
    m_strAdresar = wxGetCwd();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Stavarin 2.0", wxDefaultPosition, wxSize(710, 590));
    frame->Show();
    SetTopWindow(frame);
    return true;
}
