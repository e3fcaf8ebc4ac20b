#pragma once

#include "records/Page.h"

class CPageOpravy : public CPage {
public:
    explicit CPageOpravy(wxWindow* parent);
};
