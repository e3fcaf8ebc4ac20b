#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

#include <cstdint>

#include "core/VysledekAkce.h"
#include "records/FormularMajetku.h"

class Database;
class CHistorieZaznamu;

// The values of the "Nový majetek" page: the form's texts, the keys of the resolved group, room and
// responsible employee (-1: not resolved) and the price and date as the validation read them.
struct NovyMajetek : TextyMajetku {
    double m_dCena = 0.0;
    int32_t m_nDatum = -1;
    int32_t m_nIdSkupina = -1;
    int32_t m_nIdMisto = -1;
    int32_t m_nIdLide = -1;
};

// The page's decisions, made on its values without a window; the page runs them (with the wait cursor
// where they read the register) and shows the result. In their results nPole is the control id the focus
// goes to (0: it stays), and bKonec clears the form after the error, which then sets the focus.
namespace novy {

// The page's own buttons, which the results can focus.
constexpr int IDC_ULOZIT = 1000;  // "OK"
constexpr int IDC_STORNO = 1001;  // "  Storno"

// The cleared form: today's date, everything else empty, no keys.
void Vymazat(NovyMajetek& m, const wxDateTime& dnes);

// Look-ups of the typed group name, room name and employee code among live rows. On success the field
// takes the text as stored and the key is set; a name that finds nothing keeps the earlier key.
VysledekAkce NacistSkupinu(Database* pDB, NovyMajetek& m);
// With `nOdpovedny` 0 the room's responsible employee is offered as well.
VysledekAkce NacistMistnost(Database* pDB, NovyMajetek& m, int32_t nOdpovedny);
// The offer alone: the live employee `nIdLideMista` replaces the form's, or the form's is cleared.
VysledekAkce NabidnoutOdpovedneho(Database* pDB, NovyMajetek& m, int32_t nIdLideMista);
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

// The results of the code-list dialogs; each returns whether the form changed.
bool ZmenaSkupiny(NovyMajetek& m, int32_t nId, const wxString& strNazev, const wxString& strPopis);
bool ZmenaMistnosti(NovyMajetek& m, int32_t nId, const wxString& strNazev, const wxString& strPopis);
bool ZmenaZamestnance(NovyMajetek& m, int32_t nId, const wxString& strKod, const wxString& strJmeno,
                      const wxString& strPrijmeni);
bool OdstraneniSkupiny(NovyMajetek& m, int32_t nId);
bool OdstraneniMistnosti(NovyMajetek& m, int32_t nId);
bool OdstraneniZamestnance(NovyMajetek& m, int32_t nId);
bool OdpovednostMistnosti(NovyMajetek& m, int32_t nIdMistnosti, int32_t nIdZamestnance,
                          const wxString& strKod, const wxString& strJmeno);
bool NahradaOdpovednosti(NovyMajetek& m, int32_t nIdPrvniho, int32_t nIdDruheho, const wxString& strKod,
                         const wxString& strJmeno);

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

}  // namespace novy
