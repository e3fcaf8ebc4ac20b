// The summary print job on a memory bitmap of an A4 page at 150 pixels per inch: the empty summary's
// page, the columns that are printed and where, the page count when the result band does not fit, the
// fonts that do not fit, and that the job prints from its own copy; then previewed through the print
// machinery.
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/prntbase.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "GuiTestApp.h"
#include "PrazdnaStranaTisku.h"
#include "StrankaTisku.h"
#include "core/Datum.h"
#include "core/Stavarn2App.h"
#include "core/View.h"
#include "platform/controls/QVMessageBox.h"
#include "reports/TiskSouctu.h"

namespace {

// A4 is 210 by 297 mm, and at 150 pixels per inch 210 / 25.4 * 150 rounds to 1240 and 297 / 25.4 *
// 150 to 1754. The expected rectangles take the page's right edge from kW, so it has to agree with
// the bitmap a default Stranka makes.
constexpr int kW = 1240;
constexpr int kH = 1754;

using Stranka = StrankaTisku;  // kW by kH at 150 pixels per inch

// A row as the summary list shows it: name, price, count, total, group, date.
RadekTiskuSouctu Radek(int i, int nPocet = 3, double dCena = 12.5) {
    // The defaults give 3 pieces at 12.50, so 37.50 a row. Obsah builds its result text from the
    // same 3 and 37.5, so a change of the defaults has to be made there too.
    RadekTiskuSouctu r;
    r.texty[0] = wxString::Format(U("Židle %03d"), i);
    r.texty[1] = wxString::Format("%.2f", dCena);
    r.texty[2] = wxString::Format("%d", nPocet);
    r.texty[3] = wxString::Format("%.2f", dCena * nPocet);
    r.texty[4] = U("Nábytek");
    r.texty[5] = " 5. 1.2024";
    return r;
}

// The numbering starts at 0, so with N rows a page, page p starts with row (p - 1) * N. The page
// tests work out the names they expect from this.
std::vector<RadekTiskuSouctu> Radky(int n) {
    std::vector<RadekTiskuSouctu> v;
    for (int i = 0; i < n; ++i) v.push_back(Radek(i));
    return v;
}

// The copy a summary view hands its job; all six columns printed unless the flags say otherwise
// (in the settings' order: name, price, total, count, group, date).
ObsahTiskuSouctu Obsah(std::vector<RadekTiskuSouctu> radky, std::vector<bool> priznaky = {}) {
    PopisSouctu popis;
    popis.szTitulek = U("Souhrn majetku v místnosti Sklad");
    // No flags at all means all six columns. A list that is given has to hold six entries, since
    // the index is not checked.
    for (int i = 0; i < 6; ++i) popis.abSloupce[i] = priznaky.empty() || priznaky[i];
    ObsahTiskuSouctu o;
    o.nastaveni = VychoziNastaveniTiskuSouctu(popis);
    // The on-screen widths start equal to the widths the columns were made with, as if nobody had
    // dragged a column. Tests that need other widths overwrite anSirky afterwards.
    for (int i = 0; i < 6; ++i) o.anSirky[i] = o.anZakladniSirky[i];
    o.strJmeno = U("Účetní Jana");
    // Two rows give 3 * 2 = 6 pieces and 37.5 * 2 = 75.00, the text the two-row test looks for.
    o.strVysledek = radky.empty() ? U("Nebyl nalezen žádný odpovídající majetek")
                                  : wxString::Format(U("Nalezeno celkem %zu kusů v hodnotě %.2f Kč"),
                                                     3 * radky.size(), 37.5 * radky.size());
    // The rows are moved last, because the result text above still needs their number.
    o.radky = std::move(radky);
    return o;
}

// The names of the rows a page draws, in order.
std::vector<wxString> Nazvy(const ZaznamPlatna& z) {
    // Only the first column's texts start with "Židle ", so headings, frame texts and the other
    // five columns drop out and one entry is left for each row drawn.
    std::vector<wxString> v;
    for (const TextNaStrane& t : z.Texty())
        if (t.text.StartsWith(U("Židle "))) v.push_back(t.text);
    return v;
}

// The rows a page of the default fonts holds on the test page.
size_t RadkuNaStranu() {
    // How many rows fit depends on the measured fonts, so the number is asked of a job and not
    // written down. The full-page test then compares it with what its own, longer job reports.
    CTiskSouctu job(nullptr, Obsah(Radky(1)));
    return RadkuNaTestovaciStranu(job);
}

TEST(TiskSouctu, AnEmptySummaryPrintsOnePageWithTheFrameAndTheBandUnderTheRule) {
    CTiskSouctu job(nullptr, Obsah({}));
    // The headings in the list's order; the date is "Pořízeno", not the list's heading.
    const NadpisTisku nadpisy[] = {
        {"Název", ZarovnaniTisku::Vlevo},   {"Cena [Kč]", ZarovnaniTisku::Vpravo},
        {"Počet", ZarovnaniTisku::Vpravo},  {"Celkem [Kč]", ZarovnaniTisku::Vpravo},
        {"Skupina", ZarovnaniTisku::Vlevo}, {"Pořízeno", ZarovnaniTisku::Vpravo}};
    ZaznamPlatna z;
    ASSERT_NO_FATAL_FAILURE(OverPrazdnouStranu(job, U("Souhrn majetku v místnosti Sklad"), nadpisy, z));
    EXPECT_FALSE(z.Najdi(U("Pořízeno dne")));
}

TEST(TiskSouctu, RowsDrawTheListsTextsInTheListsColumnsAndTheBandFollowsTheLastRow) {
    Stranka s;
    CTiskSouctu job(nullptr, Obsah(Radky(2)));
    job.OnBeginPrinting(&s.dc, &s.info);
    ASSERT_EQ(job.PocetStran(), 1u);
    const RozvrzeniSestavy& r = *job.Rozvrzeni();
    const ZaznamPlatna z = Nakresli(job, 1);
    // The strip from one to two row heights below y0 holds just the second row, so the texts
    // expected are those of row 1, "Židle 001".
    const std::vector<TextNaStrane> radek = z.Mezi(r.y0 + r.m.Lr, r.y0 + 2 * r.m.Lr);
    ASSERT_EQ(radek.size(), 6u);
    const char* const texty[6] = {"Židle 001", "12.50", "3", "37.50", "Nábytek", " 5. 1.2024"};
    const bool vpravo[6] = {false, true, true, true, false, true};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(radek[i].text, U(texty[i])) << i;
        EXPECT_EQ(radek[i].pismo, PISMO_RADKY) << i;
        EXPECT_EQ(radek[i].ramec.bottom - radek[i].ramec.top, r.m.Lr) << i;
        EXPECT_EQ(radek[i].zarovnani, vpravo[i] ? ZarovnaniTisku::Vpravo : ZarovnaniTisku::Vlevo) << i;
        // Each row text sits in its column, under its heading.
        const char* const nadpisy[6] = {"Název", "Cena [Kč]", "Počet", "Celkem [Kč]", "Skupina", "Pořízeno"};
        // The edges are compared with the heading's own box, so the check holds whatever widths
        // the layout gives the columns.
        const RamecTisku nadpis = z.Najdi(U(nadpisy[i]))->ramec;
        EXPECT_EQ(radek[i].ramec.left, nadpis.left) << i;
        EXPECT_EQ(radek[i].ramec.right, nadpis.right) << i;
    }
    // The count's text stops two average characters short of the total's column, the price's one.
    EXPECT_EQ(radek[3].ramec.left - radek[2].ramec.right, 2 * r.m.ar);
    EXPECT_EQ(radek[2].ramec.left - radek[1].ramec.right, r.m.ar);
    auto pasek = z.Najdi(U("Nalezeno celkem 6 kusů v hodnotě 75.00 Kč"));
    ASSERT_TRUE(pasek);
    // Two rows push the band down by 2 * Lr, and the gap g follows.
    EXPECT_EQ(pasek->ramec, (RamecTisku{0, r.y0 + 2 * r.m.Lr + r.g, kW, r.y0 + 2 * r.m.Lr + r.g + r.m.Lu}));
}

