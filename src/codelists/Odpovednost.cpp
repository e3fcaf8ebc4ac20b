#include "codelists/Odpovednost.h"

#include "codelists/Rodiny.h"
#include "data/SetLide.h"
#include "data/SetMisto.h"
#include "data/SetVeci.h"
#include "platform/db/SqlText.h"
#include "platform/db/Transaction.h"

namespace {

constexpr uint32_t kChybaMistnosti = 16;
constexpr uint32_t kChybaZamestnancu = 5;

VysledekOdpovednosti Chyba(uint32_t nChyba, int nPole) {
    VysledekOdpovednosti v;
    v.nChyba = nChyba;
    v.nPole = nPole;
    return v;
}

VysledekOdpovednosti ChybaDatabaze(uint32_t nChyba) {
    VysledekOdpovednosti v;
    v.nChyba = nChyba;
    v.bDatabaze = true;
    return v;
}

VysledekOdpovednosti Zapsano(int32_t nIdPrvni, int32_t nIdDruhy) {
    VysledekOdpovednosti v;
    v.nIdPrvni = nIdPrvni;
    v.nIdDruhy = nIdDruhy;
    return v;
}

void Prevezmi(const CSetLide& lide, VysledekOdpovednosti& v) {
    v.nIdDruhy = lide.m_ID_LIDE_LIDE;
    v.strKod = lide.m_KOD;
    v.strJmeno = lide.m_JMENO + " " + lide.m_PRIJMENI;
}

}  // namespace

VysledekOdpovednosti ZkontrolujTexty(const wxString& strPrvni, uint32_t nPrazdnyPrvni,
                                     const wxString& strDruhy, uint32_t nPrazdnyDruhy) {
    if (strPrvni.empty()) return Chyba(nPrazdnyPrvni, 1);
    if (strDruhy.empty()) return Chyba(nPrazdnyDruhy, 2);
    if (CheckForbiddenChars(strPrvni)) return Chyba(120, 1);
    if (CheckForbiddenChars(strDruhy)) return Chyba(120, 2);
    return {};
}

VysledekOdpovednosti NajdiOdpovednostMistnosti(Database* pDB, const wxString& strMistnost,
                                               const wxString& strKod) {
    try {
        VysledekOdpovednosti v;
        CSetMisto mistnost(pDB);
        if (!Najdi(mistnost, DotazZivy(kMistnosti.info, strMistnost))) return Chyba(18, 1);
        v.nIdPrvni = mistnost.m_ID_MISTO_MISTO;
        CSetLide lide(pDB);
        if (!Najdi(lide, DotazZivy(kZamestnanci.info, strKod))) return Chyba(7, 2);
        Prevezmi(lide, v);
        CSetVeci veci(pDB);
        if (!Najdi(veci, DotazNevyrazenych(kMistnosti.info, v.nIdPrvni))) return Chyba(37, 1);
        return v;
    } catch (const DbException&) {
        return ChybaDatabaze(kChybaMistnosti);
    }
}

VysledekOdpovednosti NastavOdpovednostMistnosti(Database* pDB, int32_t nIdMistnosti, int32_t nIdZamestnance) {
    try {
        CSetVeci veci(pDB);
        CSetMisto mistnost(pDB);
        veci.Open(DotazNevyrazenych(kMistnosti.info, nIdMistnosti));
        if (!Najdi(mistnost, DotazPodleKlice(kMistnosti.info, nIdMistnosti)))
            return ChybaDatabaze(kChybaMistnosti);
        Transaction transakce(pDB);
        Prepis(veci, &CSetVeci::m_ID_LIDE_VECI, nIdZamestnance);
        mistnost.Edit();
        mistnost.m_ID_LIDE_MISTO = nIdZamestnance;
        mistnost.Update();
        transakce.Commit();
        return Zapsano(nIdMistnosti, nIdZamestnance);
    } catch (const DbException&) {
        return ChybaDatabaze(kChybaMistnosti);
    }
}

VysledekOdpovednosti NajdiNahraduOdpovednosti(Database* pDB, const wxString& strKodPrvni,
                                              const wxString& strKodDruhy) {
    try {
        VysledekOdpovednosti v;
        CSetLide prvni(pDB);
        if (!Najdi(prvni, DotazZivy(kZamestnanci.info, strKodPrvni))) return Chyba(7, 1);
        v.nIdPrvni = prvni.m_ID_LIDE_LIDE;
        CSetLide druhy(pDB);
        if (!Najdi(druhy, DotazZivy(kZamestnanci.info, strKodDruhy))) return Chyba(7, 2);
        Prevezmi(druhy, v);
        return v;
    } catch (const DbException&) {
        return ChybaDatabaze(kChybaZamestnancu);
    }
}

VysledekOdpovednosti PrevedOdpovednost(Database* pDB, int32_t nIdPrvni, int32_t nIdDruhy) {
    try {
        CSetMisto mistnosti(pDB);
        CSetVeci veci(pDB);
        mistnosti.Open("SELECT * FROM MISTO WHERE MISTO.ID_LIDE_MISTO=" + SqlInt(nIdPrvni) + " AND UKAZOVAT");
        veci.Open("SELECT * FROM VECI WHERE VECI.ID_LIDE_VECI=" + SqlInt(nIdPrvni));
        Transaction transakce(pDB);
        Prepis(mistnosti, &CSetMisto::m_ID_LIDE_MISTO, nIdDruhy);
        Prepis(veci, &CSetVeci::m_ID_LIDE_VECI, nIdDruhy);
        transakce.Commit();
        return Zapsano(nIdPrvni, nIdDruhy);
    } catch (const DbException&) {
        return ChybaDatabaze(kChybaZamestnancu);
    }
}
