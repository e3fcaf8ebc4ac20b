// What each report and summary command asks the views for: the completed title and the query texts.
#include <gtest/gtest.h>

#include <clocale>

#include "core/Resource.h"
#include "reports/DotazySestav.h"

namespace {

// Looks up one command row by its report id or its summary id, completes the row's two title
// templates and builds its report, summary and detail queries, comparing every result with literal
// text. The three queries of a row share one condition and differ in what follows it. The detail
// query stays a template until DoplnDotazPodrobnosti puts in the values of one summary row.
// LC_NUMERIC belongs to the whole process, so a test that switches it to Czech puts "C" back at
// its end.
wxString U(const char* text) {
    return wxString::FromUTF8(text);
}

// Parameters as the dialogs hand them back.
ParametrySestavy Parametry() {
    // Dates are whole numbers in year, month, day order: 20240105 reads " 5. 1.2024" in a title
    // and stays 20240105 in a query. Prices show two decimals in a title and six in a query, so
    // 250.5 gives 250.50 and 250.500000.
    ParametrySestavy p;
    p.strNazev = U("Kancelář");
    p.nId = 7;
    p.nOd = 20240105;
    p.nDo = 20241231;
    p.dOd = 100;
    p.dDo = 250.5;
    return p;
}

// Sorting by all four fields brings pieces that agree in name, price, date and group next to each
// other. It is the exact reverse of the order in which the filled summary shows its rows.
const char* const kSoucet =
    " ORDER BY VECI.NAZEV DESC, VECI.CENA DESC, VECI.DATUM_PORIZENI DESC, VECI.ID_SKUPINA_VECI";
// The placeholders are expected literally, because DotazPodrobnostiSouctu leaves them for a later
// step. Seventeen significant digits are enough to write any double so that it reads back
// unchanged.
const char* const kPodrobnosti =
    " AND VECI.NAZEV='%s' COLLATE BINARY AND VECI.CENA>%.17g AND VECI.CENA<%.17g AND VECI.ID_SKUPINA_VECI=%d "
    "AND VECI.DATUM_PORIZENI=%d ORDER BY VECI.INVC DESC";

}  // namespace

