#pragma once

#include <wx/window.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "core/ParametryTisku.h"
#include "platform/print/Tisk.h"

class CView;

// The one way from core up to the subsystems: the application installs here the views, the print jobs
// and the frame's own commands that live above core, and core finds them here and nowhere else.
class CRegistr {
public:
    // Creates the view of a kind as a child of the frame.
    using VyrobcePohledu = std::function<CView*(wxWindow* parent, wxWindowID id)>;
    // Makes the print job of a kind for the view that prints it; null refuses the print.
    using VyrobceUlohy = std::function<std::unique_ptr<KrokyTisku>(
        CView* pView, const ParametryTisku& parametry, int32_t nDruh)>;

    // The view of a kind; an empty maker takes the kind away again (tests that stand in a view).
    void Pohled(int32_t nKind, VyrobcePohledu vyrobce);
    bool MaPohled(int32_t nKind) const;
    // A new view of the kind, or null for a kind without one.
    CView* VytvorPohled(int32_t nKind, wxWindow* parent, wxWindowID id) const;

    // The print job of kind nDruh, reading parameters of type P: the maker gets them as a `const P*`
    // (null for a request without parameters) and must copy everything the job prints, as their owner
    // may go while the job still lives (a preview). Parameters of another type are refused before the
    // maker sees them. Kinds that print through one job between them (the three code lists) name the
    // first of them as nSpolecnyDruh and share its slot; 0 gives the kind a slot of its own.
    template <class P, class F>
    void TiskovaUloha(int32_t nDruh, F vyrobce, int32_t nSpolecnyDruh = 0) {
        TiskovaUlohaBezTypu(
            nDruh, nSpolecnyDruh ? nSpolecnyDruh : nDruh,
            [vyrobce = std::move(vyrobce)](CView* pView, const ParametryTisku& parametry,
                                           int32_t nDruhUlohy) -> std::unique_ptr<KrokyTisku> {
                const P* p = parametry.Jako<P>();
                if (!p && !parametry.Prazdne()) return nullptr;
                return vyrobce(pView, p, nDruhUlohy);
            });
    }
    void OdeberTiskovouUlohu(int32_t nDruh) { TiskovaUlohaBezTypu(nDruh, nDruh, {}); }
    // A new job of the kind, or null when the kind has none or its maker refuses the parameters.
    std::unique_ptr<KrokyTisku> VytvorTiskovouUlohu(int32_t nDruh, CView* pView,
                                                    const ParametryTisku& parametry) const;
    // Where the live job of a registered kind is kept, from a view's prepare step to its end step; null
    // for a kind without a job.
    std::unique_ptr<KrokyTisku>* SlotUlohy(int32_t nDruh);
    // The live job of the kind, or null.
    KrokyTisku* ZivaUloha(int32_t nDruh) const;
    // Frees the live jobs kept here (the start and the end of the program).
    void UvolniUlohy();

    // A command of the main frame that a subsystem runs (the snake game): enabled while it is installed.
    void PrikazRamu(int nId, std::function<void()> spust);
    // The command's runner, or null when none is installed.
    const std::function<void()>* NajdiPrikazRamu(int nId) const;

private:
    struct Uloha {
        VyrobceUlohy vyrobce;
        int32_t nSlot = 0;  // the kind whose slot holds its live job
    };
    void TiskovaUlohaBezTypu(int32_t nDruh, int32_t nSlot, VyrobceUlohy vyrobce);

    std::map<int32_t, VyrobcePohledu> m_pohledy;
    std::map<int32_t, Uloha> m_ulohy;
    // The live jobs by slot. A slot outlives its makers being installed anew (tests stand in a job).
    std::map<int32_t, std::unique_ptr<KrokyTisku>> m_zive;
    std::map<int, std::function<void()>> m_prikazy;
};

// The program's registry.
CRegistr& Registr();

// Installs in the registry every view, print job and frame command of the program. The application
// defines it (src/ProgramViews.cpp), as only it knows every subsystem; its main() calls it before the
// application object starts.
void RegisterProgramViews();
