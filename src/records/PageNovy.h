#pragma once

#include "records/Page.h"

class CPageNovy : public CPage {
public:
    explicit CPageNovy(wxWindow* parent);
};