// The flags and the texts use different orders. The settings have the total before the count, the
// list has the count before the total: the count is flag 3 but list column 2, and the total is
// flag 2 but list column 3.
struct PripadJedinehoSloupce {
    const char* nazev;
    std::vector<bool> priznaky;  // the settings' order: name, price, total, count, group, date
    const char* nadpis;
    int nSloupec;  // the list column whose texts are drawn
    ZarovnaniTisku zarovnani;
    int nKratsi;  // average characters the text box stops short of the page's edge
};

// GoogleTest finds this overload by the argument's type and prints the case's name in its messages
// instead of the bytes of the struct.
void PrintTo(const PripadJedinehoSloupce& p, std::ostream* os) {
    *os << p.nazev;
}

const PripadJedinehoSloupce kJedine[] = {
    {"JenPocetKusu", {false, false, false, true, false, false}, "Počet", 2, ZarovnaniTisku::Vpravo, 2},
    {"JenNazev", {true, false, false, false, false, false}, "Název", 0, ZarovnaniTisku::Vlevo, 1},
    {"JenCenaCelkem", {false, false, true, false, false, false}, "Celkem [Kč]", 3, ZarovnaniTisku::Vpravo, 1},
    {"JenDatum", {false, false, false, false, false, true}, "Pořízeno", 5, ZarovnaniTisku::Vpravo, 1},
};

