#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/gtk/print.h>
#include <wx/print.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "ExpectDialog.h"
#include "GuiTestApp.h"
#include "HlavniOkno.h"
#include "TestRegister.h"
#include "TiskDoPdf.h"
#include "core/MainFrame.h"
#include "core/Registr.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "core/TiskoveUlohy.h"
#include "labels/ParametryTiskuStitku.h"
#include "labels/TiskKalibrace.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/print/MeridloTisku.h"
#include "platform/print/Tisk.h"
#include "records/ViewZadavani.h"
#include "reports/PlatnoTisku.h"
#include "reports/SestavaView.h"

namespace {

// What the test job did, step by step, across jobs.
std::vector<std::string> g_kroky;

// What the test's print kind reads: where the line goes and how many pages there are.
struct ParametryTestu {
    int32_t x = 20;
    int32_t y = 20;
    int32_t stran = 2;
    bool odRohu = false;  // measured from the paper's corner, as a label sheet is
};

// A small job of the test's own: one line of text per page. It copies its parameters when it is made,
// as every job does.
class TestovaUloha : public KrokyTisku {
public:
    TestovaUloha(CView* pView, const ParametryTestu& p) : m_pView(pView), m_p(p) {
        g_kroky.push_back("made");
    }
    ~TestovaUloha() override { g_kroky.push_back("deleted"); }

