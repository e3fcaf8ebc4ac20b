#include "core/Stavarn2App.h"

#include <wx/filefn.h>
#include <wx/printdlg.h>

#if defined(__WXGTK__) && wxUSE_GTKPRINT
#include <dlfcn.h>
#include <wx/gtk/print.h>
#endif

#include "core/Chyba.h"
#include "core/DlgJmenoUzivatele.h"
#include "core/DlgKontrolaIdentity.h"
#include "core/DlgPrvniNastaveni.h"
#include "core/MainFrame.h"
#include "core/Resource.h"
#include "core/Stavarn2Doc.h"
#include "core/View.h"
#include "platform/controls/Lokalizace.h"
#include "platform/controls/WaitCursor.h"

namespace {

#if defined(__WXGTK__) && wxUSE_GTKPRINT
// GTK's print dialog, as wx shows it, goes on to print once the user confirms it, and wx keeps only the
// settings it passed in. For the print setup the operation is stopped as it begins to print, and the
// user's choice is taken from it there: the printer from its settings, paper and orientation from the
// page setup. The GTK functions are looked up in the process, which has GTK loaded for wx.
class VolbaTiskarny {
public:
    explicit VolbaTiskarny(wxPrintDialog& dlg)
        : m_pNative(
              dynamic_cast<wxGtkPrintNativeData*>(dlg.GetPrintDialogData().GetPrintData().GetNativeData())) {
        using Connect = unsigned long (*)(void*, const char*, void*, void*, void*, int);
        auto connect = Fn<Connect>("g_signal_connect_data");
        if (!m_pNative || !m_pNative->GetPrintJob() || !connect) return;
        m_handlers[0] = connect(m_pNative->GetPrintJob(), "preview", reinterpret_cast<void*>(&OnPreview),
                                this, nullptr, 0);
        m_handlers[1] = connect(m_pNative->GetPrintJob(), "begin-print",
                                reinterpret_cast<void*>(&OnBeginPrint), this, nullptr, 0);
    }
    ~VolbaTiskarny() {
        using Disconnect = void (*)(void*, unsigned long);
        auto disconnect = Fn<Disconnect>("g_signal_handler_disconnect");
        for (unsigned long handler : m_handlers)
            if (handler && disconnect) disconnect(m_pNative->GetPrintJob(), handler);
        Unref(m_pSettings);
    }
    VolbaTiskarny(const VolbaTiskarny&) = delete;
    VolbaTiskarny& operator=(const VolbaTiskarny&) = delete;

    // Puts the choice into `data` (whose native data is the dialog's); false when the user chose nothing.
    bool Prevezmi(wxPrintData& data) {
        if (!m_pSettings) return false;
        m_pNative->SetPrintConfig(m_pSettings);
        data.ConvertFromNative();
        return true;
    }

private:
    template <class F>
    static F Fn(const char* name) {
        return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
    }
    static void Unref(void* object) {
        if (object)
            if (auto unref = Fn<void (*)(void*)>("g_object_unref")) unref(object);
    }

    // The dialog's preview button chooses nothing: the preview runs on to its beginning and is stopped
    // there as printing is.
    static int OnPreview(GtkPrintOperation*, void*, GtkPrintContext*, void*, void* user) {
        static_cast<VolbaTiskarny*>(user)->m_bNahled = true;
        return 0;
    }