class TiskSouctuJedinySloupec : public ::testing::TestWithParam<PripadJedinehoSloupce> {};

TEST_P(TiskSouctuJedinySloupec, TheOneColumnLeftRunsAcrossThePage) {
    const PripadJedinehoSloupce& p = GetParam();
    Stranka s;
    ObsahTiskuSouctu o = Obsah(Radky(3), p.priznaky);
    // In the JenNazev case this is the printed column itself. It still gets the whole page, since
    // there is no other column to share it with.
    o.anSirky[0] = 400;  // a wide column that is not printed takes no room
    CTiskSouctu job(nullptr, o);
    job.OnBeginPrinting(&s.dc, &s.info);
    ASSERT_EQ(job.PocetStran(), 1u);
    const RozvrzeniSestavy& r = *job.Rozvrzeni();
    // The box keeps the gap it would leave before a next column, even though none follows: two
    // average characters for the count and one for the others.
    const int xKonec = kW - p.nKratsi * r.m.ar;
    const ZaznamPlatna z = Nakresli(job, 1);

    auto nadpis = z.Najdi(U(p.nadpis));
    ASSERT_TRUE(nadpis);
    EXPECT_EQ(nadpis->ramec.left, 0);
    EXPECT_EQ(nadpis->ramec.right, xKonec);
    EXPECT_EQ(nadpis->zarovnani, p.zarovnani);
    // Three row heights from y0 cover all three rows. Exactly three texts there means that the
    // five columns switched off draw nothing, not even an empty text.
    const std::vector<TextNaStrane> radky = z.Mezi(r.y0, r.y0 + 3 * r.m.Lr);
    ASSERT_EQ(radky.size(), 3u) << "one text a row";
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(radky[i].text, o.radky[i].texty[p.nSloupec]) << i;
        EXPECT_EQ(radky[i].ramec.left, 0) << i;
        EXPECT_EQ(radky[i].ramec.right, xKonec) << i;
        EXPECT_EQ(radky[i].zarovnani, p.zarovnani) << i;
    }
    // The headings are counted by their font, so a heading of a switched-off column would be found
    // whatever its text.
    size_t nNadpisu = 0;
    for (const TextNaStrane& t : z.Texty()) nNadpisu += t.pismo == PISMO_ZAHLAVI;
    EXPECT_EQ(nNadpisu, 1u);
}

// GoogleTest makes these names part of the test's name, so each has to be unique and use only
// ASCII letters and digits.
INSTANTIATE_TEST_SUITE_P(Pripady, TiskSouctuJedinySloupec, ::testing::ValuesIn(kJedine),
                         [](const auto& info) { return std::string(info.param.nazev); });

