// The inventory-card print job: its pages recorded at a printer's resolution, drawn on a memory page, and
// printed and previewed through the program's own print dispatch from the entry view of a main frame,
// the application's printer landscape while the job lives and portrait after it.
#include <gtest/gtest.h>
#include <wx/print.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GuiTestApp.h"
#include "HlavniOkno.h"
#include "StrankaTisku.h"
#include "TestRegister.h"
#include "TiskDoPdf.h"
#include "TiskSestavyZaznam.h"
#include "core/MainFrame.h"
#include "core/Registr.h"
#include "core/Stavarn2App.h"
#include "core/TiskoveUlohy.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/print/MeridloTisku.h"
#include "platform/print/Tisk.h"
#include "reports/PasyStrany.h"
#include "reports/TiskKaret.h"

// Checks the inventory-card job first by itself and then through the program's print dispatch. In
// the first part Seznam supplies the cards, Strana the page, and Nakresli records what a page
// draws; OnBeginPrinting has to run before that, as it works out the measures and the number of
// pages. In the second part a hook answers the print dialog in a real main frame and the result
// goes to a PDF file or a preview. Both parts share the application's print data, which the
// fixtures replace with fresh data before and after each test.
void RegisterProgramViews();

namespace {

wxString W(const char* s) {
    return wxString::FromUTF8(s);
}

// n cards with names the caches give, the second with the price, date and note of the checks.
struct Seznam {
    std::vector<PolozkaKarty> polozky;
    NazvyKaret nazvy;
    // Holds pointers to the two members above, so a copied Seznam would still refer to the lists
    // of the one it was copied from.
    ParametryTiskuKaret parametry{&polozky, &nazvy};

    explicit Seznam(int n) {
        // The keys 7 and 3 are the room and employee ids given to the cards below, which is how
        // their names are found.
        nazvy.mistnosti[7] = W("Kancelář");
        nazvy.zamestnanci[3] = W("Novák Jan");
        for (int i = 0; i < n; ++i) {
            PolozkaKarty p;
            p.strInvc = wxString::Format("INV-%d", i + 1);
            p.strNazev = W("Psací stůl");
            p.dCena = 10;
            p.nDatumPorizeni = 20240101;
            p.nIdMisto = 7;
            p.nIdLide = 3;
            p.nIdVeci = i + 1;
            polozky.push_back(p);
        }
        if (n > 1) {
            polozky[1].dCena = 1234.5;
            polozky[1].nDatumPorizeni = 19980305;
            // The ampersand must be printed as a character; in window labels it would mark a
            // shortcut and disappear.
            polozky[1].strPoznamka = "R&D";
            // No employee here and an unknown room below: this card prints neither name, so on a
            // page with the first card each name is counted once.
            polozky[1].nIdLide = -1;
            polozky[1].nIdMisto = 99;  // not cached
        }
    }
};

// A4 landscape at the printer's resolution: the recorded pages need no bitmap of that size.
CPrintInfo Strana(int nPpi) {
    CPrintInfo info;
    info.m_ppi = wxSize(nPpi, nPpi);
    // Turns 297 x 210 mm into pixels, with 25.4 mm to the inch written as 254 / 10. The
    // multiplication comes first so that the integer division loses less than a pixel: 600 per
    // inch gives 7015 x 4960.
    info.m_velikostStrany = wxSize(nPpi * 297 * 10 / 254, nPpi * 210 * 10 / 254);
    return info;
}

class TiskKaret : public ::testing::Test {
protected:
    void SetUp() override {
        wxGetApp().m_nastaveni.m_strJmeno = W("Obec Horní Dolní");
        // A job turns this shared print data to landscape, so a test must not inherit it from the
        // one before.
        wxGetApp().GetPrintData() = wxPrintData();
    }
    void TearDown() override {
        wxGetApp().m_nastaveni.m_strJmeno.clear();
        wxGetApp().GetPrintData() = wxPrintData();
    }
    static std::vector<wxString> Texty(const ZaznamPlatna& z) {
        std::vector<wxString> v;
        for (const TextNaStrane& t : z.Texty()) v.push_back(t.text);
        return v;
    }
    // Compares whole texts, not parts of them, so a longer text that contains s is not counted.
    static long Pocet(const ZaznamPlatna& z, const wxString& s) {
        const std::vector<wxString> v = Texty(z);
        return std::count(v.begin(), v.end(), s);
    }
    static bool Obsahuje(const ZaznamPlatna& z, const wxString& s) {
        const std::vector<wxString> v = Texty(z);
        return std::find(v.begin(), v.end(), s) != v.end();
    }
};

}  // namespace

