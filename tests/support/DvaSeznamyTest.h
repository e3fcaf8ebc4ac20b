#pragma once

// What the tests of the card and marks dialogs share: a register of two groups (one hidden), two rooms,
// an employee and five assets (one discarded), the main frame over it, the dialog found among the
// windows, the pickers answered by script and the messages read back.

#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>
#include <wx/toplevel.h>

#include <initializer_list>
#include <vector>

#include "DialogDriver.h"
#include "ExpectDialog.h"
#include "GuiTestApp.h"
#include "HlavniOkno.h"
#include "TestRegister.h"
#include "core/Chyba.h"
#include "core/MainFrame.h"
#include "core/Registr.h"
#include "core/View.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/print/Tisk.h"
#include "reports/DlgVolbaObdobiPorizeni.h"
#include "reports/DlgVolbaSkupiny.h"
#include "reports/VolbaParametru.h"

namespace dva_seznamy {

inline wxString W(const char* s) {
    return wxString::FromUTF8(s);
}

// The picker of a group, room or employee with the text typed and OK pressed.
template <class Dlg>
ExpectDialog<Dlg> Zvoleno(const wxString& strText) {
    return ExpectDialog<Dlg>([strText](Dlg* dlg) {
        driver::Type(dlg, IDC_VOLBA_NAZEV, strText);
        dlg->OnOK();
        return dlg->GetReturnCode();
    });
}

inline ExpectDialog<CDlgVolbaObdobiPorizeni> Obdobi(const wxString& strOd, const wxString& strDo) {
    return ExpectDialog<CDlgVolbaObdobiPorizeni>([strOd, strDo](CDlgVolbaObdobiPorizeni* dlg) {
        driver::Type(dlg, IDC_VOLBA_OD, strOd);
        driver::Type(dlg, IDC_VOLBA_DO, strDo);
        dlg->OnOK();
        return dlg->GetReturnCode();
    });
}

// The fixture of dialog `D`. A test's SetUp sets what its dialog needs, then calls OtevriRam.
template <class D>
class DvaSeznamyTest : public ::testing::Test {
protected:
    // The main frame shown over the register, and the register's rows.
    void OtevriRam() {
        RegisterProgramViews();
        OtevriHlavniOkno(m_frame, m_view);
        if (::testing::Test::HasFatalFailure()) return;

        m_nNabytek = m_reg.AddSkupina(W("Nábytek"));
        m_nStroje = m_reg.AddSkupina(W("Stroje"), "", false);
        m_nKancelar = m_reg.AddMisto(W("Kancelář"));
        m_nDilna = m_reg.AddMisto(W("Dílna"));
        m_nNovak = m_reg.AddLide("K01", "Jan", W("Novák"));
        m_reg.AddVec("N-3", W("Skříň"), 1, m_nNabytek, m_nKancelar, m_nNovak, 20240301);
        m_reg.AddVec("N-1", W("Stůl"), 1, m_nNabytek, m_nKancelar, m_nNovak, 20240315);
        m_reg.AddVec("N-2", W("Židle"), 1, m_nNabytek, m_nDilna, m_nNovak, 20240331);
        const int32_t nVyrazena = m_reg.AddVec("N-0", W("Lavice"), 1, m_nNabytek, m_nKancelar, m_nNovak);
        m_reg.Db().Execute(
            wxString::Format("UPDATE VECI SET VYRAZENO = 1 WHERE ID_VECI_VECI = %d", nVyrazena));
        m_reg.AddVec("S-1", W("Soustruh"), 1, m_nStroje, m_nDilna, m_nNovak, 20240401);
    }
    // The dialog and the frame destroyed, the print hook given back.
    void ZavriRam() {
        if (D* dlg = Dialog()) dlg->Destroy();
        PumpEvents();
        m_frame->Destroy();
        PumpEvents();
        SetTiskovyDialogHook(std::move(m_predchoziTisk));
    }

    // The open dialog, or null.
    static D* Dialog() { return driver::OpenWindow<D>(); }
    void Prikaz(int nId) {
        driver::Command(m_frame, nId);
        PumpEvents();
    }
    bool Povolen(int nId) {
        wxUpdateUIEvent event(nId);
        event.SetEventObject(m_frame);
        m_frame->GetEventHandler()->ProcessEvent(event);
        return event.GetEnabled();
    }
    // The command run and the dialog it opened.
    D* OtevriPrikazem(int nPrikaz) {
        Prikaz(nPrikaz);
        D* dlg = Dialog();
        EXPECT_NE(dlg, nullptr);
        return dlg;
    }
    static std::vector<wxString> Sloupec(typename D::Seznam* pSeznam, long nSloupec = 0) {
        std::vector<wxString> texty;
        for (long i = 0; i < pSeznam->GetItemCount(); ++i) texty.push_back(pSeznam->GetItemText(i, nSloupec));
        return texty;
    }
    static wxString Popis(D* dlg) { return driver::Control<wxStaticText>(dlg, D::IDC_POPIS)->GetLabel(); }
    std::vector<wxString> Zpravy() const {
        std::vector<wxString> texty;
        for (const QVMessageBoxCall& c : m_boxy.Calls()) texty.push_back(c.text);
        return texty;
    }
    static std::vector<wxString> Chyby(std::initializer_list<uint32_t> kody) {
        std::vector<wxString> texty;
        for (uint32_t k : kody) texty.push_back(CChyba::Text(k));
        return texty;
    }
    // The frame's view and toolbar take input again.
    bool RamPovolen() const { return m_view->IsEnabled() && m_frame->m_wndToolBar->IsEnabled(); }
    // Loads a group and adds every loaded asset to the print list.
    void PridejSkupinu(D* dlg, const char* szSkupina) {
        wxTEST_DIALOG(driver::Click(dlg, D::IDC_VE_SKUPINE), Zvoleno<CDlgVolbaSkupiny>(W(szSkupina)));
        driver::Click(dlg, D::IDC_DATA_VSE);
        driver::Click(dlg, D::IDC_PRIDAT);
    }

    TestRegister m_reg;
    ScriptedMessageBoxes m_boxy;
    CMainFrame* m_frame = nullptr;
    CView* m_view = nullptr;
    TiskovyDialogHook m_predchoziTisk;
    int32_t m_nNabytek = -1, m_nStroje = -1, m_nKancelar = -1, m_nDilna = -1, m_nNovak = -1;
};

}  // namespace dva_seznamy
