/*
 * Turns the asset search form into a query and works out the order of its rows. ZkontrolujHledani
 * parses the typed texts into the number members beside them and looks names up for their keys;
 * DotazHledani reads those members, so it needs a successful check first. An empty text is what
 * leaves its condition out, whatever number stands beside it. PopisHledani fits the report's
 * description to the same retirement filter. DotazBezRazeni takes the ordering off the query, and
 * PoradiVysledkuHledani computes an order in memory from the rows' inventory numbers.
 */
#include "reports/Vyhledavani.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/Datum.h"
#include "data/SetLide.h"
#include "data/SetMisto.h"
#include "data/SetSkupina.h"
#include "platform/controls/QVSyntax.h"
#include "platform/db/Collation.h"
#include "platform/db/DbException.h"
#include "platform/db/SqlText.h"
#include "reports/VolbaParametru.h"

namespace {

constexpr uint32_t kZakazaneZnaky = 120;
constexpr uint32_t kCena = 87;
constexpr uint32_t kDatum = 88;

void Orizni(wxString& text) {
    text.Trim(true).Trim(false);
}

// Runs the look-up on its recordset: the key of the first row, or false for none. A database failure
// closes the recordset and hands back the table's error.
template <class Set>
bool Vyhledej(Database* pDB, DruhVolby druh, const wxString& strText, int32_t Set::*pKlic, uint32_t nChyba,
              int32_t& nId, uint32_t& nChybaDatabaze) {
    // False has two meanings, told apart by this value: 0 is no match, the table's error number is
    // a database failure.
    nChybaDatabaze = 0;
    // Declared outside the try block so that the handler can still close it.
    Set set(pDB);
    try {
        set.Open(DotazVolby(druh, strText));
        const bool bNalezen = !set.IsEmpty();
        // The member pointer lets one template read a key named differently in each recordset
        // class. Without a match nId keeps the caller's value; a database failure resets it to -1.
        if (bNalezen) nId = set.*pKlic;
        set.Close();
        return bNalezen;
    } catch (const DbException&) {
        set.Close();
        nId = -1;
        nChybaDatabaze = nChyba;
        return false;
    }
}

// A field counts in the query only when something was typed into it.
bool Vyplneno(const wxString& text) {
    return !text.empty();
}

// One text condition: equal when exact, else contained anywhere.
void Podminka(wxString& sql, const char* szSloupec, const wxString& strText, bool bPresne) {
    // Each condition brings its own leading AND. With NAZEV and the text abc, the exact form adds
    // AND NAZEV='abc' and the other adds AND NAZEV LIKE '*abc*'.
    const wxString t = SqlQuote(strText);
    if (bPresne)
        sql << " AND " << szSloupec << "='" << t << "'";
    else
        sql << " AND " << szSloupec << " LIKE '*" << t << "*'";
}

}  // namespace

wxPoint UmisteniRamceHledani(const wxSize& klient) {
    // Half of the spare space centres the form: 200 pixels to spare put it 100 from the edge, plus
    // the margin. A window smaller than the form would give a negative offset, which is cut to 0
    // so that the form's top left corner stays in view.
    return wxPoint(std::max(0, (klient.x - kSirkaFormulareHledani) / 2) + kOkrajFormulareHledani,
                   std::max(0, (klient.y - kVyskaFormulareHledani) / 2) + kOkrajFormulareHledani);
}

