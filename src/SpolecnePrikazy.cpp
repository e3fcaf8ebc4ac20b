#include "SpolecnePrikazy.h"

#include <wx/event.h>

#include <utility>

#include "backup/DlgExportVsechDat.h"
#include "backup/DlgExportVybranychDat.h"
#include "backup/DlgImportVsechDat.h"
#include "backup/DlgImportVybranychDat.h"
#include "codelists/DlgSeznamMistnosti.h"
#include "codelists/DlgSeznamSkupin.h"
#include "codelists/DlgSeznamZamestnancu.h"
#include "core/MainFrame.h"
#include "core/Resource.h"
#include "core/View.h"
#include "labels/DlgTiskZnacek.h"
#include "records/DlgZruseniVyrazeni.h"
#include "reports/DlgTiskKaret.h"
#include "reports/DotazySestav.h"
#include "reports/PrikazySestav.h"

namespace {

// A modal dialog of the table: no parent, its result not looked at.
template <class Dlg>
[[maybe_unused]] void Modalni() {
    Dlg dlg(nullptr);
    dlg.ShowModal();
}

// The inventory-marks dialog, modeless: printing (false) or previewing its marks.
template <bool bNahled>
void Znacky() {
    CDlgTiskZnacek::Otevri(bNahled);
}

// A code-list window, modeless.
template <class Dlg>
void Seznam() {
    Dlg::Otevri();
}

// The inventory-card dialog, modeless: printing (false) or previewing its cards.
template <bool bNahled>
void Karty() {
    CDlgTiskKaret::Otevri(bNahled);
}

// A dialog's runner goes in its entry when the dialog exists (&Modalni<CDlgExportVsechDat>, or a function
// that creates a modeless one and hands it to SpustitNemodalni); until then the command stays disabled.
const SpolecnyPrikaz kPrikazy[] = {
    {ID_SEZNAM_SKUPIN, SpusteniDialogu::Nemodalni, &Seznam<CDlgSeznamSkupin>},
    {ID_SEZNAM_ZAMESTNANCU, SpusteniDialogu::Nemodalni, &Seznam<CDlgSeznamZamestnancu>},
    {ID_SEZNAM_MISTNOSTI, SpusteniDialogu::Nemodalni, &Seznam<CDlgSeznamMistnosti>},
    {ID_TISK_ZNACKY, SpusteniDialogu::Nemodalni, &Znacky<false>},
    {ID_NAHLED_ZNACKY, SpusteniDialogu::Nemodalni, &Znacky<true>},
    {ID_TISK_KARTY, SpusteniDialogu::Nemodalni, &Karty<false>},
    {ID_NAHLED_KARTY, SpusteniDialogu::Nemodalni, &Karty<true>},
    {ID_EXPORT_VSECH_DAT, SpusteniDialogu::NaPrvniStrance, &Modalni<CDlgExportVsechDat>},
    {ID_IMPORT_VSECH_DAT, SpusteniDialogu::NaPrvniStrance, &Modalni<CDlgImportVsechDat>},
    {ID_EXPORT_VYBRANYCH_DAT, SpusteniDialogu::NaPrvniStrance, &Modalni<CDlgExportVybranychDat>},
    {ID_IMPORT_VYBRANYCH_DAT, SpusteniDialogu::NaPrvniStrance, &Modalni<CDlgImportVybranychDat>},
    {ID_ZRUSENI_VYRAZENI, SpusteniDialogu::NaAktivniStrance, &Modalni<CDlgZruseniVyrazeni>},
};

// Shows the view of `nKind`, leaving the view's own kind behind; a report or summary view empties its
// list first.
void Prepni(CView& view, int32_t nKind) {
    view.VyprazdniSeznam();
    ViewSwitchRequest request;
    request.newKind = nKind;
    request.oldKind = view.GetKind();
    if (CMainFrame* frame = GetMainFrame()) frame->SwitchView(request);
}

bool PrepnutiPovoleno(const CView& view, int32_t nKind) {
    return view.GetKind() != nKind && Registr().MaPohled(nKind);
}

}  // namespace

const SpolecnyPrikaz* NajdiSpolecnyPrikaz(int nId) {
    for (const SpolecnyPrikaz& p : kPrikazy)
        if (p.nId == nId) return &p;
    return nullptr;
}

void SpustSpolecnyPrikaz(CView& view, const SpolecnyPrikaz& prikaz) {
    if (!prikaz.pfnSpustit) return;
    if (prikaz.spusteni == SpusteniDialogu::Nemodalni) {
        prikaz.pfnSpustit();
        return;
    }
    CView* pZadavani = &view;
    if (view.GetKind() != VIEW_ZADAVANI) {
        Prepni(view, VIEW_ZADAVANI);
        // The view shown after the switch: only the entry view goes on to the dialog.
        CMainFrame* frame = GetMainFrame();
        pZadavani = frame ? frame->GetActiveView() : nullptr;
        if (!pZadavani || pZadavani->GetKind() != VIEW_ZADAVANI) return;
    } else if (prikaz.spusteni == SpusteniDialogu::NaAktivniStrance) {
        prikaz.pfnSpustit();
        return;
    }
    pZadavani->Reinitialize(ViewSwitchRequest{VIEW_ZADAVANI, VIEW_ZADAVANI});
    prikaz.pfnSpustit();
}

void PripojSpolecnePrikazy(CView* pView) {
    CView& view = *pView;
    size_t nRadku = 0;
    const RadekPrikazu* radky = RadkyPrikazu(nRadku);
    for (size_t i = 0; i < nRadku; ++i) {
        for (int nId : {radky[i].nIdSestavy, radky[i].nIdSouctu}) {
            view.Bind(
                wxEVT_MENU, [&view, nId](wxCommandEvent&) { SpustPrikazSestavy(view, nId); }, nId);
            view.Bind(
                wxEVT_UPDATE_UI,
                [&view, nId](wxUpdateUIEvent& e) { e.Enable(PrikazSestavyPovolen(view, nId)); }, nId);
        }
    }

    for (auto [nId, nKind] : {std::pair{ID_ZOBRAZIT_ZADAVANI, VIEW_ZADAVANI},
                              std::pair{ID_ZOBRAZIT_VYHLEDAVANI, VIEW_VYHLEDAVANI}}) {
        view.Bind(
            wxEVT_MENU,
            [&view, nKind](wxCommandEvent&) {
                if (PrepnutiPovoleno(view, nKind)) Prepni(view, nKind);
            },
            nId);
        view.Bind(
            wxEVT_UPDATE_UI, [&view, nKind](wxUpdateUIEvent& e) { e.Enable(PrepnutiPovoleno(view, nKind)); },
            nId);
    }

    for (const SpolecnyPrikaz& prikaz : kPrikazy) {
        view.Bind(
            wxEVT_MENU, [&view, &prikaz](wxCommandEvent&) { SpustSpolecnyPrikaz(view, prikaz); }, prikaz.nId);
        view.Bind(
            wxEVT_UPDATE_UI, [&prikaz](wxUpdateUIEvent& e) { e.Enable(prikaz.pfnSpustit != nullptr); },
            prikaz.nId);
    }
}
