#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>
#include <memory>
#include <vector>

class wxHtmlHelpController;
class wxWindow;

// The help book (resources/help/stavarin.hhp) in wx's HTML help viewer. The viewer is a frame of its own;
// while a modal dialog is open it comes up as a modal dialog over it, since a frame could not be used
// then.
class CHelp {
public:
    // What the hook gets for ShowContents.
    static constexpr int kObsah = 0;

    static CHelp& Get();

    // Shows the page of a context number; false when the book or the page cannot be found.
    bool ShowContext(int context);
    // Shows the book's list of topics.
    bool ShowContents();

    // While a hook is set, requests go to it (the context, or kObsah) and no window opens. Returns the
    // hook it replaces.
    using Hook = std::function<void(int context)>;
    Hook SetHook(Hook hook);

    // The book file: <resources>/help/stavarin.hhp, the resources being the folder the environment
    // variable STAVARIN_RESOURCES names, or else the source tree's.
    static wxString BookFile();

    // The viewer frame, while it is open.
    wxHtmlHelpController* GetController() { return m_controller.get(); }
    // Closes the viewer; the next request opens it again.
    void Close();

    ~CHelp();

private:
    CHelp();
    bool Show(int context);
    wxHtmlHelpController* Controller();

    Hook m_hook;
    std::unique_ptr<wxHtmlHelpController> m_controller;
    wxString m_strBook;  // the book m_controller has loaded
};

// Where a newly opened viewer goes: most of the main window and centred on it, kept on the screen, with
// the contents pane `sirkaObsahu` wide.
struct UmisteniNapovedy {
    wxRect okno;
    int sirkaObsahu;
};
constexpr int kNejmensiSirkaNapovedy = 800;
constexpr int kNejmensiVyskaNapovedy = 600;
UmisteniNapovedy UmistiNapovedu(const wxRect& hlavni, const wxRect& obrazovka);

// Makes F1 anywhere in a window (a dialog, a page) show its context. The innermost window that asked
// for it wins.
void BindHelpContext(wxWindow* window, int context);

// For tests: records every help request instead of opening the viewer, for its own lifetime.
class RecordedHelp {
public:
    RecordedHelp() {
        m_previous = CHelp::Get().SetHook([this](int context) { m_contexts.push_back(context); });
    }
    ~RecordedHelp() { CHelp::Get().SetHook(std::move(m_previous)); }
    RecordedHelp(const RecordedHelp&) = delete;
    RecordedHelp& operator=(const RecordedHelp&) = delete;

    const std::vector<int>& Contexts() const { return m_contexts; }

private:
    std::vector<int> m_contexts;
    CHelp::Hook m_previous;
};
