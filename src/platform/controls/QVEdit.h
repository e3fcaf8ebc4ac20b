#pragma once

#include <wx/datetime.h>
#include <wx/event.h>
#include <wx/textctrl.h>

#include <cstddef>
#include <cstdint>

#include "platform/controls/QVSyntax.h"

// The numbers of the two notifications the edit sends to its parent.
constexpr int WM_EDIT_ENTER = 0x7E9;    // Enter pressed in the field
constexpr int WM_EDIT_HISTORY = 0x7EB;  // the field asks for its last entered value

// What a field holds.
enum QVE_RESTYPE {
    QVE_RESTYPE_TEXT = 0,
    QVE_RESTYPE_LONG = 1,    // a whole number
    QVE_RESTYPE_DOUBLE = 2,  // a decimal number: prices, sizes in millimetres
    QVE_RESTYPE_DATE = 6,    // a date, day.month.year
};

// Cuts a text that has grown past a limit: the characters just before the caret (the ones typed or
// pasted last) go first; the caret is moved with the text.
wxString LimitQVText(const wxString& text, long& caret, size_t maxLength);

class CQVEdit;

// Enter in a single-line field. The parent's handler runs at once, inside the key press, and calls
// SetResult(1) when it took the action for that field; otherwise Enter does what it does in the window
// (in a dialog: the default button).
class EditEnterEvent : public wxCommandEvent {
public:
    EditEnterEvent(wxEventType type = wxEVT_NULL, CQVEdit* edit = nullptr);
    wxEvent* Clone() const override { return new EditEnterEvent(*this); }

    CQVEdit* GetEdit() const { return m_pEdit; }
    int GetResult() const { return m_nResult; }
    void SetResult(int result) { m_nResult = result; }

private:
    CQVEdit* m_pEdit;
    int m_nResult = 0;
};

// The field asks its parent for the field's last entered value. The parent that knows one calls
// SetHistory (at most kMaxHistory characters are taken); the field then shows it.
class EditHistoryEvent : public wxCommandEvent {
public:
    static constexpr size_t kMaxHistory = 128;

    EditHistoryEvent(wxEventType type = wxEVT_NULL, CQVEdit* edit = nullptr);
    wxEvent* Clone() const override { return new EditHistoryEvent(*this); }

    CQVEdit* GetEdit() const { return m_pEdit; }
    void SetHistory(const wxString& text) {
        m_strBuffer = text.Left(kMaxHistory);
        m_bAnswered = true;
    }
    const wxString& GetHistory() const { return m_strBuffer; }
    bool IsAnswered() const { return m_bAnswered; }

private:
    CQVEdit* m_pEdit;
    wxString m_strBuffer;
    bool m_bAnswered = false;
};

wxDECLARE_EVENT(QVEVT_EDIT_ENTER, EditEnterEvent);
wxDECLARE_EVENT(QVEVT_EDIT_HISTORY, EditHistoryEvent);

typedef void (wxEvtHandler::*EditEnterEventFunction)(EditEnterEvent&);
typedef void (wxEvtHandler::*EditHistoryEventFunction)(EditHistoryEvent&);
#define EditEnterEventHandler(func) wxEVENT_HANDLER_CAST(EditEnterEventFunction, func)
#define EditHistoryEventHandler(func) wxEVENT_HANDLER_CAST(EditHistoryEventFunction, func)
// Event table entries: id is the edit's id, or wxID_ANY for all edits.
#define EVT_EDIT_ENTER(id, func) wx__DECLARE_EVT1(QVEVT_EDIT_ENTER, id, EditEnterEventHandler(func))
#define EVT_EDIT_HISTORY(id, func) wx__DECLARE_EVT1(QVEVT_EDIT_HISTORY, id, EditHistoryEventHandler(func))

// What one change did to a field's text: at `pozice`, `odebrano` was replaced by `vlozeno`.
struct QVEditZmena {
    size_t pozice = 0;
    wxString odebrano;
    wxString vlozeno;
};
// The change that turns `pred` into `po`: the part between their common start and common end.
QVEditZmena QVEditRozdil(const wxString& pred, const wxString& po);

// The program's text field. Enter (single-line fields only) and Ctrl+Space raise the two events above;
// they travel from the field up to the window that handles them, stopping at the dialog.
// It keeps a single-level undo: undo brings back the text before the last change (a run of typed
// characters, or of deleted ones, is one change), and undo again redoes it; text set by the program
// (SetValue, ChangeValue) cannot be undone. Ctrl+Z and Alt+Backspace undo where no accelerator takes
// them first. A read-only field is drawn as one: the window's face colour and no caret; its text can
// still be selected and copied. A text given to the field ends at its first U+0000, in both kinds of
// field (the toolkit's own single-line field would cut it there, its multi-line one drop it whole).
class CQVEdit : public wxTextCtrl {
public:
    CQVEdit();
    CQVEdit(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
            const wxValidator& validator = wxDefaultValidator,
            const wxString& name = wxASCII_STR(wxTextCtrlNameStr));
    ~CQVEdit() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                const wxValidator& validator = wxDefaultValidator,
                const wxString& name = wxASCII_STR(wxTextCtrlNameStr));

    void SetResType(QVE_RESTYPE type) { m_nResType = type; }
    QVE_RESTYPE GetResType() const { return m_nResType; }

    bool GetAsLong(int32_t& value) const;
    bool GetAsDouble(double& value) const;
    bool GetAsOleDate(wxDateTime& value) const;

    // The character limit; 0 removes it. A typed or pasted text that would pass it is cut at the limit,
    // its last characters going first (the toolkit would refuse a paste whole).
    void SetMaxLength(unsigned long len) override;

    bool CanUndo() const override;
    void Undo() override;
    void SetEditable(bool editable) override;
    void WriteText(const wxString& text) override;
    // The caret of a single-line field is always in view: showing it must not move it, which would drop
    // the selection (the frame's "Vybrat vše" selects, then shows the caret).
    void ShowPosition(long pos) override;

    // Asks the parent for the field's history; when it answers, the field shows the answer with the
    // caret at its end. Returns whether the parent answered.
    bool RequestHistory();

protected:
    void DoSetValue(const wxString& value, int flags) override;

private:
    // What the last change was, so that the next one can continue it.
    enum class Beh { Zadny, Psani, Mazani };

    void OnTextEnter(wxCommandEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnText(wxCommandEvent& event);
    void EnforceMaxLength();
    // Replaces the text without the undo seeing it as a change.
    void NahradText(const wxString& text, long caret, bool bUdalost);
    // Notes a change the user made, for the undo.
    void ZaznamenejZmenu(const wxString& text);
    void NastavVzhled();

    QVE_RESTYPE m_nResType = QVE_RESTYPE_TEXT;
    size_t m_nMaxLength = 0;  // the toolkit's own limit would refuse a long paste whole
    bool m_bLimitPending = false;

    wxString m_strZpet;      // the text an undo brings back
    wxString m_strPosledni;  // the text after the last change seen
    bool m_bMuzeZpet = false;
    Beh m_beh = Beh::Zadny;
    size_t m_nKonecBehu = 0;       // where the next typed character continues the run, or the deletion
    bool m_bVlastniZmena = false;  // the change in progress is the field's own (undo, limit, SetValue)
};
