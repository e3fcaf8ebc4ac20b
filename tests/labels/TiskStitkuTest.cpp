// The label print job and the calibration pattern on a recording canvas and on memory bitmaps: sheets,
// where each label and band goes, frames and shading at the printer's resolution, texts drawn as they
// are, lengths beyond any sheet, the fonts, and that the job prints its own copy of the list.
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../reports/StrankaTisku.h"
#include "labels/RozvrzeniStitku.h"
#include "labels/TiskKalibrace.h"
#include "labels/TiskStitku.h"

std::ostream& operator<<(std::ostream& os, const RamecTisku& r) {
    return os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

namespace {

// A sheet the job draws on: A4 at the label printer's resolution unless told otherwise.
struct Stranka : StrankaTisku {
    explicit Stranka(int ppi = 254, int w = 2100, int h = 2970) : StrankaTisku(w, h, ppi) {}
};

// The columns of the image that hold any dark pixel: first and last, -1 for none.
std::pair<int, int> Inkoust(const wxImage& obraz) {
    int l = -1, r = -1;
    for (int x = 0; x < obraz.GetWidth(); ++x)
        for (int y = 0; y < obraz.GetHeight(); ++y)
            if (obraz.GetRed(x, y) < 128) {
                if (l < 0) l = x;
                r = x;
                break;
            }
    return {l, r};
}

// The font's height in pixels as it was made for the printer: the description's last word, "42px".
long Pixelu(const wxFont& pismo) {
    const wxString popis = pismo.GetNativeFontInfoDesc();
    long n = -1;
    if (!popis.AfterLast(' ').BeforeLast('p').ToLong(&n) || !popis.EndsWith("px")) return -1;
    return n;
}

std::vector<PolozkaTisku> Polozky(int n) {
    std::vector<PolozkaTisku> v;
    for (int i = 0; i < n; ++i) {
        PolozkaTisku p;
        p.strInvc = wxString::Format("INV-%04d", i);
        p.strNazev = wxString::Format(U("Věc %d"), i);
        p.nIdVeci = i + 1;
        v.push_back(p);
    }
    return v;
}

// A sheet of 3 × 8 labels of 60 × 30 mm, 10 mm margins, 5 mm gaps, no calibration; Arial 12 pt numbers
// and Times New Roman 9 pt bands.
ParametryTiskuStitku Blok(const std::vector<PolozkaTisku>* pSeznam) {
    ParametryTiskuStitku p;
    p.N = 3;
    p.M = 8;
    p.A = 10;
    p.D = 10;
    p.B = 60;
    p.E = 30;
    p.C = 5;
    p.F = 5;
    p.lfStitek = VychoziPismo("Arial", 120, 700);
    p.lfZahlavi = VychoziPismo("Times New Roman", 90, 400);
    p.strZahlavi = U("Majetek obce Horní Lhota");
    p.strZapati = U("Nepřemisťovat");
    p.pSeznam = pSeznam;
    return p;
}

ZaznamPlatna Nakresli(const CTiskStitku& job, unsigned nArch) {
    ZaznamPlatna z;
    job.KresliArch(z, nArch);
    return z;
}

std::vector<TextNaStrane> Inventarni(const ZaznamPlatna& z) {
    std::vector<TextNaStrane> v;
    for (const TextNaStrane& t : z.Texty())
        if (t.text.StartsWith("INV-")) v.push_back(t);
    return v;
}

TEST(TiskStitku, TwentyFiveItemsOnThreeByEightFillOneSheetAndOneLabelOfTheNext) {
    const std::vector<PolozkaTisku> seznam = Polozky(25);
    const ParametryTiskuStitku blok = Blok(&seznam);
    CTiskStitku job(nullptr, &blok);
    Stranka s;
    job.OnBeginPrinting(&s.dc, &s.info);
    ASSERT_EQ(s.info.GetMaxPage(), 2u);

    const std::vector<TextNaStrane> prvni = Inventarni(Nakresli(job, 1));
    ASSERT_EQ(prvni.size(), 24u);
    for (size_t i = 0; i < prvni.size(); ++i) {
        EXPECT_EQ(prvni[i].text, wxString::Format("INV-%04zu", i));
        EXPECT_TRUE(prvni[i].bNaStred);
    }
    // Row by row, left to right: 0.1 mm is a pixel here.
    EXPECT_EQ(prvni[0].ramec, (RamecTisku{100, 100, 700, 400}));
    EXPECT_EQ(prvni[1].ramec, (RamecTisku{750, 100, 1350, 400}));
    EXPECT_EQ(prvni[3].ramec, (RamecTisku{100, 450, 700, 750}));
    EXPECT_EQ(prvni[23].ramec, (RamecTisku{1400, 2550, 2000, 2850}));

    const ZaznamPlatna druhy = Nakresli(job, 2);
    ASSERT_EQ(druhy.Texty().size(), 1u);
    EXPECT_EQ(druhy.Texty()[0].text, "INV-0024");
    EXPECT_EQ(druhy.Texty()[0].ramec, prvni[0].ramec) << "at the sheet's first position";
    EXPECT_TRUE(Nakresli(job, 3).Texty().empty());
    EXPECT_TRUE(Nakresli(job, 0).Texty().empty());
}

TEST(TiskStitku, BandsShadingAndTheirFonts) {
    // A label 100 px high with no insets: the bands are cut from the whole label.
    struct Pripad {
        const char* popis;
        bool bZahlavi, bZapati, bStin;
        int nPas;
    } pripady[] = {
        {"both bands", true, true, false, 25},
        {"header only", true, false, false, 35},
        {"footer only", false, true, false, 35},
        {"both bands, shaded", true, true, true, 25},
    };
    const std::vector<PolozkaTisku> seznam = Polozky(1);
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        ParametryTiskuStitku blok = Blok(&seznam);
        blok.E = 10;
        blok.bTiskZahlavi = c.bZahlavi;
        blok.bTiskZapati = c.bZapati;
        blok.bStinovat = c.bStin;
        // With shading on, the insets move the bands in.
        blok.dRamA = c.bStin ? 1 : 0;
        blok.dRamB = 0;
        CTiskStitku job(nullptr, &blok);
        Stranka s;
        job.OnBeginPrinting(&s.dc, &s.info);
        const ZaznamPlatna z = Nakresli(job, 1);
        const int l = c.bStin ? 110 : 100, r = c.bStin ? 690 : 700;

        auto cislo = z.Najdi("INV-0000");
        ASSERT_TRUE(cislo);
        EXPECT_EQ(cislo->ramec,
                  (RamecTisku{l, 100 + (c.bZahlavi ? c.nPas : 0), r, 200 - (c.bZapati ? c.nPas : 0)}));
        EXPECT_TRUE(cislo->vlastni.IsSameAs(job.PismoStitku()));
        auto hlava = z.Najdi(blok.strZahlavi);
        auto pata = z.Najdi(blok.strZapati);
        ASSERT_EQ(bool(hlava), c.bZahlavi);
        ASSERT_EQ(bool(pata), c.bZapati);
        std::vector<RamecTisku> pasy;
        if (hlava) {
            EXPECT_EQ(hlava->ramec, (RamecTisku{l, 100, r, 100 + c.nPas}));
            EXPECT_TRUE(hlava->vlastni.IsSameAs(job.PismoZahlavi()));
            pasy.push_back(hlava->ramec);
        }
        if (pata) {
            EXPECT_EQ(pata->ramec, (RamecTisku{l, 200 - c.nPas, r, 200}));
            EXPECT_TRUE(pata->vlastni.IsSameAs(job.PismoZahlavi()));
            pasy.push_back(pata->ramec);
        }
        ASSERT_EQ(z.Vyplne().size(), c.bStin ? pasy.size() : 0u);
        for (size_t i = 0; i < z.Vyplne().size(); ++i) {
            EXPECT_EQ(z.Vyplne()[i].ramec, pasy[i]);
            EXPECT_EQ(z.Vyplne()[i].barva, wxColour(216, 216, 216));
        }
        EXPECT_TRUE(z.Cary().empty());
        EXPECT_TRUE(z.SvisleCary().empty());
    }
    // The fonts at the printer's resolution: 12 pt at 254 dpi is 42 px, 9 pt 32 px.
    ParametryTiskuStitku blok = Blok(&seznam);
    blok.bTiskZahlavi = true;
    CTiskStitku job(nullptr, &blok);
    Stranka s;
    job.OnBeginPrinting(&s.dc, &s.info);
    EXPECT_EQ(Pixelu(job.PismoStitku()), 42);
    EXPECT_EQ(Pixelu(job.PismoZahlavi()), 32);
    EXPECT_EQ(job.PismoStitku().GetWeight(), wxFONTWEIGHT_BOLD);
}

TEST(TiskStitku, FramesAreRunsOfOnePixelLinesAsThickAsTheResolutionMakesThem) {
    const std::vector<PolozkaTisku> seznam = Polozky(1);
    for (int ppi : {300, 600}) {
        SCOPED_TRACE(ppi);
        const int t = ppi == 300 ? 1 : 2;
        ParametryTiskuStitku blok = Blok(&seznam);
        blok.bVnejsiRam = true;
        blok.bVnitrniRam = true;
        blok.bTiskZahlavi = true;
        blok.bTiskZapati = true;
        CTiskStitku job(nullptr, &blok);
        Stranka s(ppi, 100, 100);
        job.OnBeginPrinting(&s.dc, &s.info);
        RamecTisku stitek, v, text, hlava, pata;
        ASSERT_TRUE(job.SpocitejObdelniky(0, stitek, v, text, hlava, pata));
        const ZaznamPlatna z = Nakresli(job, 1);

        std::vector<ZaznamPlatna::SvislaNaStrane> svisle;
        for (int i = 0; i < t; ++i) {
            svisle.push_back({v.left + i, v.top, v.bottom});
            svisle.push_back({v.right - i, v.top, v.bottom});
        }
        ASSERT_EQ(z.SvisleCary().size(), svisle.size());
        for (size_t i = 0; i < svisle.size(); ++i) {
            EXPECT_EQ(z.SvisleCary()[i].x, svisle[i].x);
            EXPECT_EQ(z.SvisleCary()[i].y1, svisle[i].y1);
            EXPECT_EQ(z.SvisleCary()[i].y2, svisle[i].y2);
        }
        // The outer frame's rows, then the separators centred on the bands' inner edges.
        std::vector<ZaznamPlatna::CaraNaStrane> vodorovne;
        for (int i = 0; i < t; ++i) {
            vodorovne.push_back({v.left, v.right, v.top + i});
            vodorovne.push_back({v.left, v.right, v.bottom - i});
        }
        for (int i = 0; i < t; ++i) {
            vodorovne.push_back({hlava.left, hlava.right, hlava.bottom - t / 2 + i});
            vodorovne.push_back({pata.left, pata.right, pata.top - t / 2 + i});
        }
        ASSERT_EQ(z.Cary().size(), vodorovne.size());
        for (size_t i = 0; i < vodorovne.size(); ++i) {
            EXPECT_EQ(z.Cary()[i].x1, vodorovne[i].x1);
            EXPECT_EQ(z.Cary()[i].x2, vodorovne[i].x2);
            EXPECT_EQ(z.Cary()[i].y, vodorovne[i].y);
        }
    }
}

TEST(TiskStitku, TheCalibrationMovesEveryLabelBeforeItIsRounded) {
    // Measured X = 22.5 and Y = 19 mm: offsets 2.5 and -1; at 600 dpi the first label sits at 7.5 and
    // 11 mm, each rounded on its own.
    const std::vector<PolozkaTisku> seznam = Polozky(2);
    ParametryTiskuStitku blok = Blok(&seznam);
    blok.dKalibraceX = 22.5 - 20;
    blok.dKalibraceY = 19 - 20;
    CTiskStitku job(nullptr, &blok);
    Stranka s(600, 100, 100);
    job.OnBeginPrinting(&s.dc, &s.info);
    const std::vector<TextNaStrane> t = Inventarni(Nakresli(job, 1));
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].ramec.left, 177);
    EXPECT_EQ(t[0].ramec.top, 260);
    // The second: 65 mm further, 7.5 + 65 = 72.5 mm is 1712.6 px.
    EXPECT_EQ(t[1].ramec.left, 1713);
    EXPECT_EQ(t[1].ramec.top, 260);
}

