/*
 * Defines the three code lists as constant tables of names, error codes, member pointers and
 * functions, so that shared code can work on a list without knowing its record type. The small
 * functions above the tables carry values between a recordset's columns and the dialog fields, one
 * direction each; the tables hold their addresses. Columns outside the dialog fields are covered
 * by optional hooks, and a null hook means the list has nothing extra to do.
 */
#include "codelists/Rodiny.h"

#include "core/Datum.h"
#include "core/Resource.h"
#include "data/NazvyPodleKlice.h"
#include "platform/db/SqlText.h"

namespace {

// One template serves groups and rooms, since both recordsets name these columns alike. It only
// fills the members; saving the row is left to the caller.
template <class Set>
void ZapisNazevPopis(Set& set, const PoleNazevPopis& pole) {
    set.m_NAZEV = pole.m_strNazev;
    set.m_POPIS = pole.m_strPopis;
}

template <class Set>
void NactiNazevPopis(const Set& set, PoleNazevPopis& pole) {
    pole.m_strNazev = set.m_NAZEV;
    pole.m_strPopis = set.m_POPIS;
}

// Used both for a new room and for one being hidden; -1 stands for no employee.
void BezOdpovedneho(CSetMisto& set) {
    set.m_ID_LIDE_MISTO = -1;
}

void ZapisZamestnance(CSetLide& set, const PoleZamestnance& pole) {
    set.m_KOD = pole.m_strKod;
    set.m_JMENO = pole.m_strJmeno;
    set.m_PRIJMENI = pole.m_strPrijmeni;
    set.m_DOKLAD = pole.m_strDoklad;
    set.m_NAROZENI = pole.m_nNarozeni;
    set.m_ADRESA = pole.m_strAdresa;
    set.m_FUNKCE = pole.m_strFunkce;
    set.m_IS_DOKLAD = pole.m_bIsDoklad;
    set.m_IS_NAROZENI = pole.m_bIsNarozeni;
    set.m_IS_ADRESA = pole.m_bIsAdresa;
    set.m_IS_FUNKCE = pole.m_bIsFunkce;
    // Derived from the four detail flags and not taken from pole.m_bRozsirene: with that field
    // true but all four flags false, false is stored.
    set.m_ROZSIRENE = pole.m_bIsDoklad || pole.m_bIsNarozeni || pole.m_bIsAdresa || pole.m_bIsFunkce;
    set.m_UKAZOVAT = true;
}

void NactiZamestnance(const CSetLide& set, PoleZamestnance& pole) {
    pole.m_strKod = set.m_KOD;
    pole.m_strJmeno = set.m_JMENO;
    pole.m_strPrijmeni = set.m_PRIJMENI;
    pole.m_strDoklad = set.m_DOKLAD;
    pole.m_strAdresa = set.m_ADRESA;
    pole.m_strFunkce = set.m_FUNKCE;
    // A birth date whose flag is off is not shown, whatever the column holds.
    pole.m_strNarozeni.clear();
    if (set.m_IS_NAROZENI) FormatDatum(pole.m_strNarozeni, set.m_NAROZENI);
    // The number follows the same flag as the text, so the two agree: flag off gives an empty text
    // and -1.
    pole.m_nNarozeni = set.m_IS_NAROZENI ? set.m_NAROZENI : -1;
    pole.m_bRozsirene = set.m_ROZSIRENE;
    pole.m_bIsDoklad = set.m_IS_DOKLAD;
    pole.m_bIsNarozeni = set.m_IS_NAROZENI;
    pole.m_bIsAdresa = set.m_IS_ADRESA;
    pole.m_bIsFunkce = set.m_IS_FUNKCE;
}

// Every room the employee answers for, hidden rooms included, is left without a responsible employee.
void ZrusOdpovednostMistnosti(Database* pDB, int32_t nKlic) {
    // Selects by the room's employee column without testing UKAZOVAT, which is how hidden rooms
    // are reached. For key 7, each room holding 7 gets -1.
    CSetMisto mistnosti(pDB);
    mistnosti.Open("SELECT * FROM MISTO WHERE MISTO.ID_LIDE_MISTO=" + SqlInt(nKlic));
    Prepis(mistnosti, &CSetMisto::m_ID_LIDE_MISTO, -1);
}

}  // namespace

// The codes in the inner braces fill ChybyCiselniku by position: 9 is nPrazdne, 10 nExistuje, 11
// nDatabaze, 12 nHledanyPrazdny, 13 nNenalezeno, 26 nOdstranitPrazdny and 34 nOdmitnuto.
const RodinaSkupin kSkupiny{
    .info = {"SKUPINA",
             "ID_SKUPINA_SKUPINA",
             "NAZEV",
             "ID_SKUPINA_VECI",
             kSkupinaPodleKlice,
             136,
             HELP_SKUPINY,
             {9, 10, 11, 12, 13, 26, 34}},
    .pKlic = &CSetSkupina::m_ID_SKUPINA_SKUPINA,
    .pCitac = &CSetIDS::m_ID_SKUPINA_FIRSTFREE,
    .pKlicText = &PoleNazevPopis::m_strNazev,
    .pfnZapis = &ZapisNazevPopis<CSetSkupina>,
    .pfnNacti = &NactiNazevPopis<CSetSkupina>,
    .pfnNovy = nullptr,
    .pfnPriSkryti = nullptr,
    .pfnSkrytiJinde = nullptr,
};

const RodinaMistnosti kMistnosti{
    .info = {"MISTO",
             "ID_MISTO_MISTO",
             "NAZEV",
             "ID_MISTO_VECI",
             kMistoPodleKlice,
             137,
             HELP_MISTNOSTI,
             {14, 15, 16, 17, 18, 27, 35}},
    .pKlic = &CSetMisto::m_ID_MISTO_MISTO,
    .pCitac = &CSetIDS::m_ID_MISTO_FIRSTFREE,
    .pKlicText = &PoleNazevPopis::m_strNazev,
    .pfnZapis = &ZapisNazevPopis<CSetMisto>,
    .pfnNacti = &NactiNazevPopis<CSetMisto>,
    .pfnNovy = &BezOdpovedneho,
    .pfnPriSkryti = &BezOdpovedneho,
    .pfnSkrytiJinde = nullptr,
};

// The codes look out of order because position decides their meaning: 5 is the database failure, 8
// the empty look-up text and 7 the key text not found. Sorting them would show wrong messages.
const RodinaZamestnancu kZamestnanci{
    .info = {"LIDE",
             "ID_LIDE_LIDE",
             "KOD",
             "ID_LIDE_VECI",
             kLidePodleKlice,
             138,
             HELP_ZAMESTNANCI,
             {3, 6, 5, 8, 7, 28, 36}},
    .pKlic = &CSetLide::m_ID_LIDE_LIDE,
    .pCitac = &CSetIDS::m_ID_LIDE_FIRSTFREE,
    .pKlicText = &PoleZamestnance::m_strKod,
    .pfnZapis = &ZapisZamestnance,
    .pfnNacti = &NactiZamestnance,
    .pfnNovy = nullptr,
    .pfnPriSkryti = nullptr,
    .pfnSkrytiJinde = &ZrusOdpovednostMistnosti,
};
