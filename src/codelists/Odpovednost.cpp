/*
 * Moves responsibility for rooms and assets between employees in two stages. The Najdi functions
 * turn typed texts into keys in a PredaniOdpovednosti, and NastavOdpovednostMistnosti or
 * PrevedOdpovednost then writes by those keys. Refusals name the field to correct, while a
 * DbException is caught in each function and becomes a database failure, so callers look only at
 * the returned result.
 */
#include "codelists/Odpovednost.h"

#include "codelists/Rodiny.h"
#include "data/SetLide.h"
#include "data/SetMisto.h"
#include "data/SetVeci.h"
#include "platform/db/SqlText.h"
#include "platform/db/Transaction.h"

namespace {

// Database failures of the two room functions carry this code, those of the two employee functions
// the next one.
constexpr uint32_t kChybaMistnosti = 16;
constexpr uint32_t kChybaZamestnancu = 5;

void Prevezmi(const CSetLide& lide, PredaniOdpovednosti& predani) {
    // Only the receiving employee is filled in; nIdPrvni is set by the caller, because it may be a
    // room or an employee.
    predani.nIdDruhy = lide.m_ID_LIDE_LIDE;
    predani.strKod = lide.m_KOD;
    predani.strJmeno = lide.m_JMENO + " " + lide.m_PRIJMENI;
}

}  // namespace

VysledekAkce ZkontrolujTexty(const wxString& strPrvni, uint32_t nPrazdnyPrvni, const wxString& strDruhy,
                             uint32_t nPrazdnyDruhy) {
    if (strPrvni.empty()) return Odmitnuto(nPrazdnyPrvni, 1);
    if (strDruhy.empty()) return Odmitnuto(nPrazdnyDruhy, 2);
    // Both texts are known to be filled by now. For example, "A*" with an empty second text has
    // already returned nPrazdnyDruhy on field 2, not 120 on field 1.
    if (CheckForbiddenChars(strPrvni)) return Odmitnuto(120, 1);
    if (CheckForbiddenChars(strDruhy)) return Odmitnuto(120, 2);
    return {};
}

VysledekAkce NajdiOdpovednostMistnosti(Database* pDB, const wxString& strMistnost, const wxString& strKod,
                                       PredaniOdpovednosti& predani) {
    try {
        CSetMisto mistnost(pDB);
        if (!Najdi(mistnost, DotazZivy(kMistnosti.info, strMistnost))) return Odmitnuto(18, 1);
        // The results are filled step by step, so a later refusal leaves some of them set; they
        // are complete only when the result is Ok.
        predani.nIdPrvni = mistnost.m_ID_MISTO_MISTO;
        CSetLide lide(pDB);
        if (!Najdi(lide, DotazZivy(kZamestnanci.info, strKod))) return Odmitnuto(7, 2);
        Prevezmi(lide, predani);
        CSetVeci veci(pDB);
        // This check comes last because it needs the room's key. The error goes to field 1, since
        // the room has nothing to hand over.
        if (!Najdi(veci, DotazNevyrazenych(kMistnosti.info, predani.nIdPrvni))) return Odmitnuto(37, 1);
        return {};
    } catch (const DbException&) {
        return SelhaniDatabaze(kChybaMistnosti);
    }
}

VysledekAkce NastavOdpovednostMistnosti(Database* pDB, int32_t nIdMistnosti, int32_t nIdZamestnance) {
    try {
        CSetVeci veci(pDB);
        CSetMisto mistnost(pDB);
        veci.Open(DotazNevyrazenych(kMistnosti.info, nIdMistnosti));
        // The key came from an earlier look-up, so a missing row is no typing error and is
        // reported as a database failure, not on a field.
        if (!Najdi(mistnost, DotazPodleKlice(kMistnosti.info, nIdMistnosti)))
            return SelhaniDatabaze(kChybaMistnosti);
        // The assets and the room change together: an exception in either write skips Commit and
        // goes to the catch below.
        Transaction transakce(pDB);
        Prepis(veci, &CSetVeci::m_ID_LIDE_VECI, nIdZamestnance);
        mistnost.Edit();
        mistnost.m_ID_LIDE_MISTO = nIdZamestnance;
        mistnost.Update();
        transakce.Commit();
        return {};
    } catch (const DbException&) {
        return SelhaniDatabaze(kChybaMistnosti);
    }
}

VysledekAkce NajdiNahraduOdpovednosti(Database* pDB, const wxString& strKodPrvni, const wxString& strKodDruhy,
                                      PredaniOdpovednosti& predani) {
    try {
        CSetLide prvni(pDB);
        if (!Najdi(prvni, DotazZivy(kZamestnanci.info, strKodPrvni))) return Odmitnuto(7, 1);
        predani.nIdPrvni = prvni.m_ID_LIDE_LIDE;
        CSetLide druhy(pDB);
        if (!Najdi(druhy, DotazZivy(kZamestnanci.info, strKodDruhy))) return Odmitnuto(7, 2);
        Prevezmi(druhy, predani);
        return {};
    } catch (const DbException&) {
        return SelhaniDatabaze(kChybaZamestnancu);
    }
}

VysledekAkce PrevedOdpovednost(Database* pDB, int32_t nIdPrvni, int32_t nIdDruhy) {
    try {
        CSetMisto mistnosti(pDB);
        CSetVeci veci(pDB);
        mistnosti.Open("SELECT * FROM MISTO WHERE MISTO.ID_LIDE_MISTO=" + SqlInt(nIdPrvni) + " AND UKAZOVAT");
        // Unlike the room version, this query has no condition besides the employee's key, so
        // discarded assets are handed over as well.
        veci.Open("SELECT * FROM VECI WHERE VECI.ID_LIDE_VECI=" + SqlInt(nIdPrvni));
        Transaction transakce(pDB);
        Prepis(mistnosti, &CSetMisto::m_ID_LIDE_MISTO, nIdDruhy);
        Prepis(veci, &CSetVeci::m_ID_LIDE_VECI, nIdDruhy);
        transakce.Commit();
        return {};
    } catch (const DbException&) {
        return SelhaniDatabaze(kChybaZamestnancu);
    }
}
