#include "platform/help/Help.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpdlg.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/module.h>
#include <wx/splitter.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <algorithm>

#ifndef STAVARIN_RESOURCE_DIR
#define STAVARIN_RESOURCE_DIR "resources"
#endif

namespace {

constexpr int kStyl = wxHF_TOOLBAR | wxHF_CONTENTS | wxHF_INDEX | wxHF_SEARCH | wxHF_PRINT;

// The innermost modal dialog that is running, if any.
wxDialog* ModalniDialog() {
    wxDialog* found = nullptr;
    for (wxWindow* win : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(win);
        if (dialog && dialog->IsModal()) found = dialog;
    }
    return found;
}

// A newly made viewer goes over the main window (or the screen, before there is one).
void UmistiNapovedu(wxTopLevelWindow& okno, wxHtmlHelpWindow* obsah) {
    wxWindow* hlavni = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    if (hlavni == &okno) hlavni = nullptr;
    const int displej = wxDisplay::GetFromWindow(hlavni ? hlavni : &okno);
    const wxRect obrazovka = wxDisplay(displej == wxNOT_FOUND ? 0u : unsigned(displej)).GetClientArea();
    const UmisteniNapovedy u = UmistiNapovedu(hlavni ? hlavni->GetScreenRect() : obrazovka, obrazovka);
    okno.SetSize(u.okno);
    if (obsah && obsah->GetSplitterWindow()) obsah->GetSplitterWindow()->SetSashPosition(u.sirkaObsahu);
}

// wx's controller, placing its window when it makes one, before it is shown.
class Napoveda : public wxHtmlHelpController {
public:
    explicit Napoveda(int style, wxWindow* parent = nullptr) : wxHtmlHelpController(style, parent) {}

protected:
    wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override {
        wxHtmlHelpFrame* frame = wxHtmlHelpController::CreateHelpFrame(data);
        if (frame) UmistiNapovedu(*frame, frame->GetHelpWindow());
        return frame;
    }
    wxHtmlHelpDialog* CreateHelpDialog(wxHtmlHelpData* data) override {
        wxHtmlHelpDialog* dialog = wxHtmlHelpController::CreateHelpDialog(data);
        if (dialog) UmistiNapovedu(*dialog, dialog->GetHelpWindow());
        return dialog;
    }
};

bool Zobraz(wxHtmlHelpController& help, int context) {
    if (context == CHelp::kObsah) return help.DisplayContents();
    // Display would open the viewer even for a number the book lacks.
    if (help.GetHelpData()->FindPageById(context).empty()) return false;
    return help.Display(context);
}

void Priprav(wxHtmlHelpController& help) {
    help.SetShouldPreventAppExit(false);
    help.SetTitleFormat(wxString::FromUTF8("Nápověda: %s"));
}

// The viewer's windows must go while wx still runs, not when static objects are destroyed.
class HelpModule : public wxModule {
public:
    bool OnInit() override { return true; }
    void OnExit() override { CHelp::Get().Close(); }

private:
    wxDECLARE_DYNAMIC_CLASS(HelpModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(HelpModule, wxModule);

}  // namespace

UmisteniNapovedy UmistiNapovedu(const wxRect& hlavni, const wxRect& obrazovka) {
    // Nine tenths of the main window, never below a readable size (the start size of the main window is
    // below it) nor beyond the screen.
    const int w = std::min(std::max(hlavni.width * 9 / 10, kNejmensiSirkaNapovedy), obrazovka.width);
    const int h = std::min(std::max(hlavni.height * 9 / 10, kNejmensiVyskaNapovedy), obrazovka.height);
    int x = hlavni.x + (hlavni.width - w) / 2;
    int y = hlavni.y + (hlavni.height - h) / 2;
    x = std::max(obrazovka.x, std::min(x, obrazovka.GetRight() + 1 - w));
    y = std::max(obrazovka.y, std::min(y, obrazovka.GetBottom() + 1 - h));
    // The contents tree gets two fifths, enough for its topic names.
    return {wxRect(x, y, w, h), w * 2 / 5};
}

CHelp::CHelp() = default;

CHelp::~CHelp() = default;

CHelp& CHelp::Get() {
    static CHelp instance;
    return instance;
}

CHelp::Hook CHelp::SetHook(Hook hook) {
    Hook previous = std::move(m_hook);
    m_hook = std::move(hook);
    return previous;
}

wxString CHelp::BookFile() {
    wxString dir;
    if (!wxGetEnv("STAVARIN_RESOURCES", &dir) || dir.empty()) dir = wxString::FromUTF8(STAVARIN_RESOURCE_DIR);
    wxFileName book(dir, "stavarin.hhp");
    book.AppendDir("help");
    book.MakeAbsolute();
    return book.GetFullPath();
}

bool CHelp::ShowContext(int context) {
    return Show(context);
}

bool CHelp::ShowContents() {
    return Show(kObsah);
}

bool CHelp::Show(int context) {
    if (m_hook) {
        Hook hook = m_hook;
        hook(context);
        return true;
    }
    if (wxDialog* modal = ModalniDialog()) {
        // A modal dialog takes all input, so the viewer must be a modal dialog over it; it is shown
        // here until the user closes it.
        Napoveda help(kStyl | wxHF_DIALOG | wxHF_MODAL, modal);
        Priprav(help);
        if (!wxFileExists(BookFile()) || !help.AddBook(wxFileName(BookFile()))) return false;
        return Zobraz(help, context);
    }
    wxHtmlHelpController* help = Controller();
    return help && Zobraz(*help, context);
}

wxHtmlHelpController* CHelp::Controller() {
    const wxString book = BookFile();
    if (m_controller && m_strBook == book) return m_controller.get();
    Close();
    if (!wxFileExists(book)) return nullptr;
    auto help = std::make_unique<Napoveda>(kStyl | wxHF_FRAME);
    Priprav(*help);
    if (!help->AddBook(wxFileName(book))) return nullptr;
    m_controller = std::move(help);
    m_strBook = book;
    return m_controller.get();
}

void CHelp::Close() {
    m_controller.reset();
    m_strBook.clear();
}

void BindHelpContext(wxWindow* window, int context) {
    window->Bind(wxEVT_CHAR_HOOK, [context](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_F1 && event.GetModifiers() == wxMOD_NONE) {
            CHelp::Get().ShowContext(context);
            return;
        }
        event.Skip();
    });
    window->Bind(wxEVT_HELP, [context](wxHelpEvent&) { CHelp::Get().ShowContext(context); });
}
