#pragma once

#include <cstdint>

#include "core/VysledekAkce.h"
#include "records/NovyMajetek.h"

class Database;

// The values of "Zrušení vyřazení majetku": the discarded asset as found (its texts, price and date
// shown read-only, its key) and the group, room and employee it is to have, looked up by the novy::
// look-ups on the same members.
struct ZruseniVyrazeni : NovyMajetek {
    int32_t m_nIdVeci = -1;
};

// The dialog's decisions; the results name the control the focus goes to (0: none), and bKonec ends the
// dialog as cancelled after the error.
namespace zruseni {

constexpr int IDC_INVC = 1002;
constexpr int IDC_SKUPINA = 1005;
constexpr int IDC_MISTNOST = 1010;
constexpr int IDC_KOD_ODPOVEDNEHO = 1017;

// The typed number among discarded assets: trimmed, 121 when empty, 120 for [ ] % * ', 122 when no
// discarded asset has it (the asset found before stays). Found: the asset's texts as stored, the price
// as "%.2f", the date as shown, its key; the focus goes to the group.
VysledekAkce NacistMajetek(Database* pDB, ZruseniVyrazeni& m);

// Before the question: an asset must have been found (121).
VysledekAkce ZkontrolujMajetek(const ZruseniVyrazeni& m);
// After it: the group, room and employee of the last successful look-ups (26, 27, 28).
VysledekAkce ZkontrolujKlice(const ZruseniVyrazeni& m);

// The asset live again in one transaction: not discarded, no discard date, the three chosen keys; all
// else as stored. 124 when the row is gone, 123 when the register fails; both roll back.
VysledekAkce ZrusitVyrazeni(Database* pDB, const ZruseniVyrazeni& m);

}  // namespace zruseni
