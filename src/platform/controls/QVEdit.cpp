/*
 * A text field that cuts overlong input, keeps one undo step and asks its parent what Enter and
 * Ctrl+Space mean. A user's change arrives in OnText, is cut to the limit, and is then compared
 * with m_strPosledni in ZaznamenejZmenu to decide whether it extends the current undo step.
 * Changes the field makes itself run with m_bVlastniZmena set, so OnText passes them on without
 * recording them. Each path that replaces the text must therefore bring m_strPosledni up to date,
 * or the next comparison would start from a stale text.
 */
#include "platform/controls/QVEdit.h"

#include <wx/button.h>
#include <wx/settings.h>
#include <wx/toplevel.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "platform/db/UpToNul.h"

wxDEFINE_EVENT(QVEVT_EDIT_ENTER, EditEnterEvent);
wxDEFINE_EVENT(QVEVT_EDIT_HISTORY, EditHistoryEvent);

wxString LimitQVText(const wxString& text, long& caret, size_t maxLength) {
    if (text.length() <= maxLength) return text;
    const size_t excess = text.length() - maxLength;
    // With "abcdXYef", limit 6 and caret 6, the excess is 2, so "XY" before the caret goes and the
    // result is "abcdef" with the caret at 4.
    if (caret >= 0 && static_cast<size_t>(caret) >= excess && static_cast<size_t>(caret) <= text.length()) {
        const size_t at = static_cast<size_t>(caret) - excess;
        caret = static_cast<long>(at);
        return text.Left(at) + text.Mid(at + excess);
    }
    // Too few characters stand before the caret, or it lies outside the text, so the tail is
    // dropped and the caret is brought within 0 to maxLength.
    caret = std::min<long>(caret < 0 ? 0 : caret, static_cast<long>(maxLength));
    return text.Left(maxLength);
}

QVEditZmena QVEditRozdil(const wxString& pred, const wxString& po) {
    const size_t kratsi = std::min(pred.length(), po.length());
    size_t zacatek = 0;
    while (zacatek < kratsi && pred[zacatek] == po[zacatek]) ++zacatek;
    size_t konec = 0;
    // The common end may not reach into the common start. For "aa" to "aaa" the start takes 2,
    // leaving 0 for the end, so one "a" is reported as inserted at 2; without the bound the
    // lengths below would wrap around.
    while (konec < kratsi - zacatek && pred[pred.length() - 1 - konec] == po[po.length() - 1 - konec])
        ++konec;
    return {zacatek, pred.Mid(zacatek, pred.length() - zacatek - konec),
            po.Mid(zacatek, po.length() - zacatek - konec)};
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
    // The starting text is the base of the first comparison; it is not a change and cannot be
    // undone.
    m_strPosledni = GetValue();
    if (!multiLine) Bind(wxEVT_TEXT_ENTER, &CQVEdit::OnTextEnter, this);
    Bind(wxEVT_KEY_DOWN, &CQVEdit::OnKeyDown, this);
    Bind(wxEVT_CHAR, &CQVEdit::OnChar, this);
    Bind(wxEVT_TEXT, &CQVEdit::OnText, this);
    // Covers a field created read-only; SetEditable restyles only when the state changes later.
    if (!IsEditable()) NastavVzhled();
    return true;
}

bool CQVEdit::GetAsLong(int32_t& value) const {
    // The three readers parse the text as it stands and do not look at m_nResType.
    return ParseQVLong(GetValue(), value);
}

bool CQVEdit::GetAsDouble(double& value) const {
    return ParseQVDouble(GetValue(), value);
}

bool CQVEdit::GetAsOleDate(wxDateTime& value) const {
    return ParseQVDate(GetValue(), value);
}

void CQVEdit::SetMaxLength(unsigned long len) {
    // Never the toolkit's limit: it refuses a longer paste whole instead of cutting it.
    m_nMaxLength = len;
    if (m_nMaxLength && GetValue().length() > m_nMaxLength) {
        EnforceMaxLength();
        // Keeps the cut itself from being recorded as a user's change.
        m_strPosledni = GetValue();
    }
}

bool CQVEdit::CanUndo() const {
    return m_bMuzeZpet;
}

