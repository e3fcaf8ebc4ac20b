#include "core/Stavarn2App.h"

#include <wx/filefn.h>
#include <wx/frame.h>

#include "core/Stavarn2Doc.h"

CStavarn2App::CStavarn2App() = default;
CStavarn2App::~CStavarn2App() = default;

bool CStavarn2App::OnInit() { return InitInstance(); }

int CStavarn2App::OnExit() {
    m_pDB = nullptr;
    m_pDoc.reset();
    return wxApp::OnExit();
}

bool CStavarn2App::InitInstance() {
    m_strAdresar = wxGetCwd();
    // Without the register nothing can go on; error 2 has been shown.
    m_pDoc = std::make_unique<CStavarn2Doc>(m_strAdresar);
    if (!m_pDoc->m_db.IsOpen()) {
        m_pDoc.reset();
        return false;
    }
    m_pDB = &m_pDoc->m_db;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Stavarin 2.0", wxDefaultPosition, wxSize(710, 590));
    frame->Show();
    SetTopWindow(frame);
    return true;
}