    bool OnPreparePrinting(CPrintInfo* pInfo) override {
        g_kroky.push_back("prepare");
        pInfo->m_nFlags |= PD_NOSELECTION | PD_NOPAGENUMS | PD_NONETWORKBUTTON;
        pInfo->m_bOdRohuPapiru = m_p.odRohu;
        return m_pView->DoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(wxDC*, CPrintInfo* pInfo) override {
        g_kroky.push_back("begin");
        m_velikost = pInfo->m_velikostStrany;
        m_ppi = pInfo->m_ppi;
        pInfo->SetMaxPage(unsigned(m_p.stran));
    }
    void OnPrint(wxDC* pDC, CPrintInfo* pInfo) override {
        g_kroky.push_back("page " + std::to_string(pInfo->m_nCurPage));
        // Printing is modal: no window takes input while a page is drawn.
        if (!pInfo->m_bPreview) {
            for (wxWindow* w : wxTopLevelWindows) {
                if (w->IsShown()) {
                    EXPECT_FALSE(w->IsEnabled()) << w->GetLabel();
                }
            }
        }
        // Printer pixels: the line sits m_p.x millimetres in, whatever the context.
        const int x = int(m_p.x * m_ppi.x / 25.4 + 0.5), y = int(m_p.y * m_ppi.y / 25.4 + 0.5);
        pDC->SetFont(wxFontInfo(wxSize(0, m_ppi.y / 6)).Family(wxFONTFAMILY_SWISS));
        pDC->DrawText(wxString::Format("Strana %u", pInfo->m_nCurPage), x, y);
        // A text in a font made for the printer, as the page's canvas draws it and as the layout
        // measured it.
        {
            wxFont pismo;
            pismo.SetNativeFontInfo(wxString::Format("Liberation Serif %dpx", m_ppi.y / 7));
            const wxFont pisma[POCET_PISEM] = {pismo, pismo, pismo, pismo};
            PlatnoDC platno(*pDC, pisma);
            platno.VyberPismo(PISMO_RADKY);
            const wxString text = wxString::FromUTF8("Výpočetní technika 1000000.00");
            wxCoord w = 0, h = 0;
            pDC->GetTextExtent(text, &w, &h);
            g_nakreslene = w;
            MeridloTisku meridlo;
            g_zmerene = meridlo.Sirka(pismo, text);
        }
        g_logicky = wxSize(int(pDC->DeviceToLogicalXRel(pDC->GetSize().x)),
                           int(pDC->DeviceToLogicalYRel(pDC->GetSize().y)));
        g_roh = wxPoint(int(pDC->DeviceToLogicalX(0)), int(pDC->DeviceToLogicalY(0)));
        g_strana = m_velikost;
        g_ppi = m_ppi;
    }
    void OnEndPrinting(wxDC*, CPrintInfo*) override { g_kroky.push_back("end"); }

    // The logical size of the last page's context, where the paper's corner lies in its units, and the
    // page size and resolution the job was told.
    static wxSize g_logicky, g_strana, g_ppi;
    static wxPoint g_roh;
    static int g_nakreslene, g_zmerene;

    // The last page drew the text as wide as the layout measured it, give or take `nProcent` per cent
    // (a preview's small bitmap rounds each letter to its pixels).
    static void OcekavejZmereneSirky(int nProcent) {
        EXPECT_GT(g_zmerene, 0);
        EXPECT_NEAR(g_nakreslene, g_zmerene, g_zmerene * nProcent / 100)
            << "drawn " << g_nakreslene << ", measured " << g_zmerene;
    }

    // The last page lay inside these margins (millimetres) of the paper, in printer pixels, give or
    // take `tolerance` of them.
    static void OcekavejOkraje(double l, double t, double r, double b, int tolerance) {
        auto px = [](double mm, int ppi) { return int(mm * ppi / 25.4 + 0.5); };
        EXPECT_NEAR(-g_roh.x, px(l, g_ppi.x), 1);
        EXPECT_NEAR(-g_roh.y, px(t, g_ppi.y), 1);
        EXPECT_NEAR(g_logicky.x, g_strana.x + px(l, g_ppi.x) + px(r, g_ppi.x), tolerance);
        EXPECT_NEAR(g_logicky.y, g_strana.y + px(t, g_ppi.y) + px(b, g_ppi.y), tolerance);
    }
    // The default margins GTK gives A4, the paper of the tests.
    static void OcekavejVychoziOkraje(int tolerance) {
        GtkPaperSize* a4 = gtk_paper_size_new(GTK_PAPER_NAME_A4);
        OcekavejOkraje(gtk_paper_size_get_default_left_margin(a4, GTK_UNIT_MM),
                       gtk_paper_size_get_default_top_margin(a4, GTK_UNIT_MM),
                       gtk_paper_size_get_default_right_margin(a4, GTK_UNIT_MM),
                       gtk_paper_size_get_default_bottom_margin(a4, GTK_UNIT_MM), tolerance);
        gtk_paper_size_free(a4);
    }

private:
    CView* m_pView;
    ParametryTestu m_p;
    wxSize m_velikost, m_ppi;
};
wxSize TestovaUloha::g_logicky, TestovaUloha::g_strana, TestovaUloha::g_ppi;
wxPoint TestovaUloha::g_roh;
int TestovaUloha::g_nakreslene = 0, TestovaUloha::g_zmerene = 0;

// Answers the print dialogs by script: each answer says whether the print goes on; an accepted one
// prints to a PDF file. Records how many dialogs came.
class ScriptedPrintDialogs {
public:
    ScriptedPrintDialogs(std::string pdf, std::vector<bool> answers)
        : m_pdf(std::move(pdf)), m_answers(answers) {
        m_previous = SetTiskovyDialogHook([this](wxPrintData& data, const CPrintInfo& info) {
            ++m_calls;
            m_flags = info.m_nFlags;
            const bool answer = m_answers.empty() ? true : m_answers.front();
            if (!m_answers.empty()) m_answers.erase(m_answers.begin());
            if (answer) ToFile(data);
            return answer;
        });
    }
    ~ScriptedPrintDialogs() { SetTiskovyDialogHook(std::move(m_previous)); }
    int Calls() const { return m_calls; }
    uint32_t Flags() const { return m_flags; }

private:
    // As a user who picks GTK's file printer (named in the user's language) and a PDF file.
    void ToFile(wxPrintData& data) { TiskDoSouboru(data, m_pdf); }

