#pragma once

#include <cstdint>

#include "core/Dialog.h"

class CQVEdit;

// "Jdi na...": asks for the inventory number of a non-discarded asset. After OK m_nId is its key; -1 after
// construction and at the start of every attempt.
class CDlgHledaniMajetku : public CDialog {
public:
    static constexpr int IDD = 168;
    static constexpr int IDC_INVC = 1096;
    static constexpr unsigned kIkona = 169;

    explicit CDlgHledaniMajetku(wxWindow* parent);

    // The typed number looked up as typed; false keeps the dialog open with the focus on the edit.
    bool NajdiMajetek();
    void OnOK();

    wxString m_strInvc;
    int32_t m_nId = -1;
    CQVEdit* m_pInvc = nullptr;
};
