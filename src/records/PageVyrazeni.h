#pragma once

#include "records/Page.h"

class CPageVyrazeni : public CPage {
public:
    explicit CPageVyrazeni(wxWindow* parent);
};