// A page takes two cards side by side, so three cards need two pages. Page 3 lies beyond the job
// and must record no text.
TEST_F(TiskKaret, ThreeAssetsPrintOnTwoPagesTheSecondWithOneCardOnTheLeft) {
    Seznam s(3);
    CTiskKaret job(nullptr, &s.parametry);
    CPrintInfo info = Strana(600);
    // No device context is given: the resolution and page size in info are enough for the layout,
    // and the page count is written back into it.
    job.OnBeginPrinting(nullptr, &info);
    EXPECT_EQ(job.PocetStran(), 2u);
    EXPECT_EQ(info.GetMaxPage(), 2u);
    const int nW = info.m_velikostStrany.GetWidth();

    const ZaznamPlatna z1 = Nakresli(job, 1), z2 = Nakresli(job, 2), z3 = Nakresli(job, 3);
    EXPECT_EQ(Pocet(z1, W("INVENTÁRNÍ KARTA")), 2);
    EXPECT_TRUE(Obsahuje(z1, "INV-1") && Obsahuje(z1, "INV-2"));
    ASSERT_TRUE(z2.Najdi("INV-3"));
    EXPECT_FALSE(Obsahuje(z2, "INV-1"));
    for (const TextNaStrane& t : z2.Texty())
        EXPECT_LT(t.ramec.right, nW / 2) << t.text << ": the right half is empty";
    for (const auto& c : z2.Cary()) EXPECT_LE(c.x2, nW / 2);
    EXPECT_TRUE(z3.Texty().empty());

    // The card of INV-2 is the right one of page 1: its values, room and employee.
    const auto inv2 = z1.Najdi("INV-2");
    ASSERT_TRUE(inv2);
    EXPECT_GT(inv2->ramec.left, nW / 2);
    // The second card's values as printed: 1234.5 gets two decimals, and in 19980305 the day is
    // padded with a space to two places.
    for (const char* text : {"1234.50", " 5. 3.1998", "R&D", "Obec Horní Dolní", "Místnost", "Převzal",
                             "Datum vyřazení", "Cena [Kč]", "Poznámka"})
        EXPECT_TRUE(Obsahuje(z1, W(text))) << text;
    // INV-1 on the left: its room and employee in the table's first row.
    const auto mistnost = z1.Najdi(W("Kancelář"));
    const auto novak = z1.Najdi(W("Novák Jan"));
    ASSERT_TRUE(mistnost && novak);
    EXPECT_LT(mistnost->ramec.right, nW / 2);
    EXPECT_LT(mistnost->ramec.right, novak->ramec.left);
    EXPECT_EQ(Pocet(z1, W("Kancelář")), 1) << "INV-2's room is not cached";
    EXPECT_EQ(Pocet(z1, W("Novák Jan")), 1) << "INV-2 has no employee";
    // Every text inside its card's frame.
    for (const TextNaStrane& t : z1.Texty()) {
        EXPECT_GE(t.ramec.top, 0) << t.text;
        EXPECT_LE(t.ramec.bottom, info.m_velikostStrany.GetHeight()) << t.text;
        // A text that crossed the middle of the page would fail both conditions.
        EXPECT_TRUE(t.ramec.right <= nW / 2 || t.ramec.left >= nW / 2) << t.text;
    }
}

