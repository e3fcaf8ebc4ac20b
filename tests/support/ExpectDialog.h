#pragma once

#include <wx/testing.h>

#include <functional>
#include <utility>

// An expected modal dialog of class T for wxTEST_DIALOG: instead of being shown it is handed to `act`,
// which may set its members, and ShowModal returns what `act` returns.
template <class T>
class ExpectDialog : public wxExpectModalBase<T, ExpectDialog<T>> {
public:
    explicit ExpectDialog(std::function<int(T*)> act) : m_act(std::move(act)) {}
    explicit ExpectDialog(int result) : m_act([result](T*) { return result; }) {}

protected:
    int OnInvoked(T* dlg) const override { return m_act(dlg); }

private:
    std::function<int(T*)> m_act;
};