TEST(TiskStitku, TextsAreDrawnAsTheyAre) {
    std::vector<PolozkaTisku> seznam = Polozky(1);
    seznam[0].strInvc = "R&D-1";
    ParametryTiskuStitku blok = Blok(&seznam);
    blok.bTiskZahlavi = true;
    blok.strZahlavi = "A && B";
    CTiskStitku job(nullptr, &blok);
    Stranka s;
    job.OnBeginPrinting(&s.dc, &s.info);
    const ZaznamPlatna z = Nakresli(job, 1);
    EXPECT_TRUE(z.Najdi("R&D-1"));
    EXPECT_TRUE(z.Najdi("A && B"));

    // On paper too: the '&' takes its room, it does not underline the next letter.
    Stranka papir;
    PlatnoDC platno(papir.dc);
    platno.NastavPismo(job.PismoStitku());
    platno.TextNaStred("R&D-1", {0, 0, 2100, 200});
    const auto [l, r] = Inkoust(papir.Obraz());
    papir.dc.SetFont(job.PismoStitku());
    const wxSize s1 = papir.dc.GetTextExtent("R&D-1");
    const wxSize s2 = papir.dc.GetTextExtent("RD-1");
    ASSERT_GT(s1.x, s2.x + 10);
    ASSERT_GE(l, 0);
    EXPECT_GT(r - l + 1, s2.x + 10) << "the ink is as wide as the whole text";
    EXPECT_NEAR((l + r) / 2, 1050, 10) << "centred";
}

