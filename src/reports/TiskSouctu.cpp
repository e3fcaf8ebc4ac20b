#include "reports/TiskSouctu.h"

#include <utility>

#include "core/View.h"

CTiskSouctu::CTiskSouctu(CView* pView, ObsahTiskuSouctu obsah) : m_pView(pView), m_obsah(std::move(obsah)) {}

CTiskSouctu::~CTiskSouctu() = default;

bool CTiskSouctu::OnPreparePrinting(CPrintInfo*) {
    return false;
}

void CTiskSouctu::OnBeginPrinting(wxDC*, CPrintInfo*) {}

void CTiskSouctu::OnPrint(wxDC*, CPrintInfo*) {}

void CTiskSouctu::OnEndPrinting(wxDC*, CPrintInfo*) {}
