#include "core/View.h"

namespace {

std::map<int32_t, ViewMaker>& Makers() {
    static std::map<int32_t, ViewMaker> makers;
    return makers;
}

}  // namespace

void RegisterViewKind(int32_t kind, ViewMaker maker) {
    Makers()[kind] = std::move(maker);
}

bool IsViewKindRegistered(int32_t kind) {
    return Makers().count(kind) != 0;
}

void UnregisterViewKind(int32_t kind) {
    Makers().erase(kind);
}

CView* MakeView(int32_t kind, wxWindow* parent, wxWindowID id) {
    auto it = Makers().find(kind);
    return it == Makers().end() ? nullptr : it->second(parent, id);
}

// Until the print machinery is in, no view prints anything.
bool CView::OnPreparePrinting(CPrintInfo*) {
    return false;
}
void CView::OnBeginPrinting(wxDC*, CPrintInfo*) {}
void CView::OnPrint(wxDC*, CPrintInfo*) {}
void CView::OnEndPrinting(wxDC*, CPrintInfo*) {}
void CView::OnFilePrint() {}
void CView::DoFilePrintPreview() {}
bool CView::DoPreparePrinting(CPrintInfo*) {
    return false;
}
