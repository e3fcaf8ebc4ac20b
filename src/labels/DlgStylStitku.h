#pragma once

#include <cstdint>

#include "core/Dialog.h"

class Database;

// A label style (206): a new style with key -1, or the style of the key.
class CDlgStylStitku : public CDialog {
public:
    static constexpr int IDD = 206;

    explicit CDlgStylStitku(wxWindow* parent = nullptr);

    int ShowModal() override;

    // The open label database; set by the caller before the dialog runs.
    Database* m_pDb = nullptr;
    // The style edited, -1 for a new one; after a new style is saved, its key.
    int32_t m_nKlic = -1;
};