TEST_F(TiskKaret, At600DotsTheFrameIsTwelveLinesAndTheTableSix) {
    Seznam s(1);
    CTiskKaret job(nullptr, &s.parametry);
    CPrintInfo info = Strana(600);
    job.OnBeginPrinting(nullptr, &info);
    const ZaznamPlatna z = Nakresli(job, 1);
    // Computed from the job's own measures, so after OnBeginPrinting; false asks for the left
    // card, the one drawn here.
    const GeometrieKarty g = SpocitejKartu(job.Miry(), false);
    // A thick rule is recorded as a bundle of one-pixel lines, so counting them gives its
    // thickness: 12 at 600 per inch is 0.02 inch. Both ends must match exactly, which leaves out
    // lines of other lengths, and yDo itself is outside the range.
    auto vodorovnych = [&](int x1, int x2, int yOd, int yDo) {
        return std::count_if(z.Cary().begin(), z.Cary().end(), [&](const auto& c) {
            return c.x1 == x1 && c.x2 == x2 && c.y >= yOd && c.y < yDo;
        });
    };
    auto svislych = [&](int xOd, int xDo, int y1, int y2) {
        return std::count_if(z.SvisleCary().begin(), z.SvisleCary().end(), [&](const auto& c) {
            return c.y1 == y1 && c.y2 == y2 && c.x >= xOd && c.x < xDo;
        });
    };
    EXPECT_EQ(vodorovnych(g.nLeva, g.nPrava, 0, 100), 12) << "the frame's top";
    EXPECT_EQ(vodorovnych(g.nLeva, g.nPrava, g.nDolni - 100, g.nDolni), 12) << "its bottom, on the page";
    EXPECT_EQ(svislych(g.nLeva, g.nLeva + 100, g.nHorni, g.nDolni), 12);
    EXPECT_EQ(svislych(g.nPrava - 100, g.nPrava, g.nHorni, g.nDolni), 12);
    EXPECT_EQ(vodorovnych(g.nVnitrniLeva, g.nVnitrniPrava, g.nHorniTabulky, g.nHorniTabulky + 20), 6);
    EXPECT_EQ(svislych(g.anSloupce[2], g.anSloupce[2] + 20, g.nHorniTabulky, g.nDolniTabulky), 6);
    // The top, the header's bottom, thirteen row lines and the bottom: 16 rules of 6 lines.
    EXPECT_EQ(vodorovnych(g.nVnitrniLeva, g.nVnitrniPrava, g.nHorniTabulky, g.nDolniTabulky), 16 * 6);
    ASSERT_EQ(z.Vyplne().size(), 1u);
    EXPECT_EQ(z.Vyplne()[0].barva, wxColour(220, 220, 220));
    EXPECT_EQ(z.Vyplne()[0].ramec,
              (RamecTisku{g.nVnitrniLeva, g.nHorniTabulky, g.nVnitrniPrava, g.nHlavickaDole}));
}

TEST_F(TiskKaret, ALongNameEndsInAnEllipsisInsideTheCard) {
    Seznam s(2);
    s.polozky[0].strNazev = wxString('M', 400);
    CTiskKaret job(nullptr, &s.parametry);
    CPrintInfo info = Strana(300);
    job.OnBeginPrinting(nullptr, &info);
    const ZaznamPlatna z = Nakresli(job, 1);
    // Searched by its beginning, since the shortened text no longer equals the name it came from.
    const auto nazev = std::find_if(z.Texty().begin(), z.Texty().end(),
                                    [](const TextNaStrane& t) { return t.text.StartsWith("MMM"); });
    ASSERT_NE(nazev, z.Texty().end());
    EXPECT_TRUE(nazev->text.EndsWith(W("…"))) << nazev->text;
    MeridloTisku meridlo;
    const wxFont pismo = PismoTiskarny(VychoziPismo("Arial", 110, 700), 300);
    // Measures the shortened text itself in the printer font, because a frame that fits would not
    // prove that the letters do.
    EXPECT_LE(nazev->ramec.left + meridlo.Sirka(pismo, nazev->text), SpocitejKartu(job.Miry(), false).nPrava);
}

