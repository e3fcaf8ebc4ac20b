#include "platform/controls/QVMessageBox.h"

// msgdlg.h declares the base that the generic dialog needs.
#include <wx/msgdlg.h>
// clang-format off
#include <wx/generic/msgdlgg.h>
// clang-format on
#include <wx/thread.h>

namespace {

QVMessageBoxHook& Hook() {
    static QVMessageBoxHook hook;
    return hook;
}

long IconStyle(int kind) {
    switch (kind) {
        case QVMB_INFORMATION:
            return wxICON_INFORMATION;
        case QVMB_QUESTION:
            return wxICON_QUESTION;
        case QVMB_ERROR:
            return wxICON_ERROR;
        case QVMB_WARNING:
            return wxICON_WARNING;
        default:
            return wxICON_NONE;
    }
}

}  // namespace

QVMessageBoxHook SetQVMessageBoxHook(QVMessageBoxHook hook) {
    QVMessageBoxHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

QVMessageBoxButtons QVMessageBoxButtonsFor(unsigned buttons) {
    QVMessageBoxButtons b;
    switch (buttons) {
        case QVMB_YESNO:
            b.style = wxYES_NO;
            b.yes = wxString::FromUTF8("Ano");
            b.no = wxString::FromUTF8("Ne");
            b.escapeId = wxID_NO;
            break;
        case QVMB_OKCANCEL:
            b.style = wxOK | wxCANCEL;
            b.ok = "OK";
            b.cancel = "Storno";
            b.escapeId = wxID_CANCEL;
            break;
        default:  // QVMB_OK, and any set the box does not know
            b.style = wxOK;
            b.ok = "OK";
            b.escapeId = wxID_OK;
            break;
    }
    return b;
}

int QVMessageBoxResult(unsigned buttons, int wxId) {
    switch (buttons) {
        case QVMB_YESNO:
            return wxId == wxID_YES ? QVMB_IDYES : QVMB_IDNO;
        case QVMB_OKCANCEL:
            return wxId == wxID_OK ? QVMB_IDOK : QVMB_IDCANCEL;
        default:
            return QVMB_IDOK;
    }
}

int QVMessageBox(const wxString* caption, const wxString& text, int kind, unsigned buttons, void* icon,
                 unsigned flags) {
    wxASSERT_MSG(wxIsMainThread(), "message boxes belong to the interface thread");
    const wxString title = caption ? *caption : wxString("Stavarin 2.0");
    if (Hook()) {
        // A copy, so that a hook may replace itself while it answers.
        QVMessageBoxHook hook = Hook();
        return hook(QVMessageBoxCall{title, text, kind, buttons});
    }

    const QVMessageBoxButtons b = QVMessageBoxButtonsFor(buttons);
    // The generic dialog is made of wx buttons, so its captions, Escape and the window button behave
    // the same on every desktop.
    wxGenericMessageDialog dlg(nullptr, text, title, b.style | IconStyle(kind) | wxCENTRE);
    if (buttons == QVMB_YESNO)
        dlg.SetYesNoLabels(b.yes, b.no);
    else if (buttons == QVMB_OKCANCEL)
        dlg.SetOKCancelLabels(b.ok, b.cancel);
    else
        dlg.SetOKLabel(b.ok);
    dlg.SetEscapeId(b.escapeId);
    return QVMessageBoxResult(buttons, dlg.ShowModal());
}