TEST(TiskStitku, LengthsBeyondTheCoordinatesDrawNothingAndBreakNothing) {
    const std::vector<PolozkaTisku> seznam = Polozky(4);
    struct Pripad {
        const char* popis;
        double A, C, dKalY;
        size_t nKresleno;
    } pripady[] = {
        {"left margin 99999999", 99999999, 5, 0, 0},
        // 16777316 px, where the drawing's coordinates wrap round onto the page at 100.
        {"a margin the drawing would wrap onto the page", 710240, 5, 0, 0},
        {"calibration far up", 10, 5, -99999999, 0},
        // Only the labels that leave the coordinates go.
        {"a gap that pushes the row's third label out", 10, 100000, 0, 3},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        ParametryTiskuStitku blok = Blok(&seznam);
        blok.A = c.A;
        blok.C = c.C;
        blok.dKalibraceY = c.dKalY;
        blok.bVnejsiRam = blok.bStinovat = blok.bTiskZahlavi = true;
        CTiskStitku job(nullptr, &blok);
        Stranka s(600, 400, 400);
        job.OnBeginPrinting(&s.dc, &s.info);
        ASSERT_EQ(s.info.GetMaxPage(), 1u);
        const ZaznamPlatna z = Nakresli(job, 1);
        EXPECT_EQ(Inventarni(z).size(), c.nKresleno);
        if (c.nKresleno == 0) {
            EXPECT_TRUE(z.Texty().empty());
            EXPECT_TRUE(z.Cary().empty());
            EXPECT_TRUE(z.SvisleCary().empty());
            EXPECT_TRUE(z.Vyplne().empty());
            // The real page: nothing reaches the bitmap.
            s.info.m_nCurPage = 1;
            job.OnPrint(&s.dc, &s.info);
            EXPECT_EQ(Inkoust(s.Obraz()).first, -1);
        }
        job.OnEndPrinting(&s.dc, &s.info);
    }
}

