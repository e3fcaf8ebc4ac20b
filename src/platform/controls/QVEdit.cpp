#include "platform/controls/QVEdit.h"

#include <wx/button.h>
#include <wx/toplevel.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

wxDEFINE_EVENT(QVEVT_EDIT_ENTER, EditEnterEvent);
wxDEFINE_EVENT(QVEVT_EDIT_HISTORY, EditHistoryEvent);

wxString LimitQVText(const wxString& text, long& caret, size_t maxLength) {
    if (text.length() <= maxLength) return text;
    const size_t excess = text.length() - maxLength;
    if (caret >= 0 && static_cast<size_t>(caret) >= excess && static_cast<size_t>(caret) <= text.length()) {
        const size_t at = static_cast<size_t>(caret) - excess;
        caret = static_cast<long>(at);
        return text.Left(at) + text.Mid(at + excess);
    }
    caret = std::min<long>(caret < 0 ? 0 : caret, static_cast<long>(maxLength));
    return text.Left(maxLength);
}

EditEnterEvent::EditEnterEvent(wxEventType type, CQVEdit* edit)
    : wxCommandEvent(type, edit ? edit->GetId() : 0), m_pEdit(edit) {
    SetEventObject(edit);
}

EditHistoryEvent::EditHistoryEvent(wxEventType type, CQVEdit* edit)
    : wxCommandEvent(type, edit ? edit->GetId() : 0), m_pEdit(edit) {
    SetEventObject(edit);
}

CQVEdit::CQVEdit() = default;

CQVEdit::CQVEdit(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                 const wxSize& size, long style, const wxValidator& validator, const wxString& name)
    : CQVEdit() {
    Create(parent, id, value, pos, size, style, validator, name);
}

CQVEdit::~CQVEdit() = default;

bool CQVEdit::Create(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                     const wxSize& size, long style, const wxValidator& validator, const wxString& name) {
    // Enter must reach us in a single-line field; a multi-line field keeps Enter for new lines.
    const bool multiLine = (style & wxTE_MULTILINE) != 0;
    if (!multiLine) style |= wxTE_PROCESS_ENTER;
    if (!wxTextCtrl::Create(parent, id, value, pos, size, style, validator, name)) return false;
    if (!multiLine) Bind(wxEVT_TEXT_ENTER, &CQVEdit::OnTextEnter, this);
    Bind(wxEVT_KEY_DOWN, &CQVEdit::OnKeyDown, this);
    Bind(wxEVT_TEXT, &CQVEdit::OnText, this);
    return true;
}

bool CQVEdit::GetAsLong(int32_t& value) const {
    return ParseQVLong(GetValue(), value);
}

bool CQVEdit::GetAsDouble(double& value) const {
    return ParseQVDouble(GetValue(), value);
}

bool CQVEdit::GetAsOleDate(wxDateTime& value) const {
    return ParseQVDate(GetValue(), value);
}

void CQVEdit::SetMaxLength(unsigned long len) {
    if (IsMultiLine()) {
        m_nMaxLength = len;
        EnforceMaxLength();
    } else {
        wxTextCtrl::SetMaxLength(len);
    }
}

bool CQVEdit::RequestHistory() {
    if (!IsEnabled() || !IsEditable()) return false;
    EditHistoryEvent event(QVEVT_EDIT_HISTORY, this);
    HandleWindowEvent(event);
    if (!event.IsAnswered()) return false;
    SetValue(event.GetHistory());
    SetInsertionPointEnd();
    return true;
}

void CQVEdit::OnTextEnter(wxCommandEvent& event) {
    EditEnterEvent enter(QVEVT_EDIT_ENTER, this);
    HandleWindowEvent(enter);
    if (enter.GetResult() != 0) return;

    // Not taken by the parent: Enter presses the window's default button, as in any field.
    auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this));
    auto* button = top ? dynamic_cast<wxButton*>(top->GetDefaultItem()) : nullptr;
    if (!button || !button->IsEnabled() || !button->IsShownOnScreen()) return;
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->Command(click);
}

void CQVEdit::OnKeyDown(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_SPACE && event.GetModifiers() == wxMOD_CONTROL) {
        RequestHistory();
        return;
    }
    event.Skip();
}

void CQVEdit::OnText(wxCommandEvent& event) {
    event.Skip();
    // The multi-line field is cut after the toolkit has finished its change, never inside it.
    if (m_nMaxLength && IsMultiLine() && GetValue().length() > m_nMaxLength && !m_bLimitPending) {
        m_bLimitPending = true;
        CallAfter(&CQVEdit::EnforceMaxLength);
    }
}

void CQVEdit::EnforceMaxLength() {
    m_bLimitPending = false;
    if (!m_nMaxLength || !IsMultiLine()) return;
    const wxString text = GetValue();
    if (text.length() <= m_nMaxLength) return;
    long caret = GetInsertionPoint();
    const wxString cut = LimitQVText(text, caret, m_nMaxLength);
    SetValue(cut);
    SetInsertionPoint(caret);
}
