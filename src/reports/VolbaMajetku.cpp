/*
 * Loads a dialog's assets by one chosen criterion. A modal parameter dialog supplies a date range
 * or a row key, DotazMajetku turns it into a query, and the caller's callback runs the fill. The
 * new description is held back until that callback succeeds, so a failed fill leaves the earlier
 * text in the string and the label. The button row is the other end: it passes the pressed
 * button's mode to a callback of its own.
 */
#include "reports/VolbaMajetku.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <tuple>

#include "core/Datum.h"
#include "platform/controls/DialogIds.h"
#include "reports/DlgVolbaMistnosti.h"
#include "reports/DlgVolbaObdobiPorizeni.h"
#include "reports/DlgVolbaSkupiny.h"
#include "reports/DlgVolbaZamestnance.h"

bool NactiPodleVolby(wxWindow* pDlg, int nRezim, wxString& strPopis, wxStaticText* pPopis,
                     wxWindow* pPrekreslit, const std::function<bool(const wxString& strDotaz)>& napln) {
    wxString strDotaz, strNovyPopis;
    switch (nRezim) {
        case RezimMajetku::Zadny:
            strPopis = L"Žádná zatím nezvolena";
            pPopis->SetLabel(strPopis);
            return true;
        case RezimMajetku::Obdobi: {
            CDlgVolbaObdobiPorizeni dlg(pDlg);
            // Cancelling returns true: the result says that nothing failed, not that something was
            // loaded.
            if (dlg.ShowModal() != IDOK) return true;
            strDotaz = DotazMajetku(nRezim, dlg.m_nOd, dlg.m_nDo);
            wxString strOd, strDo;
            FormatDatum(strOd, dlg.m_nOd);
            FormatDatum(strDo, dlg.m_nDo);
            strNovyPopis = wxString::Format(L"Majetek od: %s do %s", strOd, strDo);
            break;
        }
        case RezimMajetku::Skupina: {
            CDlgVolbaSkupiny dlg(pDlg);
            if (dlg.ShowModal() != IDOK) return true;
            strDotaz = DotazMajetku(nRezim, dlg.m_nId);
            strNovyPopis = wxString::Format(L"Majetek ve skupině: %s", dlg.m_strNazev);
            break;
        }
        case RezimMajetku::Mistnost: {
            CDlgVolbaMistnosti dlg(pDlg);
            if (dlg.ShowModal() != IDOK) return true;
            strDotaz = DotazMajetku(nRezim, dlg.m_nId);
            strNovyPopis = wxString::Format(L"Majetek v místnosti: %s", dlg.m_strNazev);
            break;
        }
        case RezimMajetku::Zamestnanec: {
            CDlgVolbaZamestnance dlg(pDlg);
            if (dlg.ShowModal() != IDOK) return true;
            strDotaz = DotazMajetku(nRezim, dlg.m_nId);
            strNovyPopis = wxString::Format(L"Majetek zaměstnance: %s", dlg.m_strKod);
            break;
        }
        default:
            return true;
    }
    if (!napln(strDotaz)) return false;
    strPopis = strNovyPopis;
    pPopis->SetLabel(strPopis);
    // The new text may need a different width, so the sizers run again before the repaint.
    pDlg->Layout();
    pPrekreslit->Refresh();
    pPrekreslit->Update();
    return true;
}

wxSizer* TlacitkaVolbyMajetku(wxWindow* parent, const std::function<void(int nRezim)>& nacti) {
    auto* radek = new wxBoxSizer(wxHORIZONTAL);
    // Tuple deduction decays the literals to pointers, so texts of different lengths still give
    // the one element type a braced list needs.
    for (auto [nId, szText, nRezim] :
         {std::tuple{IdyVolbyMajetku::IDC_ZA_OBDOBI, L"Za období...", RezimMajetku::Obdobi},
          std::tuple{IdyVolbyMajetku::IDC_VE_SKUPINE, L"Ve skupině...", RezimMajetku::Skupina},
          std::tuple{IdyVolbyMajetku::IDC_V_MISTNOSTI, L"V místnosti...", RezimMajetku::Mistnost},
          std::tuple{IdyVolbyMajetku::IDC_ZAMESTNANCE, L"Zaměstnance...", RezimMajetku::Zamestnanec}}) {
        auto* tlacitko = new wxButton(parent, nId, szText);
        // The handler outlives this call, so it holds its own copies of the callback and the mode;
        // the init capture is there because a structured binding cannot be captured plainly before
        // C++20.
        tlacitko->Bind(wxEVT_BUTTON, [nacti, nRezim = nRezim](wxCommandEvent&) { nacti(nRezim); });
        radek->Add(tlacitko, 0, wxRIGHT, 5);
    }
    return radek;
}
