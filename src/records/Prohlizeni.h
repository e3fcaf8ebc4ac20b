#pragma once

#include <wx/string.h>

#include <cstdint>
#include <memory>

#include "core/VysledekAkce.h"
#include "records/NovyMajetek.h"

class CSetVeci;
class Database;

// The values of the "Prohlížení" page: the form's texts and the keys of the shown asset and of its group,
// room and employee (-1 when nothing is shown).
struct ProhlizenyMajetek : HodnotyMajetku {};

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

// The code-list dialogs' results and the re-read after a move are the form's (novy::).
using novy::MajetekPresunut;
using novy::NahradaOdpovednosti;
using novy::OdpovednostMistnosti;
using novy::ZmenaMistnosti;
using novy::ZmenaSkupiny;
using novy::ZmenaZamestnance;

}  // namespace prohlizeni
