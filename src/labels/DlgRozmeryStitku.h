#pragma once

#include <cstdint>

#include "core/Dialog.h"

class Database;

// A label type's name and dimensions (201): a new type with key -1, or the type of the key.
class CDlgRozmeryStitku : public CDialog {
public:
    static constexpr int IDD = 201;

    explicit CDlgRozmeryStitku(wxWindow* parent = nullptr);

    int ShowModal() override;

    // The open label database; set by the caller before the dialog runs.
    Database* m_pDb = nullptr;
    // The type edited, -1 for a new one; after a new type is saved, its key.
    int32_t m_nKlic = -1;
};
