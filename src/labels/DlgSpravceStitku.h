#pragma once

#include <cstdint>

#include "core/Dialog.h"

class Database;

// The label-type manager (202): add a type, edit one or remove one. The caller reads the choice and the
// chosen type after OK.
class CDlgSpravceStitku : public CDialog {
public:
    static constexpr int IDD = 202;

    explicit CDlgSpravceStitku(wxWindow* parent = nullptr);

    int ShowModal() override;

    // The open label database; set by the caller before the dialog runs.
    Database* m_pDb = nullptr;
    int m_nVolba = 0;      // 0 add, 1 edit, 2 remove
    int32_t m_nKlic = -1;  // the chosen type for edit or remove
};
