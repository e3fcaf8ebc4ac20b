#include "platform/help/Help.h"

#include <wx/dialog.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/module.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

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
        wxHtmlHelpController help(kStyl | wxHF_DIALOG | wxHF_MODAL, modal);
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
    auto help = std::make_unique<wxHtmlHelpController>(kStyl | wxHF_FRAME);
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
