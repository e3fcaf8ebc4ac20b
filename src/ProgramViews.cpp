// The application's part of the registry: core shows whichever view is registered and prints whichever
// job is, and only the program itself knows them all, so the registration sits above every subsystem.
#include "SpolecnePrikazy.h"
#include "core/MainFrame.h"
#include "core/Registr.h"
#include "core/Resource.h"
#include "core/TiskoveUlohy.h"
#include "core/View.h"
#include "labels/TiskStitku.h"
#include "records/ViewZadavani.h"
#include "reports/SestavaView.h"
#include "reports/SumView.h"
#include "reports/TiskCiselniku.h"
#include "reports/TiskKaret.h"
#include "reports/TiskSestavy.h"
#include "reports/TiskSouctu.h"
#include "reports/VyhledavaniView.h"
#include "snake/DlgHad.h"

namespace {

// Every view gets the commands all views share, after its own handlers.
template <class View>
void Registruj(int32_t nKind) {
    Registr().Pohled(nKind, [](wxWindow* parent, wxWindowID id) -> CView* {
        auto* view = new View(parent, id);
        PripojSpolecnePrikazy(view);
        return view;
    });
}

// The report (kind 1) and the summary (kind 2) print from their own view only, copying its list when the
// print is prepared.
template <class Parametry, class Uloha>
void RegistrujTiskPohledu(int32_t nDruh) {
    Registr().TiskovaUloha<Parametry>(
        nDruh, [](CView* pView, const Parametry* p, int32_t) -> std::unique_ptr<KrokyTisku> {
            if (!p || p->pView != pView) return nullptr;
            return std::make_unique<Uloha>(pView, p->pView->ObsahTisku());
        });
}

}  // namespace

void RegisterProgramViews() {
    Registruj<CViewZadavani>(VIEW_ZADAVANI);
    Registruj<CSestavaView>(VIEW_SESTAVA);
    Registruj<CVyhledavaniView>(VIEW_VYHLEDAVANI);
    Registruj<CSumView>(VIEW_SOUCET);
    RegistrujTiskPohledu<ParametryTiskuSestavy, CTiskSestavy>(TISK_SESTAVA);
    RegistrujTiskPohledu<ParametryTiskuSouctu, CTiskSouctu>(TISK_SOUCET);
    RegistrujTiskCiselniku();
    RegistrujTiskoveUlohyStitku();
    RegistrujTiskKaret();
    Registr().PrikazRamu(ID_HAD, [] {
        CDlgHad dlg(nullptr);
        dlg.ShowModal();
    });
}
