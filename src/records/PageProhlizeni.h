#pragma once

#include "records/Page.h"

class CPageProhlizeni : public CPage {
public:
    explicit CPageProhlizeni(wxWindow* parent);

    // Whether a row before or after the shown one exists, for the navigation commands.
    bool ExistujePredchozi() const { return false; }
    bool ExistujeDalsi() const { return false; }
};