TEST(TiskStitku, TypesThatCannotMakeASheetPrintNoPages) {
    // A restored or edited file may hold them; nothing divides by zero.
    const std::vector<PolozkaTisku> seznam = Polozky(3);
    for (auto [N, M] : {std::pair<long, long>{0, 8}, {3, 0}, {-1, 5}, {0, 0}}) {
        SCOPED_TRACE(std::to_string(N) + " x " + std::to_string(M));
        ParametryTiskuStitku blok = Blok(&seznam);
        blok.N = N;
        blok.M = M;
        CTiskStitku job(nullptr, &blok);
        Stranka s;
        job.OnBeginPrinting(&s.dc, &s.info);
        EXPECT_EQ(s.info.GetMaxPage(), 0u);
        EXPECT_TRUE(Nakresli(job, 1).Texty().empty());
        RamecTisku a, b, c2, d, e;
        EXPECT_EQ(job.SpocitejObdelniky(0, a, b, c2, d, e), N >= 1);
    }
}

TEST(TiskStitku, ALongStoredFaceNameIsCutToThirtyOneCharacters) {
    const std::vector<PolozkaTisku> seznam = Polozky(1);
    ParametryTiskuStitku blok = Blok(&seznam);
    const wxString strDlouhe = wxString('q', 200);
    blok.lfStitek.lfFaceName = strDlouhe;
    blok.lfZahlavi.lfFaceName = wxString('r', 40);
    blok.bTiskZapati = true;
    CTiskStitku job(nullptr, &blok);
    EXPECT_EQ(job.Parametry().lfStitek.lfFaceName, strDlouhe.Left(31));
    EXPECT_EQ(job.Parametry().lfZahlavi.lfFaceName, wxString('r', 31));
    Stranka s;
    job.OnBeginPrinting(&s.dc, &s.info);
    ASSERT_EQ(s.info.GetMaxPage(), 1u);
    // Fonts are made from the job's record; a face that is not installed is drawn with the toolkit's
    // nearest one.
    EXPECT_TRUE(job.PismoStitku().IsOk());
    EXPECT_TRUE(job.PismoZahlavi().IsOk());
    // A name that fits is kept whole.
    ParametryTiskuStitku kratke = Blok(&seznam);
    kratke.lfStitek.lfFaceName = wxString('s', 31);
    EXPECT_EQ(CTiskStitku(nullptr, &kratke).Parametry().lfStitek.lfFaceName, wxString('s', 31));
}

