// The report print job on a memory bitmap of an A4 page at 150 pixels per inch: its page counts, what
// each page draws and where, the pages of a grouped report, the columns, the fonts that do not fit, and
// that the job prints from its own copy.
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "PrazdnaStranaTisku.h"
#include "StrankaTisku.h"
#include "core/Datum.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/print/MeridloTisku.h"
#include "reports/PasyStrany.h"
#include "reports/TiskSestavy.h"

namespace {

using Stranka = StrankaTisku;

// A row of the copy: the employee column holds the code, as paper shows it.
RadekTiskuSestavy Radek(int i, int32_t nZamestnanec, double dCena) {
    // The numbers at the end repeat the price and employee texts because Obsah adds up dCena and
    // not the text. A test that later changes only texty therefore leaves the totals as they were.
    RadekTiskuSestavy r;
    r.texty[0] = wxString::Format("INV-%04d", i);
    r.texty[1] = wxString::Format(U("Věc %d"), i);
    r.texty[2] = wxString::Format("%.2f", dCena);
    r.texty[3] = "Kusy";
    // Employee -1 marks a discarded item: it has no place and no employee code, and it is the one
    // kind of row that gets a discard date in texty[7]. Any other number gives the room "Kancelář"
    // and no discard date.
    r.texty[4] = nZamestnanec == -1 ? "---" : U("Kancelář");
    // The codes must agree with the employees that Obsah registers under 7 and 9. A number other
    // than these two prints "---" here.
    r.texty[5] = nZamestnanec == 7 ? "K01" : nZamestnanec == 9 ? "K02" : "---";
    r.texty[6] = " 5. 1.2024";
    r.texty[7] = nZamestnanec == -1 ? " 6. 2.2024" : "---";
    r.nZamestnanec = nZamestnanec;
    r.dCena = dCena;
    return r;
}

// Builds the content a view would hand to the job: every column switched on, on-screen widths
// equal to the base widths, and a result text made from the rows themselves. Tests then change
// single fields of the returned copy, such as a width, a row's text or a font.
ObsahTiskuSestavy Obsah(std::vector<RadekTiskuSestavy> radky, bool bPodleZamestnance = false) {
    PopisSestavy popis;
    popis.szTitulek = U("Majetek v místnosti Kancelář");
    for (bool& b : popis.abSloupce) b = true;
    popis.bPodleZamestnance = bPodleZamestnance;
    ObsahTiskuSestavy o;
    o.nastaveni = VychoziNastaveniTisku(popis);
    // Equal current and base widths mean that no column counts as widened or narrowed, so a test
    // sees only the change it makes itself.
    for (int i = 0; i < 8; ++i) o.anSirky[i] = o.anZakladniSirky[i];
    o.strJmeno = U("Účetní Jana");
    // The sum and the result text must be made before the rows are moved into the content, since
    // radky may be empty afterwards. Two rows at 100 and one at 250.50 give "Nalezeno celkem 3
    // kusů v hodnotě 450.50 Kč".
    double dHodnota = 0;
    for (const RadekTiskuSestavy& r : radky) dHodnota += r.dCena;
    o.strVysledek = radky.empty() ? U("Nebyl nalezen žádný odpovídající majetek")
                                  : wxString::Format(U("Nalezeno celkem %zu kusů v hodnotě %.2f Kč"),
                                                     radky.size(), dHodnota);
    o.radky = std::move(radky);
    o.zamestnanci[7] = {"Jan", U("Novák"), "K01"};
    o.zamestnanci[9] = {"Eva", U("Malá"), "K02"};
    return o;
}

// All n rows share one employee and one price, so a total is simply n times dCena. Numbering
// starts at nOd, which makes the first row INV-0000 by default.
std::vector<RadekTiskuSestavy> Radky(int n, int32_t nZamestnanec = 7, double dCena = 10, int nOd = 0) {
    std::vector<RadekTiskuSestavy> v;
    for (int i = 0; i < n; ++i) v.push_back(Radek(nOd + i, nZamestnanec, dCena));
    return v;
}

// The inventory numbers a page draws, in order.
std::vector<wxString> Inventarni(const ZaznamPlatna& z) {
    // The prefix separates rows from everything else on the page. The comparison respects case, so
    // the heading "Inv. č." is not taken for a row.
    std::vector<wxString> v;
    for (const TextNaStrane& t : z.Texty())
        if (t.text.StartsWith("INV-")) v.push_back(t.text);
    return v;
}

// The rows a page of the default fonts holds on the test page.
size_t RadkuNaStranu() {
    // A job with a single row is enough to learn the capacity. The full-page test compares this
    // number with what a job of many rows reports and draws.
    CTiskSestavy job(nullptr, Obsah(Radky(1)));
    return RadkuNaTestovaciStranu(job);
}

// The parameter is the grouping switch: with no rows, a grouped and a plain report must give the
// same page.
class TiskPrazdneSestavy : public ::testing::TestWithParam<bool> {};

TEST_P(TiskPrazdneSestavy, OnePageWithTheFrameAndTheBandUnderTheRule) {
    CTiskSestavy job(nullptr, Obsah({}, GetParam()));
    const NadpisTisku nadpisy[] = {
        {"Inv. č.", ZarovnaniTisku::Vlevo},   {"Název", ZarovnaniTisku::Vlevo},
        {"Cena", ZarovnaniTisku::Vpravo},     {"Skupina", ZarovnaniTisku::Vlevo},
        {"Umístění", ZarovnaniTisku::Vlevo},  {"Odpovídá", ZarovnaniTisku::Vlevo},
        {"Pořízeno", ZarovnaniTisku::Vpravo}, {"Vyřazeno", ZarovnaniTisku::Vpravo}};
    ZaznamPlatna z;
    OverPrazdnouStranu(job, U("Majetek v místnosti Kancelář"), nadpisy, z);
}

// The suffix becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores, hence the names without diacritics.
INSTANTIATE_TEST_SUITE_P(ProstaISeskupena, TiskPrazdneSestavy, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Seskupena" : "Prosta"); });

TEST(TiskSestavy, FullPagesWhoseBandDoesNotFitGetAPageOfTheirOwnForIt) {
    const size_t N = RadkuNaStranu();
    // Guards the tests below against a layout so small that "full page" would mean next to
    // nothing.
    ASSERT_GT(N, 10u);
    Stranka s;
    // Exactly two full pages of rows, so nothing but the band can be the cause of a third page.
    CTiskSestavy job(nullptr, Obsah(Radky(static_cast<int>(2 * N))));
    job.OnBeginPrinting(&s.dc, &s.info);
    // The layout belongs to the job and is released by OnEndPrinting, so this reference is good
    // only while the job is printing.
    const RozvrzeniSestavy& r = *job.Rozvrzeni();
    // This is the condition the test rests on. If the band fitted under N rows, it would stand on
    // page 2 and there would be no third page to check.
    ASSERT_FALSE(r.FooterFits(r.y0 + static_cast<int>(N) * r.m.Lr))
        << "the band must not fit under a full page";
    ASSERT_EQ(s.info.GetMaxPage(), 3u);
    EXPECT_EQ(job.RadkuNaStranu(), N);

    for (unsigned p = 1; p <= 2; ++p) {
        const ZaznamPlatna z = Nakresli(job, p);
        const std::vector<wxString> inv = Inventarni(z);
        ASSERT_EQ(inv.size(), N) << "page " << p;
        // Rows are numbered from 0 and pages from 1. With N = 50, page 2 would start at INV-0050
        // and end at INV-0099, so no row is lost or repeated at the page break.
        EXPECT_EQ(inv.front(), wxString::Format("INV-%04zu", (p - 1) * N));
        EXPECT_EQ(inv.back(), wxString::Format("INV-%04zu", p * N - 1));
        // Rows follow each other from the first row's line down.
        EXPECT_EQ(z.Najdi(inv.back())->ramec,
                  (RamecTisku{0, r.y0 + static_cast<int>(N - 1) * r.m.Lr, z.Najdi(inv.back())->ramec.right,
                              r.y0 + static_cast<int>(N) * r.m.Lr}));
        // The total already counts the page that holds only the band, so the pages with rows must
        // say 3 and not 2.
        EXPECT_TRUE(z.Najdi(wxString::Format("strana %u / 3", p))) << "page " << p;
        EXPECT_FALSE(z.Najdi(job.Obsah().strVysledek)) << "page " << p;
    }
    const ZaznamPlatna z = Nakresli(job, 3);
    EXPECT_TRUE(Inventarni(z).empty());
    EXPECT_TRUE(z.Najdi("strana 3 / 3"));
    // The text is put together here instead of being read from the job, so the sum is checked too:
    // 2 * N rows at 10 each make 20 * N.
    auto pasek = z.Najdi(U("Nalezeno celkem ") + wxString::Format("%zu", 2 * N) + U(" kusů v hodnotě ") +
                         wxString::Format("%.2f", 20.0 * N) + U(" Kč"));
    ASSERT_TRUE(pasek);
    EXPECT_EQ(pasek->ramec.top, r.y0 + r.g) << "at the top of the rows area";
    EXPECT_TRUE(Nakresli(job, 4).Texty().empty()) << "no page past the count";
}

TEST(TiskSestavy, RowsDrawTheirTextsInTheirColumnsAndTheBandFollowsTheLastRow) {
    Stranka s;
    // The third row differs from the first two in employee and price, so texts taken from the
    // wrong row would show.
    std::vector<RadekTiskuSestavy> radky = Radky(2, 7, 100);
    radky.push_back(Radek(2, -1, 250.5));
    CTiskSestavy job(nullptr, Obsah(std::move(radky)));
    job.OnBeginPrinting(&s.dc, &s.info);
    ASSERT_EQ(job.PocetStran(), 1u);
    const RozvrzeniSestavy& r = *job.Rozvrzeni();
    const ZaznamPlatna z = Nakresli(job, 1);
    // Mezi takes texts whose top lies in the half-open range, so this yields the third row alone:
    // the second row starts above it and the band starts below it.
    const std::vector<TextNaStrane> radek = z.Mezi(r.y0 + 2 * r.m.Lr, r.y0 + 3 * r.m.Lr);
    ASSERT_EQ(radek.size(), 8u);
    const char* const texty[8] = {"INV-0002", "Věc 2", "250.50",     "Kusy",
                                  "---",      "---",   " 5. 1.2024", " 6. 2.2024"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(radek[i].text, U(texty[i])) << i;
        EXPECT_EQ(radek[i].pismo, PISMO_RADKY) << i;
        EXPECT_EQ(radek[i].ramec.bottom - radek[i].ramec.top, r.m.Lr) << i;
        // The price (2) and the two dates (6 and 7) stand at the right of their boxes, the other
        // five at the left.
        EXPECT_EQ(radek[i].zarovnani, i == 2 || i >= 6 ? ZarovnaniTisku::Vpravo : ZarovnaniTisku::Vlevo) << i;
        if (i > 0) {
            EXPECT_GT(radek[i].ramec.left, radek[i - 1].ramec.left) << i;
        }
    }
    // A strip one pixel high is enough to pick the first row, because all its texts share the same
    // top. Index 5 is the employee column only because all eight columns are printed.
    EXPECT_EQ(z.Mezi(r.y0, r.y0 + 1)[5].text, "K01") << "the employee column shows the code";
    auto pasek = z.Najdi(U("Nalezeno celkem 3 kusů v hodnotě 450.50 Kč"));
    ASSERT_TRUE(pasek);
    // The band's box runs over the whole page width of 1240 pixels, however wide the columns are.
    EXPECT_EQ(pasek->ramec, (RamecTisku{0, r.y0 + 3 * r.m.Lr + r.g, 1240, r.y0 + 3 * r.m.Lr + r.g + r.m.Lu}));
}

// The closing lines a grouped page draws, by the line's top.
struct Zaver {
    wxString pocet;
    wxString kdo;
    // Stays -1 when the page draws no closing, which is how tests recognise a page where the group
    // goes on.
    int y;
};

// Collects the two closing lines from anywhere on the page. If a page drew several closings, the
// last would win, so the result suits pages that hold at most one group.
Zaver ZaverStrany(const ZaznamPlatna& z) {
    Zaver v{"", "", -1};
    for (const TextNaStrane& t : z.Texty()) {
        // The plain report's band, "Nalezeno celkem ...", begins the same way and would be taken
        // for a closing. The grouped test therefore also checks that the band is absent.
        if (t.text.StartsWith("Nalezeno ")) {
            v.pocet = t.text;
            v.y = t.ramec.top;
        }
        // A group closes either with the responsible employee's name or, for discarded items, with
        // a fixed sentence. Both end up in the same field.
        if (t.text.StartsWith(U("Odpovědný")) || t.text.StartsWith(U("Uvedený"))) v.kdo = t.text;
    }
    return v;
}

TEST(TiskSestavySeskupene, EachEmployeeOnAPageOfHisOwnAndTheDiscardedLast) {
    Stranka s;
    std::vector<RadekTiskuSestavy> radky = Radky(2, 7, 100);
    // The odd price shows that the closing adds up real prices: 100 + 100 + 100.25 = 300.25.
    radky.push_back(Radek(2, 7, 100.25));
    radky.push_back(Radek(3, 9, 50));
    radky.push_back(Radek(4, -1, 30));
    CTiskSestavy job(nullptr, Obsah(std::move(radky), true));
    job.OnBeginPrinting(&s.dc, &s.info);
    ASSERT_EQ(s.info.GetMaxPage(), 3u);
    const RozvrzeniSestavy& r = *job.Rozvrzeni();

    // What one page must show: its rows and the two closing lines of its group.
    struct Ocekavana {
        std::vector<wxString> inv;
        const char* pocet;
        const char* kdo;
    };
    // One entry for each page, in page order: employee 7, employee 9, then the discarded items,
    // which have no employee to name.
    const Ocekavana strany[3] = {
        {{"INV-0000", "INV-0001", "INV-0002"},
         "Nalezeno 3 kusů v hodnotě 300.25 Kč",
         "Odpovědný zaměstnanec: Jan Novák (K01) :"},
        {{"INV-0003"}, "Nalezeno 1 kusů v hodnotě 50.00 Kč", "Odpovědný zaměstnanec: Eva Malá (K02) :"},
        {{"INV-0004"}, "Nalezeno 1 kusů v hodnotě 30.00 Kč", "Uvedený majetek je vyřazený"},
    };
    for (unsigned p = 1; p <= 3; ++p) {
        const ZaznamPlatna z = Nakresli(job, p);
        const Ocekavana& e = strany[p - 1];
        EXPECT_EQ(Inventarni(z), e.inv) << "page " << p;
        const Zaver zaver = ZaverStrany(z);
        EXPECT_EQ(zaver.pocet, U(e.pocet)) << "page " << p;
        EXPECT_EQ(zaver.kdo, U(e.kdo)) << "page " << p;
        // The closing follows the group's own rows and not a fixed place: it stands under three
        // rows on page 1 and under one row on pages 2 and 3.
        EXPECT_EQ(zaver.y, r.y0 + static_cast<int>(e.inv.size()) * r.m.Lr + r.g) << "page " << p;
        // The name stands on the line directly beneath the count.
        EXPECT_EQ(z.Najdi(zaver.kdo)->ramec.top, zaver.y + r.m.Lu);
        EXPECT_TRUE(z.Najdi(wxString::Format("strana %u / 3", p)));
        EXPECT_FALSE(z.Najdi(job.Obsah().strVysledek)) << "no result band in a grouped report";
    }
    EXPECT_EQ(Nakresli(job, 1).Mezi(r.y0, r.y0 + 1)[5].text, "K01");
}

TEST(TiskSestavySeskupene, ALongGroupRunsOnAndOnlyItsLastPageCloses) {
    const size_t N = RadkuNaStranu();
    Stranka s;
    // With a price of 1 the sum equals the number of rows, so both numbers in the closing can be
    // checked from N + 2.
    CTiskSestavy job(nullptr, Obsah(Radky(static_cast<int>(N + 2), 9, 1), true));
    job.OnBeginPrinting(&s.dc, &s.info);
    ASSERT_EQ(job.PocetStran(), 2u);
    const ZaznamPlatna prvni = Nakresli(job, 1);
    EXPECT_EQ(Inventarni(prvni).size(), N);
    EXPECT_EQ(ZaverStrany(prvni).y, -1) << "no closing on the first page";
    const ZaznamPlatna druha = Nakresli(job, 2);
    EXPECT_EQ(Inventarni(druha).size(), 2u);
    // The closing covers the whole group of N + 2 rows, although only two of them are on this
    // page.
    EXPECT_EQ(ZaverStrany(druha).pocet,
              wxString::Format(U("Nalezeno %zu kusů v hodnotě %.2f Kč"), N + 2, double(N + 2)));
    EXPECT_TRUE(druha.Najdi("strana 2 / 2"));
}

TEST(TiskSestavySeskupene, AClosingThatDoesNotFitGoesOntoAPageAlone) {
    const size_t N = RadkuNaStranu();
    Stranka s;
    // The first group fills page 1 to the last row, which pushes its closing onto page 2. The
    // second employee's single row then has to start on page 3, not under that closing.
    std::vector<RadekTiskuSestavy> radky = Radky(static_cast<int>(N), 7, 2);
    radky.push_back(Radek(static_cast<int>(N), 9, 5));
    CTiskSestavy job(nullptr, Obsah(std::move(radky), true));
    job.OnBeginPrinting(&s.dc, &s.info);
    ASSERT_EQ(job.PocetStran(), 3u);
    const RozvrzeniSestavy& r = *job.Rozvrzeni();
    EXPECT_EQ(ZaverStrany(Nakresli(job, 1)).y, -1);
    const ZaznamPlatna samotny = Nakresli(job, 2);
    EXPECT_TRUE(Inventarni(samotny).empty());
    const Zaver zaver = ZaverStrany(samotny);
    EXPECT_EQ(zaver.pocet, wxString::Format(U("Nalezeno %zu kusů v hodnotě %.2f Kč"), N, 2.0 * N));
    // The page without rows must still name the group that ended before it, not the one that comes
    // next.
    EXPECT_EQ(zaver.kdo, U("Odpovědný zaměstnanec: Jan Novák (K01) :"));
    EXPECT_EQ(zaver.y, r.y0 + r.g) << "at the top of the rows area";
    EXPECT_EQ(ZaverStrany(Nakresli(job, 3)).kdo, U("Odpovědný zaměstnanec: Eva Malá (K02) :"));
}

// Where a column's heading lies on page 1 of a one-row report with these on-screen widths.
RamecTisku Nadpis(const int (&sirky)[8], const char* nadpis) {
    Stranka s;
    ObsahTiskuSestavy o = Obsah(Radky(1));
    for (int i = 0; i < 8; ++i) o.anSirky[i] = sirky[i];
    CTiskSestavy job(nullptr, std::move(o));
    job.OnBeginPrinting(&s.dc, &s.info);
    // EXPECT and not ASSERT, because a fatal GoogleTest assertion cannot be used in a function
    // that returns a value.
    EXPECT_EQ(job.PocetStran(), 1u);
    auto t = Nakresli(job, 1).Najdi(U(nadpis));
    // A heading that was shortened or not drawn gives an empty box instead of reading an empty
    // optional. Callers notice it through their checks of widths and positions.
    return t ? t->ramec : RamecTisku{};
}

TEST(TiskSestavySloupce, ColumnsNarrowedToNothingPrintAsMadeAndAWidenedOneWider) {
    const int zakladni[8] = {80, 160, 80, 80, 80, 100, 80, 80};
    // With every width 0 there is nothing to share the page by, and the job must fall back on the
    // widths the columns were made with.
    const int nuly[8] = {};
    // Only the name grows, from 160 of 740 to 400 of 980 on-screen pixels, so its share of the
    // paper rises and the others shrink.
    const int sirsi[8] = {80, 400, 80, 80, 80, 100, 80, 80};
    const RamecTisku puvodni = Nadpis(zakladni, "Název");
    EXPECT_EQ(Nadpis(nuly, "Název"), puvodni);
    // Without this, the equality above could hold between two empty boxes.
    EXPECT_GT(puvodni.right, puvodni.left);
    const RamecTisku siroky = Nadpis(sirsi, "Název");
    EXPECT_LT(siroky.left, puvodni.left) << "the others give way";
    EXPECT_GT(siroky.right - siroky.left, puvodni.right - puvodni.left);
    // The price lies to the right of the name, so it moves right: the name gains more than the
    // column before it gives up.
    EXPECT_GT(Nadpis(sirsi, "Cena").left, Nadpis(zakladni, "Cena").left);
}

// A4 portrait at 600 pixels per inch, as paper has it, on a context `meritko` times as fine (a preview
// draws on a screen-sized bitmap): the page is recorded, so the bitmap stays small.
struct StrankaA4 {
    // The bitmap must be declared before the context, which is built on it. Members are made in
    // this order and destroyed in reverse, so the context goes first.
    wxBitmap bmp{100, 100, 24};
    wxMemoryDC dc{bmp};
    CPrintInfo info;
    explicit StrankaA4(double meritko = 1) {
        dc.SetUserScale(meritko, meritko);
        // A4 is 210 by 297 mm: 210 / 25.4 * 600 is about 4961 and 297 / 25.4 * 600 about 7016.
        info.m_velikostStrany = wxSize(4961, 7016);
        info.m_ppi = wxSize(600, 600);
    }
};

// The width of a text in the rows' or the headings' font of the default settings at 600 pixels per inch.
int SirkaNaPapire(const ObsahTiskuSestavy& o, const wxString& text, bool bZahlavi = false) {
    // Measures without the page's context, so the result does not depend on the scale set there
    // and can be compared with boxes in paper units.
    MeridloTisku meridlo;
    return meridlo.Sirka(PismoTiskarny(bZahlavi ? o.nastaveni.lfZahlavi : o.nastaveni.lfRadky, 600), text);
}

TEST(TiskSestavySloupce, AllEightColumnsOnA4KeepEveryNumberAndDateWholeAndShortenLongTexts) {
    // One character, which is why the check of the shortened name below cuts off just one before
    // comparing.
    const wxString tecky = U("…");
    // As the list makes them, and with the name widened on screen so that the numbers get little room.
    const int zakladni[8] = {80, 160, 80, 80, 80, 100, 80, 80};
    const int sirsiNazev[8] = {80, 520, 60, 80, 80, 100, 50, 50};
    for (const int* sirky : {zakladni, sirsiNazev}) {
        ObsahTiskuSestavy o = Obsah(Radky(2));
        for (int i = 0; i < 8; ++i) o.anSirky[i] = sirky[i];
        // The reference points into o and must not be used once o has been moved into the job.
        // Expected values are read from kopie instead.
        RadekTiskuSestavy& r = o.radky[0];
        r.texty[2] = "1000000.00";
        r.texty[3] = U("Výpočetní technika a kancelářské stroje všeho druhu");
        r.texty[6] = "31.12.2023";
        r.texty[7] = "31.12.2023";
        o.radky[1].texty[2] = "25000.00";
        // Taken after the texts are set and before the move, so it holds exactly what the job was
        // given, fonts included.
        const ObsahTiskuSestavy kopie = o;
        StrankaA4 s;
        CTiskSestavy job(nullptr, std::move(o));
        job.OnBeginPrinting(&s.dc, &s.info);
        ASSERT_EQ(job.PocetStran(), 1u);
        const RozvrzeniSestavy& rz = *job.Rozvrzeni();
        const ZaznamPlatna z = Nakresli(job, 1);
        const std::vector<TextNaStrane> radek = z.Mezi(rz.y0, rz.y0 + 1);
        ASSERT_EQ(radek.size(), 8u);
        for (int i : {2, 6, 7}) {
            EXPECT_EQ(radek[i].text, kopie.radky[0].texty[i]) << "column " << i << " whole";
            // A whole text is not enough: it must also fit its box, or it would run into the next
            // column on paper.
            EXPECT_LE(SirkaNaPapire(kopie, radek[i].text), radek[i].ramec.right - radek[i].ramec.left) << i;
        }
        // The second row shows that fitting the columns to the longest price leaves the shorter
        // ones whole as well.
        EXPECT_EQ(z.Mezi(rz.y0 + rz.m.Lr, rz.y0 + rz.m.Lr + 1)[2].text, "25000.00");
        // The long group name ends in dots and fits its box.
        const TextNaStrane& skupina = radek[3];
        EXPECT_TRUE(skupina.text.EndsWith(tecky)) << skupina.text;
        // Without the dots, what remains must be the beginning of the original text: shortening
        // cuts the end and changes nothing else.
        EXPECT_TRUE(kopie.radky[0].texty[3].StartsWith(skupina.text.Left(skupina.text.length() - 1)));
        EXPECT_LE(SirkaNaPapire(kopie, skupina.text), skupina.ramec.right - skupina.ramec.left);
        // Najdi compares whole texts, so finding the heading already proves that it was not
        // shortened.
        for (const char* nadpis : {"Cena", "Pořízeno", "Vyřazeno"}) {
            auto t = z.Najdi(U(nadpis));
            ASSERT_TRUE(t) << nadpis << " whole";
            EXPECT_LE(SirkaNaPapire(kopie, t->text, true), t->ramec.right - t->ramec.left) << nadpis;
        }
        // The columns still run across the page and no further.
        int nKonec = 0;
        for (const TextNaStrane& t : radek) nKonec = std::max(nKonec, t.ramec.right);
        EXPECT_LE(nKonec, 4961);
        // Text boxes stop a little short of their columns, so the last one may end just before the
        // page edge. A larger gap would mean that part of the page was left unused.
        EXPECT_GT(nKonec, 4961 - 3 * rz.m.ar);
    }
}

// The left and right edge of each column's box in the headings and in the first row a page draws.
std::vector<std::pair<int, int>> SloupceStrany(const ZaznamPlatna& z, const RozvrzeniSestavy& r) {
    std::vector<std::pair<int, int>> v;
    for (const char* nadpis :
         {"Inv. č.", "Název", "Cena", "Skupina", "Umístění", "Odpovídá", "Pořízeno", "Vyřazeno"}) {
        auto t = z.Najdi(U(nadpis));
        // A missing heading is skipped here. The caller's count of 16 boxes, eight headings and
        // eight row texts, reveals it.
        if (t) v.emplace_back(t->ramec.left, t->ramec.right);
    }
    for (const TextNaStrane& t : z.Mezi(r.y0, r.y0 + 1)) v.emplace_back(t.ramec.left, t.ramec.right);
    return v;
}

TEST(TiskSestavySloupce, EveryPageOfALongReportHasTheColumnsFittedToItsWidestPrice) {
    const wxString strCena = "1234567890123.00";
    for (bool bPodleZamestnance : {false, true}) {
        SCOPED_TRACE(bPodleZamestnance);
        size_t N = 0;
        {
            // A separate job finds the capacity on this page, since RadkuNaStranu measures the 150
            // pixels per inch page. The block releases it before the real job is made.
            StrankaA4 s;
            CTiskSestavy job(nullptr, Obsah(Radky(1), bPodleZamestnance));
            job.OnBeginPrinting(&s.dc, &s.info);
            const RozvrzeniSestavy& r = *job.Rozvrzeni();
            // Steps down one row at a time until the next no longer fits, counting the rows that
            // do.
            for (int y = r.y0; r.RowFits(y); y += r.m.Lr) ++N;
        }
        ASSERT_GT(N, 10u);
        // The widest price is on the last page only.
        ObsahTiskuSestavy o = Obsah(Radky(int(2 * N + 5)), bPodleZamestnance);
        // Only the text changes and dCena stays 10, so the columns must be fitted to the texts
        // that will be printed.
        o.radky.back().texty[2] = strCena;
        const ObsahTiskuSestavy kopie = o;
        StrankaA4 s;
        CTiskSestavy job(nullptr, std::move(o));
        job.OnBeginPrinting(&s.dc, &s.info);
        // Two full pages and five rows on the third, with room under them for the band or the
        // closing. All rows belong to one employee, so grouping adds no page.
        ASSERT_EQ(job.PocetStran(), 3u);
        const RozvrzeniSestavy& r = *job.Rozvrzeni();
        const std::vector<std::pair<int, int>> prvni = SloupceStrany(Nakresli(job, 1), r);
        ASSERT_EQ(prvni.size(), 16u);
        // Index 2 is the price heading's box. The wide price is not on this page, so the job must
        // look through all rows before it draws the first.
        EXPECT_LE(SirkaNaPapire(kopie, strCena), prvni[2].second - prvni[2].first)
            << "the first page's price column holds the last page's price";
        for (unsigned nStrana = 2; nStrana <= 3; ++nStrana) {
            const ZaznamPlatna z = Nakresli(job, nStrana);
            EXPECT_EQ(SloupceStrany(z, r), prvni) << "page " << nStrana;
            if (nStrana == 3) {
                // The last row is the fifth on page 3: after 2 * N rows come rows 0 to 4, and the
                // strip starts four rows down.
                const std::vector<TextNaStrane> posledni = z.Mezi(r.y0 + 4 * r.m.Lr, r.y0 + 5 * r.m.Lr);
                ASSERT_EQ(posledni.size(), 8u);
                EXPECT_EQ(posledni[2].text, strCena) << "printed whole";
            }
        }
    }
}

TEST(TiskSestavySloupce, APreviewLaysThePageOutAsThePaperDoes) {
    // A heading and a name that only just fit: measured at the screen's resolution, they would not.
    ObsahTiskuSestavy o = Obsah(Radky(40), true);
    for (RadekTiskuSestavy& r : o.radky) r.texty[3] = U("Skupina výpočetní techniky");
    CTiskSestavy papir(nullptr, o);
    CTiskSestavy nahled(nullptr, o);
    StrankaA4 p;
    // The scale shrinks the 4961 units of the page to 794 pixels, about a sixth, where rounded
    // glyph widths differ noticeably from those on paper.
    StrankaA4 n(794.0 / 4961);
    papir.OnBeginPrinting(&p.dc, &p.info);
    nahled.OnBeginPrinting(&n.dc, &n.info);
    ASSERT_EQ(papir.PocetStran(), nahled.PocetStran());
    EXPECT_EQ(papir.Rozvrzeni()->m.Lr, nahled.Rozvrzeni()->m.Lr);
    const ZaznamPlatna a = Nakresli(papir, 1);
    const ZaznamPlatna b = Nakresli(nahled, 1);
    // Must be fatal: the loop below indexes both lists with the same i.
    ASSERT_EQ(a.Texty().size(), b.Texty().size());
    for (size_t i = 0; i < a.Texty().size(); ++i) {
        EXPECT_EQ(a.Texty()[i].text, b.Texty()[i].text) << i;
        EXPECT_EQ(a.Texty()[i].ramec, b.Texty()[i].ramec) << i;
    }
}

struct PripadPisma {
    const char* nazev;
    // A pointer to a member lets one test body spoil a different font in each case.
    LogFont NastaveniTiskuSestavy::*pismo;
    int32_t nVyska;  // tenths of a point
};

// GoogleTest finds this by its name and uses it in messages; otherwise it would print the
// structure's raw bytes.
void PrintTo(const PripadPisma& p, std::ostream* os) {
    *os << p.nazev;
}

// The first two fonts can be made but are too large: 400 points at 150 pixels per inch is about
// 833 pixels, on a page 1240 high. The last two have a height of zero or less, so no font can be
// made from them.
const PripadPisma kPisma[] = {
    {"Radky400Bodu", &NastaveniTiskuSestavy::lfRadky, 4000},
    {"Titulek300Bodu", &NastaveniTiskuSestavy::lfTitulek, 3000},
    {"PatickaBezVysky", &NastaveniTiskuSestavy::lfPaticka, 0},
    {"ZahlaviZaporne", &NastaveniTiskuSestavy::lfZahlavi, -120},
};

class TiskSestavyPisma : public ::testing::TestWithParam<PripadPisma> {};

TEST_P(TiskSestavyPisma, AFontThatDoesNotFitOrCannotBeMadePrintsNoPageAndSaysNothing) {
    const PripadPisma& p = GetParam();
    ScriptedMessageBoxes boxes;
    Stranka s(1754, 1240);  // A4 across
    ObsahTiskuSestavy o = Obsah(Radky(3), true);
    (o.nastaveni.*p.pismo).lfHeight = p.nVyska;
    CTiskSestavy job(nullptr, std::move(o));
    job.OnBeginPrinting(&s.dc, &s.info);
    EXPECT_EQ(s.info.GetMaxPage(), 0u);
    EXPECT_EQ(job.PocetStran(), 0u);
    EXPECT_EQ(job.Rozvrzeni(), nullptr);
    // Page 1 is asked for although the job counted none, to show that OnPrint draws nothing
    // without a layout.
    s.info.m_nCurPage = 1;
    job.OnPrint(&s.dc, &s.info);
    const wxImage obraz = s.Obraz();
    const unsigned char* data = obraz.GetData();
    size_t nTmavych = 0;
    // The image holds three bytes for each pixel, so this counts dark colour components over the
    // whole page; one is enough to fail.
    for (size_t i = 0; i < size_t(obraz.GetWidth()) * obraz.GetHeight() * 3; ++i) nTmavych += data[i] < 128;
    EXPECT_EQ(nTmavych, 0u) << "nothing drawn";
    // The end step must also cope with a job that never got a layout.
    job.OnEndPrinting(&s.dc, &s.info);
    EXPECT_TRUE(boxes.Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Pripady, TiskSestavyPisma, ::testing::ValuesIn(kPisma),
                         [](const auto& info) { return std::string(info.param.nazev); });

TEST(TiskSestavy, FontsAreMadeForThePrintersResolution) {
    // Both pages are the same sheet of paper: 1240 / 150 and 2480 / 300 are both about 8.27
    // inches. Only the resolution differs.
    Stranka nizke(1240, 1754, 150);
    Stranka vysoke(2480, 3508, 300);
    CTiskSestavy a(nullptr, Obsah(Radky(1)));
    CTiskSestavy b(nullptr, Obsah(Radky(1)));
    a.OnBeginPrinting(&nizke.dc, &nizke.info);
    b.OnBeginPrinting(&vysoke.dc, &vysoke.info);
    const int La = a.Rozvrzeni()->m.Lr;
    const int Lb = b.Rozvrzeni()->m.Lr;
    // 10 pt Times at 150 pixels per inch: about 21 pixels high, a little more with its leading.
    EXPECT_GE(La, 21);
    EXPECT_LE(La, 28);
    // Twice the resolution should give twice the line height. The tolerance of 2 leaves room for
    // rounding to whole pixels at each resolution.
    EXPECT_NEAR(Lb, 2 * La, 2);
    EXPECT_NEAR(double(b.RadkuNaStranu()), double(a.RadkuNaStranu()), 1.0);
    EXPECT_EQ(a.Rozvrzeni()->m.cm, 59);
    EXPECT_EQ(b.Rozvrzeni()->m.cm, 118);
}

TEST(TiskSestavy, APageOnTheBitmapHasItsRulesTextsAndShortenedColumns) {
    Stranka s;
    ObsahTiskuSestavy o = Obsah(Radky(3));
    o.radky[0].texty[1] = wxString('W', 400);  // far wider than its column
    CTiskSestavy job(nullptr, std::move(o));
    job.OnBeginPrinting(&s.dc, &s.info);
    ASSERT_EQ(job.PocetStran(), 1u);
    const RozvrzeniSestavy r = *job.Rozvrzeni();
    // The boxes come from the recorded page and are then used to look at the bitmap, which works
    // because the same job draws both from one layout.
    const RamecTisku nazev = Nakresli(job, 1).Najdi(U("Název"))->ramec;
    const RamecTisku cena = Nakresli(job, 1).Najdi("Cena")->ramec;
    s.info.m_nCurPage = 1;
    job.OnPrint(&s.dc, &s.info);
    const wxImage obraz = s.Obraz();

    // Near the left edge, in the middle and near the right edge, so a rule that stops short of the
    // page width is caught.
    for (int x : {1, 620, 1238}) {
        EXPECT_LT(Nejtmavsi(obraz, x, r.y1, x + 1, r.y1 + r.nTloustka), 64) << "first rule at " << x;
        EXPECT_LT(Nejtmavsi(obraz, x, r.y2, x + 1, r.y2 + r.nTloustka), 64) << "second rule at " << x;
    }
    EXPECT_EQ(Nejtmavsi(obraz, 0, r.y1 + r.nTloustka, 1240, r.y1 + r.nTloustka + 2), 255)
        << "one rule, no more";
    EXPECT_LT(Nejtmavsi(obraz, 0, r.yt, 1240, r.yt + r.m.Lt), 64) << "the title";
    EXPECT_LT(Nejtmavsi(obraz, 0, r.yf, 600, r.yf + r.m.Lu), 64) << "the footer's date";
    EXPECT_LT(Nejtmavsi(obraz, 640, r.yf, 1240, r.yf + r.m.Lu), 64) << "the page number";
    // The long name is shortened to its text box: nothing between the box's end and the price column.
    const auto zkraceny = Nakresli(job, 1).Mezi(r.y0, r.y0 + 1)[1].text;
    EXPECT_TRUE(zkraceny.EndsWith(U("…"))) << zkraceny;
    EXPECT_LT(Nejtmavsi(obraz, nazev.left, r.y0, nazev.right, r.y0 + r.m.Lr), 64);
    // Pure white between the two columns shows that the name was really cut to its box and not
    // merely drawn over by its neighbour.
    EXPECT_EQ(Nejtmavsi(obraz, nazev.right, r.y0, cena.left, r.y0 + r.m.Lr), 255);
    // Under the band, down to the second rule, the page is empty.
    const int yKonec = r.y0 + 3 * r.m.Lr + r.g + r.m.Lu;
    EXPECT_LT(Nejtmavsi(obraz, 0, yKonec - r.m.Lu, 1240, yKonec), 64) << "the result band";
    EXPECT_EQ(Nejtmavsi(obraz, 0, yKonec, 1240, r.y2), 255);
}

TEST(TiskSestavy, TheJobPrintsFromItsOwnCopyWhenTheViewsRowsAreGone) {
    auto obsah = std::make_unique<ObsahTiskuSestavy>(Obsah(Radky(3)));
    CTiskSestavy job(nullptr, *obsah);
    // The rows are cleared and then the whole content is freed before printing begins, so a job
    // that kept a reference in place of a copy could not draw the three rows.
    obsah->radky.clear();
    obsah.reset();
    Stranka s;
    job.OnBeginPrinting(&s.dc, &s.info);
    EXPECT_EQ(Inventarni(Nakresli(job, 1)), (std::vector<wxString>{"INV-0000", "INV-0001", "INV-0002"}));
}

TEST(TiskSestavy, PreparingAddsTheDialogFlagsAndEndingReleasesTheLayout) {
    Stranka s;
    CTiskSestavy job(nullptr, Obsah(Radky(1)));
    // One flag is set beforehand to show that the job adds to the flags and does not replace them:
    // 0x1 is still there in 0x20000D, next to the added 0x20000C.
    s.info.m_nFlags = 0x1;
    // The flags are changed even when preparing fails for want of a view, so both can be checked
    // after a single call.
    EXPECT_FALSE(job.OnPreparePrinting(&s.info)) << "no view, no print dialog";
    EXPECT_EQ(s.info.m_nFlags, 0x20000Du);
    job.OnBeginPrinting(&s.dc, &s.info);
    ASSERT_NE(job.Rozvrzeni(), nullptr);
    job.OnEndPrinting(&s.dc, &s.info);
    EXPECT_EQ(job.Rozvrzeni(), nullptr);
    // Once the layout is released, drawing a page gives nothing, although the job still holds its
    // rows.
    EXPECT_TRUE(Nakresli(job, 1).Texty().empty());
}

}  // namespace
