// The report view's own print: dialog 171 before it, print kind 1, the re-sort by employee, and a job
// that prints from a copy of the list, so that emptying the list cannot reach an open preview.
#include <gtest/gtest.h>
#include <wx/prntbase.h>
#include <wx/radiobut.h>

#include <vector>

#include "DialogDriver.h"
#include "GuiTestApp.h"
#include "core/MainFrame.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "logic/SestavaRegistr.h"
#include "platform/print/Tisk.h"
#include "reports/DlgObsahSestavy.h"
#include "reports/SestavaView.h"

namespace {

// Opening the printer dialog is replaced by a hook that counts the requests and refuses each one,
// so no test here reaches a real printer. The print kind is set to 0 around each test, which lets
// a test tell whether a command changed it.
class SestavaTiskTest : public ::testing::Test, public SestavaRegistr {
protected:
    void SetUp() override {
        wxGetApp().m_pDB = &Db();
        wxGetApp().m_nDruhTisku = 0;
        RegisterProgramViews();
        m_frame = new CMainFrame;
        ASSERT_TRUE(m_frame->Create(wxSize(1024, 768)));
        m_frame->Show();
        // Returning false stands for a user who cancels the printer dialog. The hook that was set
        // before is kept, so that TearDown can put it back.
        m_predchozi = SetTiskovyDialogHook([this](wxPrintData&, const CPrintInfo&) {
            ++m_nDialogu;
            return false;
        });
    }
    void TearDown() override {
        SetTiskovyDialogHook(std::move(m_predchozi));
        // A test that stopped early may have left its preview open. It is closed and its events
        // handled before the frame goes, and the database pointer is cleared last, once the
        // windows are gone.
        if (wxWindow* nahled = OtevrenyNahled()) nahled->Close(true);
        PumpEvents();
        m_frame->Destroy();
        PumpEvents();
        wxGetApp().m_pDB = nullptr;
        wxGetApp().m_nDruhTisku = 0;
    }
    CSestavaView* Ukaz() {
        const PopisSestavy popis = PopisPlatne();
        // Local copies, because the request takes their addresses; they live until the switch is
        // done.
        const wxString dotaz = kDotazPlatne;
        m_frame->SwitchView(ViewSwitchRequest{VIEW_SESTAVA, VIEW_ZADAVANI, nullptr, &popis, &dotaz});
        m_view = dynamic_cast<CSestavaView*>(m_frame->GetActiveView());
        PumpEvents();
        return m_view;
    }
    std::vector<wxString> Cisla() const {
        std::vector<wxString> texty;
        for (long i = 0; i < m_view->m_list->GetItemCount(); ++i)
            texty.push_back(m_view->m_list->GetItemText(i));
        return texty;
    }
    void Prikaz(int id) { driver::Command(m_frame, id); }
    // Answers dialog 171 when it opens: grouping by employee or not, then its OK or Storno.
    void PriObsahu(bool bOk, bool bAno) {
        // Must be called before the command. The command blocks in the modal dialog, and this
        // queued call runs from that dialog's own event loop once it is open.
        wxTheApp->CallAfter([this, bOk, bAno] {
            for (wxWindow* w : wxTopLevelWindows) {
                auto* dlg = dynamic_cast<CDlgObsahSestavy*>(w);
                // Passes over the main frame and other windows that are not the open content
                // dialog.
                if (!dlg || !dlg->IsModal()) continue;
                m_bObsah = true;
                if (bAno)
                    wxStaticCast(dlg->FindWindow(CDlgObsahSestavy::IDC_ANO), wxRadioButton)->SetValue(true);
                wxWindow* tlacitko = dlg->FindWindow(bOk ? IDOK : IDCANCEL);
                wxCommandEvent stisk(wxEVT_BUTTON, tlacitko->GetId());
                stisk.SetEventObject(tlacitko);
                tlacitko->GetEventHandler()->ProcessEvent(stisk);
                // A dialog still modal here would keep the command from returning and the test
                // would hang. It is recorded as a failure and then closed by force.
                if (dlg->IsModal()) {
                    ADD_FAILURE() << "dialog 171 stayed open";
                    dlg->EndModal(IDCANCEL);
                }
                return;
            }
            // Reached when no content dialog was found, as when the command opened none. The
            // failure is added here, and m_bObsah stays false for the test to check.
            ADD_FAILURE() << "dialog 171 is not open";
        });
    }