void CQVEdit::Undo() {
    if (!m_bMuzeZpet) return;
    const wxString nyni = GetValue();
    // Serves to place the caret behind the text that is put back: from "abcd" to "ab" it lands at
    // 2, and the redo puts it at 4.
    const QVEditZmena zmena = QVEditRozdil(nyni, m_strZpet);
    NahradText(m_strZpet, static_cast<long>(zmena.pozice + zmena.vlozeno.length()), true);
    // The two texts change places, which is what makes the next undo a redo.
    m_strZpet = nyni;
    m_strPosledni = GetValue();
    // Typing after an undo starts a new step instead of continuing the old run.
    m_beh = Beh::Zadny;
}

void CQVEdit::SetEditable(bool editable) {
    // Has to be read before the base call changes it.
    const bool bZmena = editable != IsEditable();
    wxTextCtrl::SetEditable(editable);
    if (bZmena) NastavVzhled();
}

void CQVEdit::WriteText(const wxString& text) {
    // m_bVlastniZmena is left unset, so the insertion goes through the limit and the undo in
    // OnText as typed text does.
    wxTextCtrl::WriteText(UpToNul(text));
}

void CQVEdit::ShowPosition(long pos) {
    if (!IsMultiLine() && pos == GetInsertionPoint()) return;
    wxTextCtrl::ShowPosition(pos);
}

void CQVEdit::DoSetValue(const wxString& value, int flags) {
    m_bVlastniZmena = true;
    wxTextCtrl::DoSetValue(UpToNul(value), flags);
    m_bVlastniZmena = false;
    // OnText was held off by the flag, so the limit is applied here.
    if (m_nMaxLength && GetValue().length() > m_nMaxLength) EnforceMaxLength();
    m_strPosledni = GetValue();
    m_strZpet.clear();
    m_bMuzeZpet = false;
    m_beh = Beh::Zadny;
}

bool CQVEdit::RequestHistory() {
    if (!IsEnabled() || !IsEditable()) return false;
    EditHistoryEvent event(QVEVT_EDIT_HISTORY, this);
    HandleWindowEvent(event);
    if (!event.IsAnswered()) return false;
    // An empty answer also counts and clears the field. Setting the value resets the undo, so the
    // earlier text cannot be brought back.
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
    // A disabled or hidden default button is not pressed, and Enter then does nothing.
    if (!button || !button->IsEnabled() || !button->IsShownOnScreen()) return;
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->Command(click);
}

void CQVEdit::OnKeyDown(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_SPACE && event.GetModifiers() == wxMOD_CONTROL) {
        RequestHistory();
        // The key is used up even when the parent has no answer, so no space is typed.
        return;
    }
    event.Skip();
}

void CQVEdit::OnChar(wxKeyEvent& event) {
    // Reached only when no accelerator took the key (in the main frame the edit command does the same).
    const int nKlavesa = event.GetKeyCode();
    // Ctrl+Z can arrive as a control code or as a letter, so both forms are accepted.
    const bool bCtrlZ = event.GetModifiers() == wxMOD_CONTROL &&
                        (nKlavesa == WXK_CONTROL_Z || nKlavesa == 'Z' || nKlavesa == 'z');
    const bool bAltBackspace = event.GetModifiers() == wxMOD_ALT && nKlavesa == WXK_BACK;
    if (bCtrlZ || bAltBackspace) {
        Undo();
        return;
    }
    event.Skip();
}

void CQVEdit::OnText(wxCommandEvent& event) {
    // Comes before the early return, so other handlers also hear of the field's own changes.
    event.Skip();
    if (m_bVlastniZmena) return;
    if (m_nMaxLength && GetValue().length() > m_nMaxLength) {
        if (IsMultiLine()) {
            // The multi-line field is cut after the toolkit has finished its change, never inside it.
            if (!m_bLimitPending) {
                m_bLimitPending = true;
                CallAfter([this] {
                    EnforceMaxLength();
                    // The cut runs under m_bVlastniZmena and is not recorded by OnText, so the
                    // input and its cut are noted here as one step.
                    ZaznamenejZmenu(GetValue());
                });
            }
            return;
        }
        // A single-line field is cut before anyone reads it. The caret may not have moved yet (a program's
        // insertion), so the cut is made at the end of what came in.
        const wxString text = GetValue();
        // With "abcd", limit 5 and "XYZ" pasted at 2, the text is "abXYZcd" and the caret is taken
        // as 5; two characters before it go, leaving "abXcd" with the caret at 3.
        const QVEditZmena zmena = QVEditRozdil(m_strPosledni, text);
        long caret = static_cast<long>(zmena.pozice + zmena.vlozeno.length());
        NahradText(LimitQVText(text, caret, m_nMaxLength), caret, false);
    }
    ZaznamenejZmenu(GetValue());
}

