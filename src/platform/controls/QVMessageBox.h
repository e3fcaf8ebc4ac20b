#pragma once

#include <wx/string.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <vector>

// Kinds of box.
constexpr int QVMB_INFORMATION = 1;
constexpr int QVMB_QUESTION = 2;
constexpr int QVMB_ERROR = 3;
constexpr int QVMB_WARNING = 4;

// Button sets.
constexpr unsigned QVMB_OK = 0x200;
constexpr unsigned QVMB_YESNO = 3;
constexpr unsigned QVMB_OKCANCEL = 0x204;

// Answers. OK and yes share one value; callers of the OK/cancel set only test for cancel.
constexpr int QVMB_IDOK = 1;
constexpr int QVMB_IDYES = 1;
constexpr int QVMB_IDNO = 2;
constexpr int QVMB_IDCANCEL = 4;

// Shows a modal box without an owner window and returns the button pressed. A null caption gives the
// program's name. Closing the box with Escape or the window button answers "no" or "cancel" (OK when OK
// is the only button). The icon and flags are accepted for the callers' sake and not used.
int QVMessageBox(const wxString* caption, const wxString& text, int kind, unsigned buttons,
                 void* icon = nullptr, unsigned flags = 0);

// What a box would show, as it reaches the hook.
struct QVMessageBoxCall {
    wxString caption;
    wxString text;
    int kind = 0;
    unsigned buttons = 0;
};

// While a hook is set, every box goes to it instead of the screen and its result is the box's answer.
using QVMessageBoxHook = std::function<int(const QVMessageBoxCall&)>;
// Sets the hook (an empty one restores the real box) and returns the one it replaces.
QVMessageBoxHook SetQVMessageBoxHook(QVMessageBoxHook hook);

// The real box's buttons for a set, left to right; the first is the default. Their ids are not the
// toolkit's stock ids, so that the toolkit draws the Czech captions and not its own.
struct QVMessageBoxButton {
    int id;
    wxString text;
};
struct QVMessageBoxButtons {
    std::vector<QVMessageBoxButton> buttons;
    int escapeId = 0;  // the button that Escape and the window button press
};
QVMessageBoxButtons QVMessageBoxButtonsFor(unsigned buttons);
// Turns the id of the button that ended the real box into the answer the callers test.
int QVMessageBoxResult(unsigned buttons, int id);

// For tests: answers every box from a queue (OK / yes once the queue is empty) and records each call.
// Restores the previous hook when it goes out of scope.
class ScriptedMessageBoxes {
public:
    explicit ScriptedMessageBoxes(std::initializer_list<int> answers = {}) : m_answers(answers) {
        m_previous = SetQVMessageBoxHook([this](const QVMessageBoxCall& call) {
            m_calls.push_back(call);
            if (m_answers.empty()) return QVMB_IDOK;
            int answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        });
    }
    ~ScriptedMessageBoxes() { SetQVMessageBoxHook(std::move(m_previous)); }
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    void Answer(int result) { m_answers.push_back(result); }
    const std::vector<QVMessageBoxCall>& Calls() const { return m_calls; }
    // True when a box with this text (and kind, unless 0) was shown.
    bool Shown(const wxString& text, int kind = 0) const {
        for (const QVMessageBoxCall& call : m_calls)
            if (call.text == text && (kind == 0 || call.kind == kind)) return true;
        return false;
    }
    void Clear() { m_calls.clear(); }

private:
    std::deque<int> m_answers;
    std::vector<QVMessageBoxCall> m_calls;
    QVMessageBoxHook m_previous;
};