TEST_F(TiskKaret, TheJobKeepsWhatItWasMadeWith) {
    auto s = std::make_unique<Seznam>(3);
    CTiskKaret job(nullptr, &s->parametry);
    // The lists are emptied before they are freed, because old contents left in freed memory could
    // still read as the right cards. The name is changed as well, and all this happens before
    // OnBeginPrinting, so the job must have taken its copies when it was made.
    s->polozky.clear();
    s->nazvy.Vymaz();
    s.reset();
    wxGetApp().m_nastaveni.m_strJmeno = "Jiný";
    CPrintInfo info = Strana(300);
    job.OnBeginPrinting(nullptr, &info);
    EXPECT_EQ(job.PocetStran(), 2u);
    const ZaznamPlatna z = Nakresli(job, 1);
    EXPECT_TRUE(Obsahuje(z, "INV-1") && Obsahuje(z, W("Kancelář")) && Obsahuje(z, W("Novák Jan")));
    EXPECT_TRUE(Obsahuje(z, W("Obec Horní Dolní")));
}

TEST_F(TiskKaret, APageTooSmallForACardPrintsNothing) {
    Seznam s(3);
    CTiskKaret job(nullptr, &s.parametry);
    CPrintInfo info = Strana(300);
    // At 300 per inch this is 10 inches wide but only 1.33 high. The result must be zero pages,
    // and drawing page 1 all the same must do no harm.
    info.m_velikostStrany = wxSize(3000, 400);
    job.OnBeginPrinting(nullptr, &info);
    EXPECT_EQ(job.PocetStran(), 0u);
    EXPECT_EQ(info.GetMaxPage(), 0u);
    EXPECT_TRUE(Nakresli(job, 1).Texty().empty());
}

TEST_F(TiskKaret, ThePageDrawnInMemoryHasTheGreyHeaderAndTheFrame) {
    Seznam s(1);
    CTiskKaret job(nullptr, &s.parametry);
    // A4 landscape at 100 per inch: 11.69 x 8.27 inches.
    StrankaTisku strana(1169, 827, 100);
    job.OnBeginPrinting(&strana.dc, &strana.info);
    job.OnPrint(&strana.dc, &strana.info);
    const wxImage obraz = strana.Obraz();
    const GeometrieKarty g = SpocitejKartu(job.Miry(), false);
    EXPECT_EQ(Nejtmavsi(obraz, 0, 0, 200, 2), 0) << "the frame's top";
    // Inside the header row, away from its lines and texts: the grey.
    const int y = g.nHorniTabulky + (g.nHlavickaDole - g.nHorniTabulky) / 2;
    // Three pixels left of a column line: past the heading's text and short of the line.
    const int x = g.anSloupce[4] - 3;
    EXPECT_EQ(obraz.GetRed(x, y), 220);
    // One card fills the left half, so right of its frame the darkest pixel must still be white.
    EXPECT_EQ(Nejtmavsi(obraz, g.nPrava + 2, 0, 1169, 827), 255) << "the right half is empty";
    job.OnEndPrinting(&strana.dc, &strana.info);
}

