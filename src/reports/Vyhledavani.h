#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <cstdint>
#include <vector>

#include "core/VysledekAkce.h"
#include "reports/PolozkaSestavy.h"
#include "reports/PopisSestavy.h"

class Database;

// The search form: what it checks, the query it builds over VECI and the report it hands on. The view
// holds these members by their names and exchanges them with its controls; everything here decides
// without a window and shows nothing.

// The controls of form 199.
constexpr int IDC_HLEDANI_INVC = 1002;
constexpr int IDC_HLEDANI_PRESNE_INVC = 1099;
constexpr int IDC_HLEDANI_NAZEV = 1004;
constexpr int IDC_HLEDANI_PRESNE_NAZEV = 1100;
constexpr int IDC_HLEDANI_NABYTI = 1012;
constexpr int IDC_HLEDANI_PRESNE_NABYTI = 1101;
constexpr int IDC_HLEDANI_POZNAMKA = 1013;
constexpr int IDC_HLEDANI_PRESNE_POZNAMKA = 1102;
constexpr int IDC_HLEDANI_CENA_OD = 1132;
constexpr int IDC_HLEDANI_CENA_DO = 1133;
constexpr int IDC_HLEDANI_PORIZENO_OD = 1134;
constexpr int IDC_HLEDANI_PORIZENO_DO = 1135;
constexpr int IDC_HLEDANI_SKUPINA = 1005;
constexpr int IDC_HLEDANI_NALISTOVAT_SKUPINU = 1007;
constexpr int IDC_HLEDANI_MISTNOST = 1010;
constexpr int IDC_HLEDANI_NALISTOVAT_MISTNOST = 1011;
constexpr int IDC_HLEDANI_ZAMESTNANEC = 1138;
constexpr int IDC_HLEDANI_NALISTOVAT_ZAMESTNANCE = 1079;
constexpr int IDC_HLEDANI_STAV_VYRAZENI = 1103;
constexpr int IDC_HLEDANI_VYRAZENO = 1141;
constexpr int IDC_HLEDANI_NEVYRAZENO = 1142;
constexpr int IDC_HLEDANI_VYRAZENO_OD = 1139;
constexpr int IDC_HLEDANI_VYRAZENO_DO = 1140;
constexpr int IDC_HLEDANI_VYHLEDAT = 1114;
constexpr int IDC_HLEDANI_STORNO = 1001;
constexpr int IDC_HLEDANI_RAMEC = 1143;  // the untitled frame around the whole form

// The form's size: the frame's top left corner sits 10 pixels inside it.
constexpr int kSirkaFormulareHledani = 636;
constexpr int kVyskaFormulareHledani = 436;
constexpr int kOkrajFormulareHledani = 10;

// Where the frame's top left corner goes in a client area of that size: the form centred, never less
// than 10 pixels from the top and left edges (integer halves).
wxPoint UmisteniRamceHledani(const wxSize& klient);

// The members of the search form. Texts as typed (trimmed by the check); resolved values -1 when not set,
// prices 0.0. m_nVyrazeno: 0 "Vyřazeno", 1 "Nevyřazeno", -1 neither.
struct ClenoveVyhledavani {
    wxString m_strInvc;
    bool m_bPresneInvc = false;
    wxString m_strNazev;
    bool m_bPresneNazev = false;
    wxString m_strNabyti;
    bool m_bPresneNabyti = false;
    wxString m_strPoznamka;
    bool m_bPresnePoznamka = false;
    wxString m_strCenaOd;
    wxString m_strCenaDo;
    wxString m_strPorizenoOd;
    wxString m_strPorizenoDo;
    wxString m_strSkupina;
    wxString m_strMistnost;
    wxString m_strKodZamestnance;
    bool m_bStavVyrazeni = false;
    int32_t m_nVyrazeno = -1;
    wxString m_strVyrazenoOd;
    wxString m_strVyrazenoDo;

    double m_dCenaOd = 0.0;
    double m_dCenaDo = 0.0;
    int32_t m_nPorizenoOd = -1;
    int32_t m_nPorizenoDo = -1;
    int32_t m_nIdSkupiny = -1;
    int32_t m_nIdMistnosti = -1;
    int32_t m_nIdZamestnance = -1;
    int32_t m_nVyrazenoOd = -1;
    int32_t m_nVyrazenoDo = -1;

    // The query the last search built.
    wxString m_strSql;
};

// The members as a reset leaves them: texts empty, exact match on for the inventory number and the name
// and off for the method and the note, the discard state on with "Nevyřazeno", resolved values unset.
// m_strSql is kept.
void VychoziHledani(ClenoveVyhledavani& f);

// What a check of the form ended with: the error it stopped at with the field the focus goes to, and
// the database error of a failed look-up (11, 16 or 5), shown before the miss that follows it.
struct KontrolaHledani {
    VysledekAkce vysledek;
    uint32_t nChybaDatabaze = 0;

    bool Ok() const { return vysledek.Ok(); }
};

// The look-ups of a typed group name, room name or employee code among live rows. True with the key of
// the first row found; false for none, and false with the table's database error (11, 16, 5) in
// nChybaDatabaze when the register failed, the key then being -1.
bool LookupSkupina(Database* pDB, const wxString& strNazev, int32_t& nId, uint32_t& nChybaDatabaze);
bool LookupMistnost(Database* pDB, const wxString& strNazev, int32_t& nId, uint32_t& nChybaDatabaze);
bool LookupZamestnanec(Database* pDB, const wxString& strKod, int32_t& nId, uint32_t& nChybaDatabaze);

// Checks the members in this order and resolves them: all thirteen texts trimmed; forbidden characters
// [ ] % * ' (120) in the inventory number, name, method, note, employee code, room and group; the two
// prices (87); the acquisition and the discard dates (88); the group (13), room (18) and employee (7)
// looked up when typed. Neither the order of two bounds nor the sign of a price is checked.
KontrolaHledani ZkontrolujHledani(Database* pDB, ClenoveVyhledavani& f);

// The query of a checked form, numbers in the C locale. A part match wraps the text in the register's
// `*` wildcards and leaves `?` and `#` their meaning; an empty exact method or note asks for none.
wxString DotazHledani(const ClenoveVyhledavani& f);

// The report the search shows: a copy of SESTAVA_HLEDANI, narrowed to the valid or the discarded assets
// (flags and footer) while the discard state counts.
PopisSestavy PopisHledani(const ClenoveVyhledavani& f);

// The rows a search finds are put in order by the fill rather than by SQLite: a sort of many rows under
// CZECH calls the collation for every pair it compares, while here each inventory number is turned into
// a key once and the keys are compared byte by byte. The order is the one SQLite gives for "ORDER BY INVC
// DESC" with the recordsets' binary tie-break, reversed for the list; of rows whose numbers are the same
// to the byte the newer asset (the higher key) is above, as SQLite's sort of rows read by key leaves them.

// The query without its closing " ORDER BY INVC DESC" (the search's, see DotazHledani); false for any
// other text.
bool DotazBezRazeni(const wxString& strDotaz, wxString& strBez);

// The list's order of the rows of such a query read in any order: element k is the index of the row that
// goes to place k. An empty inventory number sorts as an empty text, whether the register holds NULL or
// an empty text.
std::vector<uint32_t> PoradiVysledkuHledani(const std::vector<PolozkaSestavy>& polozky);
