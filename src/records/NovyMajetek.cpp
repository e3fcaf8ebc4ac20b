/*
 * Carries a new asset from typed text to stored rows, working on values alone. The look-ups turn a
 * typed group, room or employee code into the stored text and a key, the validation insists on
 * those keys and turns the price and date texts into numbers, and the store writes the result and
 * then fills the entry history. The other functions bring history entries back, carry code-list
 * changes into an open form by comparing keys, or read an asset's assignment by key. A key of -1
 * means unresolved throughout, so the validation has to pass before the store runs.
 */
#include "records/NovyMajetek.h"

#include "codelists/PoleCiselniku.h"
#include "codelists/Rodiny.h"
#include "core/Datum.h"
#include "core/HistorieZaznamu.h"
#include "data/NovyKlic.h"
#include "data/SetIDS.h"
#include "data/SetLide.h"
#include "data/SetMisto.h"
#include "data/SetSkupina.h"
#include "data/SetVeci.h"
#include "platform/controls/QVSyntax.h"
#include "platform/db/DbException.h"
#include "platform/db/SqlText.h"
#include "platform/db/Transaction.h"

namespace novy {

namespace {

using F = CFormularMajetku;

// A set that has rows cannot stand before its first and after its last row at once, so both flags
// together mean that the query found nothing.
bool Prazdny(const Recordset& rs) {
    return rs.IsBOF() && rs.IsEOF();
}

wxString CeleJmeno(const wxString& strJmeno, const wxString& strPrijmeni) {
    return strJmeno + " " + strPrijmeni;
}

// Text, description and key are dropped together: the validation looks only at the key, so one
// left behind would let an emptied group through.
void BezSkupiny(NovyMajetek& m) {
    m.m_strSkupina.clear();
    m.m_strPopisSkupiny.clear();
    m.m_nIdSkupina = -1;
}

void BezMistnosti(NovyMajetek& m) {
    m.m_strMistnost.clear();
    m.m_strPopisMistnosti.clear();
    m.m_nIdMisto = -1;
}

void BezZamestnance(NovyMajetek& m) {
    m.m_strKodOdpovedneho.clear();
    m.m_strJmenoOdpovedneho.clear();
    m.m_nIdLide = -1;
}

// The employee of the recordset's row as the form's; the focus goes on to OK.
VysledekAkce ZamestnanecZRadku(NovyMajetek& m, const CSetLide& rs) {
    m.m_strKodOdpovedneho = rs.m_KOD;
    m.m_strJmenoOdpovedneho = CeleJmeno(rs.m_JMENO, rs.m_PRIJMENI);
    m.m_nIdLide = rs.m_ID_LIDE_LIDE;
    return {0, IDC_ULOZIT, true};
}

}  // namespace

// VymazTexty resets only the TextyMajetku part, so the price, the date number and the three keys
// are reset here one by one.
void Vymazat(NovyMajetek& m, const wxDateTime& dnes) {
    m.VymazTexty();
    // Has to follow VymazTexty, which would empty the date again.
    FormatOleDate(m.m_strDatum, dnes);
    m.m_dCena = 0.0;
    m.m_nIdSkupina = m.m_nIdMisto = m.m_nIdLide = -1;
    m.m_nDatum = -1;
}

// The text is checked before the database is touched. A miss (13) returns before anything is
// assigned, while a database failure (11) drops the whole group and asks for the form to be shown
// again.
VysledekAkce NacistSkupinu(Database* pDB, NovyMajetek& m) {
    if (const uint32_t nChyba = ValidujKlic(m.m_strSkupina, 26).nChyba) return {nChyba, F::IDC_SKUPINA};
    try {
        CSetSkupina rs(pDB);
        rs.Open(DotazZivy(kSkupiny.info, m.m_strSkupina));
        if (Prazdny(rs)) return {13, F::IDC_SKUPINA};
        m.m_strSkupina = rs.m_NAZEV;
        m.m_strPopisSkupiny = rs.m_POPIS;
        m.m_nIdSkupina = rs.m_ID_SKUPINA_SKUPINA;
        return {0, F::IDC_MISTNOST, true};
    } catch (const DbException&) {
        BezSkupiny(m);
        return {11, F::IDC_SKUPINA, true};
    }
}

VysledekAkce NacistMistnost(Database* pDB, NovyMajetek& m, int32_t nOdpovedny) {
    if (const uint32_t nChyba = ValidujKlic(m.m_strMistnost, 27).nChyba) return {nChyba, F::IDC_MISTNOST};
    // Carried out of the try block so that the employee is looked up after the room's recordset is
    // gone, and so that a failure there gets its own code and does not clear the room just found.
    int32_t nIdLideMista = -1;
    try {
        CSetMisto rs(pDB);
        rs.Open(DotazZivy(kMistnosti.info, m.m_strMistnost));
        if (Prazdny(rs)) return {18, F::IDC_MISTNOST};
        m.m_strMistnost = rs.m_NAZEV;
        m.m_strPopisMistnosti = rs.m_POPIS;
        m.m_nIdMisto = rs.m_ID_MISTO_MISTO;
        nIdLideMista = rs.m_ID_LIDE_MISTO;
    } catch (const DbException&) {
        BezMistnosti(m);
        return {16, F::IDC_MISTNOST, true};
    }
    // The room is already resolved here; any value but 0 only keeps the form's employee as it is
    // and moves the focus to the code field.
    if (nOdpovedny != 0) return {0, F::IDC_KOD_ODPOVEDNEHO, true};
    return NabidnoutOdpovedneho(pDB, m, nIdLideMista);
}

// A room whose employee is missing or hidden is no error: the result has code 0, the employee is
// cleared and the focus stops at the code field so that one can be typed. When the employee is
// found, the focus skips that field and goes to OK.
VysledekAkce NabidnoutOdpovedneho(Database* pDB, NovyMajetek& m, int32_t nIdLideMista) {
    try {
        CSetLide rs(pDB);
        rs.Open(wxString::Format("SELECT * FROM LIDE WHERE LIDE.ID_LIDE_LIDE=%d AND UKAZOVAT", nIdLideMista));
        if (Prazdny(rs)) {
            BezZamestnance(m);
            return {0, F::IDC_KOD_ODPOVEDNEHO, true};
        }
        return ZamestnanecZRadku(m, rs);
    } catch (const DbException&) {
        BezZamestnance(m);
        return {5, F::IDC_KOD_ODPOVEDNEHO, true};
    }
}

// Unlike the offer for a room, a code that finds nothing is an error here (7), because the user
// typed it; the employee's name and key are then left alone.
VysledekAkce NacistZamestnance(Database* pDB, NovyMajetek& m) {
    if (const uint32_t nChyba = ValidujKlic(m.m_strKodOdpovedneho, 28).nChyba)
        return {nChyba, F::IDC_KOD_ODPOVEDNEHO};
    try {
        CSetLide rs(pDB);
        rs.Open(DotazZivy(kZamestnanci.info, m.m_strKodOdpovedneho));
        if (Prazdny(rs)) return {7, F::IDC_KOD_ODPOVEDNEHO};
        return ZamestnanecZRadku(m, rs);
    } catch (const DbException&) {
        BezZamestnance(m);
        return {5, F::IDC_KOD_ODPOVEDNEHO, true};
    }
}

// Goes through pointers because a list of the strings themselves would trim copies. The group,
// room and employee texts are not touched here.
void OrizniTexty(TextyMajetku& m) {
    for (wxString* s :
         {&m.m_strInvc, &m.m_strNazev, &m.m_strNabyti, &m.m_strCena, &m.m_strPoznamka, &m.m_strDatum})
        *s = Orizni(*s);
}

// The order of the table decides which field is reported: with both the name and the price empty,
// the focus goes to the name. Blanks alone count as empty only once OrizniTexty has run.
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

// Reads the price and date into locals and hands them over only after the last check, so a refusal
// leaves m_dCena and m_nDatum as they were.
VysledekAkce ZkontrolujCenuDatumAKlice(NovyMajetek& m) {
    double dCena = 0.0;
    if (!ParseQVDouble(m.m_strCena, dCena) || dCena < 0) return Odmitnuto(30, F::IDC_CENA);
    // "-0" is zero: the register keeps no sign of zero, so the history must not show one either.
    if (dCena == 0) dCena = 0.0;
    wxDateTime datum;
    if (!ParseQVDate(m.m_strDatum, datum)) return Odmitnuto(31, F::IDC_DATUM);

    // The keys are tested, not the texts: a group name that was typed but never looked up still
    // has -1 and is refused.
    if (m.m_nIdSkupina == -1) return Odmitnuto(26, F::IDC_SKUPINA);
    if (m.m_nIdMisto == -1) return Odmitnuto(27, F::IDC_MISTNOST);
    if (m.m_nIdLide == -1) return Odmitnuto(28, F::IDC_KOD_ODPOVEDNEHO);

    m.m_dCena = dCena;
    m.m_nDatum = DatumFromOleDate(datum);
    return {};
}

// Forbidden characters come before missing fields: a bad group name together with an empty price
// gives 120, not 29. The price, date and keys are checked only when no required text is missing.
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
    if (v.Ok()) v = ZkontrolujCenuDatumAKlice(m);
    // The trimmed texts go back to the form whatever the outcome.
    v.bZobrazit = true;
    return v;
}

