#pragma once

#include <cstdint>

#include "core/Dialog.h"

class Database;

// The printer calibration (204): prints the pattern and stores where its corner landed on paper.
class CDlgKalibrace : public CDialog {
public:
    static constexpr int IDD = 204;

    explicit CDlgKalibrace(wxWindow* parent = nullptr);

    int ShowModal() override;

    // The open label database; set by the caller before the dialog runs.
    Database* m_pDb = nullptr;
};
