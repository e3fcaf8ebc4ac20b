#pragma once

#include "core/DlgKontrolaIdentity.h"

// The lock (dialog 172): the identity check's layout, modal over the main window until the right
// password is typed. Storno asks whether to end the program and ends with Storno only on yes.
class CDlgUzamceni : public CDlgKontrolaIdentity {
public:
    static constexpr int IDD = 172;

    explicit CDlgUzamceni(wxWindow* parent);

protected:
    void OnCancel() override;
};
