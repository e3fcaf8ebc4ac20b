#include "core/Stavarn2App.h"

#include <wx/cmndata.h>
#include <wx/filefn.h>

#include <csignal>

#include "core/Chyba.h"
#include "core/DlgJmenoUzivatele.h"
#include "core/DlgKontrolaIdentity.h"
#include "core/DlgOProgramu.h"
#include "core/DlgPrvniNastaveni.h"
#include "core/MainFrame.h"
#include "core/Registr.h"
#include "core/Resource.h"
#include "core/Stavarn2Doc.h"
#include "core/View.h"
#include "data/VymenaSouboru.h"
#include "platform/controls/Lokalizace.h"
#include "platform/controls/WaitCursor.h"
#include "platform/print/VolbaTiskarny.h"

CStavarn2App::CStavarn2App() {
    Bind(wxEVT_MENU, &CStavarn2App::OnPrintSetup, this, ID_FILE_PRINT_SETUP);
}

CStavarn2App::~CStavarn2App() = default;

bool CStavarn2App::OnInit() {
    // A write past the file-size limit then fails with EFBIG, which the backup asks about as a full disk,
    // instead of the signal ending the program with a temporary file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    NastavLokalizaci();
    GetPrintData();
    // A start-up that ends early posts a quit request, so the loop ends at once and the exit code is 0.
    if (!InitInstance()) CallAfter([this] { ExitMainLoop(); });
    return true;
}

wxPrintData& CStavarn2App::GetPrintData() {
    if (!m_pPrintData) m_pPrintData = std::make_unique<wxPrintData>();
    return *m_pPrintData;
}

int CStavarn2App::OnExit() {
    m_pDB = nullptr;
    m_pDoc.reset();
    Registr().UvolniUlohy();
    m_pPrintData.reset();
    m_pPismaOProgramu.reset();
    return wxApp::OnExit();
}

bool CStavarn2App::InitInstance() {
    m_nDruhTisku = 0;
    m_pParametryTisku = nullptr;
    Registr().UvolniUlohy();
    m_strAdresar = wxGetCwd();

    // A restore cut short in its swap is finished or rolled back before anything reads the register.
    // While another copy is restoring, this one ends as it does when that copy has the register open.
    bool bPar;
    {
        CWaitCursor wait;
        bPar = DokonciVymenu(m_strAdresar);
    }
    if (!bPar) {
        CChyba::Zobraz(2);
        return false;
    }

    bool nacteno;
    {
        CWaitCursor wait;
        nacteno = m_nastaveni.Load("stset.dat");
    }
    if (!nacteno) {
        // First start, or a damaged file: the settings are made anew.
        CDlgJmenoUzivatele dlgJmeno(nullptr);
        if (dlgJmeno.ShowModal() != IDOK) return false;
        m_nastaveni.Reset();
        m_nastaveni.m_strJmeno = dlgJmeno.m_strJmeno;
        {
            CDlgPrvniNastaveni dlg(nullptr, &m_nastaveni);
            dlg.ShowModal();
        }
        bool ulozeno;
        {
            CWaitCursor wait;
            ulozeno = m_nastaveni.Save("stset.dat");
        }
        if (!ulozeno) {
            CChyba::Zobraz(19);
            return false;
        }
    } else if (m_nastaveni.m_bHesloPriStartu) {
        CDlgKontrolaIdentity dlg(nullptr);
        if (dlg.ShowModal() != IDOK) return false;
    }

    // Without the register nothing can go on; error 2 has been shown and no window is made.
    m_pDoc = std::make_unique<CStavarn2Doc>(m_strAdresar);
    if (!m_pDoc->m_db.IsOpen()) {
        m_pDoc.reset();
        return false;
    }
    m_pDB = &m_pDoc->m_db;
    m_historie.m_pDB = m_pDB;

    auto* frame = new CMainFrame;
    if (!frame->Create(wxGetDisplaySize())) {
        frame->Destroy();
        return false;
    }
    CView* view = Registr().VytvorPohled(VIEW_ZADAVANI, frame, ID_PRVNI_PANEL);
    frame->SetActiveView(view);
    view->SetSize(frame->GetClientSize());
    SetTopWindow(frame);
    frame->Show();
    frame->Update();
    view->FocusAfterSwitch();
    return true;
}

void CStavarn2App::SetTiskNaSirku() {
    GetPrintData().SetOrientation(wxLANDSCAPE);
}

void CStavarn2App::SetTiskNaVysku() {
    GetPrintData().SetOrientation(wxPORTRAIT);
}

void CStavarn2App::UkoncitProgram() {
    m_bUkoncit = true;
    // Before the main loop runs there is nothing to stop, and only the flag records the request.
    if (IsMainLoopRunning()) ExitMainLoop();
}

void CStavarn2App::OnPrintSetup(wxCommandEvent&) {
    VyberTiskarnu(GetTopWindow(), GetPrintData());
}
