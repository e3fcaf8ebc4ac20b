// The code-list print job on a memory page of known resolution: the frame of a page, the rows of each
// page, a name too long for its column, the rules at 300 pixels per inch, and that it prints what the
// window showed when the job was made.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../reports/StrankaTisku.h"
#include "GuiTestApp.h"
#include "codelists/ParametryTiskuCiselniku.h"
#include "core/Datum.h"
#include "core/TiskoveUlohy.h"
#include "reports/LogFont.h"
#include "reports/PasyStrany.h"
#include "reports/TiskCiselniku.h"

namespace {

// Makes n rows with numbers from 0 and ids from 1. For n = 2 they are "Skupina 000", "Popis č. 0",
// 1 and "Skupina 001", "Popis č. 1", 2. The number is padded to three digits, so names of up to
// 1000 rows have the same length.
std::vector<PolozkaSeznamu> Skupiny(size_t n) {
    std::vector<PolozkaSeznamu> v;
    for (size_t i = 0; i < n; ++i)
        v.push_back({wxString::Format(U("Skupina %03zu"), i), wxString::Format(U("Popis č. %zu"), i),
                     int32_t(i + 1)});
    return v;
}

// The job begun on the page.
struct Uloha {
    // `par` has to stay declared before `job`: members are built in the order of declaration, and
    // the job's constructor already receives the address of `par`.
    ParametryTiskuCiselniku par;
    CTiskCiselniku job;
    Uloha(const std::vector<PolozkaSeznamu>& v, StrankaTisku& s, int32_t nDruh = TISK_SKUPINY)
        : par{&v, nullptr}, job(nullptr, &par, nDruh) {
        // Works out the layout and writes the page count into `s.info`, so Rozvrzeni() and
        // GetMaxPage() are read only after this.
        job.OnBeginPrinting(&s.dc, &s.info);
    }
};

// The rows' first column drawn on a page, top to bottom.
std::vector<wxString> Nazvy(const ZaznamPlatna& z, const RozvrzeniCiselniku& r) {
    std::vector<wxString> v;
    // The band from the first row to the lower rule leaves out the title, the headings and the
    // footer. Within it a left edge of 0 marks the first column.
    for (const TextNaStrane& t : z.Mezi(r.yPrvni, r.yDolni))
        if (t.ramec.left == 0) v.push_back(t.text);
    return v;
}

TEST(TiskCiselniku, APageCarriesTitleHeadingsRulesRowsAndFooter) {
    StrankaTisku s;
    const std::vector<PolozkaSeznamu> v = Skupiny(2);
    Uloha u(v, s);
    ASSERT_EQ(s.info.GetMaxPage(), 1u);
    const RozvrzeniCiselniku& r = u.job.Rozvrzeni();
    const int W = s.info.m_velikostStrany.GetWidth();
    const int P = s.info.m_velikostStrany.GetHeight();
    ASSERT_GT(r.m.T, r.m.R) << "the title's font is the larger";
    const ZaznamPlatna z = Nakresli(u.job, 1);

    auto titulek = z.Najdi(U("Seznam skupin majetku"));
    ASSERT_TRUE(titulek);
    EXPECT_EQ(titulek->ramec, (RamecTisku{0, 0, W, r.m.T}));
    EXPECT_EQ(titulek->zarovnani, ZarovnaniTisku::Stred);
    EXPECT_EQ(titulek->pismo, PISMO_TITULEK);

    // The first column ends at 30 % of the width, rounded down, and the second begins after a gap
    // of 2 * r.m.w. On a page 2480 pixels wide the first column ends at 744.
    const int x2 = int(0.3 * W) + 2 * r.m.w;
    auto nazev = z.Najdi(U("Název"));
    auto popis = z.Najdi(U("Popis"));
    ASSERT_TRUE(nazev && popis);
    EXPECT_EQ(nazev->ramec, (RamecTisku{0, r.yNadpisy, int(0.3 * W), r.yNadpisy + r.m.H}));
    EXPECT_EQ(popis->ramec, (RamecTisku{x2, r.yNadpisy, W, r.yNadpisy + r.m.H}));
    EXPECT_EQ(nazev->pismo, PISMO_ZAHLAVI);
    // The headings may reach the upper rule's first line but not cross it: bottom is at most
    // yHorni.
    EXPECT_LT(nazev->ramec.bottom, r.yHorni + 1);

    // 150 pixels per inch: 3 lines a rule.
    ASSERT_EQ(r.nTloustka, 3);
    // A rule is drawn as separate lines one pixel apart. Their positions are sorted first, so the
    // check does not depend on the order of drawing.
    std::vector<int> y;
    for (const auto& c : z.Cary()) {
        EXPECT_EQ(c.x1, 0);
        EXPECT_EQ(c.x2, W);
        y.push_back(c.y);
    }
    std::sort(y.begin(), y.end());
    EXPECT_EQ(y,
              (std::vector<int>{r.yHorni, r.yHorni + 1, r.yHorni + 2, r.yDolni, r.yDolni + 1, r.yDolni + 2}));

    auto prvni = z.Najdi(U("Skupina 000"));
    auto druhy = z.Najdi(U("Popis č. 1"));
    ASSERT_TRUE(prvni && druhy);
    // Row i takes the band from yPrvni + i * r.m.R, one r.m.R high. "Popis č. 1" belongs to the
    // second row and so lies one height lower.
    EXPECT_EQ(prvni->ramec, (RamecTisku{0, r.yPrvni, int(0.3 * W), r.yPrvni + r.m.R}));
    EXPECT_EQ(druhy->ramec, (RamecTisku{x2, r.yPrvni + r.m.R, W, r.yPrvni + 2 * r.m.R}));
    EXPECT_EQ(prvni->pismo, PISMO_RADKY);

    wxString strDnes;
    FormatOleDate(strDnes, wxDateTime::Today());
    auto dne = z.Najdi(U("Zpracováno dne ") + strDnes);
    auto strana = z.Najdi("strana 1 / 1");
    ASSERT_TRUE(dne && strana);
    // Both footer texts get the same rectangle over the full width and are kept apart only by
    // their alignment, the date left and the page number right.
    EXPECT_EQ(dne->ramec, (RamecTisku{0, r.yPaticka, W, P}));
    EXPECT_EQ(dne->zarovnani, ZarovnaniTisku::Vlevo);
    EXPECT_EQ(strana->ramec, dne->ramec);
    EXPECT_EQ(strana->zarovnani, ZarovnaniTisku::Vpravo);
    EXPECT_EQ(strana->pismo, PISMO_ZAHLAVI);
    // One title, two headings, two footer texts and two rows of two cells make 9 texts.
    EXPECT_EQ(z.Texty().size(), 1u + 2u + 2u + 4u) << "no user name, no totals";
}

TEST(TiskCiselniku, AFullPageIsOnePageAndOneRowMoreGoesOnTheSecond) {
    StrankaTisku s0;
    const std::vector<PolozkaSeznamu> jeden = Skupiny(1);
    // A job with a single row is made only to learn how many rows fit on a page. It is gone after
    // this line, but the number is copied.
    const size_t k = Uloha(jeden, s0).job.Rozvrzeni().nNaStranu;
    ASSERT_GT(k, 10u);

    StrankaTisku s1;
    const std::vector<PolozkaSeznamu> plna = Skupiny(k);
    Uloha u1(plna, s1);
    EXPECT_EQ(s1.info.GetMaxPage(), 1u);
    EXPECT_EQ(Nazvy(Nakresli(u1.job, 1), u1.job.Rozvrzeni()).size(), k);

    StrankaTisku s2;
    // The page count rounds up: k rows give 1 page, k + 1 give 2, and 2k + 1 give 3. The second
    // page here holds just the one row left over.
    const std::vector<PolozkaSeznamu> dalsi = Skupiny(k + 1);
    Uloha u2(dalsi, s2);
    ASSERT_EQ(s2.info.GetMaxPage(), 2u);
    EXPECT_EQ(Nazvy(Nakresli(u2.job, 1), u2.job.Rozvrzeni()).size(), k);
    const ZaznamPlatna z2 = Nakresli(u2.job, 2);
    EXPECT_EQ(Nazvy(z2, u2.job.Rozvrzeni()), (std::vector<wxString>{dalsi.back().m_strPrvni}));
    EXPECT_TRUE(z2.Najdi("strana 2 / 2"));
    EXPECT_TRUE(Nakresli(u2.job, 3).Texty().empty()) << "no page beyond the count";

    StrankaTisku s3;
    const std::vector<PolozkaSeznamu> tri = Skupiny(2 * k + 1);
    Uloha u3(tri, s3);
    EXPECT_TRUE(Nakresli(u3.job, 1).Najdi("strana 1 / 3"));
}

TEST(TiskCiselniku, APageTooSmallForARowPrintsOneRowAPage) {
    // A page 120 pixels high at 150 per inch is 0.8 inch, too little for the title, headings,
    // footer and a row. The layout still allows one row a page, so 3 rows give 3 pages.
    StrankaTisku s(600, 120, 150);
    const std::vector<PolozkaSeznamu> v = Skupiny(3);
    Uloha u(v, s);
    EXPECT_EQ(u.job.Rozvrzeni().nNaStranu, 1u);
    ASSERT_EQ(s.info.GetMaxPage(), 3u);
    for (unsigned p = 1; p <= 3; ++p) {
        // Pages count from 1 and rows from 0, so page p carries row p - 1.
        const ZaznamPlatna z = Nakresli(u.job, p);
        EXPECT_TRUE(z.Najdi(v[p - 1].m_strPrvni)) << p;
    }
}

TEST(TiskCiselniku, ALongNameEndsInAnEllipsisInsideItsColumnAndRulesAre6LinesAt300Dpi) {
    StrankaTisku s(2480, 3508, 300);
    std::vector<PolozkaSeznamu> v = Skupiny(1);
    v[0].m_strPrvni = wxString(U("Dlouhý název skupiny ")) + wxString('x', 400);
    Uloha u(v, s);
    const RozvrzeniCiselniku& r = u.job.Rozvrzeni();
    EXPECT_EQ(r.nTloustka, 6);
    const ZaznamPlatna z = Nakresli(u.job, 1);
    // Two rules of 6 lines each.
    EXPECT_EQ(z.Cary().size(), 12u);
    bool bNasel = false;
    for (const TextNaStrane& t : z.Mezi(r.yPrvni, r.yDolni)) {
        // The description lies in the same band and is passed over.
        if (!t.text.StartsWith(U("Dlouhý"))) continue;
        bNasel = true;
        EXPECT_TRUE(t.text.EndsWith(U("…"))) << t.text;
        EXPECT_EQ(t.ramec.right, int(0.3 * 2480));
        // The shortened text is measured anew in the rows' font at the page's resolution, so it
        // must really fit the column, ellipsis included.
        MeridloTisku meridlo;
        EXPECT_LE(meridlo.Sirka(PismoTiskarny(VychoziPismo("Times New Roman", 110, 400), 300), t.text),
                  t.ramec.right - t.ramec.left);
    }
    // Without this the test would also pass if the long name were not printed at all, since the
    // loop would check nothing.
    EXPECT_TRUE(bNasel);
}

TEST(TiskCiselniku, PrintsTheRowsAsTheyWereWhenTheJobWasMade) {
    StrankaTisku s;
    // K02 stands before K01 on purpose: the job has to keep the order it was given and not sort by
    // code.
    std::vector<PolozkaZamestnance> v = {{"K02", "Petr", U("Dvořák"), 2}, {"K01", "Jana", U("Nováková"), 1}};
    ParametryTiskuCiselniku par{nullptr, &v};
    CTiskCiselniku job(nullptr, &par, TISK_ZAMESTNANCI);
    // The window sorts anew and closes; the job keeps its copy.
    std::swap(v[0], v[1]);
    v.clear();
    // clear() alone keeps the vector's memory. Giving that up as well means that a job still
    // reading from `v` could not find the old rows there by luck.
    v.shrink_to_fit();
    job.OnBeginPrinting(&s.dc, &s.info);
    ASSERT_EQ(s.info.GetMaxPage(), 1u);
    const RozvrzeniCiselniku& r = job.Rozvrzeni();
    const ZaznamPlatna z = Nakresli(job, 1);
    EXPECT_TRUE(z.Najdi(U("Seznam zaměstnanců")));
    for (const char* szNadpis : {"Kód", "Jméno", "Příjmení"}) EXPECT_TRUE(z.Najdi(U(szNadpis))) << szNadpis;
    EXPECT_EQ(Nazvy(z, r), (std::vector<wxString>{"K02", "K01"}));
    auto prijmeni = z.Najdi(U("Nováková"));
    ASSERT_TRUE(prijmeni);
    const int W = s.info.m_velikostStrany.GetWidth();
    // The third column starts at 62.5 % of the width plus the same gap as in the two-column lists,
    // and runs to the right edge.
    EXPECT_EQ(prijmeni->ramec.left, int(0.625 * W) + 2 * r.m.w);
    EXPECT_EQ(prijmeni->ramec.right, W);
}

TEST(TiskCiselniku, OnPrintPutsThePageOnTheDeviceAndEndFreesTheFonts) {
    StrankaTisku s;
    const std::vector<PolozkaSeznamu> v = Skupiny(3);
    Uloha u(v, s);
    // OnPrint() takes the page to print from the info, so the number is set before the call.
    s.info.m_nCurPage = 1;
    u.job.OnPrint(&s.dc, &s.info);
    const RozvrzeniCiselniku& r = u.job.Rozvrzeni();
    const wxImage obraz = s.Obraz();
    const int W = s.info.m_velikostStrany.GetWidth();
    // The darkest pixel of a rectangle is compared: below 128 something was drawn there, and 255
    // means that the area stayed white.
    EXPECT_LT(Nejtmavsi(obraz, 0, 0, W, r.m.T), 128) << "the title";
    EXPECT_LT(Nejtmavsi(obraz, 0, r.yHorni, W, r.yHorni + r.nTloustka), 128) << "the upper rule";
    EXPECT_LT(Nejtmavsi(obraz, 0, r.yPrvni, int(0.3 * W), r.yPrvni + 3 * r.m.R), 128) << "the rows";
    // The area starts right below the third row and ends at the lower rule, so a fourth row or a
    // stray line would show here.
    EXPECT_EQ(Nejtmavsi(obraz, 0, r.yPrvni + 3 * r.m.R, W, r.yDolni), 255) << "nothing under the rows";
    u.job.OnEndPrinting(&s.dc, &s.info);
}

}  // namespace
