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

// The program's text field. Enter (single-line fields only) and Ctrl+Space raise the two events above;
// they travel from the field up to the window that handles them, stopping at the dialog.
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

    // The character limit; 0 removes it. Works for multi-line fields too.
    void SetMaxLength(unsigned long len) override;

    // Asks the parent for the field's history; when it answers, the field shows the answer with the
    // caret at its end. Returns whether the parent answered.
    bool RequestHistory();

private:
    void OnTextEnter(wxCommandEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnText(wxCommandEvent& event);
    void EnforceMaxLength();

    QVE_RESTYPE m_nResType = QVE_RESTYPE_TEXT;
    size_t m_nMaxLength = 0;  // kept for multi-line fields, which the toolkit does not limit
    bool m_bLimitPending = false;
};
