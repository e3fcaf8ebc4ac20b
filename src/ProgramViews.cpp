// The application's views: core shows whichever view is registered, and only the program itself knows
// them all, so the registration sits above every subsystem.
#include "SpolecnePrikazy.h"
#include "core/MainFrame.h"
#include "core/View.h"
#include "labels/TiskStitku.h"
#include "records/ViewZadavani.h"
#include "reports/SestavaView.h"
#include "reports/SumView.h"
#include "reports/TiskKaret.h"
#include "reports/VyhledavaniView.h"
#include "snake/DlgHad.h"

namespace {

// Every view gets the commands all views share, after its own handlers.
template <class View>
void Registruj(int32_t nKind) {
    RegisterViewKind(nKind, [](wxWindow* parent, wxWindowID id) -> CView* {
        auto* view = new View(parent, id);
        PripojSpolecnePrikazy(view);
        return view;
    });
}

}  // namespace

void RegisterProgramViews() {
    Registruj<CViewZadavani>(VIEW_ZADAVANI);
    Registruj<CSestavaView>(VIEW_SESTAVA);
    Registruj<CVyhledavaniView>(VIEW_VYHLEDAVANI);
    Registruj<CSumView>(VIEW_SOUCET);
    RegistrujTiskoveUlohyStitku();
    RegistrujTiskKaret();
    RegistrujHruHad([] {
        CDlgHad dlg(nullptr);
        dlg.ShowModal();
    });
}
