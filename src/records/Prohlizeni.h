#pragma once

#include <wx/string.h>

#include <cstdint>
#include <memory>

#include "core/VysledekAkce.h"
#include "records/FormularMajetku.h"

class CSetVeci;
class Database;

// The values of the "Prohlížení" page: the twelve texts and the keys of the shown asset and of its group,
// room and employee (-1 when nothing is shown).
struct ProhlizenyMajetek : TextyMajetku {
    int32_t m_nIdVeci = -1;
    int32_t m_nIdSkupina = -1;
    int32_t m_nIdMisto = -1;
    int32_t m_nIdLide = -1;
};

// The browse page's decisions on its values and its recordset. A result with bKonec means the page empties
// itself and drops the recordset; nPole is the control the focus goes to.
namespace prohlizeni {

constexpr int IDC_JDI_NA = 1038;
constexpr int IDC_HLEDANE_INVC = 1096;  // the find-asset dialog's edit

// The rows the page walks through.
extern const char* const kDotaz;

// The six navigation moves.
enum class Posun { Zacatek, Konec, Dalsi, Predchozi, StrankaVpred, StrankaVzad };
constexpr long kStranka = 40;

// Every text empty, every key -1.
void Vymazat(ProhlizenyMajetek& m);

// A new recordset open on kDotaz at its last row; null when it cannot be opened (error 38).
std::unique_ptr<CSetVeci> Otevrit(Database* pDB);

// The current row of the recordset with its group, room and employee read by key (hidden rows too).
// 39: one of them is missing; 11, 16, 5: a database error reading the group, room, employee.
VysledekAkce ZobrazZaznam(Database* pDB, const CSetVeci& set, ProhlizenyMajetek& m);

// One move, clamped at either end; nothing moves on an empty set. Error 40 on a database error. When it
// moved, the row is shown as ZobrazZaznam does.
VysledekAkce Posunout(Database* pDB, CSetVeci& set, Posun posun, ProhlizenyMajetek& m);

// Whether a row before (after) the current one exists; the set is moved there and back. A database
// error: false and nChyba 41.
bool ExistujePredchozi(CSetVeci* pSet, uint32_t& nChyba);
bool ExistujeDalsi(CSetVeci* pSet, uint32_t& nChyba);

// Moves the recordset onto the asset with that key and shows it. The set's rows were fixed when it was
// opened, so an asset that has come back since (an undone discard) is looked for again in the query
// opened afresh, which then replaces the set. Error 40 when it is not there either, or on a database error.
VysledekAkce JdiNa(Database* pDB, std::unique_ptr<CSetVeci>& pSet, int32_t nIdVeci, ProhlizenyMajetek& m);

// The find-asset dialog: the non-discarded asset with exactly that inventory number (not trimmed), its key
// in nId. 72 empty, 120 forbidden characters, 73 none, 40 a database error; each with the focus on the edit.
VysledekAkce NajdiMajetek(Database* pDB, const wxString& strInvc);

// The code-list dialogs' results; true when the shown fields changed.
bool ZmenaSkupiny(ProhlizenyMajetek& m, int32_t nId, const wxString& strNazev, const wxString& strPopis);
bool ZmenaMistnosti(ProhlizenyMajetek& m, int32_t nId, const wxString& strNazev, const wxString& strPopis);
bool ZmenaZamestnance(ProhlizenyMajetek& m, int32_t nId, const wxString& strKod, const wxString& strJmeno,
                      const wxString& strPrijmeni);
bool OdpovednostMistnosti(ProhlizenyMajetek& m, int32_t nIdMistnosti, int32_t nIdZamestnance,
                          const wxString& strKod, const wxString& strJmeno);
bool NahradaOdpovednosti(ProhlizenyMajetek& m, int32_t nIdPrvniho, int32_t nIdDruheho, const wxString& strKod,
                         const wxString& strJmeno);

// The re-read after a move of the kind (PRESUN_SKUPIN, PRESUN_MISTNOSTI, PRESUN_ODPOVEDNOSTI), from the
// shown asset's row as it is now; true when it changed the values. A missing row or a database error
// changes nothing and is not reported.
bool MajetekPresunut(Database* pDB, ProhlizenyMajetek& m, int nDruh);

}  // namespace prohlizeni
