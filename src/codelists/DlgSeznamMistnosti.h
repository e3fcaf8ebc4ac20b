#pragma once

#include "codelists/DlgSeznam.h"

// Window 179: the live rooms, by name and description; print kind 5.
class CDlgSeznamMistnosti : public CDlgSeznam<PolozkaSeznamu> {
public:
    CDlgSeznamMistnosti();

    // The window made, filled and shown over the disabled frame; null when it could not be filled.
    static CDlgSeznamMistnosti* Otevri() { return OtevriOkno<CDlgSeznamMistnosti>(); }
};