// The employee pair is not in this table; its title takes three names and has a test of its own.
TEST(ReportCommands, EachCommandCompletesItsTitleAndBuildsItsQueries) {
    struct Pripad {
        int nSestava, nSoucet;
        const char* titulekSestavy;
        const char* titulekSouctu;
        // The bare condition, without WHERE or an order, so that one text serves all three
        // queries.
        const char* podminka;
    } pripady[] = {
        {ID_SESTAVA_MISTNOST, ID_SOUCET_MISTNOST, "Inventární soupis majetku v místnosti: Kancelář",
         "Seznam majetku v místnosti: Kancelář", "VECI.ID_MISTO_VECI=7 AND NOT VECI.VYRAZENO"},
        {ID_SESTAVA_SKUPINA, ID_SOUCET_SKUPINA, "Inventární soupis majetku ve skupině: Kancelář",
         "Seznam majetku ve skupině: Kancelář", "VECI.ID_SKUPINA_VECI=7 AND NOT VECI.VYRAZENO"},
        {ID_SESTAVA_PORIZENO, ID_SOUCET_PORIZENO,
         "Inventární soupis majetku pořízeného od  5. 1.2024 do 31.12.2024",
         "Seznam majetku pořízeného od  5. 1.2024 do 31.12.2024",
         "VECI.DATUM_PORIZENI>=20240105 AND VECI.DATUM_PORIZENI<=20241231"},
        {ID_SESTAVA_VYRAZENO, ID_SOUCET_VYRAZENO,
         "Inventární soupis majetku vyřazeného od  5. 1.2024 do 31.12.2024",
         "Seznam majetku vyřazeného od  5. 1.2024 do 31.12.2024",
         "VECI.DATUM_VYRAZENI>=20240105 AND VECI.DATUM_VYRAZENI<=20241231 AND VECI.VYRAZENO"},
        {ID_SESTAVA_VSE_VYRAZENE, ID_SOUCET_VSE_VYRAZENE, "Inventární soupis vyřazeného majetku",
         "Seznam veškerého vyřazeného majetku", "VECI.VYRAZENO"},
        {ID_SESTAVA_VSE_NEVYRAZENE, ID_SOUCET_VSE_NEVYRAZENE, "Inventární soupis veškerého platného majetku",
         "Seznam veškerého platného majetku", "NOT VECI.VYRAZENO"},
        {ID_SESTAVA_CENA_SKUPINA, ID_SOUCET_CENA_SKUPINA,
         "Inventární soupis majetku ve skupině: Kancelář, od 100.00 do 250.50 Kč",
         "Seznam majetku ve skupině: Kancelář, od 100.00 do 250.50 Kč",
         "VECI.ID_SKUPINA_VECI=7 AND VECI.CENA >= 100.000000 AND VECI.CENA <= 250.500000 AND NOT "
         "VECI.VYRAZENO"},
        {ID_SESTAVA_CENA, ID_SOUCET_CENA, "Inventární soupis majetku s cenou od 100.00 do 250.50 Kč",
         "Seznam majetku s cenou od 100.00 do 250.50 Kč",
         "VECI.CENA >= 100.000000 AND VECI.CENA <= 250.500000 AND NOT VECI.VYRAZENO"},
    };
    // Under a locale with a decimal comma the texts stay the same.
    const bool bCesky = std::setlocale(LC_NUMERIC, "cs_CZ.UTF-8") != nullptr;
    const ParametrySestavy p = Parametry();
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.titulekSestavy);
        // The pointer is used in all the checks below, so a missing row has to end the test here.
        const RadekPrikazu* r = NajdiRadekPrikazu(c.nSestava);
        ASSERT_NE(r, nullptr);
        // Compares addresses: both ids must lead to the very same row, not to two equal ones.
        ASSERT_EQ(NajdiRadekPrikazu(c.nSoucet), r);
        EXPECT_EQ(DoplnTitulek(r->radek, r->pSestava->szTitulek, p), U(c.titulekSestavy));
        EXPECT_EQ(DoplnTitulek(r->radek, r->pSoucet->szTitulek, p), U(c.titulekSouctu));
        const wxString podminka = U(c.podminka);
        // The texts are compared exactly, and the price report has two spaces after WHERE where
        // its summary query has one.
        const wxString where =
            c.nSestava == ID_SESTAVA_CENA ? "SELECT * FROM VECI WHERE  " : "SELECT * FROM VECI WHERE ";
        EXPECT_EQ(DotazSestavy(r->radek, p), where + podminka + " ORDER BY VECI.INVC DESC");
        EXPECT_EQ(DotazSouctu(r->radek, p), "SELECT * FROM VECI WHERE " + podminka + kSoucet);
        EXPECT_EQ(DotazPodrobnostiSouctu(r->radek, p), "SELECT * FROM VECI WHERE " + podminka + kPodrobnosti);
    }
    // When the Czech locale is not installed, setlocale returns null and changes nothing, so there
    // is nothing to put back.
    if (bCesky) std::setlocale(LC_NUMERIC, "C");
    // An id that belongs to no report gives null, not some default row.
    EXPECT_EQ(NajdiRadekPrikazu(ID_ZOBRAZIT_ZADAVANI), nullptr);
}

TEST(ReportCommands, TheEmployeeTitleNamesTheCodeAsTypedThenSurnameAndFirstName) {
    ParametrySestavy p;
    p.strNazev = "K01";
    p.strJmeno = "Jan";
    p.strPrijmeni = U("Novák");
    p.nId = 12;
    const RadekPrikazu* r = NajdiRadekPrikazu(ID_SESTAVA_ZAMESTNANEC);
    ASSERT_EQ(NajdiRadekPrikazu(ID_SOUCET_ZAMESTNANEC), r);
    // The code comes from strNazev, and the surname goes before the first name in the brackets.
    EXPECT_EQ(DoplnTitulek(r->radek, r->pSestava->szTitulek, p),
              U("Inventární soupis majetku, za který odpovídá: K01 (Novák Jan)"));
    EXPECT_EQ(DoplnTitulek(r->radek, r->pSoucet->szTitulek, p),
              U("Seznam majetku za který odpovídá: K01 (Novák Jan)"));
    // The names serve the title alone; the query finds the employee by nId.
    EXPECT_EQ(DotazSestavy(r->radek, p),
              "SELECT * FROM VECI WHERE VECI.ID_LIDE_VECI=12 AND NOT VECI.VYRAZENO ORDER BY VECI.INVC DESC");
}