void VychoziHledani(ClenoveVyhledavani& f) {
    for (wxString* text : {&f.m_strInvc, &f.m_strNazev, &f.m_strNabyti, &f.m_strPoznamka, &f.m_strCenaOd,
                           &f.m_strCenaDo, &f.m_strPorizenoOd, &f.m_strPorizenoDo, &f.m_strSkupina,
                           &f.m_strMistnost, &f.m_strKodZamestnance, &f.m_strVyrazenoOd, &f.m_strVyrazenoDo})
        text->clear();
    f.m_bPresneInvc = f.m_bPresneNazev = true;
    // These two must start as not exact: exact with an empty text makes DotazHledani ask for rows
    // where the column is NULL.
    f.m_bPresneNabyti = f.m_bPresnePoznamka = false;
    f.m_bStavVyrazeni = true;
    // With the state filter on, 0 asks for retired assets and any other value for those not
    // retired.
    f.m_nVyrazeno = 1;
    for (int32_t* n : {&f.m_nPorizenoOd, &f.m_nPorizenoDo, &f.m_nIdSkupiny, &f.m_nIdMistnosti,
                       &f.m_nIdZamestnance, &f.m_nVyrazenoOd, &f.m_nVyrazenoDo})
        *n = -1;
    f.m_dCenaOd = f.m_dCenaDo = 0.0;
}

bool LookupSkupina(Database* pDB, const wxString& strNazev, int32_t& nId, uint32_t& nChybaDatabaze) {
    return Vyhledej(pDB, DruhVolby::Skupina, strNazev, &CSetSkupina::m_ID_SKUPINA_SKUPINA, 11, nId,
                    nChybaDatabaze);
}

bool LookupMistnost(Database* pDB, const wxString& strNazev, int32_t& nId, uint32_t& nChybaDatabaze) {
    return Vyhledej(pDB, DruhVolby::Mistnost, strNazev, &CSetMisto::m_ID_MISTO_MISTO, 16, nId,
                    nChybaDatabaze);
}

bool LookupZamestnanec(Database* pDB, const wxString& strKod, int32_t& nId, uint32_t& nChybaDatabaze) {
    return Vyhledej(pDB, DruhVolby::Zamestnanec, strKod, &CSetLide::m_ID_LIDE_LIDE, 5, nId, nChybaDatabaze);
}

KontrolaHledani ZkontrolujHledani(Database* pDB, ClenoveVyhledavani& f) {
    // Trimming comes first, so a field holding just spaces counts as empty in all the tests below
    // and later in DotazHledani.
    for (wxString* text : {&f.m_strInvc, &f.m_strNazev, &f.m_strNabyti, &f.m_strPoznamka, &f.m_strCenaOd,
                           &f.m_strCenaDo, &f.m_strPorizenoOd, &f.m_strPorizenoDo, &f.m_strSkupina,
                           &f.m_strMistnost, &f.m_strKodZamestnance, &f.m_strVyrazenoOd, &f.m_strVyrazenoDo})
        Orizni(*text);

    KontrolaHledani k;
    const struct {
        const wxString& text;
        int nPole;
    } znaky[] = {{f.m_strInvc, IDC_HLEDANI_INVC},
                 {f.m_strNazev, IDC_HLEDANI_NAZEV},
                 {f.m_strNabyti, IDC_HLEDANI_NABYTI},
                 {f.m_strPoznamka, IDC_HLEDANI_POZNAMKA},
                 {f.m_strKodZamestnance, IDC_HLEDANI_ZAMESTNANEC},
                 {f.m_strMistnost, IDC_HLEDANI_MISTNOST},
                 {f.m_strSkupina, IDC_HLEDANI_SKUPINA}};
    // The table's order decides which field is reported when several are wrong. Prices and dates
    // are not in it, because they enter the query as parsed numbers, never as typed text.
    for (const auto& z : znaky) {
        if (!CheckForbiddenChars(z.text)) continue;
        k.vysledek = Odmitnuto(kZakazaneZnaky, z.nPole);
        return k;
    }

    const struct {
        const wxString& text;
        double& d;
        int nPole;
    } ceny[] = {{f.m_strCenaOd, f.m_dCenaOd, IDC_HLEDANI_CENA_OD},
                {f.m_strCenaDo, f.m_dCenaDo, IDC_HLEDANI_CENA_DO}};
    for (const auto& c : ceny) {
        // An empty price passes and leaves its number untouched. A filled one is parsed through
        // the reference straight into f, so an earlier bound may already be stored when a later
        // one is refused.
        if (!Vyplneno(c.text) || ParseQVDouble(c.text, c.d)) continue;
        k.vysledek = Odmitnuto(kCena, c.nPole);
        return k;
    }

    const struct {
        const wxString& text;
        int32_t& n;
        int nPole;
    } datumy[] = {{f.m_strPorizenoOd, f.m_nPorizenoOd, IDC_HLEDANI_PORIZENO_OD},
                  {f.m_strPorizenoDo, f.m_nPorizenoDo, IDC_HLEDANI_PORIZENO_DO},
                  {f.m_strVyrazenoOd, f.m_nVyrazenoOd, IDC_HLEDANI_VYRAZENO_OD},
                  {f.m_strVyrazenoDo, f.m_nVyrazenoDo, IDC_HLEDANI_VYRAZENO_DO}};
    for (const auto& d : datumy) {
        if (!Vyplneno(d.text)) continue;
        wxDateTime datum;
        if (ParseQVDate(d.text, datum)) {
            d.n = DatumFromOleDate(datum);
            continue;
        }
        k.vysledek = Odmitnuto(kDatum, d.nPole);
        return k;
    }

    // The look-ups come last, so no query runs while a typed text is still malformed. A failed one
    // gives 13 both for no match and for a database failure; in the second case nChybaDatabaze
    // holds 11 as well. Room and employee work alike, with 18 and 16, and 7 and 5.
    if (Vyplneno(f.m_strSkupina) && !LookupSkupina(pDB, f.m_strSkupina, f.m_nIdSkupiny, k.nChybaDatabaze)) {
        k.vysledek = Odmitnuto(13, IDC_HLEDANI_SKUPINA);
        return k;
    }
    if (Vyplneno(f.m_strMistnost) &&
        !LookupMistnost(pDB, f.m_strMistnost, f.m_nIdMistnosti, k.nChybaDatabaze)) {
        k.vysledek = Odmitnuto(18, IDC_HLEDANI_MISTNOST);
        return k;
    }
    if (Vyplneno(f.m_strKodZamestnance) &&
        !LookupZamestnanec(pDB, f.m_strKodZamestnance, f.m_nIdZamestnance, k.nChybaDatabaze)) {
        k.vysledek = Odmitnuto(7, IDC_HLEDANI_ZAMESTNANEC);
        return k;
    }
    return k;
}

