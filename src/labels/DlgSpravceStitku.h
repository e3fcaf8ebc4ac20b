#pragma once

#include <cstdint>

#include "labels/DlgSpravce.h"

class Database;

// The label-type manager (202): add a type, edit one or remove one. The caller reads the choice and the
// chosen type after OK.
class CDlgSpravceStitku : public CDlgSpravce {
public:
    static constexpr int IDD = 202;

    explicit CDlgSpravceStitku(wxWindow* parent = nullptr);

    int ShowModal() override;

    // m_pDb, the open label database, set by the caller before the dialog runs; after OK m_nVolba (0 add,
    // 1 edit, 2 remove) and m_nKlic, the chosen type for edit or remove.

    // Fills both lists with the live types; false after error 90.
    bool NaplnTypy() { return Napln(); }
};
