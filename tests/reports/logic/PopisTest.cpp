// The descriptors of the plain reports and summaries: what the band, the title and the printed columns
// of each kind start from.
#include <gtest/gtest.h>

#include "reports/PopisSestavy.h"

namespace {

// The literals are UTF-8 bytes. A plain conversion to wxString would go by the current locale and
// could spoil the Czech letters.
wxString U(const char* text) {
    return wxString::FromUTF8(text);
}

// A footer takes a whole number for the count and then a double for the value. The order matters
// because the band is formatted straight from it.
const char* const kPaticka = "Nalezeno celkem %d kusů v hodnotě %.2f Kč";
// Valid assets come first and discarded ones second. The two spaces after the comma belong to the
// text.
const char* const kObe = "Platných kusů: %d v hodnotě %.2f Kč,  vyřazených kusů: %d v hodnotě %.2f Kč";
const char* const kVyrazene = "Nalezeno celkem %d vyřazených kusů v hodnotě %.2f Kč";

}  // namespace

TEST(ReportDescriptors, EachKindHasItsTotalsFooterTitleAndColumns) {
    // The descriptor is held by reference, so the program's own object is checked and not a copy.
    struct Pripad {
        const PopisSestavy& popis;
        int32_t nDruh;
        bool bPlatne, bVyrazene;
        const char* paticka;
        const char* titulek;
        bool bDatumy;
    } pripady[] = {
        {SESTAVA_MISTNOST, 1, true, false, kPaticka, "Inventární soupis majetku v místnosti: ", false},
        {SESTAVA_ZAMESTNANEC, 2, true, false, kPaticka,
         "Inventární soupis majetku, za který odpovídá: ", false},
        {SESTAVA_SKUPINA, 3, true, false, kPaticka, "Inventární soupis majetku ve skupině: ", false},
        {SESTAVA_PORIZENO, 4, true, true, kObe, "Inventární soupis majetku pořízeného od %s do %s", true},
        {SESTAVA_VYRAZENO, 5, false, true, kVyrazene, "Inventární soupis majetku vyřazeného od %s do %s",
         true},
        {SESTAVA_VSE_PLATNE, 6, true, false, kPaticka, "Inventární soupis veškerého platného majetku", false},
        {SESTAVA_VSE_VYRAZENE, 7, false, true, kVyrazene, "Inventární soupis vyřazeného majetku", false},
        {SESTAVA_HLEDANI, 8, true, true, kObe, "Inventární soupis", true},
        {SESTAVA_CENA_SKUPINA, 9, true, false, kPaticka,
         "Inventární soupis majetku ve skupině: %s, od %.02f do %.02f Kč", false},
        {SESTAVA_CENA, 10, true, false, kPaticka, "Inventární soupis majetku s cenou od %.02f do %.02f Kč",
         false},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nDruh);
        EXPECT_EQ(c.popis.nDruh, c.nDruh);
        EXPECT_EQ(c.popis.bPlatne, c.bPlatne);
        EXPECT_EQ(c.popis.bVyrazene, c.bVyrazene);
        // None of these ten kinds sets this flag, so it has no column in the table.
        EXPECT_FALSE(c.popis.bPodleZamestnance);
        EXPECT_EQ(c.popis.szPaticka, U(c.paticka));
        // Titles are compared as templates, with %s and %.02f still unfilled.
        EXPECT_EQ(c.popis.szTitulek, U(c.titulek));
        // The first three columns are printed for every kind, the group, room and employee for
        // none. The two dates go together: SESTAVA_PORIZENO prints columns 0, 1, 2, 6 and 7, while
        // SESTAVA_MISTNOST stops after 2.
        const bool sloupce[8] = {true, true, true, false, false, false, c.bDatumy, c.bDatumy};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(c.popis.abSloupce[i], sloupce[i]) << "column " << i;
    }
}

TEST(ReportDescriptors, EachSummaryKindHasItsTitleAndPrintsNameAndAmounts) {
    // The summary numbers match the report numbers only up to 7. Reports use 8 for the search,
    // which has no summary here, so the price kinds are 8 and 9 here but 9 and 10 there.
    struct Pripad {
        const PopisSouctu& popis;
        int32_t nDruh;
        const char* titulek;
    } pripady[] = {
        {SOUCET_MISTNOST, 1, "Seznam majetku v místnosti: "},
        {SOUCET_ZAMESTNANEC, 2, "Seznam majetku za který odpovídá: "},
        {SOUCET_SKUPINA, 3, "Seznam majetku ve skupině: "},
        {SOUCET_PORIZENO, 4, "Seznam majetku pořízeného od %s do %s"},
        {SOUCET_VYRAZENO, 5, "Seznam majetku vyřazeného od %s do %s"},
        {SOUCET_VSE_PLATNE, 6, "Seznam veškerého platného majetku"},
        {SOUCET_VSE_VYRAZENE, 7, "Seznam veškerého vyřazeného majetku"},
        {SOUCET_CENA_SKUPINA, 8, "Seznam majetku ve skupině: %s, od %.02f do %.02f Kč"},
        {SOUCET_CENA, 9, "Seznam majetku s cenou od %.02f do %.02f Kč"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nDruh);
        EXPECT_EQ(c.popis.nDruh, c.nDruh);
        EXPECT_EQ(c.popis.szTitulek, U(c.titulek));
        // Unlike the reports, the printed columns do not depend on the kind: the first four are on
        // and the last two off.
        const bool sloupce[6] = {true, true, true, true, false, false};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(c.popis.abSloupce[i], sloupce[i]) << "column " << i;
    }
}
