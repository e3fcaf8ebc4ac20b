/*
 * Builds the constant descriptors that tell the fills and the print settings how each report and
 * summary behaves. Two helpers set the fields the descriptors have in common, and each constant
 * supplies its flags, texts and number. A report's flags and footer belong together, because
 * TextVysledku picks the format arguments from the flags alone. The objects are built by function
 * calls, so static initialisers elsewhere must not count on them being ready.
 */
#include "reports/PopisSestavy.h"

namespace {

// Takes one int count and one double value, in that order, so it fits a report with exactly one of
// the two flags set.
const wchar_t* const kPaticka = L"Nalezeno celkem %d kusů v hodnotě %.2f Kč";
// Takes two such pairs, valid assets before discarded ones, and so needs both flags set.
const wchar_t* const kPatickaObe =
    L"Platných kusů: %d v hodnotě %.2f Kč,  vyřazených kusů: %d v hodnotě %.2f Kč";
const wchar_t* const kPatickaVyrazene = L"Nalezeno celkem %d vyřazených kusů v hodnotě %.2f Kč";

// Printed columns: inventory number, name and price; the two period reports add both dates.
PopisSestavy Sestava(bool bPlatne, bool bVyrazene, const wchar_t* szPaticka, const wchar_t* szTitulek,
                     bool bDatumy, int32_t nDruh) {
    PopisSestavy p;
    p.bPlatne = bPlatne;
    p.bVyrazene = bVyrazene;
    p.bPodleZamestnance = false;
    p.szPaticka = szPaticka;
    p.szTitulek = szTitulek;
    p.abSloupce[0] = p.abSloupce[1] = p.abSloupce[2] = true;
    // True for numbers 4, 5 and 8. Indexes 3 to 5 are not assigned here and keep the value
    // PopisSestavy starts with.
    p.abSloupce[6] = p.abSloupce[7] = bDatumy;
    p.nDruh = nDruh;
    return p;
}

// Name, price of one piece, total value and count are printed; group and date are not.
PopisSouctu Soucet(const wchar_t* szTitulek, int32_t nDruh) {
    PopisSouctu p;
    p.szTitulek = szTitulek;
    // Indexes 4 and 5 keep their initial value. No footer is set, since NaplnSoucet formats its
    // closing text itself.
    p.abSloupce[0] = p.abSloupce[1] = p.abSloupce[2] = p.abSloupce[3] = true;
    p.nDruh = nDruh;
    return p;
}

}  // namespace

const PopisSestavy SESTAVA_MISTNOST =
    Sestava(true, false, kPaticka, L"Inventární soupis majetku v místnosti: ", false, 1);
const PopisSestavy SESTAVA_ZAMESTNANEC =
    Sestava(true, false, kPaticka, L"Inventární soupis majetku, za který odpovídá: ", false, 2);
const PopisSestavy SESTAVA_SKUPINA =
    Sestava(true, false, kPaticka, L"Inventární soupis majetku ve skupině: ", false, 3);
// The title has two string placeholders, start before end, and must be formatted before it is
// shown.
const PopisSestavy SESTAVA_PORIZENO =
    Sestava(true, true, kPatickaObe, L"Inventární soupis majetku pořízeného od %s do %s", true, 4);
const PopisSestavy SESTAVA_VYRAZENO =
    Sestava(false, true, kPatickaVyrazene, L"Inventární soupis majetku vyřazeného od %s do %s", true, 5);
const PopisSestavy SESTAVA_VSE_PLATNE =
    Sestava(true, false, kPaticka, L"Inventární soupis veškerého platného majetku", false, 6);
const PopisSestavy SESTAVA_VSE_VYRAZENE =
    Sestava(false, true, kPatickaVyrazene, L"Inventární soupis vyřazeného majetku", false, 7);
const PopisSestavy SESTAVA_HLEDANI = Sestava(true, true, kPatickaObe, L"Inventární soupis", true, 8);
// Here the title takes a string and then two doubles; the next descriptor takes the two doubles
// alone.
const PopisSestavy SESTAVA_CENA_SKUPINA = Sestava(
    true, false, kPaticka, L"Inventární soupis majetku ve skupině: %s, od %.02f do %.02f Kč", false, 9);
const PopisSestavy SESTAVA_CENA =
    Sestava(true, false, kPaticka, L"Inventární soupis majetku s cenou od %.02f do %.02f Kč", false, 10);

// Numbers 1 to 7 match the reports on the same subject, but there is no summary for
// SESTAVA_HLEDANI. The two price summaries are therefore 8 and 9 where the reports have 9 and 10,
// so a number means something only together with its descriptor type.
const PopisSouctu SOUCET_MISTNOST = Soucet(L"Seznam majetku v místnosti: ", 1);
const PopisSouctu SOUCET_ZAMESTNANEC = Soucet(L"Seznam majetku za který odpovídá: ", 2);
const PopisSouctu SOUCET_SKUPINA = Soucet(L"Seznam majetku ve skupině: ", 3);
const PopisSouctu SOUCET_PORIZENO = Soucet(L"Seznam majetku pořízeného od %s do %s", 4);
const PopisSouctu SOUCET_VYRAZENO = Soucet(L"Seznam majetku vyřazeného od %s do %s", 5);
const PopisSouctu SOUCET_VSE_PLATNE = Soucet(L"Seznam veškerého platného majetku", 6);
const PopisSouctu SOUCET_VSE_VYRAZENE = Soucet(L"Seznam veškerého vyřazeného majetku", 7);
const PopisSouctu SOUCET_CENA_SKUPINA = Soucet(L"Seznam majetku ve skupině: %s, od %.02f do %.02f Kč", 8);
const PopisSouctu SOUCET_CENA = Soucet(L"Seznam majetku s cenou od %.02f do %.02f Kč", 9);