TEST(TiskStitku, TheJobPrintsItsOwnCopyOfTheList) {
    auto seznam = std::make_unique<std::vector<PolozkaTisku>>(Polozky(25));
    ParametryTiskuStitku blok = Blok(seznam.get());
    CTiskStitku job(nullptr, &blok);
    EXPECT_EQ(job.Parametry().pSeznam, nullptr);
    // The marks dialog empties its list, then closes.
    seznam->clear();
    seznam.reset();
    blok.strZahlavi.clear();
    Stranka s;
    job.OnBeginPrinting(&s.dc, &s.info);
    ASSERT_EQ(s.info.GetMaxPage(), 2u);
    EXPECT_EQ(Inventarni(Nakresli(job, 2)).at(0).text, "INV-0024");
    EXPECT_EQ(job.Parametry().strZahlavi, U("Majetek obce Horní Lhota"));
}

TEST(TiskKalibrace, ThePatternAtThePrintersResolution) {
    struct Pripad {
        int ppi;
        RamecTisku ctverec;
        int t;
    } pripady[] = {
        {300, {236, 236, 836, 836}, 2},
        {600, {472, 472, 1672, 1672}, 5},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.ppi);
        CTiskKalibrace job(nullptr, 20, 20);
        Stranka s(c.ppi, 100, 100);
        job.OnBeginPrinting(&s.dc, &s.info);
        EXPECT_EQ(s.info.GetMaxPage(), 1u);
        ZaznamPlatna z;
        job.KresliVzor(z, s.info.m_ppi);
        const RamecTisku& q = c.ctverec;
        EXPECT_EQ(q.right - q.left, 2 * c.ppi) << "two inches";

        ASSERT_EQ(z.Texty().size(), 1u);
        EXPECT_EQ(z.Texty()[0].text, U("Toto je kalibrační obrazec"));
        EXPECT_EQ(z.Texty()[0].ramec, q);
        EXPECT_TRUE(z.Texty()[0].bNaStred);
        // Ten points of Arial at the printer's resolution.
        EXPECT_EQ(Pixelu(z.Texty()[0].vlastni), (100 * c.ppi + 360) / 720);

        ASSERT_EQ(z.Cary().size(), 2u * c.t);
        ASSERT_EQ(z.SvisleCary().size(), 2u * c.t);
        for (int i = 0; i < c.t; ++i) {
            const auto& horni = z.Cary()[2 * i];
            const auto& dolni = z.Cary()[2 * i + 1];
            EXPECT_EQ(horni.y, q.top + i);
            EXPECT_EQ(dolni.y, q.bottom - i);
            EXPECT_EQ(horni.x1, q.left);
            EXPECT_EQ(horni.x2, q.right);
            const auto& leva = z.SvisleCary()[2 * i];
            const auto& prava = z.SvisleCary()[2 * i + 1];
            EXPECT_EQ(leva.x, q.left + i);
            EXPECT_EQ(prava.x, q.right - i);
            EXPECT_EQ(leva.y1, q.top);
            EXPECT_EQ(leva.y2, q.bottom);
        }
    }
}