wxString DotazHledani(const ClenoveVyhledavani& f) {
    // WHERE 1 holds for every row, so each condition can begin with AND without knowing whether it
    // is the first.
    wxString sql = "SELECT * FROM VECI WHERE 1";
    if (Vyplneno(f.m_strInvc)) Podminka(sql, "INVC", f.m_strInvc, f.m_bPresneInvc);
    if (Vyplneno(f.m_strNazev)) Podminka(sql, "NAZEV", f.m_strNazev, f.m_bPresneNazev);
    if (Vyplneno(f.m_strNabyti))
        Podminka(sql, "NABYTI", f.m_strNabyti, f.m_bPresneNabyti);
    else if (f.m_bPresneNabyti)
        sql << " AND NABYTI IS NULL";  // an empty text is stored as NULL
    if (Vyplneno(f.m_strPoznamka))
        Podminka(sql, "POZNAMKA", f.m_strPoznamka, f.m_bPresnePoznamka);
    else if (f.m_bPresnePoznamka)
        sql << " AND POZNAMKA IS NULL";
    // Both ends of a range belong to it, and either may be missing: a lower bound alone leaves the
    // range open upwards.
    if (Vyplneno(f.m_strCenaOd)) sql << " AND CENA >= " << SqlDouble(f.m_dCenaOd);
    if (Vyplneno(f.m_strCenaDo)) sql << " AND CENA <= " << SqlDouble(f.m_dCenaDo);
    if (Vyplneno(f.m_strPorizenoOd)) sql << " AND DATUM_PORIZENI >= " << SqlInt(f.m_nPorizenoOd);
    if (Vyplneno(f.m_strPorizenoDo)) sql << " AND DATUM_PORIZENI <= " << SqlInt(f.m_nPorizenoDo);
    if (Vyplneno(f.m_strSkupina)) sql << " AND ID_SKUPINA_VECI = " << SqlInt(f.m_nIdSkupiny);
    if (Vyplneno(f.m_strMistnost)) sql << " AND ID_MISTO_VECI = " << SqlInt(f.m_nIdMistnosti);
    if (Vyplneno(f.m_strKodZamestnance)) sql << " AND ID_LIDE_VECI = " << SqlInt(f.m_nIdZamestnance);
    // With the filter off, retired assets and the others come together, and the retirement dates
    // are ignored.
    if (f.m_bStavVyrazeni) {
        if (f.m_nVyrazeno == 0) {
            sql << " AND VYRAZENO";
            if (Vyplneno(f.m_strVyrazenoOd)) sql << " AND DATUM_VYRAZENI >= " << SqlInt(f.m_nVyrazenoOd);
            if (Vyplneno(f.m_strVyrazenoDo)) sql << " AND DATUM_VYRAZENI <= " << SqlInt(f.m_nVyrazenoDo);
        } else {
            sql << " AND NOT VYRAZENO";
        }
    }
    sql << " ORDER BY INVC DESC";
    return sql;
}

