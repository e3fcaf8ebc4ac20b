/*
 * Keeps a table of job makers by print kind and starts print requests. PozadejTisk stores the kind
 * and parameter in the application and calls the active view; CView's prepare step then builds the
 * job with VytvorTiskovouUlohu and keeps it, until the end step, in the place SlotTiskoveUlohy
 * gives.
 */
#include "core/TiskoveUlohy.h"

#include <map>

#include "core/MainFrame.h"
#include "core/Stavarn2App.h"
#include "core/View.h"

namespace {

std::map<int32_t, VyrobceTiskoveUlohy>& Vyrobci() {
    // Made on the first call, so a maker can be registered even during another unit's static
    // initialisation.
    static std::map<int32_t, VyrobceTiskoveUlohy> vyrobci;
    return vyrobci;
}

}  // namespace

void RegistrujTiskovouUlohu(int32_t nDruh, VyrobceTiskoveUlohy vyrobce) {
    if (vyrobce)
        Vyrobci()[nDruh] = std::move(vyrobce);
    else
        Vyrobci().erase(nDruh);
}

std::unique_ptr<KrokyTisku> VytvorTiskovouUlohu(int32_t nDruh, CView* pView, void* pParametry) {
    auto it = Vyrobci().find(nDruh);
    if (it == Vyrobci().end()) return nullptr;
    return it->second(pView, pParametry, nDruh);
}

std::unique_ptr<KrokyTisku>* SlotTiskoveUlohy(int32_t nDruh) {
    CStavarn2App& app = wxGetApp();
    switch (nDruh) {
        case TISK_SKUPINY:
        case TISK_MISTNOSTI:
        case TISK_ZAMESTNANCI:
            return &app.m_pTiskCiselniku;
        case TISK_KALIBRACE:
            return &app.m_pTiskKalibrace;
        case TISK_ZNACKY:
            return &app.m_pTiskStitku;
        case TISK_KARTY:
            return &app.m_pTiskKaret;
        default:
            return nullptr;
    }
}

bool PozadejTisk(int32_t nDruh, void* pParametry, bool bNahled) {
    if (OtevrenyNahled()) return false;
    CMainFrame* frame = GetMainFrame();
    CView* view = frame ? frame->GetActiveView() : nullptr;
    if (!view) return false;
    CStavarn2App& app = wxGetApp();
    // Both are set before the view is called, since its print steps read them from the application
    // and do not get them as arguments.
    app.m_nDruhTisku = nDruh;
    app.m_pParametryTisku = pParametry;
    if (bNahled)
        view->DoFilePrintPreview();
    else
        view->OnFilePrint();
    return true;
}
