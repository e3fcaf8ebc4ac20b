#pragma once

#include <wx/string.h>

#include <cstdint>

#include "core/VysledekAkce.h"
#include "records/NovyMajetek.h"

class Database;

// The values of the "Opravy v datech" page: the form as on the new-asset page, the key of the loaded
// asset (-1: nothing loaded) and what the asset held when it was loaded, which "Původni" brings back.
// The price and date texts are not kept: they are formatted again from the numbers.
struct OpravaMajetku : NovyMajetek {
    wxString m_strPuvodniInvc;
    wxString m_strPuvodniNazev;
    wxString m_strPuvodniNabyti;
    wxString m_strPuvodniPoznamka;
    wxString m_strPuvodniSkupina;
    wxString m_strPuvodniPopisSkupiny;
    wxString m_strPuvodniMistnost;
    wxString m_strPuvodniPopisMistnosti;
    wxString m_strPuvodniKod;
    wxString m_strPuvodniJmeno;
    double m_dPuvodniCena = 0.0;
    int32_t m_nPuvodniDatum = -1;
    int32_t m_nPuvodniIdSkupina = -1;
    int32_t m_nPuvodniIdMisto = -1;
    int32_t m_nPuvodniIdLide = -1;
};

// The corrections page's decisions on its values, without a window. As with novy::, nPole is the control
// the focus goes to and bKonec empties the page after the error.
namespace opravy {

// The page's own controls, which the results can focus.
constexpr int IDC_NACIST_MAJETEK = 1037;      // "OK" beside the inventory number
constexpr int IDC_NALISTOVAT_MAJETEK = 1021;  // "Nalistovat..." beside it
constexpr int IDC_OPRAVIT = 1030;
constexpr int IDC_PUVODNI = 1031;
constexpr int IDC_VYMAZAT = 1077;
constexpr int IDC_STORNO = 1001;

// The empty page: every text empty, every key, both dates and the asset key -1, both prices 0.
void Vymazat(OpravaMajetku& m);

// Loads the non-discarded asset with the typed inventory number and its group, room and employee by key
// (hidden rows too), and keeps all of it as the loaded values. 42, 120, 43 keep the page; 44 (a part's
// row is missing) and 45 (a database error) empty it.
VysledekAkce NacistMajetek(Database* pDB, OpravaMajetku& m);

// What this page decides about the form's code lists: the employee's look-up goes on to "Opravit", a room
// offers no employee, and every picked row is looked up again.
extern const novy::PravidlaFormulare kPravidla;

// The form's look-ups with this page's rules.
VysledekAkce NacistSkupinu(Database* pDB, OpravaMajetku& m);
VysledekAkce NacistMistnost(Database* pDB, OpravaMajetku& m);
VysledekAkce NacistZamestnance(Database* pDB, OpravaMajetku& m);

// Every field and value back to the loaded one; the asset key stays.
void Puvodni(OpravaMajetku& m);

// Trims the asset's own texts; then required fields (29), forbidden characters in the inventory number
// (120), price (30), date (31), group, room, employee (26, 27, 28). Sets m_dCena and m_nDatum.
VysledekAkce ZkontrolujUdaje(OpravaMajetku& m);

// Stores a validated correction in one transaction; the key and the room's responsible employee stay.
// A price text still as loaded stores the loaded price, not its two-decimal text. 46/47 keep the page;
// 32 (the asset is gone) and 45 empty it.
VysledekAkce UlozOpravu(Database* pDB, const OpravaMajetku& m);

// Deletes the loaded asset's row; the counter in IDS is not touched. 32 and 45 empty the page.
VysledekAkce VymazatMajetek(Database* pDB, const OpravaMajetku& m);

// The code-list dialogs' results: the current part as on the new-asset page, and the loaded part when it
// is the same row. Each returns whether the shown fields changed.
bool Zmena(OpravaMajetku& m, const novy::CiselnikFormulare& c, const novy::RadekCiselniku& r);
bool ZmenaSkupiny(OpravaMajetku& m, int32_t nId, const wxString& strNazev, const wxString& strPopis);
bool ZmenaMistnosti(OpravaMajetku& m, int32_t nId, const wxString& strNazev, const wxString& strPopis);
bool ZmenaZamestnance(OpravaMajetku& m, int32_t nId, const wxString& strKod, const wxString& strJmeno,
                      const wxString& strPrijmeni);
bool OdpovednostMistnosti(OpravaMajetku& m, int32_t nIdMistnosti, int32_t nIdZamestnance,
                          const wxString& strKod, const wxString& strJmeno);
bool NahradaOdpovednosti(OpravaMajetku& m, int32_t nIdPrvniho, int32_t nIdDruheho, const wxString& strKod,
                         const wxString& strJmeno);

// The re-read after a move of the kind (PRESUN_SKUPIN, PRESUN_MISTNOSTI, PRESUN_ODPOVEDNOSTI), as the form
// does it. A room's move is final, so it is read even when only the loaded room is known, and it becomes
// the loaded room too. Returns whether it changed the values.
bool MajetekPresunut(Database* pDB, OpravaMajetku& m, int nDruh);

}  // namespace opravy
