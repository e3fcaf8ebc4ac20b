/*
 * Turns a command id into a report or a summary on screen. The command's table row names the
 * parameter dialog to run and the descriptor to copy, and a match with the row's summary id
 * chooses the summary over the plain report. The dialog's answers travel in a ParametrySestavy to
 * the title and query builders, and the results go by pointer in a ViewSwitchRequest to the view
 * or the main frame. The order matters: ask first, then empty the list, then build and show, so
 * that a cancel leaves the old rows in place.
 */
#include "reports/PrikazySestav.h"

#include "core/MainFrame.h"
#include "core/View.h"
#include "reports/DlgVolbaCeny.h"
#include "reports/DlgVolbaMistnosti.h"
#include "reports/DlgVolbaObdobiPorizeni.h"
#include "reports/DlgVolbaObdobiVyrazeni.h"
#include "reports/DlgVolbaSkupiny.h"
#include "reports/DlgVolbaSkupinyACeny.h"
#include "reports/DlgVolbaZamestnance.h"
#include "reports/DotazySestav.h"

namespace {

// The row's parameter dialog, run modally with no parent; true after OK with its results copied.
bool Zeptej(RadekSestavy radek, ParametrySestavy& p) {
    // Each dialog is a local of its case, so its results have to be copied into `p` before the
    // return destroys it. Fields that a row does not ask for keep the values `p` came with.
    switch (radek) {
        case RadekSestavy::Mistnost: {
            CDlgVolbaMistnosti dlg;
            if (dlg.ShowModal() != IDOK) return false;
            p.strNazev = dlg.m_strNazev;
            p.nId = dlg.m_nId;
            return true;
        }
        case RadekSestavy::Skupina: {
            CDlgVolbaSkupiny dlg;
            if (dlg.ShowModal() != IDOK) return false;
            p.strNazev = dlg.m_strNazev;
            p.nId = dlg.m_nId;
            return true;
        }
        case RadekSestavy::Zamestnanec: {
            CDlgVolbaZamestnance dlg;
            if (dlg.ShowModal() != IDOK) return false;
            // For an employee strNazev carries the code; the two parts of the name travel in
            // fields of their own.
            p.strNazev = dlg.m_strKod;
            p.strJmeno = dlg.m_strJmeno;
            p.strPrijmeni = dlg.m_strPrijmeni;
            p.nId = dlg.m_nId;
            return true;
        }
        case RadekSestavy::Porizeno: {
            CDlgVolbaObdobiPorizeni dlg;
            if (dlg.ShowModal() != IDOK) return false;
            p.nOd = dlg.m_nOd;
            p.nDo = dlg.m_nDo;
            return true;
        }
        case RadekSestavy::Vyrazeno: {
            CDlgVolbaObdobiVyrazeni dlg;
            if (dlg.ShowModal() != IDOK) return false;
            p.nOd = dlg.m_nOd;
            p.nDo = dlg.m_nDo;
            return true;
        }
        // These two rows have no parameter, so they go on at once with `p` untouched.
        case RadekSestavy::VseVyrazene:
        case RadekSestavy::VsePlatne:
            return true;
        case RadekSestavy::CenaSkupina: {
            CDlgVolbaSkupinyACeny dlg;
            if (dlg.ShowModal() != IDOK) return false;
            p.strNazev = dlg.m_strNazev;
            p.nId = dlg.m_nId;
            p.dOd = dlg.m_dOd;
            p.dDo = dlg.m_dDo;
            return true;
        }
        case RadekSestavy::Cena: {
            CDlgVolbaCeny dlg;
            if (dlg.ShowModal() != IDOK) return false;
            p.dOd = dlg.m_dOd;
            p.dDo = dlg.m_dDo;
            return true;
        }
    }
    return false;
}

// Hands the request to the view itself when it shows that kind, else to the frame's switch.
void Zobraz(CView& view, const ViewSwitchRequest& request) {
    // Zobraz must return before its caller's texts and descriptor go away, because the request
    // only points at them.
    if (request.newKind == view.GetKind()) {
        // The view's list is empty by now; a failed fill has reported its error and left it so.
        view.Reinitialize(request);
        view.Refresh();
        return;
    }
    if (CMainFrame* frame = GetMainFrame()) frame->SwitchView(request);
}

}  // namespace

bool JePrikazSestavy(int nId) {
    return NajdiRadekPrikazu(nId) != nullptr;
}

void SpustPrikazSestavy(CView& view, int nId) {
    const RadekPrikazu* r = NajdiRadekPrikazu(nId);
    if (!r) return;
    // A table row serves two commands; its summary id picks the summary branch, its other one the
    // plain report.
    const bool bSoucet = nId == r->nIdSouctu;
    ParametrySestavy p;
    if (!Zeptej(r->radek, p)) return;
    // Reached only after OK. From here the old rows are gone, whatever the fill brings.
    view.VyprazdniSeznam();

    ViewSwitchRequest request;
    request.oldKind = view.GetKind();
    if (bSoucet) {
        // The title is completed in a copy, so the next run starts again from the descriptor's own
        // text.
        PopisSouctu popis = *r->pSoucet;
        popis.szTitulek = DoplnTitulek(r->radek, popis.szTitulek, p);
        const wxString strSql = DotazSouctu(r->radek, p);
        const wxString strDetail = DotazPodrobnostiSouctu(r->radek, p);
        request.newKind = VIEW_SOUCET;
        request.pDetailSql = &strDetail;
        request.pPopis = &popis;
        request.pSql = &strSql;
        Zobraz(view, request);
    } else {
        PopisSestavy popis = *r->pSestava;
        popis.szTitulek = DoplnTitulek(r->radek, popis.szTitulek, p);
        const wxString strSql = DotazSestavy(r->radek, p);
        request.newKind = VIEW_SESTAVA;
        request.pPopis = &popis;
        request.pSql = &strSql;
        Zobraz(view, request);
    }
}

bool PrikazSestavyPovolen(const CView& view, int nId) {
    const RadekPrikazu* r = NajdiRadekPrikazu(nId);
    if (!r) return false;
    const int32_t nKind = nId == r->nIdSouctu ? VIEW_SOUCET : VIEW_SESTAVA;
    if (!Registr().MaPohled(nKind)) return false;
    // The view already shows every discarded (kind 7) or every valid (kind 6) asset.
    if (view.GetKind() == nKind &&
        (r->radek == RadekSestavy::VseVyrazene || r->radek == RadekSestavy::VsePlatne))
        return view.ZobrazenyDruh() != (nKind == VIEW_SOUCET ? r->pSoucet->nDruh : r->pSestava->nDruh);
    // The other rows stay enabled even while their kind of report is on screen, since a new
    // parameter can give a different report.
    return true;
}