    CMainFrame* m_frame = nullptr;
    CSestavaView* m_view = nullptr;
    TiskovyDialogHook m_predchozi;
    int m_nDialogu = 0;
    bool m_bObsah = false;
};

TEST_F(SestavaTiskTest, APreviewGroupedByEmployeeReSortsTheListAndDrawsFromItsOwnCopy) {
    const int32_t idBily = reg.AddLide("K02", "Adam", L"Bílý");
    Vec("A-1");
    // B-2 belongs to Bílý and the pieces around it to Novák. Grouping by employee therefore has to
    // move it to the top, while A-1 and C-3 keep their order.
    reg.AddVec("B-2", L"Židle", 50.0, idSkupina, idMisto, idBily, 20240105);
    Vec("C-3");
    ASSERT_TRUE(Ukaz());
    ASSERT_EQ(Cisla(), (std::vector<wxString>{"A-1", "B-2", "C-3"}));

    PriObsahu(true, true);
    Prikaz(ID_NAHLED_SESTAVA);
    EXPECT_TRUE(m_bObsah);
    EXPECT_EQ(wxGetApp().m_nDruhTisku, 1);
    EXPECT_EQ(m_nDialogu, 0) << "a preview asks for no printer";
    EXPECT_EQ(Cisla(), (std::vector<wxString>{"B-2", "A-1", "C-3"})) << "grouped by employee on screen too";

    auto* nahled = dynamic_cast<wxPreviewFrame*>(OtevrenyNahled());
    ASSERT_NE(nahled, nullptr);
    wxPrintPreviewBase* pPreview = nahled->GetControlBar()->GetPrintPreview();
    // The list goes; the open preview still draws its pages from what it copied.
    m_view->VyprazdniSeznam();
    // Two employees have pieces, so the job has pages 1 and 2 and no third. The list is already
    // empty at this point, so the count cannot come from it.
    EXPECT_TRUE(pPreview->GetPrintout()->HasPage(2)) << "one page for each employee";
    EXPECT_FALSE(pPreview->GetPrintout()->HasPage(3));
    // Turning to page 2 and back asks the preview for both pages after the list was emptied.
    EXPECT_TRUE(pPreview->SetCurrentPage(2));
    EXPECT_TRUE(pPreview->SetCurrentPage(1));
    nahled->Close(true);
    PumpEvents();
    EXPECT_EQ(OtevrenyNahled(), nullptr);
}

TEST_F(SestavaTiskTest, StornoInTheContentDialogOrARefusedPrinterPrintsNothing) {
    // Added in reverse, so the order A-1, B-2 checked below is the view's own sort.
    Vec("B-2");
    Vec("A-1");
    ASSERT_TRUE(Ukaz());

    // Grouping is chosen and then the dialog is cancelled, so the choice must be dropped along
    // with the print: the kind stays 0 and the list keeps its order.
    PriObsahu(false, true);
    Prikaz(ID_TISK_SESTAVA);
    EXPECT_TRUE(m_bObsah);
    EXPECT_EQ(wxGetApp().m_nDruhTisku, 0) << "Storno changes nothing";
    EXPECT_EQ(m_nDialogu, 0);
    EXPECT_EQ(Cisla(), (std::vector<wxString>{"A-1", "B-2"}));

    // Cleared so that the next check proves the second command opened the dialog too.
    m_bObsah = false;
    PriObsahu(true, false);
    Prikaz(ID_TISK_ZOBRAZENE);
    EXPECT_TRUE(m_bObsah);
    // The kind is set once the content dialog is accepted, even though the printer is then
    // refused.
    EXPECT_EQ(wxGetApp().m_nDruhTisku, 1);
    EXPECT_EQ(m_nDialogu, 1) << "the printer is asked for once and refused";
    EXPECT_EQ(OtevrenyNahled(), nullptr);
}

}  // namespace
