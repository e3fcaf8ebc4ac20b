#pragma once

// Command and window ids of the program.
//
// wx takes menu ids only below 0x7FFF, so a command number from 0x8000 up is used as 0x2000 plus its low
// 13 bits (32771 = 0x8003 becomes 0x2003, 57606 = 0xE106 becomes 0x2106); no two of the program's
// numbers meet, and the range stays clear of wx's own ids and of the dialogs' control ids.
constexpr int PrikazId(int nCislo) {
    return nCislo < 0x8000 ? nCislo : 0x2000 | (nCislo & 0x1FFF);
}

// Soubor
constexpr int ID_TISK_SESTAVA = PrikazId(32771);
constexpr int ID_TISK_SOUCET = PrikazId(32772);
constexpr int ID_TISK_ZNACKY = PrikazId(32773);
constexpr int ID_TISK_KARTY = PrikazId(32858);
constexpr int ID_SESTAVA_HTML = PrikazId(32862);
constexpr int ID_NAHLED_SESTAVA = PrikazId(32774);
constexpr int ID_NAHLED_SOUCET = PrikazId(32775);
constexpr int ID_NAHLED_ZNACKY = PrikazId(32776);
constexpr int ID_NAHLED_KARTY = PrikazId(32859);
constexpr int ID_FILE_PRINT_SETUP = PrikazId(57606);
constexpr int ID_EXPORT_VSECH_DAT = PrikazId(32777);
constexpr int ID_IMPORT_VSECH_DAT = PrikazId(32778);
constexpr int ID_EXPORT_VYBRANYCH_DAT = PrikazId(32856);
constexpr int ID_IMPORT_VYBRANYCH_DAT = PrikazId(32857);
constexpr int ID_ZRUSENI_VYRAZENI = PrikazId(32861);
constexpr int ID_NASTAVENI_PROGRAMU = PrikazId(32779);
constexpr int ID_UZAMCENI = PrikazId(32780);
constexpr int ID_APP_EXIT = PrikazId(57665);
constexpr int ID_TISK_ZOBRAZENE = PrikazId(32821);

// Úpravy
constexpr int ID_UPRAVY_ZPET = PrikazId(32782);
constexpr int ID_UPRAVY_VYJMOUT = PrikazId(32783);
constexpr int ID_UPRAVY_KOPIROVAT = PrikazId(32784);
constexpr int ID_UPRAVY_VLOZIT = PrikazId(32785);
constexpr int ID_UPRAVY_ODSTRANIT = PrikazId(32786);
constexpr int ID_UPRAVY_VYBRAT_VSE = PrikazId(32787);
constexpr int ID_HISTORIE_ZAZNAMU = PrikazId(32788);
constexpr int ID_HISTORIE_POLE = PrikazId(32789);

// Zobrazení > Sestava
constexpr int ID_SESTAVA_MISTNOST = PrikazId(32831);
constexpr int ID_SESTAVA_SKUPINA = PrikazId(32832);
constexpr int ID_SESTAVA_ZAMESTNANEC = PrikazId(32833);
constexpr int ID_SESTAVA_CENA = PrikazId(32853);
constexpr int ID_SESTAVA_CENA_SKUPINA = PrikazId(32852);
constexpr int ID_SESTAVA_PORIZENO = PrikazId(32834);
constexpr int ID_SESTAVA_VYRAZENO = PrikazId(32835);
constexpr int ID_SESTAVA_VSE_VYRAZENE = PrikazId(32837);
constexpr int ID_SESTAVA_VSE_NEVYRAZENE = PrikazId(32838);
// Zobrazení > Součtová sestava
constexpr int ID_SOUCET_MISTNOST = PrikazId(32839);
constexpr int ID_SOUCET_SKUPINA = PrikazId(32840);
constexpr int ID_SOUCET_ZAMESTNANEC = PrikazId(32841);
constexpr int ID_SOUCET_CENA = PrikazId(32854);
constexpr int ID_SOUCET_CENA_SKUPINA = PrikazId(32855);
constexpr int ID_SOUCET_PORIZENO = PrikazId(32842);
constexpr int ID_SOUCET_VYRAZENO = PrikazId(32843);
constexpr int ID_SOUCET_VSE_VYRAZENE = PrikazId(32845);
constexpr int ID_SOUCET_VSE_NEVYRAZENE = PrikazId(32846);
// Zobrazení
constexpr int ID_ZOBRAZIT_ZADAVANI = PrikazId(32790);
constexpr int ID_ZOBRAZIT_VYHLEDAVANI = PrikazId(32791);
constexpr int ID_VIEW_TOOLBAR = PrikazId(59392);
constexpr int ID_VIEW_STATUS_BAR = PrikazId(59393);

// Číselníky
constexpr int ID_NOVA_SKUPINA = PrikazId(32792);
constexpr int ID_ZMENA_SKUPINY = PrikazId(32793);
constexpr int ID_ODSTRANENI_SKUPINY = PrikazId(32794);
constexpr int ID_PRESUN_SKUPINY = PrikazId(32795);
constexpr int ID_NOVY_ZAMESTNANEC = PrikazId(32796);
constexpr int ID_ZMENA_ZAMESTNANCE = PrikazId(32797);
constexpr int ID_ODSTRANENI_ZAMESTNANCE = PrikazId(32798);
constexpr int ID_PRESUN_ODPOVEDNOSTI = PrikazId(32799);
constexpr int ID_NAHRADA_ODPOVEDNOSTI = PrikazId(32800);
constexpr int ID_NOVA_MISTNOST = PrikazId(32801);
constexpr int ID_ZMENA_MISTNOSTI = PrikazId(32802);
constexpr int ID_ODSTRANENI_MISTNOSTI = PrikazId(32803);
constexpr int ID_PRESUN_MISTNOSTI = PrikazId(32804);
constexpr int ID_ODPOVEDNOST_MISTNOSTI = PrikazId(32805);
constexpr int ID_SEZNAM_SKUPIN = PrikazId(32806);
constexpr int ID_SEZNAM_ZAMESTNANCU = PrikazId(32807);
constexpr int ID_SEZNAM_MISTNOSTI = PrikazId(32808);

// Navigace
constexpr int ID_NAV_ZACATEK = PrikazId(32809);
constexpr int ID_NAV_KONEC = PrikazId(32810);
constexpr int ID_NAV_STRANKA_VZAD = PrikazId(32811);
constexpr int ID_NAV_STRANKA_VPRED = PrikazId(32827);
constexpr int ID_NAV_PREDCHOZI = PrikazId(32813);
constexpr int ID_NAV_DALSI = PrikazId(32826);

// Nápověda
constexpr int ID_NAPOVEDA = PrikazId(32814);
constexpr int ID_SEZNAM_TEMAT = PrikazId(32815);
constexpr int ID_HAD = PrikazId(32860);
constexpr int ID_O_PROGRAMU = PrikazId(32816);

// The id of the view that is shown; a hidden view has its kind (1 to 4) as its id.
constexpr int ID_PRVNI_PANEL = PrikazId(0xE900);

// Whether an id is one of the program's menu and toolbar commands.
constexpr bool JePrikaz(int id) {
    return id >= 0x2000 && id < 0x3000;
}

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