// All checks come before the transaction, so a refused asset writes nothing. The results 32 and 33
// carry bKonec, while a number already taken sends the focus back to its field.
VysledekAkce UlozMajetek(Database* pDB, const NovyMajetek& m, CHistorieZaznamu& historie) {
    // Declared outside the try block so that the catch block can close them too.
    CSetVeci veci(pDB);
    CSetIDS ids(pDB);
    CSetMisto misto(pDB);
    try {
        // The validation has refused quotes; doubling them keeps the query sound for any caller.
        const wxString invc = SqlQuote(m.m_strInvc);
        // Asked separately from the rows without VYRAZENO so that each case has its own code: 46
        // here, 47 below. If both kinds hold the number, 46 is reported.
        veci.Open("SELECT * FROM VECI WHERE VECI.INVC='" + invc + "' AND VECI.VYRAZENO");
        if (!Prazdny(veci)) {
            veci.Close();
            return {46, F::IDC_INVC};
        }
        veci.Open("SELECT * FROM VECI WHERE VECI.INVC='" + invc + "' AND NOT VECI.VYRAZENO");
        if (!Prazdny(veci)) {
            veci.Close();
            return {47, F::IDC_INVC};
        }
        // By key: a room hidden since it was chosen still counts.
        misto.Open(DotazPodleKlice(kMistnosti.info, m.m_nIdMisto));
        if (Prazdny(misto)) {
            misto.Close();
            return {32, 0, false, true};
        }
        // The new row is added through the empty set of the last check: adding needs none of the table's
        // rows, and reading the whole register first would make every store as slow as the register is
        // large.
        ids.Open();

        // Covers the new VECI row, the key drawn for it and the change to the room, so that they
        // are stored together or not at all.
        Transaction transakce(pDB);
        veci.AddNew();
        misto.Edit();
        veci.m_ID_VECI_VECI = NovyKlic(ids, &CSetIDS::m_ID_INVC_FIRSTFREE);
        veci.m_INVC = m.m_strInvc;
        veci.m_CENA = m.m_dCena;
        veci.m_NAZEV = m.m_strNazev;
        veci.m_DATUM_PORIZENI = m.m_nDatum;
        // A new asset starts as a live row: no such date (-1) and VYRAZENO false, which is what
        // the second number check looks for.
        veci.m_DATUM_VYRAZENI = -1;
        veci.m_ID_MISTO_VECI = m.m_nIdMisto;
        veci.m_ID_LIDE_VECI = m.m_nIdLide;
        veci.m_NABYTI = m.m_strNabyti;
        veci.m_ID_SKUPINA_VECI = m.m_nIdSkupina;
        veci.m_POZNAMKA = m.m_strPoznamka;
        veci.m_VYRAZENO = false;
        // Storing an asset also makes its employee the room's responsible one, so the next look-up
        // of this room with nOdpovedny 0 offers that employee.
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
    // Reached only after the commit, so a failed store leaves the history as it was.
    UlozDoHistorie(m, historie);
    return {};
}

namespace {

// The history's twelve slots in their order. The asset's own fields (1 to 6) come back alone; a group,
// room or employee (7, 9, 11) keeps its key and comes back with the partner text of the next slot, or is
// cleared when its row is no longer live. A partner's field asks for no history of its own (id 0).
struct SlotHistorie {
    int nIdPole;
    // Points into the base struct but is applied to a NovyMajetek as well, which inherits the
    // texts.
    wxString TextyMajetku::*text;
    // Null for a slot without a key; UlozDoHistorie then passes -1.
    int32_t NovyMajetek::*klic = nullptr;
    // Set exactly where klic is set; called before the texts are taken, and false means that the
    // row is no longer live.
    bool (CHistorieZaznamu::*obnov)() = nullptr;
};

// The index is the slot number less one: the price at index 4 is slot 5 and the group at index 6
// is slot 7. UlozDoHistorie writes slots 5 and 6 by number, and a partner text has to follow its
// key's row directly, so the order cannot change alone.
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

// Fills all twelve slots from the table first and then overwrites the price and the date.
void UlozDoHistorie(const NovyMajetek& m, CHistorieZaznamu& h) {
    for (int nSlot = 1; nSlot <= CHistorieZaznamu::kPocet; ++nSlot) {
        const SlotHistorie& s = kSloty[nSlot - 1];
        h.Nastav(nSlot, m.*s.text, s.klic ? m.*s.klic : -1);
    }
    // The price and date as they were stored, not as they were typed.
    wxString strDatum;
    FormatDatum(strDatum, m.m_nDatum);
    // A price typed as 12 comes back from the history with two decimals.
    h.Nastav(5, wxString::Format("%.2f", m.m_dCena), -1);
    h.Nastav(6, strDatum, -1);
}

int SlotPole(int nIdPole) {
    // Without this test, id 0 would match the first partner row and give slot 8.
    if (nIdPole == 0) return 0;
    for (int nSlot = 1; nSlot <= CHistorieZaznamu::kPocet; ++nSlot)
        if (kSloty[nSlot - 1].nIdPole == nIdPole) return nSlot;
    return 0;
}

// The partner slots 8, 10 and 12 return at once in this loop; their texts have already come with
// slots 7, 9 and 11.
void VlozHistoriiZaznamu(NovyMajetek& m, CHistorieZaznamu& h) {
    for (int nSlot = 1; nSlot <= CHistorieZaznamu::kPocet; ++nSlot) VlozHistoriiPole(m, h, nSlot);
}

void VlozHistoriiPole(NovyMajetek& m, CHistorieZaznamu& h, int nSlot) {
    // Lets a caller pass the 0 of SlotPole straight on: nothing happens.
    if (nSlot < 1 || nSlot > CHistorieZaznamu::kPocet) return;
    const SlotHistorie& s = kSloty[nSlot - 1];
    if (s.nIdPole == 0) return;
    if (!s.obnov) return h.Vrat(nSlot, m.*s.text, nullptr);
    // As the index runs one behind the slot, kSloty[nSlot] is the next slot: for 7 it is index 7,
    // the group's description. Only 7, 9 and 11 get this far, so the index stays within the table.
    wxString& strPartner = m.*kSloty[nSlot].text;
    if (!(h.*s.obnov)()) {
        (m.*s.text).clear();
        strPartner.clear();
        m.*s.klic = -1;
        return;
    }
    h.Vrat(nSlot, m.*s.text, &(m.*s.klic));
    h.Vrat(nSlot + 1, strPartner, nullptr);
}

// The key decides, so a form holding another group stays as it is. The key itself does not change,
// only the two texts.
bool ZmenaSkupiny(NovyMajetek& m, int32_t nId, const wxString& strNazev, const wxString& strPopis) {
    if (nId != m.m_nIdSkupina) return false;
    m.m_strSkupina = strNazev;
    m.m_strPopisSkupiny = strPopis;
    return true;
}

bool ZmenaMistnosti(NovyMajetek& m, int32_t nId, const wxString& strNazev, const wxString& strPopis) {
    if (nId != m.m_nIdMisto) return false;
    m.m_strMistnost = strNazev;
    m.m_strPopisMistnosti = strPopis;
    return true;
}

bool ZmenaZamestnance(NovyMajetek& m, int32_t nId, const wxString& strKod, const wxString& strJmeno,
                      const wxString& strPrijmeni) {
    if (nId != m.m_nIdLide) return false;
    m.m_strKodOdpovedneho = strKod;
    m.m_strJmenoOdpovedneho = CeleJmeno(strJmeno, strPrijmeni);
    return true;
}

bool OdstraneniSkupiny(NovyMajetek& m, int32_t nId) {
    // An unresolved form also holds -1; without the second test a call with -1 would match it and
    // wipe a name being typed.
    if (nId != m.m_nIdSkupina || nId == -1) return false;
    BezSkupiny(m);
    return true;
}

bool OdstraneniMistnosti(NovyMajetek& m, int32_t nId) {
    if (nId != m.m_nIdMisto || nId == -1) return false;
    BezMistnosti(m);
    return true;
}

bool OdstraneniZamestnance(NovyMajetek& m, int32_t nId) {
    if (nId != m.m_nIdLide || nId == -1) return false;
    BezZamestnance(m);
    return true;
}

// Applies when the form's room is the one given; the employee held so far does not matter. The
// name arrives already joined, unlike in ZmenaZamestnance.
bool OdpovednostMistnosti(NovyMajetek& m, int32_t nIdMistnosti, int32_t nIdZamestnance,
                          const wxString& strKod, const wxString& strJmeno) {
    if (nIdMistnosti != m.m_nIdMisto || nIdMistnosti == -1) return false;
    m.m_nIdLide = nIdZamestnance;
    m.m_strKodOdpovedneho = strKod;
    m.m_strJmenoOdpovedneho = strJmeno;
    return true;
}

// Here the employee decides and the room does not matter: with 4 in the form, a call with 4 and 9
// leaves 9 and its texts.
bool NahradaOdpovednosti(NovyMajetek& m, int32_t nIdPrvniho, int32_t nIdDruheho, const wxString& strKod,
                         const wxString& strJmeno) {
    if (m.m_nIdLide != nIdPrvniho || nIdPrvniho == -1) return false;
    m.m_nIdLide = nIdDruheho;
    m.m_strKodOdpovedneho = strKod;
    m.m_strJmenoOdpovedneho = strJmeno;
    return true;
}

VysledekAkce NactiZarazeni(Database* pDB, int32_t nIdSkupina, int32_t nIdMisto, int32_t nIdLide,
                           TextyMajetku& t, const KodyZarazeni& kody) {
    // Moves on before each read so that the single catch block can tell which one failed: a
    // failure while the room is read returns kody.nMisto. A missing row returns nChybi for all
    // three.
    uint32_t nChyba = kody.nSkupina;
    try {
        CSetSkupina skupina(pDB);
        skupina.Open(DotazPodleKlice(kSkupiny.info, nIdSkupina));
        if (skupina.IsBOF() && skupina.IsEOF()) return SelhaniDatabaze(kody.nChybi);
        t.m_strSkupina = skupina.m_NAZEV;
        t.m_strPopisSkupiny = skupina.m_POPIS;
        nChyba = kody.nMisto;
        CSetMisto misto(pDB);
        misto.Open(DotazPodleKlice(kMistnosti.info, nIdMisto));
        if (misto.IsBOF() && misto.IsEOF()) return SelhaniDatabaze(kody.nChybi);
        t.m_strMistnost = misto.m_NAZEV;
        t.m_strPopisMistnosti = misto.m_POPIS;
        nChyba = kody.nLide;
        CSetLide lide(pDB);
        lide.Open(DotazPodleKlice(kZamestnanci.info, nIdLide));
        if (lide.IsBOF() && lide.IsEOF()) return SelhaniDatabaze(kody.nChybi);
        t.m_strKodOdpovedneho = lide.m_KOD;
        t.m_strJmenoOdpovedneho = lide.m_JMENO + " " + lide.m_PRIJMENI;
    } catch (const DbException&) {
        return SelhaniDatabaze(nChyba);
    }
    return {};
}

}  // namespace novy
