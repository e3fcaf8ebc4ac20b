#pragma once

// The page a table job (the report, the summary) prints when it has no rows, checked once for both
// jobs: they share the layout, so a user sees the same frame on either.

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

#include "StrankaTisku.h"
#include "core/Datum.h"

// A column heading the page shows and how it stands in its column.
struct NadpisTisku {
    const char* text;
    ZarovnaniTisku zarovnani;
};

// Begins the job on an A4 test page and checks its single page, drawn into z: the user's name and the
// title centred atop; the headings on their band, left to right in the given order from the left edge;
// two rules of half a millimetre across the page; the band "Nebyl nalezen žádný odpovídající majetek"
// centred under the first rule with nothing between; the date it was made and "strana 1 / 1" in the
// footer; and nothing else.
template <class Uloha>
void OverPrazdnouStranu(Uloha& job, const wxString& strTitulek, std::span<const NadpisTisku> nadpisy,
                        ZaznamPlatna& z) {
    StrankaTisku s;
    const int W = s.info.m_velikostStrany.x;
    job.OnBeginPrinting(&s.dc, &s.info);
    ASSERT_EQ(s.info.GetMaxPage(), 1u);
    ASSERT_TRUE(job.Rozvrzeni());
    const RozvrzeniSestavy& r = *job.Rozvrzeni();
    z = Nakresli(job, 1);

    auto jmeno = z.Najdi(U("Účetní Jana"));
    ASSERT_TRUE(jmeno);
    EXPECT_EQ(jmeno->ramec, (RamecTisku{0, 0, W, r.m.Lu}));
    EXPECT_EQ(jmeno->zarovnani, ZarovnaniTisku::Stred);
    EXPECT_EQ(jmeno->pismo, PISMO_PATICKA);
    auto titulek = z.Najdi(strTitulek);
    ASSERT_TRUE(titulek);
    EXPECT_EQ(titulek->ramec, (RamecTisku{0, r.yt, W, r.yt + r.m.Lt}));
    EXPECT_EQ(titulek->zarovnani, ZarovnaniTisku::Stred);
    EXPECT_EQ(titulek->pismo, PISMO_TITULEK);

    int xPredchozi = -1;
    for (const NadpisTisku& n : nadpisy) {
        auto t = z.Najdi(U(n.text));
        ASSERT_TRUE(t) << n.text;
        EXPECT_EQ(t->ramec.top, r.yh) << n.text;
        EXPECT_EQ(t->ramec.bottom, r.yh + r.m.Lh) << n.text;
        EXPECT_EQ(t->pismo, PISMO_ZAHLAVI) << n.text;
        EXPECT_EQ(t->zarovnani, n.zarovnani) << n.text;
        if (xPredchozi < 0)
            EXPECT_EQ(t->ramec.left, 0) << n.text;
        else
            EXPECT_GT(t->ramec.left, xPredchozi) << n.text;
        xPredchozi = t->ramec.left;
    }

    ASSERT_GT(r.nTloustka, 0);
    ASSERT_EQ(z.Cary().size(), 2u * r.nTloustka);
    std::vector<int> y;
    for (const auto& c : z.Cary()) {
        EXPECT_EQ(c.x1, 0);
        EXPECT_EQ(c.x2, W);
        y.push_back(c.y);
    }
    std::sort(y.begin(), y.end());
    EXPECT_EQ(y.front(), r.y1);
    EXPECT_EQ(y[r.nTloustka], r.y2);

    wxString strDnes;
    FormatOleDate(strDnes, wxDateTime::Today());
    auto zpracovano = z.Najdi(U("Zpracováno dne ") + strDnes);
    ASSERT_TRUE(zpracovano);
    EXPECT_EQ(zpracovano->ramec, (RamecTisku{0, r.yf, W, r.yf + r.m.Lu}));
    EXPECT_EQ(zpracovano->zarovnani, ZarovnaniTisku::Vlevo);
    auto strana = z.Najdi("strana 1 / 1");
    ASSERT_TRUE(strana);
    EXPECT_EQ(strana->ramec, zpracovano->ramec);
    EXPECT_EQ(strana->zarovnani, ZarovnaniTisku::Vpravo);

    auto pasek = z.Najdi(U("Nebyl nalezen žádný odpovídající majetek"));
    ASSERT_TRUE(pasek);
    EXPECT_EQ(pasek->ramec, (RamecTisku{0, r.y0 + r.g, W, r.y0 + r.g + r.m.Lu}));
    EXPECT_GT(pasek->ramec.top, r.y1 + r.nTloustka);
    EXPECT_EQ(pasek->zarovnani, ZarovnaniTisku::Stred);
    EXPECT_EQ(pasek->pismo, PISMO_PATICKA);
    EXPECT_TRUE(z.Mezi(r.y1 + 1, pasek->ramec.top).empty()) << "nothing between the rule and the band";
    EXPECT_EQ(z.Texty().size(), 2u + nadpisy.size() + 2u + 1u);
}