    std::string m_pdf;
    std::vector<bool> m_answers;
    int m_calls = 0;
    uint32_t m_flags = 0;
    TiskovyDialogHook m_previous;
};

// The main frame with the real entry view on a register of its own, and the test's job registered
// for kind 7.
class PrintDispatch : public ::testing::Test {
protected:
    void SetUp() override {
        g_kroky.clear();
        CStavarn2App& app = wxGetApp();
        app.m_pDB = &m_reg.Db();
        app.GetPrintData() = wxPrintData();
        RegisterProgramViews();
        Registr().TiskovaUloha<ParametryTestu>(
            TISK_KALIBRACE,
            [](CView* pView, const ParametryTestu* p, int32_t) -> std::unique_ptr<KrokyTisku> {
                return std::make_unique<TestovaUloha>(pView, p ? *p : ParametryTestu{});
            });
        OtevriHlavniOkno(m_frame, m_view);
    }
    void TearDown() override {
        if (wxWindow* preview = OtevrenyNahled()) preview->Close(true);
        PumpEvents();
        m_frame->Destroy();
        PumpEvents();
        CStavarn2App& app = wxGetApp();
        // The program's own job of kind 7 again, for the tests that follow.
        RegisterProgramViews();
        app.m_nDruhTisku = 0;
        app.m_pParametryTisku = nullptr;
        app.m_pDB = nullptr;
        app.m_historie = CHistorieZaznamu();
        app.GetPrintData() = wxPrintData();
    }

