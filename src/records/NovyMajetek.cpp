/*
 * Decides what happens to the asset form's values when a code-list entry is looked up, picked,
 * changed or hidden, and when a new asset is checked, stored and remembered in the entry history.
 * One table per code list holds pointers to the form members, reader function and error codes, so
 * Nacist, Vezmi, Zmena, Odstraneni and Precist serve groups, rooms and employees with the same
 * code. A look-up resolves typed text to a key, and the validation later demands those keys.
 * ZkontrolujUdaje has to pass before UlozMajetek, because it fills the numeric price and date that
 * are stored. A successful store then feeds the history, from which the form can be refilled.
 */
#include "records/NovyMajetek.h"

#include "codelists/PoleCiselniku.h"
#include "codelists/Rodiny.h"
#include "core/Datum.h"
#include "core/HistorieZaznamu.h"
#include "core/Resource.h"
#include "core/Zpravy.h"
#include "data/Cena.h"
#include "data/NazvyPodleKlice.h"
#include "data/NovyKlic.h"
#include "data/SetIDS.h"
#include "data/SetLide.h"
#include "data/SetMisto.h"
#include "data/SetSkupina.h"
#include "data/SetVeci.h"
#include "platform/controls/QVSyntax.h"
#include "platform/db/DbException.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

namespace novy {

namespace {

using F = IdyFormulare;

// The employee's partner text is built here both for look-ups and for change results, so the form
// shows the name in one format whichever way it arrived.
wxString CeleJmeno(const wxString& strJmeno, const wxString& strPrijmeni) {
    return strJmeno + " " + strPrijmeni;
}

// Takes the first row of whatever query it is given; the caller decides whether hidden rows count.
// The responsible employee's key is not listed, so it keeps its default of -1.
bool PrectiSkupinu(Database* pDB, const wxString& strSql, RadekCiselniku& r) {
    CSetSkupina rs(pDB);
    rs.Open(strSql);
    if (rs.IsEmpty()) return false;
    r = {rs.m_NAZEV, rs.m_POPIS, rs.m_ID_SKUPINA_SKUPINA};
    return true;
}

// The only reader that fills the fourth value, the key of the room's responsible employee, which
// Nacist passes on to NabidnoutOdpovedneho.
bool PrectiMistnost(Database* pDB, const wxString& strSql, RadekCiselniku& r) {
    CSetMisto rs(pDB);
    rs.Open(strSql);
    if (rs.IsEmpty()) return false;
    r = {rs.m_NAZEV, rs.m_POPIS, rs.m_ID_MISTO_MISTO, rs.m_ID_LIDE_MISTO};
    return true;
}

// Puts the employee's code in the key text and the joined full name in the partner text, so the
// employee fits the same row shape as a group or room.
bool PrectiZamestnance(Database* pDB, const wxString& strSql, RadekCiselniku& r) {
    CSetLide rs(pDB);
    rs.Open(strSql);
    if (rs.IsEmpty()) return false;
    r = {rs.m_KOD, CeleJmeno(rs.m_JMENO, rs.m_PRIJMENI), rs.m_ID_LIDE_LIDE};
    return true;
}

// Leaves the code list unresolved: no text, no partner, no key. The parentheses are needed because
// a plain dot binds tighter than the pointer-to-member operator; without them clear() would be
// sought on the pointer c.kod itself.
void Bez(HodnotyMajetku& m, const CiselnikFormulare& c) {
    (m.*c.kod).clear();
    (m.*c.popis).clear();
    m.*c.klic = -1;
}

// The room's responsible employee, when live, replaces the form's; otherwise the form's is cleared.
VysledekAkce NabidnoutOdpovedneho(Database* pDB, HodnotyMajetku& m, int32_t nIdLideMista,
                                  const PravidlaFormulare& p) {
    // Runs after the room has been taken, and always works on the employee's entry, whichever list
    // started the look-up. The room's values stay as they are in every outcome below.
    const CiselnikFormulare& c = kZamestnanec;
    try {
        RadekCiselniku r;
        if (!c.precti(
                pDB,
                wxString::Format("SELECT * FROM LIDE WHERE LIDE.ID_LIDE_LIDE=%d AND UKAZOVAT", nIdLideMista),
                r)) {
            // A room without a live responsible employee is no error: the code is 0, and the focus
            // goes to the employee field so that the user can enter one.
            Bez(m, c);
            return {0, c.nIdPole, true};
        }
        Vezmi(m, c, r);
        // The employee's entry has no next field, so the focus goes to the page's confirm button;
        // on the new-asset page that is IDC_ULOZIT.
        return {0, FokusDal(c, p), true};
    } catch (const DbException&) {
        // The room's look-up has succeeded by now, so only the employee is cleared, and the error
        // reported is the employee's (5), not the room's (16).
        Bez(m, c);
        return {c.nSelhani, c.nIdPole, true};
    }
}

}  // namespace

// A group look-up ends with the group itself and sends the focus to the room field. The code 26 in
// nPrazdny also stands as a literal in ZkontrolujCenuDatumAKlice for an unresolved group, as do 27
// for the room and 28 for the employee; a change has to be made in both places.
const CiselnikFormulare kSkupina{.nIdPole = F::IDC_SKUPINA,
                                 .nIdNacist = F::IDC_NACIST_SKUPINU,
                                 .nIdNalistovat = F::IDC_NALISTOVAT_SKUPINU,
                                 .nIdNovy = ID_NOVA_SKUPINA,
                                 .nIdZmena = ID_ZMENA_SKUPINY,
                                 .nIdOdstraneni = ID_ODSTRANENI_SKUPINY,
                                 .nDruhPresunu = PRESUN_SKUPIN,
                                 .nFokusDal = F::IDC_MISTNOST,
                                 .bNabizi = false,
                                 .bVyberNacita = false,
                                 .kod = &TextyMajetku::m_strSkupina,
                                 .popis = &TextyMajetku::m_strPopisSkupiny,
                                 .klic = &HodnotyMajetku::m_nIdSkupina,
                                 .nPrazdny = 26,
                                 .nNenalezen = 13,
                                 .nSelhani = 11,
                                 .info = &kSkupiny.info,
                                 .klicVeci = &CSetVeci::m_ID_SKUPINA_VECI,
                                 .precti = &PrectiSkupinu};
// The room's look-up brings its responsible employee, so a picked room is looked up too.
const CiselnikFormulare kMistnost{.nIdPole = F::IDC_MISTNOST,
                                  .nIdNacist = F::IDC_NACIST_MISTNOST,
                                  .nIdNalistovat = F::IDC_NALISTOVAT_MISTNOST,
                                  .nIdNovy = ID_NOVA_MISTNOST,
                                  .nIdZmena = ID_ZMENA_MISTNOSTI,
                                  .nIdOdstraneni = ID_ODSTRANENI_MISTNOSTI,
                                  .nDruhPresunu = PRESUN_MISTNOSTI,
                                  .nFokusDal = F::IDC_KOD_ODPOVEDNEHO,
                                  .bNabizi = true,
                                  .bVyberNacita = true,
                                  .kod = &TextyMajetku::m_strMistnost,
                                  .popis = &TextyMajetku::m_strPopisMistnosti,
                                  .klic = &HodnotyMajetku::m_nIdMisto,
                                  .nPrazdny = 27,
                                  .nNenalezen = 18,
                                  .nSelhani = 16,
                                  .info = &kMistnosti.info,
                                  .klicVeci = &CSetVeci::m_ID_MISTO_VECI,
                                  .precti = &PrectiMistnost};
// The last list of the form: nFokusDal is 0, which FokusDal turns into the page's confirm button.
// The partner text here is the full name, not a description.
const CiselnikFormulare kZamestnanec{.nIdPole = F::IDC_KOD_ODPOVEDNEHO,
                                     .nIdNacist = F::IDC_NACIST_ZAMESTNANCE,
                                     .nIdNalistovat = F::IDC_NALISTOVAT_ZAMESTNANCE,
                                     .nIdNovy = ID_NOVY_ZAMESTNANEC,
                                     .nIdZmena = ID_ZMENA_ZAMESTNANCE,
                                     .nIdOdstraneni = ID_ODSTRANENI_ZAMESTNANCE,
                                     .nDruhPresunu = PRESUN_ODPOVEDNOSTI,
                                     .nFokusDal = 0,
                                     .bNabizi = false,
                                     .bVyberNacita = false,
                                     .kod = &TextyMajetku::m_strKodOdpovedneho,
                                     .popis = &TextyMajetku::m_strJmenoOdpovedneho,
                                     .klic = &HodnotyMajetku::m_nIdLide,
                                     .nPrazdny = 28,
                                     .nNenalezen = 7,
                                     .nSelhani = 5,
                                     .info = &kZamestnanci.info,
                                     .klicVeci = &CSetVeci::m_ID_LIDE_VECI,
                                     .precti = &PrectiZamestnance};
// CiselnikPole and CiselnikPresunu search this array, so a code list that is not entered here is
// found neither by its field nor by its move kind.
const CiselnikFormulare* const kCiselniky[3] = {&kSkupina, &kMistnost, &kZamestnanec};

// For example, a group gives IDC_MISTNOST whatever the page, while an employee with the rules
// {IDC_ULOZIT} gives 1000.
int FokusDal(const CiselnikFormulare& c, const PravidlaFormulare& p) {
    return c.nFokusDal ? c.nFokusDal : p.nPotvrdit;
}

// A null result is the normal answer for fields such as the name or price, so a caller has to test
// it before use.
const CiselnikFormulare* CiselnikPole(int nIdPole) {
    for (const CiselnikFormulare* c : kCiselniky)
        if (c->nIdPole == nIdPole) return c;
    return nullptr;
}

// The kinds are distinct per list, so the first match is the only one.
const CiselnikFormulare* CiselnikPresunu(int nDruh) {
    for (const CiselnikFormulare* c : kCiselniky)
        if (c->nDruhPresunu == nDruh) return c;
    return nullptr;
}

// Goes through four steps: check the text, read a live row, take it into the form, and for a room
// perhaps go on to its employee. The form's key and partner are replaced only once a row has been
// read, or cleared when the database fails.
VysledekAkce Nacist(Database* pDB, HodnotyMajetku& m, const CiselnikFormulare& c,
                    const PravidlaFormulare& p) {
    // An unusable text is refused before any query is made from it, with the list's own code, for
    // example 27 for the room.
    if (const uint32_t nChyba = ValidujKlic(m.*c.kod, c.nPrazdny).nChyba) return {nChyba, c.nIdPole};
    RadekCiselniku r;
    try {
        // Returns before Vezmi, so a typed text without a live row leaves the earlier key and
        // partner in the values.
        if (!c.precti(pDB, DotazZivy(*c.info, m.*c.kod), r)) return {c.nNenalezen, c.nIdPole};
    } catch (const DbException&) {
        // After a failure it is unknown which row the text means, so the old key must not remain
        // and be stored with it.
        Bez(m, c);
        return {c.nSelhani, c.nIdPole, true};
    }
    Vezmi(m, c, r);
    // Both must agree: the list has to be able to offer an employee (bNabizi, the room) and the
    // page has to want it (bNabidnout). Otherwise an employee already chosen stays untouched.
    if (c.bNabizi && p.bNabidnout) return NabidnoutOdpovedneho(pDB, m, r.nIdLide, p);
    return {0, FokusDal(c, p), true};
}

// Text, partner and key are set together so that they describe the same row. The row's nIdLide is
// not taken over; a caller that needs it reads it from the row, as Nacist does.
void Vezmi(HodnotyMajetku& m, const CiselnikFormulare& c, const RadekCiselniku& r) {
    m.*c.kod = r.strKod;
    m.*c.popis = r.strPopis;
    m.*c.klic = r.nId;
}

// The form changes only when it shows the very row that was edited. With room 5 in the form, a
// change of room 7 returns false and leaves the texts alone. The key needs no assignment because
// it is equal already.
bool Zmena(HodnotyMajetku& m, const CiselnikFormulare& c, const RadekCiselniku& r) {
    if (r.nId != m.*c.klic) return false;
    m.*c.kod = r.strKod;
    m.*c.popis = r.strPopis;
    return true;
}

bool Odstraneni(HodnotyMajetku& m, const CiselnikFormulare& c, int32_t nId) {
    // The test for -1 matters because an unresolved form also holds -1: without it, a result
    // carrying no key would match and wipe text the user has just typed.
    if (nId != m.*c.klic || nId == -1) return false;
    Bez(m, c);
    return true;
}

// Matches on the room but changes the employee: when the room in the form gets a new responsible
// person, that person becomes the form's employee, whoever was there before.
bool OdpovednostMistnosti(HodnotyMajetku& m, int32_t nIdMistnosti, int32_t nIdZamestnance,
                          const wxString& strKod, const wxString& strJmeno) {
    if (nIdMistnosti != m.m_nIdMisto || nIdMistnosti == -1) return false;
    Vezmi(m, kZamestnanec, {strKod, strJmeno, nIdZamestnance});
    return true;
}

// Matches on the employee, whatever the room: if the form holds the first employee, the second
// takes the place. With keys 3 and 8, a form holding 3 ends with 8, and a form holding 4 is left
// alone.
bool NahradaOdpovednosti(HodnotyMajetku& m, int32_t nIdPrvniho, int32_t nIdDruheho, const wxString& strKod,
                         const wxString& strJmeno) {
    if (m.m_nIdLide != nIdPrvniho || nIdPrvniho == -1) return false;
    Vezmi(m, kZamestnanec, {strKod, strJmeno, nIdDruheho});
    return true;
}

VysledekAkce NacistSkupinu(Database* pDB, NovyMajetek& m) {
    // The rules name only the confirm button; the two flags keep their default false.
    return Nacist(pDB, m, kSkupina, {IDC_ULOZIT});
}

VysledekAkce NacistMistnost(Database* pDB, NovyMajetek& m, int32_t nOdpovedny) {
    // The comparison turns the argument round: 0 makes bNabidnout true and the employee is
    // replaced or cleared, any other value leaves the employee as entered.
    return Nacist(pDB, m, kMistnost, {IDC_ULOZIT, nOdpovedny == 0});
}

VysledekAkce NacistZamestnance(Database* pDB, NovyMajetek& m) {
    return Nacist(pDB, m, kZamestnanec, {IDC_ULOZIT});
}

// The date has to be written after VymazTexty, which would otherwise clear it again. Only the text
// gets today's date; m_nDatum stays -1 until the validation reads that text.
void Vymazat(NovyMajetek& m, const wxDateTime& dnes) {
    m.VymazTexty();
    FormatOleDate(m.m_strDatum, dnes);
    m.m_dCena = 0.0;
    m.m_nIdSkupina = m.m_nIdMisto = m.m_nIdLide = -1;
    m.m_nDatum = -1;
}

// The key texts of the group, room and employee and their partners are left out; these are set by
// the code-list functions.
void OrizniTexty(TextyMajetku& m) {
    for (wxString* s :
         {&m.m_strInvc, &m.m_strNazev, &m.m_strNabyti, &m.m_strCena, &m.m_strPoznamka, &m.m_strDatum})
        *s = Orizni(*s);
}

// Tests for exactly empty, so the texts have to be trimmed first: a name of three spaces counts as
// missing only after OrizniTexty. The order of the table decides which field is reported when
// several are empty.
VysledekAkce ZkontrolujPovinne(const TextyMajetku& m) {
    const struct {
        const wxString& text;
        int id;
    } povinne[] = {{m.m_strInvc, F::IDC_INVC},
                   {m.m_strNazev, F::IDC_NAZEV},
                   {m.m_strCena, F::IDC_CENA},
                   {m.m_strDatum, F::IDC_DATUM}};
    for (const auto& p : povinne)
        if (p.text.empty()) return Odmitnuto(29, p.id);
    return {};
}

VysledekAkce ZkontrolujCenuDatumAKlice(NovyMajetek& m) {
    double dCena = 0.0;
    if (!ParseQVDouble(m.m_strCena, dCena) || dCena < 0) return Odmitnuto(30, F::IDC_CENA);
    // "-0" is zero: the register keeps no sign of zero, so the history must not show one either.
    if (dCena == 0) dCena = 0.0;
    wxDateTime datum;
    if (!ParseQVDate(m.m_strDatum, datum)) return Odmitnuto(31, F::IDC_DATUM);

    // A typed text is not enough here: the key must have been resolved by a look-up or a pick, so
    // a room that was typed but never looked up is refused with 27.
    if (m.m_nIdSkupina == -1) return Odmitnuto(26, F::IDC_SKUPINA);
    if (m.m_nIdMisto == -1) return Odmitnuto(27, F::IDC_MISTNOST);
    if (m.m_nIdLide == -1) return Odmitnuto(28, F::IDC_KOD_ODPOVEDNEHO);

    // Assigned only after every check has passed, so a refused form keeps its earlier m_dCena and
    // m_nDatum.
    m.m_dCena = dCena;
    m.m_nDatum = DatumFromOleDate(datum);
    return {};
}

// The order is fixed: trim, forbidden characters, required texts, then price, date and keys. The
// first failure ends it, so a number with a forbidden character gives 120 even if the name is
// empty too.
VysledekAkce ZkontrolujUdaje(NovyMajetek& m) {
    OrizniTexty(m);
    const struct {
        const wxString& text;
        int id;
    } zakazane[] = {{m.m_strInvc, F::IDC_INVC},
                    {m.m_strMistnost, F::IDC_MISTNOST},
                    {m.m_strSkupina, F::IDC_SKUPINA},
                    {m.m_strKodOdpovedneho, F::IDC_KOD_ODPOVEDNEHO}};
    for (const auto& z : zakazane)
        if (CheckForbiddenChars(z.text)) return {120, z.id, true};

    VysledekAkce v = ZkontrolujPovinne(m);
    // The second stage runs only after the first passed, so its parsers do not meet an empty price
    // or date.
    if (v.Ok()) v = ZkontrolujCenuDatumAKlice(m);
    // The trimmed texts go back to the form whatever the outcome.
    v.bZobrazit = true;
    return v;
}

// Expects values that ZkontrolujUdaje has passed: price, date and keys are written as they stand,
// without another check. The early results for a taken number and a missing room come before the
// transaction begins, so nothing has been written then.
VysledekAkce UlozMajetek(Database* pDB, const NovyMajetek& m, CHistorieZaznamu& historie) {
    CSetVeci veci(pDB);
    CSetIDS ids(pDB);
    CSetMisto misto(pDB);
    try {
        // Whether the number is taken by a discarded asset (first) or a valid one, in one look-up through
        // the index, on a statement kept prepared: the number changes with every store, so a query that
        // spelled it out would be parsed anew each time.
        {
            Statement obsazeno = pDB->Statements().Take(
                "SELECT MAX(CASE WHEN VYRAZENO THEN 1 ELSE 0 END) FROM VECI WHERE INVC = ?1");
            obsazeno.BindText(1, m.m_strInvc);
            // MAX over no rows is NULL, which means the number is free. One discarded asset gives
            // 1 and error 46; only valid ones give 0 and error 47; with both kinds present the 1
            // wins and the answer is 46.
            if (obsazeno.Step() && !obsazeno.ColumnIsNull(0))
                return {obsazeno.ColumnBool(0) ? 46u : 47u, F::IDC_INVC};
        }
        // By key: a room hidden since it was chosen still counts.
        misto.Open(DotazPodleKlice(kMistnosti.info, m.m_nIdMisto));
        if (misto.IsEmpty()) {
            misto.Close();
            return {32, 0, false, true};
        }
        // The new row is added through a set that holds no row: adding needs none of the table's rows, and
        // reading the whole register first would make every store as slow as the register is large.
        veci.Open("SELECT * FROM VECI WHERE 0");
        ids.Open();

        // The assignments below only fill the pending row and the pending edit; both Update calls
        // have to come before Commit for the asset and the room's employee to be stored together.
        Transaction transakce(pDB);
        veci.AddNew();
        misto.Edit();
        // The key is drawn inside the transaction, so a failed store rolls back the counter along
        // with the row.
        veci.m_ID_VECI_VECI = NovyKlic(ids, &CSetIDS::m_ID_INVC_FIRSTFREE);
        veci.m_INVC = m.m_strInvc;
        veci.m_CENA = m.m_dCena;
        veci.m_NAZEV = m.m_strNazev;
        veci.m_DATUM_PORIZENI = m.m_nDatum;
        veci.m_DATUM_VYRAZENI = -1;
        veci.m_ID_MISTO_VECI = m.m_nIdMisto;
        veci.m_ID_LIDE_VECI = m.m_nIdLide;
        veci.m_NABYTI = m.m_strNabyti;
        veci.m_ID_SKUPINA_VECI = m.m_nIdSkupina;
        veci.m_POZNAMKA = m.m_strPoznamka;
        veci.m_VYRAZENO = false;
        // Storing an asset also makes its employee the one responsible for the room, so the next
        // look-up of this room offers that person.
        misto.m_ID_LIDE_MISTO = m.m_nIdLide;
        veci.Update();
        misto.Update();
        transakce.Commit();
    } catch (const DbException&) {
        // The transaction has rolled back; the pending add and edit go with their recordsets.
        veci.Close();
        ids.Close();
        misto.Close();
        return {33, 0, false, true};
    }
    veci.Close();
    ids.Close();
    misto.Close();
    // Reached only after the commit, so a failed store leaves the previous entry in the history.
    UlozDoHistorie(m, historie);
    return {};
}

namespace {

// The history's twelve slots in their order. The asset's own fields (1 to 6) come back alone; a group,
// room or employee (7, 9, 11) keeps its key and comes back with the partner text of the next slot, or is
// cleared when its row is no longer live. A partner's field asks for no history of its own (id 0).
struct SlotHistorie {
    // The members klic and obnov belong together: VlozHistoriiPole tests only obnov and then uses
    // klic, so a slot with one has to have the other.
    int nIdPole;
    wxString TextyMajetku::*text;
    int32_t NovyMajetek::*klic = nullptr;
    bool (CHistorieZaznamu::*obnov)() = nullptr;
};

// The position is the slot number less one, and other code relies on it: UlozDoHistorie writes the
// price to slot 5 and the date to slot 6 by number, and each partner text has to follow its key's
// slot directly.
const SlotHistorie kSloty[CHistorieZaznamu::kPocet] = {
    {F::IDC_INVC, &TextyMajetku::m_strInvc},
    {F::IDC_NAZEV, &TextyMajetku::m_strNazev},
    {F::IDC_NABYTI, &TextyMajetku::m_strNabyti},
    {F::IDC_POZNAMKA, &TextyMajetku::m_strPoznamka},
    {F::IDC_CENA, &TextyMajetku::m_strCena},
    {F::IDC_DATUM, &TextyMajetku::m_strDatum},
    {F::IDC_SKUPINA, &TextyMajetku::m_strSkupina, &NovyMajetek::m_nIdSkupina,
     &CHistorieZaznamu::ObnovSkupinu},
    {0, &TextyMajetku::m_strPopisSkupiny},
    {F::IDC_MISTNOST, &TextyMajetku::m_strMistnost, &NovyMajetek::m_nIdMisto,
     &CHistorieZaznamu::ObnovMistnost},
    {0, &TextyMajetku::m_strPopisMistnosti},
    {F::IDC_KOD_ODPOVEDNEHO, &TextyMajetku::m_strKodOdpovedneho, &NovyMajetek::m_nIdLide,
     &CHistorieZaznamu::ObnovZamestnance},
    {0, &TextyMajetku::m_strJmenoOdpovedneho},
};

}  // namespace

void UlozDoHistorie(const NovyMajetek& m, CHistorieZaznamu& h) {
    for (int nSlot = 1; nSlot <= CHistorieZaznamu::kPocet; ++nSlot) {
        const SlotHistorie& s = kSloty[nSlot - 1];
        // Slots without a key of their own, the partner texts included, are saved with -1.
        h.Nastav(nSlot, m.*s.text, s.klic ? m.*s.klic : -1);
    }
    // The price and date as they were stored, not as they were typed.
    wxString strDatum;
    FormatDatum(strDatum, m.m_nDatum);
    // These two calls overwrite what the loop has just put in slots 5 and 6, so they have to come
    // after it.
    h.Nastav(5, TextCeny(m.m_dCena), -1);
    h.Nastav(6, strDatum, -1);
}

int SlotPole(int nIdPole) {
    // The partner slots carry id 0 in the table; without this test a field id of 0 would match
    // slot 8, the first of them.
    if (nIdPole == 0) return 0;
    for (int nSlot = 1; nSlot <= CHistorieZaznamu::kPocet; ++nSlot)
        if (kSloty[nSlot - 1].nIdPole == nIdPole) return nSlot;
    return 0;
}

void VlozHistoriiZaznamu(NovyMajetek& m, CHistorieZaznamu& h) {
    // The partner slots 8, 10 and 12 do nothing on their own turn, as slots 7, 9 and 11 have
    // already filled or cleared them.
    for (int nSlot = 1; nSlot <= CHistorieZaznamu::kPocet; ++nSlot) VlozHistoriiPole(m, h, nSlot);
}

void VlozHistoriiPole(NovyMajetek& m, CHistorieZaznamu& h, int nSlot) {
    if (nSlot < 1 || nSlot > CHistorieZaznamu::kPocet) return;
    const SlotHistorie& s = kSloty[nSlot - 1];
    if (s.nIdPole == 0) return;
    if (!s.obnov) return h.Vrat(nSlot, m.*s.text, nullptr);
    // kSloty counts from 0 and slots from 1, so index nSlot is already the following slot: for the
    // group, slot 7, index 7 is slot 8 with its description.
    wxString& strPartner = m.*kSloty[nSlot].text;
    // Has to run before the two Vrat calls, since its result decides whether the saved values may
    // be used at all. When it fails, text, partner and key are cleared together so that no stale
    // key can be stored.
    if (!(h.*s.obnov)()) {
        (m.*s.text).clear();
        strPartner.clear();
        m.*s.klic = -1;
        return;
    }
    h.Vrat(nSlot, m.*s.text, &(m.*s.klic));
    h.Vrat(nSlot + 1, strPartner, nullptr);
}

bool ZmenaSkupiny(HodnotyMajetku& m, int32_t nId, const wxString& strNazev, const wxString& strPopis) {
    return Zmena(m, kSkupina, {strNazev, strPopis, nId});
}

bool ZmenaMistnosti(HodnotyMajetku& m, int32_t nId, const wxString& strNazev, const wxString& strPopis) {
    return Zmena(m, kMistnost, {strNazev, strPopis, nId});
}

bool ZmenaZamestnance(HodnotyMajetku& m, int32_t nId, const wxString& strKod, const wxString& strJmeno,
                      const wxString& strPrijmeni) {
    return Zmena(m, kZamestnanec, {strKod, CeleJmeno(strJmeno, strPrijmeni), nId});
}

bool OdstraneniSkupiny(HodnotyMajetku& m, int32_t nId) {
    return Odstraneni(m, kSkupina, nId);
}

bool OdstraneniMistnosti(HodnotyMajetku& m, int32_t nId) {
    return Odstraneni(m, kMistnost, nId);
}

bool OdstraneniZamestnance(HodnotyMajetku& m, int32_t nId) {
    return Odstraneni(m, kZamestnanec, nId);
}

// Fills texts only, never keys, and stops at the first failure. If the room is missing, the
// group's texts are already replaced while the room's and employee's keep what they held. A
// missing row gives nChybi for all three; a database failure gives the code of the part being
// read.
VysledekAkce NactiZarazeni(Database* pDB, int32_t nIdSkupina, int32_t nIdMisto, int32_t nIdLide,
                           TextyMajetku& t, const KodyZarazeni& kody) {
    const struct {
        const CiselnikFormulare& c;
        int32_t nId;
        uint32_t nChyba;
    } casti[] = {{kSkupina, nIdSkupina, kody.nSkupina},
                 {kMistnost, nIdMisto, kody.nMisto},
                 {kZamestnanec, nIdLide, kody.nLide}};
    for (const auto& p : casti) {
        RadekCiselniku r;
        try {
            if (!p.c.precti(pDB, DotazPodleKlice(*p.c.info, p.nId), r)) return SelhaniDatabaze(kody.nChybi);
        } catch (const DbException&) {
            return SelhaniDatabaze(p.nChyba);
        }
        t.*p.c.kod = r.strKod;
        t.*p.c.popis = r.strPopis;
    }
    return {};
}

bool PrectiZarazeni(Database* pDB, const CiselnikFormulare& c, int32_t nIdVeci, RadekCiselniku& r) {
    int32_t nId = -1;
    {
        // The asset's recordset lives only in this block, so it is gone before the code list is
        // read. The column is chosen by klicVeci, for example m_ID_MISTO_VECI for the room.
        CSetVeci veci(pDB);
        veci.Open(DotazPodleKlice(kVeciPodleKlice, nIdVeci));
        if (veci.IsEmpty()) return false;
        nId = veci.*c.klicVeci;
    }
    return c.precti(pDB, DotazPodleKlice(*c.info, nId), r);
}

bool Precist(Database* pDB, HodnotyMajetku& m, const CiselnikFormulare& c, bool bBezKlice) {
    // The second test keeps text that is typed but not yet resolved from being overwritten by the
    // stored row, unless the caller asks for that with bBezKlice.
    if (m.m_nIdVeci == -1 || (m.*c.klic == -1 && !bBezKlice)) return false;
    RadekCiselniku r;
    try {
        if (!PrectiZarazeni(pDB, c, m.m_nIdVeci, r)) return false;
    } catch (const DbException&) {
        return false;
    }
    // Reached only with a complete row, so a failed read leaves the form's values as they were.
    Vezmi(m, c, r);
    return true;
}

bool MajetekPresunut(Database* pDB, HodnotyMajetku& m, int nDruh) {
    const CiselnikFormulare* c = CiselnikPresunu(nDruh);
    // An unknown kind gives a null list and returns false without reading. Since bBezKlice keeps
    // its default, a list whose key is unresolved is not re-read either.
    return c && Precist(pDB, m, *c);
}

}  // namespace novy
