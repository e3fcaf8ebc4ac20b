#pragma once

#include <wx/string.h>

#include <cstdint>

constexpr int32_t VIEW_ZADAVANI = 1;
constexpr int32_t VIEW_SESTAVA = 2;
constexpr int32_t VIEW_VYHLEDAVANI = 3;
constexpr int32_t VIEW_SOUCET = 4;

// Built on the caller's stack for one CMainFrame::SwitchView call; the views copy what they need.
struct ViewSwitchRequest {
    int32_t newKind = 0;
    int32_t oldKind = 0;
    const wxString* pDetailSql = nullptr;
    const void* pPopis = nullptr;  // PopisSestavy for the report view, PopisSouctu for the summary view
    const wxString* pSql = nullptr;
};