TEST(TiskSouctu, OnPaperTheCountAloneStandsAtTheRightEdge) {
    Stranka s;
    CTiskSouctu job(nullptr, Obsah(Radky(3), {false, false, false, true, false, false}));
    job.OnBeginPrinting(&s.dc, &s.info);
    ASSERT_EQ(job.PocetStran(), 1u);
    // The layout is copied, not referred to, because OnEndPrinting below releases the job's own
    // before the pixels are checked against it.
    const RozvrzeniSestavy r = *job.Rozvrzeni();
    // OnPrint takes the page to draw from the print info, so the page number has to be set first.
    s.info.m_nCurPage = 1;
    job.OnPrint(&s.dc, &s.info);
    job.OnEndPrinting(&s.dc, &s.info);
    const wxImage obraz = s.Obraz();
    const int xKonec = kW - 2 * r.m.ar;
    // The digits "3" of the rows end at the text box, right of the page's middle; nothing left of them.
    const int yRadky = r.y0 + 3 * r.m.Lr;
    // Nejtmavsi gives the darkest value in a rectangle: below 64 means ink was found, 255 means
    // the paper is blank. The first rectangle is the last three average characters of the text
    // box, the next two are all that lies left and right of it.
    EXPECT_LT(Nejtmavsi(obraz, xKonec - 3 * r.m.ar, r.y0, xKonec, yRadky), 64);
    EXPECT_EQ(Nejtmavsi(obraz, 0, r.y0, xKonec - 3 * r.m.ar, yRadky), 255);
    EXPECT_EQ(Nejtmavsi(obraz, xKonec, r.y0, kW, yRadky), 255);
    // The heading "Počet" too, in the heading band.
    EXPECT_LT(Nejtmavsi(obraz, kW / 2, r.yh, xKonec, r.yh + r.m.Lh), 64);
    // The left half of the heading band has to stay blank, which shows that the heading moved to
    // the right edge together with its rows.
    EXPECT_EQ(Nejtmavsi(obraz, 0, r.yh, kW / 2, r.yh + r.m.Lh), 255);
}

class TiskSouctuPlneStrany : public ::testing::TestWithParam<int> {};

TEST_P(TiskSouctuPlneStrany, KFullPagesWhoseBandDoesNotFitPrintOnKPlusOnePages) {
    const int k = GetParam();
    const size_t N = RadkuNaStranu();
    // A page of only a few rows would point to a broken layout and make the checks below say
    // little, so the test stops here.
    ASSERT_GT(N, 10u);
    Stranka s;
    // Exactly k * N rows fill k pages to the last row and leave no partly filled page where the
    // band could go.
    CTiskSouctu job(nullptr, Obsah(Radky(static_cast<int>(k * N))));
    job.OnBeginPrinting(&s.dc, &s.info);
    const RozvrzeniSestavy& r = *job.Rozvrzeni();
    // The whole case rests on this. If the band fitted under N rows, k pages would do and the
    // expected k + 1 would be wrong.
    ASSERT_FALSE(r.FooterFits(r.y0 + static_cast<int>(N) * r.m.Lr))
        << "the band must not fit under a full page";
    const unsigned nStran = static_cast<unsigned>(k + 1);
    ASSERT_EQ(s.info.GetMaxPage(), nStran);
    EXPECT_EQ(job.RadkuNaStranu(), N);

    for (unsigned p = 1; p <= nStran; ++p) {
        const ZaznamPlatna z = Nakresli(job, p);
        auto strana = z.Najdi(wxString::Format("strana %u / %u", p, nStran));
        ASSERT_TRUE(strana) << "page " << p;
        EXPECT_EQ(strana->zarovnani, ZarovnaniTisku::Vpravo);
        EXPECT_EQ(strana->ramec, (RamecTisku{0, r.yf, kW, r.yf + r.m.Lu}));
        const std::vector<wxString> nazvy = Nazvy(z);
        auto pasek = z.Najdi(job.Obsah().strVysledek);
        if (p <= static_cast<unsigned>(k)) {
            ASSERT_EQ(nazvy.size(), N) << "page " << p;
            // Page p holds the rows from (p - 1) * N to p * N - 1. If N were 40, page 2 would run
            // from "Židle 040" to "Židle 079". Checking both ends and the number shows that no row
            // is lost or repeated at a page break.
            EXPECT_EQ(nazvy.front(), wxString::Format(U("Židle %03zu"), (p - 1) * N));
            EXPECT_EQ(nazvy.back(), wxString::Format(U("Židle %03zu"), p * N - 1));
            EXPECT_FALSE(pasek) << "page " << p;
        } else {
            EXPECT_TRUE(nazvy.empty());
            ASSERT_TRUE(pasek);
            EXPECT_EQ(pasek->ramec.top, r.y0 + r.g) << "at the top of the rows area";
        }
    }
    // Asking for a page beyond the count has to leave the record empty, not repeat the last page
    // or fail.
    EXPECT_TRUE(Nakresli(job, nStran + 1).Texty().empty()) << "no page past the count";
}