    static void OnBeginPrint(GtkPrintOperation* op, GtkPrintContext* context, void* user) {
        auto* self = static_cast<VolbaTiskarny*>(user);
        auto settingsOf =
            Fn<GtkPrintSettings* (*)(GtkPrintOperation*)>("gtk_print_operation_get_print_settings");
        auto copy = Fn<GtkPrintSettings* (*)(GtkPrintSettings*)>("gtk_print_settings_copy");
        auto pageSetupOf = Fn<GtkPageSetup* (*)(GtkPrintContext*)>("gtk_print_context_get_page_setup");
        auto orientationOf = Fn<int (*)(GtkPageSetup*)>("gtk_page_setup_get_orientation");
        auto setOrientation = Fn<void (*)(GtkPrintSettings*, int)>("gtk_print_settings_set_orientation");
        auto paperOf = Fn<void* (*)(GtkPageSetup*)>("gtk_page_setup_get_paper_size");
        auto setPaper = Fn<void (*)(GtkPrintSettings*, void*)>("gtk_print_settings_set_paper_size");
        auto cancel = Fn<void (*)(GtkPrintOperation*)>("gtk_print_operation_cancel");
        if (!cancel) return;
        // Nothing is printed from the setup, whatever else fails.
        cancel(op);
        if (self->m_bNahled) return;
        if (!settingsOf || !copy || !pageSetupOf || !orientationOf || !setOrientation || !paperOf ||
            !setPaper)
            return;
        GtkPrintSettings* settings = settingsOf(op);
        if (!settings) return;
        Unref(self->m_pSettings);
        self->m_pSettings = copy(settings);
        if (GtkPageSetup* page = pageSetupOf(context)) {
            setOrientation(self->m_pSettings, orientationOf(page));
            if (void* paper = paperOf(page)) setPaper(self->m_pSettings, paper);
        }
    }

    wxGtkPrintNativeData* m_pNative;
    unsigned long m_handlers[2] = {0, 0};
    bool m_bNahled = false;
    GtkPrintSettings* m_pSettings = nullptr;
};
#else
class VolbaTiskarny {
public:
    explicit VolbaTiskarny(wxPrintDialog&) {}
    bool Prevezmi(wxPrintData&) { return false; }
};
#endif

}  // namespace

CStavarn2App::CStavarn2App() {
    Bind(wxEVT_MENU, &CStavarn2App::OnPrintSetup, this, ID_FILE_PRINT_SETUP);
}

CStavarn2App::~CStavarn2App() = default;

bool CStavarn2App::OnInit() {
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
    m_pPrintData.reset();
    return wxApp::OnExit();
}

bool CStavarn2App::InitInstance() {
    m_nDruhTisku = 0;
    m_pParametryTisku = nullptr;
    m_pTiskCiselniku = nullptr;
    m_pTiskKalibrace = nullptr;
    m_pTiskStitku = nullptr;
    m_pTiskKaret = nullptr;
    m_strAdresar = wxGetCwd();

    bool nacteno;
    {
        CWaitCursor wait;
        nacteno = m_nastaveni.Load("stset.dat");
    }
    if (!nacteno) {
        // First start, or a damaged file: the settings are made anew.
        CDlgJmenoUzivatele dlgJmeno(nullptr);
        if (dlgJmeno.ShowModal() != wxID_OK) return false;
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
            CChyba chyba;
            chyba.SetKod(19);
            chyba.Zobraz();
            return false;
        }
    } else if (m_nastaveni.m_bHesloPriStartu) {
        CDlgKontrolaIdentity dlg(nullptr);
        if (dlg.ShowModal() != wxID_OK) return false;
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
    RegisterProgramViews();
    CView* view = MakeView(VIEW_ZADAVANI, frame, ID_PRVNI_PANEL);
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
    if (IsMainLoopRunning()) ExitMainLoop();
}

void CStavarn2App::OnPrintSetup(wxCommandEvent&) {
    // The print dialog, used only to choose: the printer, paper and orientation are kept for the run.
    wxPrintDialogData data(GetPrintData());
    wxPrintDialog dlg(GetTopWindow(), &data);
    VolbaTiskarny volba(dlg);
    const int vysledek = dlg.ShowModal();
    wxPrintData& zvoleno = dlg.GetPrintDialogData().GetPrintData();
    if (volba.Prevezmi(zvoleno) || vysledek == wxID_OK) GetPrintData() = zvoleno;
}