TEST(TiskKalibrace, ThePatternReachesPaperAtItsCorner) {
    // 300 dpi on a bitmap of an A4 page: the top border's first row is row 236.
    Stranka s(300, 2480, 3508);
    CTiskKalibrace job(nullptr, 20, 20);
    job.OnBeginPrinting(&s.dc, &s.info);
    job.OnPrint(&s.dc, &s.info);
    job.OnEndPrinting(&s.dc, &s.info);
    const wxImage obraz = s.Obraz();
    EXPECT_LT(obraz.GetRed(500, 236), 128) << "the top border";
    EXPECT_LT(obraz.GetRed(500, 237), 128);
    EXPECT_GT(obraz.GetRed(500, 235), 128) << "above it";
    EXPECT_GT(obraz.GetRed(500, 238), 128) << "two pixels thick";
    EXPECT_LT(obraz.GetRed(236, 500), 128) << "the left border";
    EXPECT_GT(obraz.GetRed(235, 500), 128);
    EXPECT_GT(obraz.GetRed(300, 300), 128) << "inside";
    EXPECT_GE(Inkoust(obraz.GetSubImage(wxRect(240, 240, 590, 590))).first, 0) << "the text";
}

TEST(TiskKalibrace, LabelSheetsAndThePatternAreMeasuredFromThePapersCorner) {
    // Text pages lie inside the printer's margins; these two keep the whole paper, whose corner the
    // calibration corrects.
    const std::vector<PolozkaTisku> seznam = Polozky(3);
    ParametryTiskuStitku blok = Blok(&seznam);
    CTiskStitku stitky(nullptr, &blok);
    CTiskKalibrace kalibrace(nullptr, 20, 20);
    for (KrokyTisku* job : {static_cast<KrokyTisku*>(&stitky), static_cast<KrokyTisku*>(&kalibrace)}) {
        CPrintInfo info;
        EXPECT_FALSE(job->OnPreparePrinting(&info)) << "no view, no print dialog";
        EXPECT_TRUE(info.m_bOdRohuPapiru);
    }
}

}  // namespace
