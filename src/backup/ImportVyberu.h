#pragma once

#include <cstdint>
#include <functional>

#include "backup/CteniVyberu.h"

class Database;
class CSetIDS;
class CSetLide;
class CSetMisto;
class CSetSkupina;
class CSetVeci;

// What the merge does with an asset whose inventory number the register has already (m_nRezim of the
// import dialog).
enum RezimDuplicity : int {
    kPreskocit = 0,
    kZobrazitVarovani = 1,
    kPrepsat = 2,
};

// The user's answer about one such asset in "Zobrazit varování".
enum class OdpovedDuplicity { prepsat, zachovat, stornovat };

// What the merge asks of its window; every part may be empty.
struct PrubehImportu {
    // The updating bar moves to the number of assets taken so far, and waiting events are handled.
    std::function<void(int32_t)> pokrok;
    // Waiting events are handled (after a group, room or employee was added).
    std::function<void()> zpracujZpravy;
    // Whether the user has asked to stop.
    std::function<bool()> prerusit;
    // The imported asset and the register's one of the same number.
    std::function<OdpovedDuplicity(const CRecMajetek&, const CRecMajetek&)> duplicita;
};

// Merges what was read into the register in one transaction: groups and rooms matched by NAZEV, employees
// by KOD, among live rows; assets by INVC among all. What has no match is added with a key from IDS, and
// every record's index becomes its register key. A database failure (115), no memory (52) or the user's
// cancel rolls everything back, so the register is as before.
VysledekVyberu ZapisDoDatabaze(Database* pDB, ObsahVyberu& obsah, int nRezim, const PrubehImportu& prubeh);

// The four steps, inside the merge's transaction; a DbException goes to the caller.
VysledekVyberu ImportujSkupiny(CSetSkupina& set, CSetIDS& ids, MapaCiselniku& mapa, const PrubehImportu& p);
VysledekVyberu ImportujMistnosti(CSetMisto& set, CSetIDS& ids, MapaCiselniku& mapa, const PrubehImportu& p);
VysledekVyberu ImportujZamestnance(CSetLide& set, CSetIDS& ids, MapaZamestnancu& mapa,
                                   const PrubehImportu& p);
VysledekVyberu ImportujMajetek(CSetVeci& set, CSetIDS& ids, ObsahVyberu& obsah, int nRezim,
                               const PrubehImportu& p);
