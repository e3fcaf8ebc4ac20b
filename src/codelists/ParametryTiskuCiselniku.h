#pragma once

#include <vector>

#include "codelists/PolozkaSeznamu.h"

// What a code-list window hands the print job of kinds 4 to 6 (`m_pParametryTisku`): the rows of its
// list in the order the list shows them, groups and rooms in pSeznam, employees in pZamestnanci. The job
// copies the texts when it is made; the window may close while a preview of it is open.
struct ParametryTiskuCiselniku {
    const std::vector<PolozkaSeznamu>* pSeznam = nullptr;
    const std::vector<PolozkaZamestnance>* pZamestnanci = nullptr;
};
