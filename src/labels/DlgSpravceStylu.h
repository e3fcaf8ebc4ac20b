#pragma once

#include <cstdint>

#include "core/Dialog.h"

class Database;

// The label-style manager (207): create a style, edit one or remove one. The caller reads the choice and
// the chosen style after OK.
class CDlgSpravceStylu : public CDialog {
public:
    static constexpr int IDD = 207;

    explicit CDlgSpravceStylu(wxWindow* parent = nullptr);

    int ShowModal() override;

    // The open label database; set by the caller before the dialog runs.
    Database* m_pDb = nullptr;
    int m_nVolba = 0;      // 0 create, 1 edit, 2 remove
    int32_t m_nKlic = -1;  // the chosen style for edit or remove
};
