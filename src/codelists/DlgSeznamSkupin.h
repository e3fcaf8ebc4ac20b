#pragma once

#include "codelists/DlgSeznam.h"

// Window 178: the live asset groups, by name and description; print kind 4.
class CDlgSeznamSkupin : public CDlgSeznam<PolozkaSeznamu> {
public:
    CDlgSeznamSkupin();

    // The window made, filled and shown over the disabled frame; null when it could not be filled.
    static CDlgSeznamSkupin* Otevri() { return OtevriOkno<CDlgSeznamSkupin>(); }
};
