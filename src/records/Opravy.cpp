/*
 * Loads one asset into the corrections page's values, checks and stores what the user changed, and
 * deletes the asset. NacistMajetek fills the form's values and a second, loaded set; Puvodni
 * copies that set back, and UlozOpravu uses it to recognise the asset's own number and an
 * untouched price. ZkontrolujUdaje has to succeed before UlozOpravu, because it sets the numbers
 * that are written. Code-list changes that concern the loaded parts also go to the loaded set.
 */
#include "records/Opravy.h"

#include "codelists/PoleCiselniku.h"
#include "core/Datum.h"
#include "data/Cena.h"
#include "data/NazvyPodleKlice.h"
#include "data/SetVeci.h"
#include "platform/controls/QVSyntax.h"
#include "platform/db/SqlText.h"
#include "platform/db/Transaction.h"

namespace opravy {

namespace {

using F = IdyFormulare;

// The loaded values of a code list, which "Původni" brings back.
struct Nacteny {
    wxString OpravaMajetku::*kod;
    wxString OpravaMajetku::*popis;
    int32_t OpravaMajetku::*klic;
};

// The list is recognised by the address of its novy:: object, not by its contents: a copy of
// kSkupina would get the employee's entry, the answer for everything but the group and the room.
const Nacteny& NactenyDil(const novy::CiselnikFormulare& c) {
    static const Nacteny skupina{&OpravaMajetku::m_strPuvodniSkupina,
                                 &OpravaMajetku::m_strPuvodniPopisSkupiny,
                                 &OpravaMajetku::m_nPuvodniIdSkupina};
    static const Nacteny mistnost{&OpravaMajetku::m_strPuvodniMistnost,
                                  &OpravaMajetku::m_strPuvodniPopisMistnosti,
                                  &OpravaMajetku::m_nPuvodniIdMisto};
    static const Nacteny zamestnanec{&OpravaMajetku::m_strPuvodniKod, &OpravaMajetku::m_strPuvodniJmeno,
                                     &OpravaMajetku::m_nPuvodniIdLide};
    if (&c == &novy::kSkupina) return skupina;
    if (&c == &novy::kMistnost) return mistnost;
    return zamestnanec;
}

}  // namespace

const novy::PravidlaFormulare kPravidla{.nPotvrdit = IDC_OPRAVIT, .bNabidnout = false, .bVyberNacita = true};

void Vymazat(OpravaMajetku& m) {
    // A fresh object also resets the loaded set, so Puvodni has no former asset to bring back
    // afterwards.
    m = OpravaMajetku();
}

// Reads into a separate n until everything has succeeded. A number that is not found or a failed
// query leaves m as it was, apart from the trimmed number.
VysledekAkce NacistMajetek(Database* pDB, OpravaMajetku& m) {
    m.m_strInvc = Orizni(m.m_strInvc);
    if (m.m_strInvc.empty()) return Odmitnuto(42, F::IDC_INVC);
    if (CheckForbiddenChars(m.m_strInvc)) return Odmitnuto(120, F::IDC_INVC);
    OpravaMajetku n;
    try {
        CSetVeci veci(pDB);
        veci.Open("SELECT * FROM VECI WHERE VECI.INVC='" + SqlQuote(m.m_strInvc) + "' AND NOT VECI.VYRAZENO");
        if (veci.IsEmpty()) return Odmitnuto(43, F::IDC_INVC);
        n.m_strInvc = veci.m_INVC;
        n.m_strNazev = veci.m_NAZEV;
        n.m_strNabyti = veci.m_NABYTI;
        n.m_strPoznamka = veci.m_POZNAMKA;
        n.m_strCena = TextCeny(veci.m_CENA);
        n.m_dCena = veci.m_CENA;
        FormatDatum(n.m_strDatum, veci.m_DATUM_PORIZENI);
        n.m_nDatum = veci.m_DATUM_PORIZENI;
        n.m_nIdVeci = veci.m_ID_VECI_VECI;
        n.m_nIdMisto = veci.m_ID_MISTO_VECI;
        n.m_nIdLide = veci.m_ID_LIDE_VECI;
        n.m_nIdSkupina = veci.m_ID_SKUPINA_VECI;
        veci.Close();
    } catch (const DbException&) {
        return SelhaniDatabaze(45);
    }
    // Turns the three keys read above into the codes and names shown, so it has to run before the
    // loaded set is copied from n.
    if (VysledekAkce v =
            novy::NactiZarazeni(pDB, n.m_nIdSkupina, n.m_nIdMisto, n.m_nIdLide, n, {44, 45, 45, 45});
        !v.Ok())
        return v;
    n.m_strPuvodniInvc = n.m_strInvc;
    n.m_strPuvodniNazev = n.m_strNazev;
    n.m_strPuvodniNabyti = n.m_strNabyti;
    n.m_strPuvodniPoznamka = n.m_strPoznamka;
    n.m_strPuvodniSkupina = n.m_strSkupina;
    n.m_strPuvodniPopisSkupiny = n.m_strPopisSkupiny;
    n.m_strPuvodniMistnost = n.m_strMistnost;
    n.m_strPuvodniPopisMistnosti = n.m_strPopisMistnosti;
    n.m_strPuvodniKod = n.m_strKodOdpovedneho;
    n.m_strPuvodniJmeno = n.m_strJmenoOdpovedneho;
    n.m_dPuvodniCena = n.m_dCena;
    n.m_nPuvodniDatum = n.m_nDatum;
    n.m_nPuvodniIdSkupina = n.m_nIdSkupina;
    n.m_nPuvodniIdMisto = n.m_nIdMisto;
    n.m_nPuvodniIdLide = n.m_nIdLide;
    m = n;
    return {.nPole = F::IDC_NAZEV, .bZobrazit = true, .nId = m.m_nIdVeci};
}

VysledekAkce NacistSkupinu(Database* pDB, OpravaMajetku& m) {
    return novy::Nacist(pDB, m, novy::kSkupina, kPravidla);
}

VysledekAkce NacistMistnost(Database* pDB, OpravaMajetku& m) {
    return novy::Nacist(pDB, m, novy::kMistnost, kPravidla);
}

VysledekAkce NacistZamestnance(Database* pDB, OpravaMajetku& m) {
    return novy::Nacist(pDB, m, novy::kZamestnanec, kPravidla);
}

void Puvodni(OpravaMajetku& m) {
    m.m_strInvc = m.m_strPuvodniInvc;
    m.m_strNazev = m.m_strPuvodniNazev;
    m.m_strNabyti = m.m_strPuvodniNabyti;
    m.m_strPoznamka = m.m_strPuvodniPoznamka;
    m.m_strSkupina = m.m_strPuvodniSkupina;
    m.m_strPopisSkupiny = m.m_strPuvodniPopisSkupiny;
    m.m_strMistnost = m.m_strPuvodniMistnost;
    m.m_strPopisMistnosti = m.m_strPuvodniPopisMistnosti;
    m.m_strKodOdpovedneho = m.m_strPuvodniKod;
    m.m_strJmenoOdpovedneho = m.m_strPuvodniJmeno;
    m.m_dCena = m.m_dPuvodniCena;
    // The text comes from the same TextCeny that UlozOpravu compares with, so a price put back
    // here counts as untouched when it is saved.
    m.m_strCena = TextCeny(m.m_dPuvodniCena);
    m.m_nDatum = m.m_nPuvodniDatum;
    FormatDatum(m.m_strDatum, m.m_nPuvodniDatum);
    m.m_nIdSkupina = m.m_nPuvodniIdSkupina;
    m.m_nIdMisto = m.m_nPuvodniIdMisto;
    m.m_nIdLide = m.m_nPuvodniIdLide;
}

// Stops at the first failure. Trimming comes first, or a field holding only spaces would pass as
// filled in.
VysledekAkce ZkontrolujUdaje(OpravaMajetku& m) {
    novy::OrizniTexty(m);
    if (VysledekAkce v = novy::ZkontrolujPovinne(m); !v.Ok()) return v;
    if (CheckForbiddenChars(m.m_strInvc)) return Odmitnuto(120, F::IDC_INVC);
    return novy::ZkontrolujCenuDatumAKlice(m);
}

// One recordset is opened three times: for a discarded asset with the number, for an active one,
// then for the row to edit. The order matters, since Edit works on what was opened last.
VysledekAkce UlozOpravu(Database* pDB, const OpravaMajetku& m) {
    CSetVeci veci(pDB);
    try {
        // With "A1" loaded, a typed "a1" is excluded by the second condition, while "B2" matches
        // if another asset carries it. The open end takes the VYRAZENO test, which separates 46
        // from 47.
        const wxString podminka = "SELECT * FROM VECI WHERE VECI.INVC='" + SqlQuote(m.m_strInvc) +
                                  "' AND VECI.INVC <> '" + SqlQuote(m.m_strPuvodniInvc) + "' AND ";
        // The register compares without regard to case: the asset's own number, in any case, is no
        // duplicate.
        veci.Open(podminka + "VECI.VYRAZENO");
        if (!veci.IsEmpty()) return Odmitnuto(46, F::IDC_INVC);
        veci.Open(podminka + "NOT VECI.VYRAZENO");
        if (!veci.IsEmpty()) return Odmitnuto(47, F::IDC_INVC);
        // Found by key, because the table still holds the old number when the user has changed it.
        veci.Open(DotazPodleKlice(kVeciPodleKlice, m.m_nIdVeci));
        if (veci.IsEmpty()) return SelhaniDatabaze(32);

        Transaction transakce(pDB);
        veci.Edit();
        // The price shows with two decimals: unless the user changed its text, the stored price stays
        // exactly as it was typed or imported.
        veci.m_CENA = m.m_strCena == TextCeny(m.m_dPuvodniCena) ? m.m_dPuvodniCena : m.m_dCena;
        veci.m_DATUM_PORIZENI = m.m_nDatum;
        veci.m_DATUM_VYRAZENI = -1;
        veci.m_INVC = m.m_strInvc;
        veci.m_NABYTI = m.m_strNabyti;
        veci.m_NAZEV = m.m_strNazev;
        veci.m_POZNAMKA = m.m_strPoznamka;
        veci.m_ID_SKUPINA_VECI = m.m_nIdSkupina;
        veci.m_VYRAZENO = false;
        veci.m_ID_LIDE_VECI = m.m_nIdLide;
        veci.m_ID_MISTO_VECI = m.m_nIdMisto;
        veci.Update();
        transakce.Commit();
    } catch (const DbException&) {
        // The transaction has rolled back; the pending edit goes with the recordset.
        veci.Close();
        return SelhaniDatabaze(45);
    }
    return {};
}

VysledekAkce VymazatMajetek(Database* pDB, const OpravaMajetku& m) {
    try {
        Transaction transakce(pDB);
        // Declared after the transaction, so on an early return or an exception the recordset goes
        // first and the uncommitted transaction rolls back after it.
        CSetVeci veci(pDB);
        veci.Open(DotazPodleKlice(kVeciPodleKlice, m.m_nIdVeci));
        if (veci.IsEmpty()) return SelhaniDatabaze(32);
        veci.Delete();
        veci.Close();
        transakce.Commit();
    } catch (const DbException&) {
        return SelhaniDatabaze(45);
    }
    return {};
}

// If room 5 was loaded and the form now holds room 8, renaming room 5 still changes what Puvodni
// brings back. The result speaks only of the shown fields.
bool Zmena(OpravaMajetku& m, const novy::CiselnikFormulare& c, const novy::RadekCiselniku& r) {
    const Nacteny& n = NactenyDil(c);
    if (r.nId == m.*n.klic) m.*n.kod = r.strKod, m.*n.popis = r.strPopis;
    return novy::Zmena(m, c, r);
}

bool ZmenaSkupiny(OpravaMajetku& m, int32_t nId, const wxString& strNazev, const wxString& strPopis) {
    return Zmena(m, novy::kSkupina, {strNazev, strPopis, nId});
}

bool ZmenaMistnosti(OpravaMajetku& m, int32_t nId, const wxString& strNazev, const wxString& strPopis) {
    return Zmena(m, novy::kMistnost, {strNazev, strPopis, nId});
}

bool ZmenaZamestnance(OpravaMajetku& m, int32_t nId, const wxString& strKod, const wxString& strJmeno,
                      const wxString& strPrijmeni) {
    return Zmena(m, novy::kZamestnanec, {strKod, strJmeno + " " + strPrijmeni, nId});
}

bool OdpovednostMistnosti(OpravaMajetku& m, int32_t nIdMistnosti, int32_t nIdZamestnance,
                          const wxString& strKod, const wxString& strJmeno) {
    // If room 5 was loaded with employee 3 and employee 9 now answers for it, Puvodni brings back
    // 9, even when the form already shows another room. The -1 test skips a page with no loaded
    // room.
    if (nIdMistnosti == m.m_nPuvodniIdMisto && nIdMistnosti != -1)
        m.m_nPuvodniIdLide = nIdZamestnance, m.m_strPuvodniKod = strKod, m.m_strPuvodniJmeno = strJmeno;
    return novy::OdpovednostMistnosti(m, nIdMistnosti, nIdZamestnance, strKod, strJmeno);
}

bool NahradaOdpovednosti(OpravaMajetku& m, int32_t nIdPrvniho, int32_t nIdDruheho, const wxString& strKod,
                         const wxString& strJmeno) {
    if (m.m_nPuvodniIdLide == nIdPrvniho && nIdPrvniho != -1)
        m.m_nPuvodniIdLide = nIdDruheho, m.m_strPuvodniKod = strKod, m.m_strPuvodniJmeno = strJmeno;
    return novy::NahradaOdpovednosti(m, nIdPrvniho, nIdDruheho, strKod, strJmeno);
}

bool MajetekPresunut(Database* pDB, OpravaMajetku& m, int nDruh) {
    const novy::CiselnikFormulare* c = novy::CiselnikPresunu(nDruh);
    if (!c) return false;
    const bool bMistnost = c == &novy::kMistnost;
    if (!novy::Precist(pDB, m, *c, bMistnost && m.m_nPuvodniIdMisto != -1)) return false;
    if (bMistnost) {
        // The move is final: "Původni" brings back the room the asset is in now.
        const Nacteny& n = NactenyDil(*c);
        // Copied only after Precist has reported a change, from the values it has just refreshed.
        // A moved group or employee leaves the loaded set alone.
        m.*n.kod = m.m_strMistnost, m.*n.popis = m.m_strPopisMistnosti, m.*n.klic = m.m_nIdMisto;
    }
    return true;
}

}  // namespace opravy
