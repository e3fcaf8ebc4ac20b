#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

#include <cstdint>

#include "core/VysledekAkce.h"
#include "records/TextyMajetku.h"

class CHistorieZaznamu;
class CSetVeci;
class Database;
struct InfoRodiny;

// The values of the "Nový majetek" page: the form's texts, the keys of the resolved group, room and
// responsible employee (-1: not resolved) and the price and date as the validation read them.
struct NovyMajetek : HodnotyMajetku {
    double m_dCena = 0.0;
    int32_t m_nDatum = -1;
};

// The page's decisions, made on its values without a window; the page runs them (with the wait cursor
// where they read the register) and shows the result. In their results nPole is the control id the focus
// goes to (0: it stays), and bKonec clears the form after the error, which then sets the focus.
//
// The asset form's code lists are decided here for every page that shows the form: the table below
// holds what each of them is (its ids, the values it fills, its look-up and codes), the functions after
// it are its reactions, and a page passes only its own rules (PravidlaFormulare).
namespace novy {

// The page's own buttons, which the results can focus.
constexpr int IDC_ULOZIT = 1000;  // "OK"
constexpr int IDC_STORNO = 1001;  // "  Storno"

// The cleared form: today's date, everything else empty, no keys.
void Vymazat(NovyMajetek& m, const wxDateTime& dnes);

// A row of a code list as the form takes it: the key text, its partner (the description, or the employee's
// full name), the key, and a room's responsible employee (-1 for the other lists).
struct RadekCiselniku {
    wxString strKod;
    wxString strPopis;
    int32_t nId = -1;
    int32_t nIdLide = -1;
};

// One code list of the asset form: the field and the page controls and commands that run its reactions,
// the form's values it fills, the codes of its look-up and where the focus goes after it.
struct CiselnikFormulare {
    int nIdPole;        // the key field; Enter in it looks up
    int nIdNacist;      // "OK" beside it
    int nIdNalistovat;  // "Nalistovat..." beside it
    int nIdNovy;        // the new-entry command, and the button that carries its id
    int nIdZmena;       // the change command
    int nIdOdstraneni;  // the hide command
    int nDruhPresunu;   // the move that makes the form read it again
    int nFokusDal;      // the focus after a row was taken; 0: the page's confirm button
    bool bNabizi;       // its look-up may offer the row's responsible employee (the room)
    bool bVyberNacita;  // a picked row is looked up by its key text, so that the look-up does the rest
    wxString TextyMajetku::*kod;
    wxString TextyMajetku::*popis;
    int32_t HodnotyMajetku::*klic;
    uint32_t nPrazdny;    // the look-up text is empty or holds a forbidden character, and the unresolved key
    uint32_t nNenalezen;  // no live row has the text
    uint32_t nSelhani;    // a database failure while it is read
    const InfoRodiny* info;
    int32_t CSetVeci::*klicVeci;  // the asset's column that refers to the row
    // Opens the query and takes its first row; false when there is none. Throws DbException.
    bool (*precti)(Database* pDB, const wxString& strSql, RadekCiselniku& r);
};

extern const CiselnikFormulare kSkupina;
extern const CiselnikFormulare kMistnost;
extern const CiselnikFormulare kZamestnanec;
// The three in the form's order.
extern const CiselnikFormulare* const kCiselniky[3];
// The code list whose key field that is; null for any other field.
const CiselnikFormulare* CiselnikPole(int nIdPole);
// The code list that a move of that kind (PRESUN_SKUPIN, ...) changes; null for any other kind.
const CiselnikFormulare* CiselnikPresunu(int nDruh);

// What a page decides for itself about the form's code lists.
struct PravidlaFormulare {
    int nPotvrdit = 0;          // the focus after the employee: the page's confirm button
    bool bNabidnout = false;    // a room's look-up offers its responsible employee
    bool bVyberNacita = false;  // every picked row is looked up again, not only the lists' that ask for it
};

// Where the focus goes after a row of the code list was taken.
int FokusDal(const CiselnikFormulare& c, const PravidlaFormulare& p);
// The look-up of the typed key text among live rows. On success the field takes the text as stored, its
// partner and the key are set and the focus goes on; a text that finds nothing keeps the earlier key; a
// database failure clears the code list's values.
VysledekAkce Nacist(Database* pDB, HodnotyMajetku& m, const CiselnikFormulare& c, const PravidlaFormulare& p);
// A row taken from a picker or a new-entry dialog.
void Vezmi(HodnotyMajetku& m, const CiselnikFormulare& c, const RadekCiselniku& r);
// The results of the code-list dialogs; each returns whether the form changed.
bool Zmena(HodnotyMajetku& m, const CiselnikFormulare& c, const RadekCiselniku& r);
bool Odstraneni(HodnotyMajetku& m, const CiselnikFormulare& c, int32_t nId);
bool OdpovednostMistnosti(HodnotyMajetku& m, int32_t nIdMistnosti, int32_t nIdZamestnance,
                          const wxString& strKod, const wxString& strJmeno);
bool NahradaOdpovednosti(HodnotyMajetku& m, int32_t nIdPrvniho, int32_t nIdDruheho, const wxString& strKod,
                         const wxString& strJmeno);

// The new-asset page's look-ups of the group, room and employee: the focus ends on OK, and with
// `nOdpovedny` 0 the room's responsible employee is offered as well.
VysledekAkce NacistSkupinu(Database* pDB, NovyMajetek& m);
VysledekAkce NacistMistnost(Database* pDB, NovyMajetek& m, int32_t nOdpovedny);
VysledekAkce NacistZamestnance(Database* pDB, NovyMajetek& m);

// Validation before the store: trims the asset's own texts and sets m_dCena and m_nDatum when it passes.
VysledekAkce ZkontrolujUdaje(NovyMajetek& m);
// What both asset pages check before a store, each in its own order around its other checks: the asset's
// own texts trimmed; the first of the required ones (number, name, price, date) that is empty (29); then
// the price (30: a number not below 0, zero kept without a sign), the date (31) and the resolved group,
// room and employee (26, 27, 28), after which m_dCena and m_nDatum hold what was read.
void OrizniTexty(TextyMajetku& m);
VysledekAkce ZkontrolujPovinne(const TextyMajetku& m);
VysledekAkce ZkontrolujCenuDatumAKlice(NovyMajetek& m);
// Stores a validated asset: the VECI row with the key drawn from IDS and the room's responsible
// employee, in one transaction; then the entry history. Error 46/47 keeps the form, 32 and 33 clear it.
VysledekAkce UlozMajetek(Database* pDB, const NovyMajetek& m, CHistorieZaznamu& historie);
// The history's twelve slots from a stored asset.
void UlozDoHistorie(const NovyMajetek& m, CHistorieZaznamu& historie);

// The history slot of a field (1 to 6, and 7, 9, 11 for the group, room and employee); 0 for the
// descriptions, the name and anything else.
int SlotPole(int nIdPole);
// The whole form from the history; the group, room and employee only if still live, re-read by key.
void VlozHistoriiZaznamu(NovyMajetek& m, CHistorieZaznamu& historie);
// One field (a slot from SlotPole) from the history; a group, room or employee comes with its partner
// text and key, or clears them when it is no longer live.
void VlozHistoriiPole(NovyMajetek& m, CHistorieZaznamu& historie, int nSlot);

// The code-list dialogs' results by list, as the tests and the corrections page name them.
bool ZmenaSkupiny(HodnotyMajetku& m, int32_t nId, const wxString& strNazev, const wxString& strPopis);
bool ZmenaMistnosti(HodnotyMajetku& m, int32_t nId, const wxString& strNazev, const wxString& strPopis);
bool ZmenaZamestnance(HodnotyMajetku& m, int32_t nId, const wxString& strKod, const wxString& strJmeno,
                      const wxString& strPrijmeni);
bool OdstraneniSkupiny(HodnotyMajetku& m, int32_t nId);
bool OdstraneniMistnosti(HodnotyMajetku& m, int32_t nId);
bool OdstraneniZamestnance(HodnotyMajetku& m, int32_t nId);

// The codes of reading an asset's group, room and employee: a row that is missing, and a database failure
// while each is read.
struct KodyZarazeni {
    uint32_t nChybi;
    uint32_t nSkupina;
    uint32_t nMisto;
    uint32_t nLide;
};
// Reads the group, room and employee of an asset by key (hidden ones too, as they were when it was
// entered) into the form's texts; on failure the texts are left half filled and the code says why.
VysledekAkce NactiZarazeni(Database* pDB, int32_t nIdSkupina, int32_t nIdMisto, int32_t nIdLide,
                           TextyMajetku& t, const KodyZarazeni& kody);

// The code list's row that the asset nIdVeci refers to as it is stored now, hidden rows included; false
// when the asset or the row is missing. Throws DbException.
bool PrectiZarazeni(Database* pDB, const CiselnikFormulare& c, int32_t nIdVeci, RadekCiselniku& r);
// The re-read after a move: the shown asset's row of that code list as it is now. Nothing is read when no
// asset is shown, nor when the list's key is unresolved unless `bBezKlice`. True when it changed the
// values; a missing row or a database error changes nothing and is not reported.
bool Precist(Database* pDB, HodnotyMajetku& m, const CiselnikFormulare& c, bool bBezKlice = false);
// The re-read of a move kind (PRESUN_SKUPIN, PRESUN_MISTNOSTI, PRESUN_ODPOVEDNOSTI).
bool MajetekPresunut(Database* pDB, HodnotyMajetku& m, int nDruh);

}  // namespace novy
