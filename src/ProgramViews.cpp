// The application's views: core shows whichever view is registered, and only the program itself knows
// them all, so the registration sits above every subsystem.
#include "core/MainFrame.h"
#include "core/View.h"
#include "records/ViewZadavani.h"
#include "snake/DlgHad.h"

void RegisterProgramViews() {
    RegisterViewKind(VIEW_ZADAVANI,
                     [](wxWindow* parent, wxWindowID id) -> CView* { return new CViewZadavani(parent, id); });
    RegistrujHruHad([] {
        CDlgHad dlg(nullptr);
        dlg.ShowModal();
    });
}
