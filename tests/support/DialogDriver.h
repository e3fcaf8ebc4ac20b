#pragma once

// Drives a real dialog on the display as its user would: clicks, typing, keys, and ShowModal with a
// script. A control that is missing, of another kind or disabled fails the test, since a user could not
// use it either.

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "GuiTestApp.h"

namespace driver {

// The control with this id inside the window, of the given kind.
template <class T>
T* Control(wxWindow* window, int id) {
    T* control = dynamic_cast<T*>(window->FindWindow(id));
    if (!control) throw std::runtime_error("no control of that kind with id " + std::to_string(id));
    return control;
}

inline void RequireEnabled(wxWindow* control) {
    if (!control->IsEnabled())
        throw std::runtime_error("control " + std::to_string(control->GetId()) + " is disabled");
}

// A press of the push button: its handler runs before this returns.
inline void Click(wxWindow* window, int id) {
    auto* button = Control<wxButton>(window, id);
    RequireEnabled(button);
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->Command(event);
}

// A click on the check box: the box changes first, then its handler runs.
inline void Toggle(wxWindow* window, int id) {
    auto* box = Control<wxCheckBox>(window, id);
    RequireEnabled(box);
    box->SetValue(!box->GetValue());
    wxCommandEvent event(wxEVT_CHECKBOX, id);
    event.SetEventObject(box);
    event.SetInt(box->GetValue() ? 1 : 0);
    box->Command(event);
}

// A click on the radio button.
inline void Choose(wxWindow* window, int id) {
    auto* radio = Control<wxRadioButton>(window, id);
    RequireEnabled(radio);
    radio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, id);
    event.SetEventObject(radio);
    event.SetInt(1);
    radio->Command(event);
}

// A click on whatever the control is: a push button, a check box or a radio button.
inline void Press(wxWindow* window, int id) {
    wxWindow* control = window->FindWindow(id);
    if (dynamic_cast<wxCheckBox*>(control))
        Toggle(window, id);
    else if (dynamic_cast<wxRadioButton*>(control))
        Choose(window, id);
    else
        Click(window, id);
}

// Replaces the field's text by typing it character by character: the field's limit stops the typing
// (the toolkit refuses a longer text inserted at once as a whole).
inline void Type(wxWindow* window, int id, const wxString& text) {
    auto* edit = Control<wxTextCtrl>(window, id);
    RequireEnabled(edit);
    edit->Clear();
    for (wxUniChar c : text) edit->WriteText(wxString(c));
}

inline wxString Text(wxWindow* window, int id) {
    return Control<wxTextCtrl>(window, id)->GetValue();
}

inline bool Enabled(wxWindow* window, int id) {
    wxWindow* control = window->FindWindow(id);
    if (!control) throw std::runtime_error("no control with id " + std::to_string(id));
    return control->IsEnabled();
}

// Enter in a single-line field, as the toolkit delivers it.
inline void PressEnter(wxWindow* window, int id) {
    wxWindow* edit = Control<wxTextCtrl>(window, id);
    wxKeyEvent key(wxEVT_CHAR);
    key.m_keyCode = WXK_RETURN;
    key.SetEventObject(edit);
    edit->GetEventHandler()->ProcessEvent(key);
}

// A key that the window's char hook sees first (Esc, F1), sent to the focused control or the window.
inline void PressKey(wxWindow* target, int code) {
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = code;
    key.SetEventObject(target);
    target->GetEventHandler()->ProcessEvent(key);
}

// The id of the control that has the focus, 0 when none.
inline int FocusId() {
    wxWindow* focus = wxWindow::FindFocus();
    return focus ? focus->GetId() : 0;
}

// The result ShowModal returns when the script left the dialog open.
// A menu or toolbar command sent to the frame, as choosing it does; whether a handler took it.
inline bool Command(wxWindow* frame, int id) {
    wxCommandEvent cmd(wxEVT_MENU, id);
    cmd.SetEventObject(frame);
    return frame->GetEventHandler()->ProcessEvent(cmd);
}

// The open top-level window of type D (not one being destroyed), or null.
template <class D>
D* OpenWindow() {
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<D*>(w); d && !d->IsBeingDeleted()) return d;
    return nullptr;
}

constexpr int kStaleOtevreny = -12345;

// Runs the dialog modally with the script as its first event; the dialog is ended with kStaleOtevreny
// if the script does not end it, so a test never waits.
inline int RunModal(wxDialog& dialog, std::function<void()> script) {
    dialog.CallAfter([&dialog, script = std::move(script)] {
        script();
        if (dialog.IsModal()) dialog.EndModal(kStaleOtevreny);
    });
    return dialog.ShowModal();
}

// A dialog shown modelessly for the length of a test, then destroyed.
template <class D>
class Shown {
public:
    template <class... Args>
    explicit Shown(Args&&... args) : m_dialog(new D(std::forward<Args>(args)...)) {
        m_dialog->Show();
        PumpEvents();
    }
    ~Shown() {
        m_dialog->Destroy();
        PumpEvents();
    }
    Shown(const Shown&) = delete;
    Shown& operator=(const Shown&) = delete;

    D* operator->() const { return m_dialog; }
    D* get() const { return m_dialog; }
    // Still open: an ended modeless dialog hides itself.
    bool Open() const { return m_dialog->IsShown(); }
    int Result() const { return m_dialog->GetReturnCode(); }

private:
    D* m_dialog;
};

}  // namespace driver
