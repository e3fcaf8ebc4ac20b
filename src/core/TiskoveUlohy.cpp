/*
 * Passes a print request to the active view through the application object's fields.
 */
#include "core/TiskoveUlohy.h"

#include "core/MainFrame.h"
#include "core/Stavarn2App.h"
#include "core/View.h"

bool PozadejTisk(int32_t nDruh, ParametryTisku parametry, bool bNahled) {
    // An open preview's steps find their job by m_nDruhTisku, so it must not change.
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
    // Also true when the job refuses or the dialog is cancelled.
    return true;
}
