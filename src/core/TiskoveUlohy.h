#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/print/Tisk.h"

class CView;

// Print kinds (`m_nDruhTisku`); 0 is none and there is no kind 3.
constexpr int32_t TISK_SESTAVA = 1;
constexpr int32_t TISK_SOUCET = 2;
constexpr int32_t TISK_SKUPINY = 4;
constexpr int32_t TISK_MISTNOSTI = 5;
constexpr int32_t TISK_ZAMESTNANCI = 6;
constexpr int32_t TISK_KALIBRACE = 7;
constexpr int32_t TISK_ZNACKY = 8;
constexpr int32_t TISK_KARTY = 9;

// A print job of kinds 4 to 9 is a KrokyTisku: its prepare step adds the three print-dialog flags and
// returns the view's DoPreparePrinting, its begin step sets the page count, its print step draws
// `pInfo->m_nCurPage`, its end step frees what begin made. It keeps the view it was made for.
//
// Its maker gets the view, `m_pParametryTisku` and the kind, and must copy from the parameter
// everything the job prints: the parameter's owner may go while the job still lives (a preview).
using VyrobceTiskoveUlohy =
    std::function<std::unique_ptr<KrokyTisku>(CView* pView, void* pParametry, int32_t nDruh)>;

// The subsystem that prints a kind registers its maker once (an empty maker removes it).
void RegistrujTiskovouUlohu(int32_t nDruh, VyrobceTiskoveUlohy vyrobce);
// A new job of the kind, or null when the kind has no job registered.
std::unique_ptr<KrokyTisku> VytvorTiskovouUlohu(int32_t nDruh, CView* pView, void* pParametry);

// The application's slot that holds the live job of a kind (4 to 6 share one), or null for a kind
// without a job.
std::unique_ptr<KrokyTisku>* SlotTiskoveUlohy(int32_t nDruh);

// Requests a print (bNahled false) or preview of kind 4 to 9 with the parameter its job reads: on the
// main frame's active view, which is always one of the four views, it sets `m_nDruhTisku` and
// `m_pParametryTisku` and starts the view's print or preview. Without an active view, and while a
// preview is open (then the preview is the active window), nothing changes. True when it started.
bool PozadejTisk(int32_t nDruh, void* pParametry, bool bNahled);