INSTANTIATE_TEST_SUITE_P(Strany, TiskSouctuPlneStrany, ::testing::Values(1, 2, 3));

// Where a heading lies on page 1 of a one-row summary with these on-screen widths.
RamecTisku Nadpis(const int (&sirky)[6], const char* nadpis) {
    Stranka s;
    ObsahTiskuSouctu o = Obsah(Radky(1));
    for (int i = 0; i < 6; ++i) o.anSirky[i] = sirky[i];
    CTiskSouctu job(nullptr, std::move(o));
    job.OnBeginPrinting(&s.dc, &s.info);
    // This is EXPECT and not ASSERT because GoogleTest's ASSERT macros return without a value,
    // which does not compile in a function that returns a rectangle.
    EXPECT_EQ(job.PocetStran(), 1u);
    auto t = Nakresli(job, 1).Najdi(U(nadpis));
    return t ? t->ramec : RamecTisku{};
}

TEST(TiskSouctuSloupce, AWidenedColumnPrintsWiderAndColumnsNarrowedToNothingPrintAsMade) {
    // These have to keep the proportions of the widths the columns are made with, since the last
    // two checks expect the all-zero case to give the same places.
    const int zakladni[6] = {191, 80, 80, 100, 100, 100};
    const int sirsi[6] = {191, 80, 80, 100, 400, 100};
    const int nuly[6] = {};
    const RamecTisku skupina = Nadpis(zakladni, "Skupina");
    const RamecTisku sirsiSkupina = Nadpis(sirsi, "Skupina");
    // As a share of all widths the group grows from 100 of 651, about 15 %, to 400 of 951, about
    // 42 %. That is some 2.7 times as much, so "more than twice" leaves room for rounding and
    // gaps.
    EXPECT_GT(sirsiSkupina.right - sirsiSkupina.left, 2 * (skupina.right - skupina.left));
    EXPECT_LT(sirsiSkupina.left, skupina.left) << "the others give way";
    EXPECT_LT(Nadpis(sirsi, "Název").right, Nadpis(zakladni, "Název").right);
    // Every screen width 0: the page is shared as the columns were made, not divided by nothing.
    EXPECT_EQ(Nadpis(nuly, "Skupina"), skupina);
    EXPECT_EQ(Nadpis(nuly, "Počet"), Nadpis(zakladni, "Počet"));
}

TEST(TiskSouctuSloupce, EveryPageOfALongSummaryHasTheColumnsFittedToItsWidestTotal) {
    const wxString strCelkem = "98765432109876.50";
    size_t N = 0;
    {
        Stranka s;
        CTiskSouctu job(nullptr, Obsah(Radky(1)));
        job.OnBeginPrinting(&s.dc, &s.info);
        const RozvrzeniSestavy& r = *job.Rozvrzeni();
        for (int y = r.y0; r.RowFits(y); y += r.m.Lr) ++N;
    }
    ASSERT_GT(N, 10u);
    // The widest total is on the last page only.
    std::vector<RadekTiskuSouctu> radky = Radky(int(2 * N + 3));
    radky.back().texty[3] = strCelkem;
    Stranka s;
    CTiskSouctu job(nullptr, Obsah(std::move(radky)));
    job.OnBeginPrinting(&s.dc, &s.info);
    ASSERT_EQ(job.PocetStran(), 3u);
    const RozvrzeniSestavy& r = *job.Rozvrzeni();
    // The edges of each column's box in the headings and in the first row of a page.
    auto sloupce = [&](const ZaznamPlatna& z) {
        std::vector<std::pair<int, int>> v;
        for (const char* nadpis : {"Název", "Cena [Kč]", "Počet", "Celkem [Kč]", "Skupina", "Pořízeno"})
            if (auto t = z.Najdi(U(nadpis))) v.emplace_back(t->ramec.left, t->ramec.right);
        for (const TextNaStrane& t : z.Mezi(r.y0, r.y0 + 1)) v.emplace_back(t.ramec.left, t.ramec.right);
        return v;
    };
    const std::vector<std::pair<int, int>> prvni = sloupce(Nakresli(job, 1));
    ASSERT_EQ(prvni.size(), 12u);
    EXPECT_EQ(sloupce(Nakresli(job, 2)), prvni);
    const ZaznamPlatna posledni = Nakresli(job, 3);
    EXPECT_EQ(sloupce(posledni), prvni);
    const std::vector<TextNaStrane> radek = posledni.Mezi(r.y0 + 2 * r.m.Lr, r.y0 + 3 * r.m.Lr);
    ASSERT_EQ(radek.size(), 6u);
    EXPECT_EQ(radek[3].text, strCelkem) << "whole, in the column every page has";
}

