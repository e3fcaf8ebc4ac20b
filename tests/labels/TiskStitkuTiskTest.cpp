// Inventory marks and the calibration pattern through the program's own print dispatch, from the entry
// view of a main frame: to a PDF file through the print dialog, and a preview that outlives the list it
// was made from.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/gtk/print.h>
#include <wx/print.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "GuiTestApp.h"
#include "HlavniOkno.h"
#include "TestRegister.h"
#include "TiskDoPdf.h"
#include "core/MainFrame.h"
#include "core/Registr.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "core/TiskoveUlohy.h"
#include "data/LabelSchema.h"
#include "labels/DlgKalibrace.h"
#include "labels/Kalibrace.h"
#include "labels/ParametryTiskuStitku.h"
#include "labels/TiskStitku.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/print/Tisk.h"

namespace {

// The main frame with the real entry view on a register of its own; the print dialog answered as a user
// who prints to a PDF file.
class TiskStitkuPresView : public ::testing::Test {
protected:
    // The register and fresh print settings are in place before the frame opens, and the dialog
    // hook goes in last. From then on a print request that asks the dialog is counted, its flags
    // are kept and m_bTisknout decides the answer.
    void SetUp() override {
        CStavarn2App& app = wxGetApp();
        app.m_pDB = &m_reg.Db();
        app.GetPrintData() = wxPrintData();
        RegisterProgramViews();
        CView* view = nullptr;
        OtevriHlavniOkno(m_frame, view);
        // A fatal assertion inside a called function ends that function alone, so its failure has
        // to be asked about here to stop the set-up.
        if (HasFatalFailure()) return;
        // The setter hands back the hook it replaces, which TearDown puts back.
        m_previous = SetTiskovyDialogHook([this](wxPrintData& data, const CPrintInfo& info) {
            ++m_nDialogu;
            m_nFlags = info.m_nFlags;
            if (!m_bTisknout) return false;
            NaSoubor(data);
            return true;
        });
    }
    // The hook captures this, so it is taken out first. An open preview is closed before the frame
    // is destroyed. The parameter pointer is cleared because it may still hold the address of a
    // block local to the test body.
    void TearDown() override {
        SetTiskovyDialogHook(std::move(m_previous));
        if (wxWindow* preview = OtevrenyNahled()) preview->Close(true);
        PumpEvents();
        m_frame->Destroy();
        PumpEvents();
        CStavarn2App& app = wxGetApp();
        app.m_nDruhTisku = 0;
        app.m_pParametryTisku = nullptr;
        app.m_pDB = nullptr;
        app.GetPrintData() = wxPrintData();
    }

    void NaSoubor(wxPrintData& data) { TiskDoSouboru(data, m_pdf); }
    // Polls the file until it is whole: it has to begin with %PDF, contain the end mark and have
    // exactly nStran pages. A file still being written fails one of these and is read again on the
    // next round.
    bool Vytisteno(int nStran) {
        return PumpUntil([&] {
            const std::string pdf = ReadFile(m_pdf);
            return pdf.rfind("%PDF", 0) == 0 && pdf.find("%%EOF") != std::string::npos &&
                   PdfPages(pdf) == nStran;
        });
    }
    // A job that is still registered under either kind after its print or preview has ended would
    // show here.
    static bool SlotyPrazdne() {
        return !Registr().ZivaUloha(TISK_KALIBRACE) && !Registr().ZivaUloha(TISK_ZNACKY);
    }