TEST(ReportCommands, ATitleIsCutAt255Characters) {
    struct Pripad {
        const char* co;
        int nId;
        ParametrySestavy p;
    };
    ParametrySestavy dlouhy;
    // The 300 letters of the name alone pass the limit, whatever the template adds around them.
    dlouhy.strNazev = wxString('x', 300);
    dlouhy.strPrijmeni = wxString('y', 200);
    ParametrySestavy velkeCeny;
    velkeCeny.strNazev = "Stroje";
    // With two decimals 1e150 takes 151 digits, a point and two more, 154 characters; two such
    // prices make 308 and pass 255 even with a short name.
    velkeCeny.dOd = 1e150;
    velkeCeny.dDo = 2e150;
    const Pripad pripady[] = {
        {"a long room name", ID_SESTAVA_MISTNOST, dlouhy},
        {"a long surname", ID_SOUCET_ZAMESTNANEC, dlouhy},
        {"prices that print long", ID_SESTAVA_CENA_SKUPINA, velkeCeny},
        {"a long name in a format", ID_SOUCET_CENA_SKUPINA, dlouhy},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.co);
        const RadekPrikazu* r = NajdiRadekPrikazu(c.nId);
        // The row holds both templates, so the one to compare with is chosen by which of its two
        // ids the case used.
        const wxString& vzor = c.nId == r->nIdSestavy ? r->pSestava->szTitulek : r->pSoucet->szTitulek;
        const wxString titulek = DoplnTitulek(r->radek, vzor, c.p);
        EXPECT_EQ(titulek.length(), 255u);
        // The template's text before its first placeholder must survive, so the cut falls at the
        // end.
        EXPECT_TRUE(titulek.StartsWith(vzor.BeforeFirst('%')));
    }
}

TEST(ReportCommands, AReversedOrNegativeRangeIsPutInAsGiven) {
    ParametrySestavy p;
    // The lower bound is above the upper one and the upper one is negative; neither is swapped,
    // clamped or refused.
    p.dOd = 500;
    p.dDo = -0.5;
    const RadekPrikazu* r = NajdiRadekPrikazu(ID_SESTAVA_CENA);
    EXPECT_EQ(DoplnTitulek(r->radek, r->pSestava->szTitulek, p),
              U("Inventární soupis majetku s cenou od 500.00 do -0.50 Kč"));
    EXPECT_EQ(PodminkaSestavy(r->radek, p),
              "VECI.CENA >= 500.000000 AND VECI.CENA <= -0.500000 AND NOT VECI.VYRAZENO");
}

TEST(ReportCommands, ARowsDetailQueryNamesItsPriceByItsTwoNeighboursAndItsNameToTheByte) {
    ParametrySestavy p;
    p.nId = 4;
    // One template serves all the cases: filling it returns a new text and leaves the placeholders
    // for the next price.
    const wxString vzor = DotazPodrobnostiSouctu(RadekSestavy::Skupina, p);
    const bool bCesky = std::setlocale(LC_NUMERIC, "cs_CZ.UTF-8") != nullptr;
    // Each price stands between the nearest double below and the nearest above, so the open
    // interval holds that one value. For 0.1 + 0.2, which is 0.30000000000000004, the lower
    // neighbour is the double written 0.3 in source. For zero the neighbours are the smallest
    // numbers of either sign.
    const struct {
        double dCena;
        const char* pod;
        const char* nad;
    } pripady[] = {
        {0.1 + 0.2, "0.29999999999999999", "0.3000000000000001"},
        {12.3456789, "12.345678899999998", "12.345678900000001"},
        {0, "-4.9406564584124654e-324", "4.9406564584124654e-324"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.pod);
        // The apostrophes in the name are doubled, as an SQL literal needs. The group appears
        // twice, once from the command's own condition and once from the summary row.
        EXPECT_EQ(DoplnDotazPodrobnosti(vzor, U("Kočkův 'pelech'"), c.dCena, 4, 20240105),
                  U("SELECT * FROM VECI WHERE VECI.ID_SKUPINA_VECI=4 AND NOT VECI.VYRAZENO AND "
                    "VECI.NAZEV='Kočkův ''pelech''' COLLATE BINARY AND VECI.CENA>") +
                      c.pod + " AND VECI.CENA<" + c.nad +
                      " AND VECI.ID_SKUPINA_VECI=4 AND VECI.DATUM_PORIZENI=20240105 ORDER BY VECI.INVC DESC");
    }
    if (bCesky) std::setlocale(LC_NUMERIC, "C");
}
