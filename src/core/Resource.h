#pragma once

// Command and window ids of the program; the numbers are the program's own and serve as the wx ids.

// Soubor
constexpr int ID_TISK_SESTAVA = 32771;
constexpr int ID_TISK_SOUCET = 32772;
constexpr int ID_TISK_ZNACKY = 32773;
constexpr int ID_TISK_KARTY = 32858;
constexpr int ID_SESTAVA_HTML = 32862;
constexpr int ID_NAHLED_SESTAVA = 32774;
constexpr int ID_NAHLED_SOUCET = 32775;
constexpr int ID_NAHLED_ZNACKY = 32776;
constexpr int ID_NAHLED_KARTY = 32859;
constexpr int ID_FILE_PRINT_SETUP = 57606;
constexpr int ID_EXPORT_VSECH_DAT = 32777;
constexpr int ID_IMPORT_VSECH_DAT = 32778;
constexpr int ID_EXPORT_VYBRANYCH_DAT = 32856;
constexpr int ID_IMPORT_VYBRANYCH_DAT = 32857;
constexpr int ID_ZRUSENI_VYRAZENI = 32861;
constexpr int ID_NASTAVENI_PROGRAMU = 32779;
constexpr int ID_UZAMCENI = 32780;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_TISK_ZOBRAZENE = 32821;

// Úpravy
constexpr int ID_UPRAVY_ZPET = 32782;
constexpr int ID_UPRAVY_VYJMOUT = 32783;
constexpr int ID_UPRAVY_KOPIROVAT = 32784;
constexpr int ID_UPRAVY_VLOZIT = 32785;
constexpr int ID_UPRAVY_ODSTRANIT = 32786;
constexpr int ID_UPRAVY_VYBRAT_VSE = 32787;
constexpr int ID_HISTORIE_ZAZNAMU = 32788;
constexpr int ID_HISTORIE_POLE = 32789;

// Zobrazení > Sestava
constexpr int ID_SESTAVA_MISTNOST = 32831;
constexpr int ID_SESTAVA_SKUPINA = 32832;
constexpr int ID_SESTAVA_ZAMESTNANEC = 32833;
constexpr int ID_SESTAVA_CENA = 32853;
constexpr int ID_SESTAVA_CENA_SKUPINA = 32852;
constexpr int ID_SESTAVA_PORIZENO = 32834;
constexpr int ID_SESTAVA_VYRAZENO = 32835;
constexpr int ID_SESTAVA_VSE_VYRAZENE = 32837;
constexpr int ID_SESTAVA_VSE_NEVYRAZENE = 32838;
// Zobrazení > Součtová sestava
constexpr int ID_SOUCET_MISTNOST = 32839;
constexpr int ID_SOUCET_SKUPINA = 32840;
constexpr int ID_SOUCET_ZAMESTNANEC = 32841;
constexpr int ID_SOUCET_CENA = 32854;
constexpr int ID_SOUCET_CENA_SKUPINA = 32855;
constexpr int ID_SOUCET_PORIZENO = 32842;
constexpr int ID_SOUCET_VYRAZENO = 32843;
constexpr int ID_SOUCET_VSE_VYRAZENE = 32845;
constexpr int ID_SOUCET_VSE_NEVYRAZENE = 32846;
// Zobrazení
constexpr int ID_ZOBRAZIT_ZADAVANI = 32790;
constexpr int ID_ZOBRAZIT_VYHLEDAVANI = 32791;
constexpr int ID_VIEW_TOOLBAR = 59392;
constexpr int ID_VIEW_STATUS_BAR = 59393;

// Číselníky
constexpr int ID_NOVA_SKUPINA = 32792;
constexpr int ID_ZMENA_SKUPINY = 32793;
constexpr int ID_ODSTRANENI_SKUPINY = 32794;
constexpr int ID_PRESUN_SKUPINY = 32795;
constexpr int ID_NOVY_ZAMESTNANEC = 32796;
constexpr int ID_ZMENA_ZAMESTNANCE = 32797;
constexpr int ID_ODSTRANENI_ZAMESTNANCE = 32798;
constexpr int ID_PRESUN_ODPOVEDNOSTI = 32799;
constexpr int ID_NAHRADA_ODPOVEDNOSTI = 32800;
constexpr int ID_NOVA_MISTNOST = 32801;
constexpr int ID_ZMENA_MISTNOSTI = 32802;
constexpr int ID_ODSTRANENI_MISTNOSTI = 32803;
constexpr int ID_PRESUN_MISTNOSTI = 32804;
constexpr int ID_ODPOVEDNOST_MISTNOSTI = 32805;
constexpr int ID_SEZNAM_SKUPIN = 32806;
constexpr int ID_SEZNAM_ZAMESTNANCU = 32807;
constexpr int ID_SEZNAM_MISTNOSTI = 32808;

// Navigace
constexpr int ID_NAV_ZACATEK = 32809;
constexpr int ID_NAV_KONEC = 32810;
constexpr int ID_NAV_STRANKA_VZAD = 32811;
constexpr int ID_NAV_STRANKA_VPRED = 32827;
constexpr int ID_NAV_PREDCHOZI = 32813;
constexpr int ID_NAV_DALSI = 32826;

// Nápověda
constexpr int ID_NAPOVEDA = 32814;
constexpr int ID_SEZNAM_TEMAT = 32815;
constexpr int ID_HAD = 32860;
constexpr int ID_O_PROGRAMU = 32816;

// Frame children: the toolbar, the status bar and the pane id of the view that is shown.
constexpr int ID_TOOLBAR = 0xE800;
constexpr int ID_STATUS_BAR = 0xE801;
constexpr int ID_PRVNI_PANEL = 0xE900;

// Help contexts.
constexpr int HELP_HLAVNI = 1;
constexpr int HELP_ZADAVANI = 2;
constexpr int HELP_SEZNAMY = 3;
constexpr int HELP_SKUPINY = 4;
constexpr int HELP_MISTNOSTI = 5;
constexpr int HELP_ZAMESTNANCI = 6;
constexpr int HELP_SESTAVY = 7;
constexpr int HELP_VYHLEDAVANI = 8;
constexpr int HELP_ZNACKY = 10;
constexpr int HELP_TYPY_STITKU = 11;
constexpr int HELP_STYLY_STITKU = 12;
constexpr int HELP_ZALOHOVANI = 13;
constexpr int HELP_MENU = 14;
constexpr int HELP_NASTAVENI = 15;
constexpr int HELP_KARTY = 17;