    TestRegister m_reg;
    // Built from m_reg, so it has to stay declared after it.
    std::string m_pdf = m_reg.Dir().File("znacky.pdf");
    CMainFrame* m_frame = nullptr;
    int m_nDialogu = 0;
    bool m_bTisknout = true;  // the answer to the print dialog: print, or "Storno"
    uint32_t m_nFlags = 0;
    TiskovyDialogHook m_previous;
    ScriptedMessageBoxes m_boxes;
};

std::vector<PolozkaTisku> Polozky(int n) {
    std::vector<PolozkaTisku> v(n);
    for (int i = 0; i < n; ++i) v[i].strInvc = wxString::Format("R&D-%d", i);
    return v;
}

// A sheet of 3 x 8 holds 24 labels, so a list of 25 needs a second page. The block keeps only the
// pointer to the list, which must live until the request has been made.
ParametryTiskuStitku Blok(const std::vector<PolozkaTisku>* pSeznam) {
    ParametryTiskuStitku p;
    p.N = 3;
    p.M = 8;
    p.A = p.D = 10;
    p.B = 60;
    p.E = 30;
    p.C = p.F = 5;
    p.lfStitek = VychoziPismo("Arial", 120, 700);
    p.lfZahlavi = VychoziPismo("Times New Roman", 90, 400);
    p.bTiskZahlavi = p.bStinovat = p.bVnejsiRam = true;
    p.strZahlavi = "Obec";
    p.pSeznam = pSeznam;
    return p;
}

TEST_F(TiskStitkuPresView, MarksPrintToPaperThroughTheDispatch) {
    const std::vector<PolozkaTisku> seznam = Polozky(25);
    ParametryTiskuStitku blok = Blok(&seznam);
    // The last argument chooses between paper (false) and preview (true).
    ASSERT_TRUE(PozadejTisk(TISK_ZNACKY, &blok, false));
    EXPECT_EQ(m_nDialogu, 1);
    EXPECT_EQ(m_nFlags, 0x20000Cu);
    EXPECT_TRUE(Vytisteno(2));
    EXPECT_TRUE(SlotyPrazdne());
    // The kind stays set after the job has gone, which lets the view print the same thing again
    // later.
    EXPECT_EQ(wxGetApp().m_nDruhTisku, TISK_ZNACKY);
    EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(TiskStitkuPresView, APreviewOutlivesTheListItWasMadeFrom) {
    auto seznam = std::make_unique<std::vector<PolozkaTisku>>(Polozky(25));
    auto blok = std::make_unique<ParametryTiskuStitku>(Blok(seznam.get()));
    ASSERT_TRUE(PozadejTisk(TISK_ZNACKY, blok.get(), true));
    auto* preview = dynamic_cast<wxPreviewFrame*>(OtevrenyNahled());
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(Registr().ZivaUloha(TISK_ZNACKY), nullptr);
    // A preview opens without asking the print dialog.
    EXPECT_EQ(m_nDialogu, 0);
    PumpEvents();
    // The marks dialog goes while the preview is open.
    seznam.reset();
    blok.reset();
    // The button event goes straight to the handler, so no pointer or visible button is needed.
    // Page 2 is asked for after the list and the block are freed, so a job that still read the
    // caller's memory would read freed memory here.
    wxWindow* next = preview->GetControlBar()->FindWindow(wxID_PREVIEW_NEXT);
    ASSERT_NE(next, nullptr);
    wxCommandEvent event(wxEVT_BUTTON, wxID_PREVIEW_NEXT);
    event.SetEventObject(next);
    next->GetEventHandler()->ProcessEvent(event);
    PumpEvents();
    preview->Close(true);
    PumpEvents();
    EXPECT_EQ(OtevrenyNahled(), nullptr);
    EXPECT_TRUE(SlotyPrazdne());
    EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(TiskStitkuPresView, TheCalibrationDialogPrintsThePatternAndGoesToX) {
    Database db;
    db.Open(m_reg.LabelsPath(), LabelTables());
    // The lambda runs at once and its dialog is destroyed on return, so the stored values below
    // are read after the dialog has ended.
    const int nVysledek = [&] {
        CDlgKalibrace dlg(m_frame);
        dlg.m_pDb = &db;
        return driver::RunModal(dlg, [&] {
            // "Storno" in the print dialog prints nothing, and the fields open all the same.
            m_bTisknout = false;
            driver::Click(&dlg, CDlgKalibrace::IDC_TISK);
            EXPECT_EQ(m_nDialogu, 1);
            EXPECT_TRUE(SlotyPrazdne());
            EXPECT_TRUE(driver::Enabled(&dlg, IDC_KALIBRACE_Y));
            EXPECT_TRUE(driver::Enabled(&dlg, CDlgKalibrace::IDC_POTVRDIT));
            EXPECT_EQ(driver::FocusId(), IDC_KALIBRACE_X);
            // Gives a job started by mistake the chance to write its file before the file is
            // looked for.
            PumpEvents();
            EXPECT_FALSE(std::ifstream(m_pdf).good());

            m_bTisknout = true;
            driver::Click(&dlg, CDlgKalibrace::IDC_TISK);
            // The counter runs on from the refused print, hence 2.
            EXPECT_EQ(m_nDialogu, 2);
            EXPECT_TRUE(Vytisteno(1));
            EXPECT_TRUE(SlotyPrazdne());
            EXPECT_EQ(wxGetApp().m_nDruhTisku, TISK_KALIBRACE);
            EXPECT_TRUE(driver::Enabled(&dlg, IDC_KALIBRACE_X));
            EXPECT_EQ(driver::FocusId(), IDC_KALIBRACE_X);
            driver::Type(&dlg, IDC_KALIBRACE_X, "21");
            driver::Type(&dlg, IDC_KALIBRACE_Y, "19.5");
            // Enter in the last field confirms the dialog, which ends it with IDOK.
            driver::PressEnter(&dlg, IDC_KALIBRACE_Y);
        });
    }();
    EXPECT_EQ(nVysledek, IDOK);
    double dX = 0, dY = 0;
    ASSERT_TRUE(NactiUlozenouKalibraci(&db, dX, dY).Ok());
    // Both numbers are exact in binary, so they can be compared without a tolerance.
    EXPECT_EQ(dX, 21);
    EXPECT_EQ(dY, 19.5);
    // Printing again from the view prints the same pattern: its parameters are still there.
    std::remove(m_pdf.c_str());
    // Fresh settings, so the target file has to come from the dialog hook again and not from the
    // print before.
    wxGetApp().GetPrintData() = wxPrintData();
    m_frame->GetActiveView()->OnFilePrint();
    EXPECT_TRUE(Vytisteno(1));
    EXPECT_TRUE(m_boxes.Calls().empty());
}

}  // namespace