PopisSestavy PopisHledani(const ClenoveVyhledavani& f) {
    // A copy, so the changes below do not reach the shared description.
    PopisSestavy popis = SESTAVA_HLEDANI;
    if (!f.m_bStavVyrazeni) return popis;
    if (f.m_nVyrazeno == 0) {
        popis.bPlatne = false;
        popis.bVyrazene = true;
        popis.szPaticka = L"Nalezeno celkem %d vyřazených kusů v hodnotě %.2f Kč";
    } else {
        popis.bPlatne = true;
        popis.bVyrazene = false;
        popis.szPaticka = L"Nalezeno celkem %d kusů v hodnotě %.2f Kč";
    }
    return popis;
}

namespace {

// Must stay equal to the ending DotazHledani writes, leading space included; otherwise
// DotazBezRazeni finds no match and returns false.
const wxChar* const kRazeniHledani = L" ORDER BY INVC DESC";

// Eight bytes of a key from `od` as one number, a key that ends before them padded with zeros; since a
// key holds no zero byte, the numbers of keys that agree before `od` are in the keys' order, and two
// equal numbers with a zero at the end are two equal keys.
uint64_t Osmice(const std::string& klice, size_t zacatek, size_t konec, size_t od) {
    // The first byte ends up in the highest position, so comparing numbers compares bytes from the
    // left: a key with just the bytes 1 and 2 left gives 0x0102000000000000, below one that goes
    // on with 1, 2, 1.
    uint64_t v = 0;
    for (size_t i = zacatek + od; i < zacatek + od + 8; ++i)
        v = v << 8 | (i < konec ? static_cast<unsigned char>(klice[i]) : 0u);
    return v;
}

}  // namespace

bool DotazBezRazeni(const wxString& strDotaz, wxString& strBez) {
    return strDotaz.EndsWith(kRazeniHledani, &strBez);
}