    static bool SlotsEmpty() {
        return !Registr().ZivaUloha(TISK_SKUPINY) && !Registr().ZivaUloha(TISK_KALIBRACE) &&
               !Registr().ZivaUloha(TISK_ZNACKY) && !Registr().ZivaUloha(TISK_KARTY);
    }
    // The print the test asked for has reached its file (GTK finishes writing it from the main loop).
    bool Printed(int pages) {
        return PumpUntil([&] {
            const std::string pdf = ReadFile(m_pdf);
            return pdf.rfind("%PDF", 0) == 0 && pdf.find("%%EOF") != std::string::npos &&
                   PdfPages(pdf) == pages;
        });
    }
    static wxPreviewFrame* Preview() { return dynamic_cast<wxPreviewFrame*>(OtevrenyNahled()); }
    // Presses a button of the open preview's control bar.
    static void Press(int id) {
        wxPreviewFrame* preview = Preview();
        ASSERT_NE(preview, nullptr);
        wxWindow* button = preview->GetControlBar()->FindWindow(id);
        ASSERT_NE(button, nullptr) << id;
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    void Menu(int id) { driver::Command(m_frame, id); }

    TestRegister m_reg;
    std::string m_pdf = m_reg.Dir().File("tisk.pdf");
    CMainFrame* m_frame = nullptr;
    CView* m_view = nullptr;
    ScriptedMessageBoxes m_boxes;
};

using Kroky = std::vector<std::string>;

}  // namespace

// A preview draws each page on a bitmap of its own, at the zoom shown: a font fitted once for the print
// serves every page at that zoom, and a page at another zoom gets it fitted to that one.
TEST(PismaKontextu, EachPageIsDrawnAsMeasuredAtTheZoomItIsShownAt) {
    wxFont pismo;
    ASSERT_TRUE(pismo.SetNativeFontInfo("Liberation Serif 83px"));
    const wxString text = wxString::FromUTF8("Výpočetní technika 1000000.00");
    MeridloTisku meridlo;
    const int nZmereno = meridlo.Sirka(pismo, text);
    PismaKontextu pisma;
    struct Strana {
        wxBitmap bmp;
        wxMemoryDC dc;
        Strana(double meritko, int nSirka) : bmp(nSirka, nSirka * 1414 / 1000, 24), dc(bmp) {
            dc.SetUserScale(meritko, meritko);
        }
    };
    for (double meritko : {794.0 / 4961, 2 * 794.0 / 4961, 794.0 / 4961}) {
        SCOPED_TRACE(meritko);
        for (int nStrana = 0; nStrana < 2; ++nStrana) {
            Strana s(meritko, int(4961 * meritko));
            const wxFont pouzite = pisma.Pismo(s.dc, pismo);
            EXPECT_EQ(pouzite.GetNativeFontInfoDesc(),
                      PismoZmensene(pismo, ZvetseniPismaNa(s.dc, pismo)).GetNativeFontInfoDesc())
                << "as fitted to this page alone";
            s.dc.SetFont(pouzite);
            wxCoord w = 0, h = 0;
            s.dc.GetTextExtent(text, &w, &h);
            EXPECT_NEAR(w, nZmereno, nZmereno * 5 / 100);
        }
    }
}

TEST_F(PrintDispatch, PrintRunsTheStepsInOrderToPaperAndEmptiesTheSlot) {
    ParametryTestu p;
    ScriptedPrintDialogs dialogs(m_pdf, {true});
    ASSERT_TRUE(PozadejTisk(TISK_KALIBRACE, &p, false));
    EXPECT_EQ(g_kroky, (Kroky{"made", "prepare", "begin", "page 1", "page 2", "end", "deleted"}));
    EXPECT_EQ(dialogs.Calls(), 1);
    EXPECT_EQ(dialogs.Flags(), 0x20000Cu);
    EXPECT_TRUE(Printed(2));
    EXPECT_TRUE(SlotsEmpty());
    EXPECT_EQ(wxGetApp().m_nDruhTisku, TISK_KALIBRACE);
    EXPECT_EQ(wxGetApp().m_pParametryTisku, &p);
    // The page is drawn in printer pixels, inside the paper's default margins: the context's logical
    // size is the page's and the margins'.
    TestovaUloha::OcekavejVychoziOkraje(2);

    // The framework's print command prints the same kind again from the view, with a job of its own.
    g_kroky.clear();
    std::remove(m_pdf.c_str());
    Menu(wxID_PRINT);
    EXPECT_EQ(g_kroky, (Kroky{"made", "prepare", "begin", "page 1", "page 2", "end", "deleted"}));
    EXPECT_TRUE(Printed(2));
    EXPECT_TRUE(SlotsEmpty());
    EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(PrintDispatch, ThePagesChosenInTheDialogArePrintedUnderTheirOwnNumbers) {
    struct Pripad {
        const char* nazev;
        GtkPrintPages strany;
        std::initializer_list<GtkPageRange> rozsahy;
        Kroky vytistene;
    };
    const Pripad pripady[] = {
        {"Strany: 2", GTK_PRINT_PAGES_RANGES, {{1, 1}}, {"page 2"}},
        {"Strany: 1,3", GTK_PRINT_PAGES_RANGES, {{0, 0}, {2, 2}}, {"page 1", "page 3"}},
        {"Strany: 3,1-2", GTK_PRINT_PAGES_RANGES, {{2, 2}, {0, 1}}, {"page 1", "page 2", "page 3"}},
        {"Strany: 2-", GTK_PRINT_PAGES_RANGES, {{1, -1}}, {"page 2", "page 3"}},
        {"Aktuální strana", GTK_PRINT_PAGES_CURRENT, {}, {"page 1"}},
        {"Vše", GTK_PRINT_PAGES_ALL, {}, {"page 1", "page 2", "page 3"}},
        {"Strany: 5", GTK_PRINT_PAGES_RANGES, {{4, 4}}, {}},
    };
    ParametryTestu p{20, 20, 3};
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        g_kroky.clear();
        std::remove(m_pdf.c_str());
        const std::string pdf = m_pdf;
        TiskovyDialogHook previous = SetTiskovyDialogHook([&](wxPrintData& data, const CPrintInfo&) {
            TiskDoSouboru(data, pdf);
            VyberStrany(data, c.strany, c.rozsahy);
            return true;
        });
        ASSERT_TRUE(PozadejTisk(TISK_KALIBRACE, &p, false));
        SetTiskovyDialogHook(std::move(previous));
        Kroky ocekavane{"made", "prepare", "begin"};
        ocekavane.insert(ocekavane.end(), c.vytistene.begin(), c.vytistene.end());
        ocekavane.insert(ocekavane.end(), {"end", "deleted"});
        EXPECT_EQ(g_kroky, ocekavane);
        if (c.vytistene.empty()) {
            PumpEvents();
            EXPECT_FALSE(std::ifstream(m_pdf).good()) << "nothing printed";
        } else {
            EXPECT_TRUE(Printed(int(c.vytistene.size())));
        }
    }
    // The choice was for that print: the next one prints every page.
    g_kroky.clear();
    std::remove(m_pdf.c_str());
    ScriptedPrintDialogs dialogs(m_pdf, {true});
    ASSERT_TRUE(PozadejTisk(TISK_KALIBRACE, &p, false));
    EXPECT_EQ(g_kroky, (Kroky{"made", "prepare", "begin", "page 1", "page 2", "page 3", "end", "deleted"}));
    EXPECT_TRUE(Printed(3));
    EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(PrintDispatch, TextPagesLieInsideThePageSetupsMarginsAndLabelSheetsOnTheWholePaper) {
    // As a print dialog whose printer has 5 mm at the left and the top and none at the right and the
    // bottom.
    const std::string pdf = m_pdf;
    TiskovyDialogHook previous = SetTiskovyDialogHook([&](wxPrintData& data, const CPrintInfo&) {
        TiskDoSouboru(data, pdf);
        NastavOkraje(data, 5, 5, 0, 0);
        return true;
    });
    ParametryTestu p;
    ASSERT_TRUE(PozadejTisk(TISK_KALIBRACE, &p, false));
    EXPECT_TRUE(Printed(2));
    TestovaUloha::OcekavejOkraje(5, 5, 0, 0, 2);
    // GTK's printer context enlarges fonts by the screen's resolution over 72; the canvas makes up for
    // it, so the paper shows texts at the size the page was laid out with.
    TestovaUloha::OcekavejZmereneSirky(1);
    // The preview keeps the same margins and sizes, so it shows the page the paper gets.
    ASSERT_TRUE(PozadejTisk(TISK_KALIBRACE, &p, true));
    ASSERT_NE(Preview(), nullptr);
    PumpEvents();
    TestovaUloha::OcekavejOkraje(5, 5, 0, 0, TestovaUloha::g_strana.x / 100);
    TestovaUloha::OcekavejZmereneSirky(5);
    Preview()->Close(true);
    PumpEvents();

    // A job measured from the paper's corner draws from there on the whole paper.
    std::remove(m_pdf.c_str());
    p.odRohu = true;
    ASSERT_TRUE(PozadejTisk(TISK_KALIBRACE, &p, false));
    SetTiskovyDialogHook(std::move(previous));
    EXPECT_TRUE(Printed(2));
    TestovaUloha::OcekavejOkraje(0, 0, 0, 0, 2);
    EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(PrintDispatch, ALandscapePageHasTheMarginsTurnedWithThePaper) {
    // The upright paper's margins: 5 mm left, 10 top, none right, 20 bottom. Turned to landscape, the
    // page loses the bottom's 20 at its left and the left's 5 at its top.
    const std::string pdf = m_pdf;
    TiskovyDialogHook previous = SetTiskovyDialogHook([&](wxPrintData& data, const CPrintInfo&) {
        TiskDoSouboru(data, pdf);
        NastavOkraje(data, 5, 10, 0, 20);
        return true;
    });
    wxGetApp().GetPrintData().SetOrientation(wxLANDSCAPE);
    ParametryTestu p;
    ASSERT_TRUE(PozadejTisk(TISK_KALIBRACE, &p, false));
    SetTiskovyDialogHook(std::move(previous));
    EXPECT_TRUE(Printed(2));
    auto px = [](double mm, int ppi) { return int(mm * ppi / 25.4 + 0.5); };
    const wxSize& ppi = TestovaUloha::g_ppi;
    EXPECT_GT(TestovaUloha::g_logicky.x, TestovaUloha::g_logicky.y) << "landscape paper";
    EXPECT_NEAR(TestovaUloha::g_strana.x, TestovaUloha::g_logicky.x - px(20, ppi.x) - px(10, ppi.x), 2);
    EXPECT_NEAR(TestovaUloha::g_strana.y, TestovaUloha::g_logicky.y - px(5, ppi.y), 2);
    // The preview draws the page where the paper has it.
    ASSERT_TRUE(PozadejTisk(TISK_KALIBRACE, &p, true));
    ASSERT_NE(Preview(), nullptr);
    PumpEvents();
    EXPECT_NEAR(-TestovaUloha::g_roh.x, px(20, ppi.x), 1);
    EXPECT_NEAR(-TestovaUloha::g_roh.y, px(5, ppi.y), 1);
    Preview()->Close(true);
    PumpEvents();
}

TEST_F(PrintDispatch, RefusedOrUnservedPrintsLeaveNoJobAndKeepTheKind) {
    ParametryTestu p;
    ScriptedPrintDialogs dialogs(m_pdf, {false});
    ASSERT_TRUE(PozadejTisk(TISK_KALIBRACE, &p, false));
    EXPECT_EQ(g_kroky, (Kroky{"made", "prepare", "deleted"})) << "Storno in the print dialog";
    EXPECT_TRUE(SlotsEmpty());
    EXPECT_EQ(wxGetApp().m_nDruhTisku, TISK_KALIBRACE);
    EXPECT_EQ(wxGetApp().m_pParametryTisku, &p);

    // Kinds the entry view does not serve: the reports' own, none and the missing 3.
    for (int32_t kind : {TISK_SESTAVA, TISK_SOUCET, 0, 3}) {
        g_kroky.clear();
        wxGetApp().m_nDruhTisku = kind;
        m_view->OnFilePrint();
        m_view->DoFilePrintPreview();
        EXPECT_TRUE(g_kroky.empty()) << kind;
        EXPECT_EQ(OtevrenyNahled(), nullptr) << kind;
        EXPECT_TRUE(SlotsEmpty()) << kind;
        EXPECT_EQ(wxGetApp().m_nDruhTisku, kind);
    }
    EXPECT_EQ(dialogs.Calls(), 1);
    PumpEvents();
    EXPECT_FALSE(std::ifstream(m_pdf).good());
    EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(PrintDispatch, AJobHandedAnotherKindsParametersRefusesThemUnread) {
    // Each job reads only the parameters of its own kind: another kind's are refused before the job is
    // made, so no print dialog shows and nothing is printed.
    const ParametryKalibrace kalibrace{5, 5};
    const ParametryTiskuStitku stitky;
    const ParametryTiskuSestavy sestava;
    const struct {
        int32_t nDruh;
        ParametryTisku parametry;
    } pripady[] = {
        {TISK_KALIBRACE, &kalibrace},  // the test's own job of kind 7 reads ParametryTestu only
        {TISK_KALIBRACE, &stitky},    {TISK_ZNACKY, &kalibrace}, {TISK_SESTAVA, &stitky},
        {TISK_SESTAVA, &sestava},  // the report's parameters name no view, and never the entry view
    };
    ScriptedPrintDialogs dialogs(m_pdf, {});
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nDruh);
        g_kroky.clear();
        ASSERT_TRUE(PozadejTisk(c.nDruh, c.parametry, false));
        ASSERT_TRUE(PozadejTisk(c.nDruh, c.parametry, true));
        EXPECT_TRUE(g_kroky.empty());
        EXPECT_EQ(OtevrenyNahled(), nullptr);
        EXPECT_TRUE(SlotsEmpty());
        EXPECT_EQ(wxGetApp().m_nDruhTisku, c.nDruh);
        EXPECT_EQ(wxGetApp().m_pParametryTisku, c.parametry);
    }
    EXPECT_EQ(dialogs.Calls(), 0);
    PumpEvents();
    EXPECT_FALSE(std::ifstream(m_pdf).good());
    EXPECT_TRUE(m_boxes.Calls().empty());

    // The kind's own parameters still reach its job.
    ParametryTestu p;
    ASSERT_TRUE(PozadejTisk(TISK_KALIBRACE, &p, false));
    EXPECT_EQ(g_kroky, (Kroky{"made", "prepare", "begin", "page 1", "page 2", "end", "deleted"}));
    EXPECT_TRUE(Printed(2));
}

TEST_F(PrintDispatch, APrinterThatIsGoneEndsThePrintAtOnce) {
    // GTK would wait for it for ever.
    ParametryTestu p;
    TiskovyDialogHook previous = SetTiskovyDialogHook([](wxPrintData& data, const CPrintInfo&) {
        data.SetPrinterName(wxString::FromUTF8("Odpojená tiskárna"));
        return true;
    });
    ASSERT_TRUE(PozadejTisk(TISK_KALIBRACE, &p, false));
    SetTiskovyDialogHook(std::move(previous));
    EXPECT_EQ(g_kroky, (Kroky{"made", "prepare", "end", "deleted"}));
    EXPECT_TRUE(SlotsEmpty());
    EXPECT_TRUE(m_frame->IsEnabled());
    PumpEvents();
    EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(PrintDispatch, PreviewBeginsAndEndsOnceWhilePagedAndIgnoresRequests) {
    ParametryTestu p;
    ScriptedPrintDialogs dialogs(m_pdf, {});
    ASSERT_TRUE(PozadejTisk(TISK_KALIBRACE, &p, true));
    ASSERT_NE(Preview(), nullptr);
    EXPECT_EQ(dialogs.Calls(), 0) << "a preview shows no print dialog";
    KrokyTisku* job = Registr().ZivaUloha(TISK_KALIBRACE);
    ASSERT_NE(job, nullptr);
    PumpEvents();
    Press(wxID_PREVIEW_NEXT);
    Press(wxID_PREVIEW_PREVIOUS);
    Press(wxID_PREVIEW_NEXT);
    PumpEvents();
    const Kroky seen = g_kroky;
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(Kroky(seen.begin(), seen.begin() + 3), (Kroky{"made", "prepare", "begin"}));
    for (size_t i = 3; i < seen.size(); ++i) EXPECT_EQ(seen[i].rfind("page ", 0), 0u) << seen[i];
    EXPECT_NE(std::find(seen.begin(), seen.end(), "page 2"), seen.end());
    EXPECT_EQ(seen.back(), "page 2");
    // The preview draws on a screen-sized bitmap, in printer pixels and inside the margins all the same.
    EXPECT_GT(TestovaUloha::g_strana.x, 1000);
    TestovaUloha::OcekavejVychoziOkraje(TestovaUloha::g_strana.x / 100);

    // A second request while the preview is shown changes nothing.
    ParametryTestu other{5, 5, 1};
    EXPECT_FALSE(PozadejTisk(TISK_ZNACKY, &other, false));
    EXPECT_FALSE(PozadejTisk(TISK_KALIBRACE, &other, true));
    m_view->OnFilePrint();
    EXPECT_EQ(g_kroky, seen);
    EXPECT_EQ(wxGetApp().m_nDruhTisku, TISK_KALIBRACE);
    EXPECT_EQ(wxGetApp().m_pParametryTisku, &p);
    EXPECT_EQ(Registr().ZivaUloha(TISK_KALIBRACE), job);

    // Closing the preview ends the job once.
    Preview()->Close(true);
    PumpEvents();
    EXPECT_EQ(OtevrenyNahled(), nullptr);
    EXPECT_EQ(Kroky(g_kroky.begin() + seen.size(), g_kroky.end()), (Kroky{"end", "deleted"}));
    EXPECT_TRUE(SlotsEmpty());
    EXPECT_TRUE(m_frame->IsEnabled()) << "the preview was application-modal";
    EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(PrintDispatch, ThePreviewsPageHasTheFocusAndItsKeysTurnThePages) {
    ParametryTestu p{20, 20, 3};
    ASSERT_TRUE(PozadejTisk(TISK_KALIBRACE, &p, true));
    wxPreviewFrame* preview = Preview();
    ASSERT_NE(preview, nullptr);
    PumpEvents();
    wxPrintPreviewBase* pages = preview->GetControlBar()->GetPrintPreview();
    ASSERT_EQ(pages->GetCurrentPage(), 1);
    // Keys go to the window with the focus, as the keyboard sends them.
    auto press = [](int key) {
        wxWindow* focus = wxWindow::FindFocus();
        ASSERT_NE(focus, nullptr);
        wxKeyEvent down(wxEVT_KEY_DOWN);
        down.m_keyCode = key;
        down.SetEventObject(focus);
        if (focus->GetEventHandler()->ProcessEvent(down)) return;
        wxKeyEvent ch(wxEVT_CHAR);
        ch.m_keyCode = key;
        ch.SetEventObject(focus);
        focus->GetEventHandler()->ProcessEvent(ch);
    };
    ASSERT_EQ(wxWindow::FindFocus(), pages->GetCanvas()) << "the page, not the toolbar";
    press(WXK_PAGEDOWN);
    EXPECT_EQ(pages->GetCurrentPage(), 2);
    press(WXK_RIGHT);
    EXPECT_EQ(pages->GetCurrentPage(), 3);
    press(WXK_PAGEDOWN);
    EXPECT_EQ(pages->GetCurrentPage(), 3) << "no page past the last";
    press(WXK_PAGEUP);
    EXPECT_EQ(pages->GetCurrentPage(), 2);
    press(WXK_LEFT);
    EXPECT_EQ(pages->GetCurrentPage(), 1);
    press(WXK_END);
    EXPECT_EQ(pages->GetCurrentPage(), 3);
    press(WXK_HOME);
    EXPECT_EQ(pages->GetCurrentPage(), 1);
    preview->Close(true);
    PumpEvents();
    EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(PrintDispatch, PreviewsPrintButtonClosesItAndPrintsTheSameKindAnew) {
    ParametryTestu p;
    ScriptedPrintDialogs dialogs(m_pdf, {true});
    ASSERT_TRUE(PozadejTisk(TISK_KALIBRACE, &p, true));
    ASSERT_NE(Preview(), nullptr);
    EXPECT_FALSE(m_frame->IsEnabled());
    PumpEvents();
    g_kroky.clear();
    Press(wxID_PREVIEW_PRINT);
    EXPECT_EQ(OtevrenyNahled(), nullptr);
    PumpEvents();
    // The preview's job is gone before the new one is made.
    EXPECT_EQ(g_kroky,
              (Kroky{"end", "deleted", "made", "prepare", "begin", "page 1", "page 2", "end", "deleted"}));
    EXPECT_EQ(dialogs.Calls(), 1);
    EXPECT_TRUE(Printed(2));
    EXPECT_TRUE(SlotsEmpty());
    EXPECT_EQ(wxGetApp().m_nDruhTisku, TISK_KALIBRACE);
    EXPECT_TRUE(m_frame->IsEnabled());
    EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(PrintDispatch, NoPagesPrintsAndPreviewsNothingQuietly) {
    ParametryTestu p{20, 20, 0};
    ScriptedPrintDialogs dialogs(m_pdf, {true});
    ASSERT_TRUE(PozadejTisk(TISK_KALIBRACE, &p, false));
    EXPECT_EQ(g_kroky, (Kroky{"made", "prepare", "begin", "end", "deleted"}));
    PumpEvents();
    EXPECT_FALSE(std::ifstream(m_pdf).good()) << "no file, not even a blank page";

    g_kroky.clear();
    ASSERT_TRUE(PozadejTisk(TISK_KALIBRACE, &p, true));
    EXPECT_EQ(OtevrenyNahled(), nullptr);
    EXPECT_EQ(g_kroky, (Kroky{"made", "prepare", "begin", "end", "deleted"}));
    PumpEvents();
    EXPECT_EQ(wxTopLevelWindows.size(), 1u) << "no preview and no toolkit box";
    EXPECT_TRUE(m_frame->IsEnabled());
    EXPECT_TRUE(SlotsEmpty());
    EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(PrintDispatch, TheToolkitsPrintDialogDecidesWhetherThePrintGoesOn) {
    ParametryTestu p;
    wxGetApp().m_nDruhTisku = TISK_KALIBRACE;
    wxGetApp().m_pParametryTisku = &p;
    const std::string pdf = m_pdf;
    auto answer = [pdf](int result) {
        return ExpectDialog<wxPrintDialogBase>([pdf, result](wxPrintDialogBase* dlg) {
            wxPrintDialogData& dd = dlg->GetPrintDialogData();
            EXPECT_FALSE(dd.GetEnableSelection());
            EXPECT_FALSE(dd.GetEnablePageNumbers());
            dd.GetPrintData().SetPrinterName(wxString::FromUTF8(g_dgettext("gtk30", "Print to File")));
            dd.GetPrintData().SetFilename(wxString::FromUTF8(pdf));
            return result;
        });
    };
    wxTEST_DIALOG(m_view->OnFilePrint(), answer(wxID_CANCEL));
    EXPECT_EQ(g_kroky, (Kroky{"made", "prepare", "deleted"}));
    EXPECT_TRUE(SlotsEmpty());

    g_kroky.clear();
    wxTEST_DIALOG(m_view->OnFilePrint(), answer(wxID_OK));
    EXPECT_EQ(g_kroky, (Kroky{"made", "prepare", "begin", "page 1", "page 2", "end", "deleted"}));
    EXPECT_TRUE(Printed(2));
    EXPECT_TRUE(SlotsEmpty());
    EXPECT_TRUE(m_boxes.Calls().empty());
}
