#pragma once

#include <cstdint>

#include "labels/DlgSpravce.h"

class Database;

// The label-style manager (207): create a style, edit one or remove one. The caller reads the choice and
// the chosen style after OK.
class CDlgSpravceStylu : public CDlgSpravce {
public:
    static constexpr int IDD = 207;

    explicit CDlgSpravceStylu(wxWindow* parent = nullptr);

    int ShowModal() override;

    // m_pDb, the open label database, set by the caller before the dialog runs; after OK m_nVolba (0
    // create, 1 edit, 2 remove) and m_nKlic, the chosen style for edit or remove.

    // Fills both lists with the live styles; false after error 90.
    bool NaplnStyly() { return Napln(); }
};