namespace {

// The main frame with the real entry view; the print dialog answered as a user who prints to a PDF file
// or refuses it.
class TiskKaretPresView : public ::testing::Test {
protected:
    void SetUp() override {
        CStavarn2App& app = wxGetApp();
        // Lent to the application before the frame opens and taken back in TearDown, while m_reg
        // still exists.
        app.m_pDB = &m_reg.Db();
        app.GetPrintData() = wxPrintData();
        RegisterProgramViews();
        CView* view = nullptr;
        OtevriHlavniOkno(m_frame, view);
        // A fatal failure inside the helper leaves only the helper, so it has to be looked for
        // here before going on.
        if (HasFatalFailure()) return;
        // Takes the place of the print dialog. It notes the orientation at that moment, because
        // the data is portrait again once the job ends; false stands for a refusal, true prints to
        // the PDF file.
        m_previous = SetTiskovyDialogHook([this](wxPrintData& data, const CPrintInfo& info) {
            ++m_nDialogu;
            m_nFlags = info.m_nFlags;
            m_nStranVDialogu = info.GetMaxPage();
            m_orientaceVDialogu = data.GetOrientation();
            if (!m_bTisknout) return false;
            TiskDoSouboru(data, m_pdf);
            return true;
        });
    }
    void TearDown() override {
        // The hook refers to this fixture, so the former one goes back before the fixture ends.
        SetTiskovyDialogHook(std::move(m_previous));
        // The preview goes before the frame, and events are pumped after each because windows are
        // deleted later, from the event loop.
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
    // The file may still be in the making, so it is read again until it has its beginning, its end
    // mark and the right number of pages, or until PumpUntil gives up.
    bool Vytisteno(int nStran) {
        return PumpUntil([&] {
            const std::string pdf = ReadFile(m_pdf);
            return pdf.rfind("%PDF", 0) == 0 && pdf.find("%%EOF") != std::string::npos &&
                   PdfPages(pdf) == nStran;
        });
    }
    static wxPrintOrientation Orientace() { return wxGetApp().GetPrintData().GetOrientation(); }

    TestRegister m_reg;
    // Uses the folder of m_reg, which therefore has to be declared first.
    std::string m_pdf = m_reg.Dir().File("karty.pdf");
    CMainFrame* m_frame = nullptr;
    int m_nDialogu = 0;
    bool m_bTisknout = true;
    uint32_t m_nFlags = 0;
    unsigned m_nStranVDialogu = 0;
    wxPrintOrientation m_orientaceVDialogu = wxPORTRAIT;
    TiskovyDialogHook m_previous;
    ScriptedMessageBoxes m_boxes;
};

}  // namespace

TEST_F(TiskKaretPresView, PrintedInLandscapeAndPortraitAgainAfterwards) {
    Seznam s(3);
    ASSERT_TRUE(PozadejTisk(TISK_KARTY, &s.parametry, false));
    EXPECT_EQ(m_nDialogu, 1);
    EXPECT_EQ(m_nFlags, 0x20000Cu);
    EXPECT_EQ(m_nStranVDialogu, 2u);
    EXPECT_EQ(m_orientaceVDialogu, wxLANDSCAPE);
    EXPECT_TRUE(Vytisteno(2));
    EXPECT_EQ(Registr().ZivaUloha(TISK_KARTY), nullptr);
    EXPECT_EQ(Orientace(), wxPORTRAIT);
    EXPECT_TRUE(m_boxes.Calls().empty());
}

// The hook saw landscape, so the turn comes before the dialog, and a refusal must still undo it
// and end the job. The request itself counts as done and returns true.
TEST_F(TiskKaretPresView, ARefusedPrintDialogLeavesPortrait) {
    m_bTisknout = false;
    Seznam s(1);
    ASSERT_TRUE(PozadejTisk(TISK_KARTY, &s.parametry, false));
    EXPECT_EQ(m_nDialogu, 1);
    EXPECT_EQ(m_orientaceVDialogu, wxLANDSCAPE);
    EXPECT_EQ(Registr().ZivaUloha(TISK_KARTY), nullptr);
    EXPECT_EQ(Orientace(), wxPORTRAIT);
}

TEST_F(TiskKaretPresView, APreviewIsLandscapeOutlivesItsListAndEndsInPortrait) {
    auto s = std::make_unique<Seznam>(3);
    ASSERT_TRUE(PozadejTisk(TISK_KARTY, &s->parametry, true));
    auto* preview = dynamic_cast<wxPreviewFrame*>(OtevrenyNahled());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(m_nDialogu, 0);
    EXPECT_EQ(Orientace(), wxLANDSCAPE);
    PumpEvents();
    // Page 2 is asked for after this, so it must be drawn from the job's own copy of the cards.
    s.reset();  // the dialog goes while its preview is open
    wxWindow* next = preview->GetControlBar()->FindWindow(wxID_PREVIEW_NEXT);
    ASSERT_NE(next, nullptr);
    // Sends the button's event to it directly, as a click would, without needing the mouse.
    wxCommandEvent event(wxEVT_BUTTON, wxID_PREVIEW_NEXT);
    event.SetEventObject(next);
    next->GetEventHandler()->ProcessEvent(event);
    PumpEvents();
    preview->Close(true);
    // The preview's window is deleted from the event loop, so the job's end and the return to
    // portrait can be checked only after this.
    PumpEvents();
    EXPECT_EQ(OtevrenyNahled(), nullptr);
    EXPECT_EQ(Registr().ZivaUloha(TISK_KARTY), nullptr);
    EXPECT_EQ(Orientace(), wxPORTRAIT);
}