std::vector<uint32_t> PoradiVysledkuHledani(const std::vector<PolozkaSestavy>& polozky) {
    // Built on the first call and kept for later ones.
    static const CzechCollation pravidla;
    const size_t n = polozky.size();
    std::string klice;
    // The key of row i runs from zacatky[i] up to zacatky[i + 1]; the extra entry closes the last
    // key. The offsets have 32 bits, so all keys together must stay below 4 GiB.
    std::vector<uint32_t> zacatky(n + 1);
    std::u32string text;
    // The view points into the one shared buffer, so it is valid just until the next call and must
    // be used at once.
    auto body = [&](const wxString& s) {
        text.assign(s.wc_str(), s.wc_str() + s.length());
        return std::u32string_view(text);
    };
    // The keys of all rows are of one kind: ranks while every number is printable ASCII, ICU's keys when
    // any is not. A key ICU cannot make is left empty.
    klice.reserve(n * 12);
    bool bAscii = true;
    for (size_t i = 0; i < n && bAscii; ++i) {
        zacatky[i] = static_cast<uint32_t>(klice.size());
        bAscii = pravidla.AppendAsciiKey(body(polozky[i].strInvc), klice);
    }
    if (!bAscii) {
        // Ranks and ICU keys cannot be compared with each other, so one number outside ASCII
        // discards the keys made so far and starts again from the first row.
        klice.clear();
        for (size_t i = 0; i < n; ++i) {
            zacatky[i] = static_cast<uint32_t>(klice.size());
            // A key left empty has length 0 and its eight bytes read as 0, so its row sorts before
            // those with a key.
            pravidla.AppendIcuKey(body(polozky[i].strInvc), klice);
        }
    }
    zacatky[n] = static_cast<uint32_t>(klice.size());
    auto delka = [&](uint32_t i) { return zacatky[i + 1] - zacatky[i]; };

    // Inventory numbers mostly share their first letters: the sort compares the eight bytes after what
    // all keys share, and the rest of two keys only when those agree.
    size_t nSpolecne = n ? delka(0) : 0;
    // The shared length starts as the whole first key and can only shrink: keys 5 6 7, 5 6 9 and 5
    // 8 take it from 3 to 2 to 1. At 0 the loop stops, as nothing is left to share.
    for (size_t i = 1; i < n && nSpolecne; ++i) {
        // Cutting to the shorter key keeps the comparison below inside both keys.
        nSpolecne = std::min<size_t>(nSpolecne, delka(static_cast<uint32_t>(i)));
        const char* a = klice.data();
        const char* b = klice.data() + zacatky[i];
        size_t k = 0;
        while (k < nSpolecne && a[k] == b[k]) ++k;
        nSpolecne = k;
    }
    struct Radek {
        uint64_t nOsmice;
        uint32_t i;
    };
    std::vector<Radek> radky(n);
    for (size_t i = 0; i < n; ++i)
        radky[i] = {Osmice(klice, zacatky[i], zacatky[i + 1], nSpolecne), static_cast<uint32_t>(i)};
    // The number of leading bytes already settled once two numbers agree: the shared ones and the
    // eight packed into nOsmice.
    const size_t nPrecteno = nSpolecne + 8;
    // Ascending: the list runs backwards to the query's descending order, its tie-break included.
    std::sort(radky.begin(), radky.end(), [&](const Radek& a, const Radek& b) {
        if (a.nOsmice != b.nOsmice) return a.nOsmice < b.nOsmice;
        const size_t na = delka(a.i), nb = delka(b.i);
        // If neither key is longer than that, equal numbers mean equal keys and this part is
        // skipped. With 10 bytes settled and lengths 10 and 13, there is nothing left to compare
        // in the shorter key, so it goes first.
        if (na > nPrecteno || nb > nPrecteno) {
            const size_t m = std::min(na, nb);
            if (const int r = m > nPrecteno
                                  ? std::memcmp(klice.data() + zacatky[a.i] + nPrecteno,
                                                klice.data() + zacatky[b.i] + nPrecteno, m - nPrecteno)
                                  : 0)
                return r < 0;
            if (na != nb) return na < nb;
        }
        // Different inventory numbers may share a collation key, so the texts themselves decide
        // next; the sort needs a consistent order for them too.
        const PolozkaSestavy& pa = polozky[a.i];
        const PolozkaSestavy& pb = polozky[b.i];
        // Binary order of UTF-8 is the order of the code points.
        if (const int r = pa.strInvc.compare(pb.strInvc)) return r < 0;
        // The higher key goes first among equal numbers, so reading the list backwards gives the
        // lower one first: rows 4 and 9 stand here as 9, 4 and are read as 4, 9.
        return pa.nIdVeci > pb.nIdVeci;
    });
    // The rows themselves are not moved: poradi[k] is the index in polozky of the row at ascending
    // position k, and no rows give an empty result.
    std::vector<uint32_t> poradi(n);
    for (size_t k = 0; k < n; ++k) poradi[k] = radky[k].i;
    return poradi;
}
