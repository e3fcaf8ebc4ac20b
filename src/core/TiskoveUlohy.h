#pragma once

#include <cstdint>

#include "core/ParametryTisku.h"
#include "platform/print/Tisk.h"

// Print kinds (`m_nDruhTisku`); 0 is none and there is no kind 3.
constexpr int32_t TISK_SESTAVA = 1;
constexpr int32_t TISK_SOUCET = 2;
constexpr int32_t TISK_SKUPINY = 4;
constexpr int32_t TISK_MISTNOSTI = 5;
constexpr int32_t TISK_ZAMESTNANCI = 6;
constexpr int32_t TISK_KALIBRACE = 7;
constexpr int32_t TISK_ZNACKY = 8;
constexpr int32_t TISK_KARTY = 9;

// A print job is a KrokyTisku, registered for its kind (core/Registr.h): its prepare step adds the
// three print-dialog flags and returns the view's DoPreparePrinting, its begin step sets the page count,
// its print step draws `pInfo->m_nCurPage`, its end step frees what begin made. It keeps the view it was
// made for. The registry holds the live job of each kind (kinds 4 to 6 share one).

// Requests a print (bNahled false) or preview of kind 4 to 9 with the parameter its job reads: on the
// main frame's active view, which is always one of the four views, it sets `m_nDruhTisku` and
// `m_pParametryTisku` and starts the view's print or preview. Without an active view, and while a
// preview is open (then the preview is the active window), nothing changes. True when it started.
bool PozadejTisk(int32_t nDruh, ParametryTisku parametry, bool bNahled);