// The pointer to member picks which of the four fonts gets the height, so one test body serves
// them all and the other three keep their defaults.
struct PripadPisma {
    const char* nazev;
    LogFont NastaveniTiskuSouctu::*pismo;
    int32_t nVyska;  // tenths of a point
};

void PrintTo(const PripadPisma& p, std::ostream* os) {
    *os << p.nazev;
}

// At 150 pixels per inch 400 points are about 833 pixels and 300 points are 625. The page here is
// 1240 high and carries a line in the footer font at both top and bottom, so two lines of 625
// already need 1250. The heights 0 and -120 stand for fonts that cannot be made.
const PripadPisma kPisma[] = {
    {"Radky400Bodu", &NastaveniTiskuSouctu::lfRadky, 4000},
    {"Paticka300Bodu", &NastaveniTiskuSouctu::lfPaticka, 3000},
    {"TitulekBezVysky", &NastaveniTiskuSouctu::lfTitulek, 0},
    {"ZahlaviZaporne", &NastaveniTiskuSouctu::lfZahlavi, -120},
};

class TiskSouctuPisma : public ::testing::TestWithParam<PripadPisma> {};

TEST_P(TiskSouctuPisma, AFontThatDoesNotFitOrCannotBeMadePrintsNoPageAndSaysNothing) {
    const PripadPisma& p = GetParam();
    // The recorder is set up before the job so that a box shown at any step would be caught.
    ScriptedMessageBoxes boxes;
    Stranka s(1754, 1240);  // A4 across
    ObsahTiskuSouctu o = Obsah(Radky(3));
    (o.nastaveni.*p.pismo).lfHeight = p.nVyska;
    CTiskSouctu job(nullptr, std::move(o));
    job.OnBeginPrinting(&s.dc, &s.info);
    EXPECT_EQ(s.info.GetMaxPage(), 0u);
    EXPECT_EQ(job.PocetStran(), 0u);
    // No layout is kept after a failure, so a null Rozvrzeni goes together with a page count of 0.
    EXPECT_EQ(job.Rozvrzeni(), nullptr);
    s.info.m_nCurPage = 1;
    // Printing and ending are called even though there are no pages: both have to cope with the
    // missing layout and leave the bitmap white.
    job.OnPrint(&s.dc, &s.info);
    job.OnEndPrinting(&s.dc, &s.info);
    const wxImage obraz = s.Obraz();
    EXPECT_EQ(Nejtmavsi(obraz, 0, 0, obraz.GetWidth(), obraz.GetHeight()), 255) << "nothing drawn";
    EXPECT_TRUE(boxes.Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Pripady, TiskSouctuPisma, ::testing::ValuesIn(kPisma),
                         [](const auto& info) { return std::string(info.param.nazev); });

TEST(TiskSouctu, TheJobPrintsFromItsOwnCopyAndEndingReleasesTheLayout) {
    // The source lives on the heap so that it can be destroyed before the job does anything. A job
    // that kept a reference in place of a copy would then read freed memory.
    auto obsah = std::make_unique<ObsahTiskuSouctu>(Obsah(Radky(3)));
    CTiskSouctu job(nullptr, *obsah);
    obsah->radky.clear();
    obsah.reset();
    Stranka s;
    s.info.m_nFlags = 0x1;
    // Preparing gives false here, yet the flags are set all the same, so both results are checked.
    EXPECT_FALSE(job.OnPreparePrinting(&s.info)) << "no view, no print dialog";
    EXPECT_EQ(s.info.m_nFlags, 0x20000Du);
    job.OnBeginPrinting(&s.dc, &s.info);
    EXPECT_EQ(Nazvy(Nakresli(job, 1)),
              (std::vector<wxString>{U("Židle 000"), U("Židle 001"), U("Židle 002")}));
    job.OnEndPrinting(&s.dc, &s.info);
    EXPECT_EQ(job.Rozvrzeni(), nullptr);
    // After the end there is no layout, and drawing has to give an empty page, not use the
    // released one.
    EXPECT_TRUE(Nakresli(job, 1).Texty().empty());
}

// A view that does nothing but own the window a print runs for, as the summary view does.
class PrazdnyView : public CView {
public:
    explicit PrazdnyView(wxWindow* parent) : CView(parent, wxID_ANY) {}
    int32_t GetKind() const override { return VIEW_SOUCET; }
    void Reinitialize(const ViewSwitchRequest&) override {}
    void FocusAfterSwitch() override {}
};

// The job previewed through the print machinery, as a person previews it: the pages it counted for
// the printer, or none when its layout does not fit, and never a box.
class NahledSouctu : public ::testing::Test {
protected:
    // The view is a child of the frame, so it goes when the frame is destroyed and needs no delete
    // of its own. Events are pumped so that the window is really shown before a test starts a
    // print.
    void SetUp() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Souhrn", wxDefaultPosition, wxSize(800, 600));
        m_view = new PrazdnyView(m_frame);
        m_frame->Show();
        PumpEvents();
    }
    void TearDown() override {
        // A test that stopped at a failed ASSERT can leave its preview open. It is closed before
        // the frame it was opened for goes away.
        if (wxWindow* nahled = OtevrenyNahled()) nahled->Close(true);
        PumpEvents();
        // wxWidgets puts off deleting a top-level window until events are handled, so the pump
        // that follows completes the deletion before the next test.
        m_frame->Destroy();
        PumpEvents();
    }
    wxPrintPreviewBase* Nahled() {
        // The cast gives null both when no window is open and when the open one is not a preview
        // frame. The preview found belongs to that frame, so the pointer must not be used after
        // the frame closes.
        auto* nahled = dynamic_cast<wxPreviewFrame*>(OtevrenyNahled());
        return nahled ? nahled->GetControlBar()->GetPrintPreview() : nullptr;
    }

    wxFrame* m_frame = nullptr;
    PrazdnyView* m_view = nullptr;
};

