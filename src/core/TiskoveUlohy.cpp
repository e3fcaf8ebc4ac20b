#include "core/TiskoveUlohy.h"

#include "core/MainFrame.h"
#include "core/Registr.h"
#include "core/Stavarn2App.h"
#include "core/View.h"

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
            return Registr().SlotUlohy(nDruh);
    }
}

bool PozadejTisk(int32_t nDruh, ParametryTisku parametry, bool bNahled) {
    if (OtevrenyNahled()) return false;
    CMainFrame* frame = GetMainFrame();
    CView* view = frame ? frame->GetActiveView() : nullptr;
    if (!view) return false;
    CStavarn2App& app = wxGetApp();
    app.m_nDruhTisku = nDruh;
    app.m_pParametryTisku = parametry;
    if (bNahled)
        view->DoFilePrintPreview();
    else
        view->OnFilePrint();
    return true;
}