void CQVEdit::EnforceMaxLength() {
    // Cleared before the early returns; otherwise a limit removed in the meantime would block
    // every later deferred cut.
    m_bLimitPending = false;
    if (!m_nMaxLength) return;
    const wxString text = GetValue();
    if (text.length() <= m_nMaxLength) return;
    long caret = GetInsertionPoint();
    const wxString cut = LimitQVText(text, caret, m_nMaxLength);
    NahradText(cut, caret, IsMultiLine());
}

void CQVEdit::NahradText(const wxString& text, long caret, bool bUdalost) {
    m_bVlastniZmena = true;
    // Calls the base version on purpose: the override would clear the undo. The caret is set
    // afterwards because replacing the text can move it.
    wxTextCtrl::DoSetValue(text, bUdalost ? SetValue_SendEvent : SetValue_NoEvent);
    m_bVlastniZmena = false;
    SetInsertionPoint(caret);
}

void CQVEdit::ZaznamenejZmenu(const wxString& text) {
    // A key typed at the end of a full field is cut away again and leaves the same text, so it
    // must not use up the undo step.
    if (text == m_strPosledni) return;
    const QVEditZmena zmena = QVEditRozdil(m_strPosledni, text);
    bool bPokracuje = false;
    Beh beh = Beh::Zadny;
    if (zmena.vlozeno.length() == 1) {
        // A typed character, also one typed over a selection, which starts a run.
        beh = Beh::Psani;
        // Typing "a" at 0 sets the run's end to 1, so "b" at 1 continues it and one undo removes
        // both. A character typed elsewhere starts a new step.
        bPokracuje = m_beh == Beh::Psani && zmena.odebrano.empty() && zmena.pozice == m_nKonecBehu;
        m_nKonecBehu = zmena.pozice + 1;
    } else if (zmena.vlozeno.empty() && zmena.odebrano.length() == 1) {
        // Backspace (the run goes left) or Delete (it stays).
        beh = Beh::Mazani;
        // Backspace in "abc" removes at 2, then at 1, and 1 + 1 matches the stored 2; Delete
        // removes at the same position each time.
        bPokracuje =
            m_beh == Beh::Mazani && (zmena.pozice + 1 == m_nKonecBehu || zmena.pozice == m_nKonecBehu);
        m_nKonecBehu = zmena.pozice;
    }
    // Only a new step moves the undo text; a continued run keeps the text from before its first
    // character. Longer insertions, such as a pasted word, always start a step.
    if (!bPokracuje) m_strZpet = m_strPosledni;
    m_beh = beh;
    m_strPosledni = text;
    m_bMuzeZpet = true;
}

void CQVEdit::NastavVzhled() {
    // As the toolkit draws a field that cannot be used: the window's face, and no caret to type at.
    const bool bJenProCteni = !IsEditable();
    const wxColour barva =
        wxSystemSettings::GetColour(bJenProCteni ? wxSYS_COLOUR_BTNFACE : wxSYS_COLOUR_WINDOW);
#ifdef __WXGTK3__
    if (!IsMultiLine()) {
        // One style for both, given by name when the field is editable again: the toolkit keeps the
        // last one given.
        const wxString css = wxString::Format("entry { background-color: %s; caret-color: %s; }",
                                              barva.GetAsString(wxC2S_CSS_SYNTAX),
                                              bJenProCteni ? "transparent" : "currentColor");
        GTKApplyCssStyle(css.utf8_str());
        return;
    }
#endif
    // Multi-line fields, and all fields without GTK 3, get only the background colour; the caret
    // is left as it is.
    SetBackgroundColour(barva);
}
