/*
 * Shows a modal question or notice and turns the pressed button into the answer the callers test.
 * QVMessageBox settles the title, then either hands the whole call to the hook, when one is set,
 * or builds the dialog from the button table, runs it and translates the id it ended with. The
 * hook is the one piece of shared state and has no lock, so it belongs to the interface thread
 * like the boxes themselves.
 */
#include "platform/controls/QVMessageBox.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/thread.h>

#include "platform/controls/DialogIds.h"

namespace {

// The yes and no buttons' ids, as OK and Storno have theirs.
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// A static inside the function is built at the first call, so setting a hook does not depend on
// the order in which source files initialise their globals.
QVMessageBoxHook& Hook() {
    static QVMessageBoxHook hook;
    return hook;
}

wxArtID IconArt(int kind) {
    switch (kind) {
        case QVMB_INFORMATION:
            return wxART_INFORMATION;
        case QVMB_QUESTION:
            return wxART_QUESTION;
        case QVMB_ERROR:
            return wxART_ERROR;
        case QVMB_WARNING:
            return wxART_WARNING;
        default:
            return wxArtID();
    }
}

// The box itself: the kind's icon, the text as given (an '&' is shown, not taken for a mnemonic) and the
// set's buttons in a row under it.
class CQVMessageDialog : public wxDialog {
public:
    CQVMessageDialog(const wxString& title, const wxString& text, int kind, const QVMessageBoxButtons& b)
        : wxDialog(nullptr, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
                   "QVMessageBox") {
        // The dialog owns its child windows and, from SetSizerAndFit on, the outer sizer, which
        // owns the two rows; nothing here is deleted by hand.
        auto* hlavni = new wxBoxSizer(wxVERTICAL);
        auto* radek = new wxBoxSizer(wxHORIZONTAL);
        const wxArtID art = IconArt(kind);
        if (!art.empty())
            radek->Add(
                new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmapBundle(art, wxART_MESSAGE_BOX)), 0,
                wxRIGHT, 12);
        auto* zprava = new wxStaticText(this, wxID_ANY, wxString());
        zprava->SetLabelText(text);
        radek->Add(zprava, 1, wxALIGN_CENTER_VERTICAL);
        hlavni->Add(radek, 1, wxEXPAND | wxALL, 12);

        auto* tlacitka = new wxBoxSizer(wxHORIZONTAL);
        wxButton* prvni = nullptr;
        for (const QVMessageBoxButton& t : b.buttons) {
            auto* tlacitko = new wxButton(this, t.id, t.text);
            if (!prvni) prvni = tlacitko;
            tlacitka->Add(tlacitko, 0, wxLEFT | wxRIGHT, 4);
            // The id is copied into the handler because the button list is a temporary that is
            // gone before ShowModal runs. EndModal makes this id the return value of ShowModal.
            Bind(
                wxEVT_BUTTON, [this, id = t.id](wxCommandEvent&) { EndModal(id); }, t.id);
        }
        hlavni->Add(tlacitka, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 12);
        SetSizerAndFit(hlavni);
        if (prvni) {
            prvni->SetDefault();
            prvni->SetFocus();
            SetAffirmativeId(prvni->GetId());
        }
        // Without this, Escape in a yes/no box would fall back to the affirmative button, which is
        // "Ano".
        SetEscapeId(b.escapeId);
        Centre();
    }
};

}  // namespace

QVMessageBoxHook SetQVMessageBoxHook(QVMessageBoxHook hook) {
    // The moved-from function is in an unspecified state until the next line assigns it.
    QVMessageBoxHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

QVMessageBoxButtons QVMessageBoxButtonsFor(unsigned buttons) {
    switch (buttons) {
        case QVMB_YESNO:
            return {{{IDYES, "Ano"}, {IDNO, "Ne"}}, IDNO};
        case QVMB_OKCANCEL:
            return {{{IDOK, "OK"}, {IDCANCEL, "Storno"}}, IDCANCEL};
        default:  // QVMB_OK, and any set the box does not know
            return {{{IDOK, "OK"}}, IDOK};
    }
}

// Dialog ids and answers are different numbers: "Ano" ends the box with 6 and gives 1, "Ne" ends
// it with 7 and gives 2. Any id other than the agreeing one counts as a refusal.
int QVMessageBoxResult(unsigned buttons, int id) {
    switch (buttons) {
        case QVMB_YESNO:
            return id == IDYES ? QVMB_IDYES : QVMB_IDNO;
        case QVMB_OKCANCEL:
            return id == IDOK ? QVMB_IDOK : QVMB_IDCANCEL;
        default:
            return QVMB_IDOK;
    }
}

int QVMessageBox(const wxString* caption, const wxString& text, int kind, unsigned buttons, void* icon,
                 unsigned flags) {
    wxASSERT_MSG(wxIsMainThread(), "message boxes belong to the interface thread");
    const wxString title = caption ? *caption : wxString("Stavarin 2.0");
    // A hook's answer is returned untranslated, so it must be one of the QVMB_ID values and not a
    // dialog id.
    if (Hook()) {
        // A copy, so that a hook may replace itself while it answers.
        QVMessageBoxHook hook = Hook();
        return hook(QVMessageBoxCall{title, text, kind, buttons});
    }
    CQVMessageDialog dlg(title, text, kind, QVMessageBoxButtonsFor(buttons));
    return QVMessageBoxResult(buttons, dlg.ShowModal());
}