TEST_F(NahledSouctu, ThePreviewShowsThePagesTheJobCountedAndEndsTheJobWhenItCloses) {
    ScriptedMessageBoxes boxes;
    CTiskSouctu job(m_view, Obsah(Radky(150)));
    // The call comes back with the preview still open and using the job, a local variable. The
    // preview therefore has to be closed before the test's scope ends.
    SpustTisk(m_view, &job, wxGetApp().GetPrintData(), true);
    wxPrintPreviewBase* pPreview = Nahled();
    ASSERT_NE(pPreview, nullptr);
    const unsigned nStran = job.PocetStran();
    ASSERT_GT(nStran, 1u);
    ASSERT_NE(job.Rozvrzeni(), nullptr);
    EXPECT_TRUE(pPreview->GetPrintout()->HasPage(int(nStran)));
    EXPECT_FALSE(pPreview->GetPrintout()->HasPage(int(nStran) + 1));
    // Going to the last page shows that the preview accepts the job's own count as its range, not
    // just the first page.
    EXPECT_TRUE(pPreview->SetCurrentPage(int(nStran)));
    OtevrenyNahled()->Close(true);
    // The closed preview is deleted only when events are handled. Without the pump OtevrenyNahled
    // could still find it, and pPreview is not used from here on.
    PumpEvents();
    EXPECT_EQ(OtevrenyNahled(), nullptr);
    EXPECT_EQ(job.Rozvrzeni(), nullptr) << "the end step freed the layout";
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(NahledSouctu, ALayoutThatDoesNotFitOpensNoPreviewAndSaysNothing) {
    ScriptedMessageBoxes boxes;
    ObsahTiskuSouctu o = Obsah(Radky(3));
    // 900 points are 12.5 inches, more than the 11.7 inches of an A4 sheet's longer side, so the
    // row fails whichever way such a page is turned.
    o.nastaveni.lfRadky.lfHeight = 9000;  // 900 points: no row fits between the rules
    CTiskSouctu job(m_view, std::move(o));
    SpustTisk(m_view, &job, wxGetApp().GetPrintData(), true);
    // Pending events are handled first, so that a preview opened with a delay would still be seen
    // by the next check.
    PumpEvents();
    EXPECT_EQ(OtevrenyNahled(), nullptr);
    EXPECT_EQ(job.PocetStran(), 0u);
    EXPECT_TRUE(boxes.Calls().empty());
}

}  // namespace
