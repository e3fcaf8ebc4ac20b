/*
 * Gives the report list's rows their cell texts, their order, their printed copy and the widths of
 * their columns. Names come by key from the caches the caller passes in, and nothing here reads
 * the database. Comparing and sorting both go through Klic, which turns a row into one byte
 * string, so the two cannot disagree on the order. The key builder behind them is a single static
 * object with scratch buffers, so sorting and comparing must not run on two threads at once.
 */
#include "reports/RadkySestavy.h"

#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <numeric>
#include <string>

#include "codelists/PolozkaSeznamu.h"
#include "core/Datum.h"

namespace {

// Stands in the cells that do not apply: the room and employee of a discarded asset, the discard
// date of a valid one.
const wxChar* const kNic = L"---";

// The pointer leads into the cache and holds until that entry is erased or the cache emptied;
// adding entries does not move it. Null means the key was not cached, which the callers turn into
// an empty text.
const ZaznamCiselniku* Najdi(const std::unordered_map<int32_t, ZaznamCiselniku>& cache, int32_t nKlic) {
    auto it = cache.find(nKlic);
    return it == cache.end() ? nullptr : &it->second;
}

const ZaznamZamestnance* NajdiZamestnance(const JmenaSestavy& jmena, int32_t nKlic) {
    auto it = jmena.zamestnanci.find(nKlic);
    return it == jmena.zamestnanci.end() ? nullptr : &it->second;
}

wxString NazevSkupiny(const PolozkaSestavy& p, const JmenaSestavy& jmena) {
    const ZaznamCiselniku* z = Najdi(jmena.skupiny, p.nIdSkupina);
    return z ? z->strNazev : wxString();
}

wxString NazevMistnosti(const PolozkaSestavy& p, const JmenaSestavy& jmena) {
    const ZaznamCiselniku* z = Najdi(jmena.mistnosti, p.nIdMisto);
    return z ? z->strNazev : wxString();
}

// A row's place under a sort key as one byte string: comparing two of them bytewise orders the rows as
// the key does, so a sort works each row's key out once instead of at every comparison. Its parts, in
// order of weight: texts as ICU sort keys of the code lists' Czech rules (ICU's Czech at its default
// strength), which hold no zero byte, each closed by one; integers and prices big-endian with their
// order kept. Rows of one class (valid, discarded) always have the same parts, so a text's end never
// meets a number of another layout.
class KlicRadku {
public:
    KlicRadku() : m_collator(CeskeRazeni()) {}

    // The closing zero keeps a text from running into the next part. In plain bytes, "Ban"
    // followed by "zita" would otherwise sort after "Bana" followed by "eva", because 'z' is above
    // 'a'; with the zero, "Ban" ends first and goes first. Without a collator, or when ICU fails,
    // the text's UTF-8 bytes serve as the key. PridejIcu appends only on success, so the fallback
    // never follows half a key.
    void Text(std::string& klic, const wxString& text) {
        if (!m_collator || !PridejIcu(klic, text)) klic.append(text.utf8_str());
        klic.push_back('\0');
    }
    // Flipping the sign bit makes signed order match byte order: -1 becomes 7F FF ... FF and 0
    // becomes 80 00 ... 00, so -1 goes first. The bytes may be zero, but the length is fixed at
    // eight, so no terminator is needed. std::string compares its chars as unsigned, which this
    // relies on.
    static void Cislo(std::string& klic, int64_t n) {
        const uint64_t u = static_cast<uint64_t>(n) ^ (uint64_t{1} << 63);
        for (int i = 7; i >= 0; --i) klic.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
    }
    // The bits of a positive IEEE double already order like its value, so only the sign bit is
    // flipped to lift it above the negatives. A negative one has all its bits inverted, because a
    // larger magnitude must go lower: -2 gives 3F FF FF..., -1 gives 40 0F FF... and 1 gives BF F0
    // 00..., in that order.
    static void Cena(std::string& klic, double d) {
        if (d == 0) d = 0;  // -0 and 0 are one price
        uint64_t u;
        std::memcpy(&u, &d, sizeof u);
        u = (u >> 63) ? ~u : u ^ (uint64_t{1} << 63);
        for (int i = 7; i >= 0; --i) klic.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
    }

private:
    // Reads the wide characters as UTF-32, so it counts on a wchar_t of 32 bits, as on Linux.
    bool PridejIcu(std::string& klic, const wxString& text) {
        const auto w = text.wc_str();
        const wchar_t* pw = w;
        const int32_t nZnaku = static_cast<int32_t>(text.length());
        // A code point takes at most two UTF-16 units, so three characters get room for seven
        // units, the terminator included, and the conversion cannot run out of space.
        m_utf16.resize(static_cast<size_t>(nZnaku) * 2 + 1);
        int32_t nDelka = 0;
        UErrorCode err = U_ZERO_ERROR;
        u_strFromUTF32(m_utf16.data(), static_cast<int32_t>(m_utf16.size()), &nDelka,
                       reinterpret_cast<const UChar32*>(pw), nZnaku, &err);
        if (U_FAILURE(err)) return false;
        // ICU returns the full length of the key, its final zero included, even when the buffer is
        // too short. A key of 300 bytes thus fails to fit the first 256, the buffer grows to 300
        // and the second call fills it; later texts reuse the larger buffer.
        int32_t n = ucol_getSortKey(m_collator, m_utf16.data(), nDelka, m_klic.data(),
                                    static_cast<int32_t>(m_klic.size()));
        if (n > static_cast<int32_t>(m_klic.size())) {
            m_klic.resize(static_cast<size_t>(n));
            n = ucol_getSortKey(m_collator, m_utf16.data(), nDelka, m_klic.data(), n);
        }
        if (n <= 0) return false;
        klic.append(reinterpret_cast<const char*>(m_klic.data()),
                    static_cast<size_t>(n) - 1);  // not its zero
        return true;
    }

    // Taken from CeskeRazeni and not closed here; null sends every text down the UTF-8 path.
    UCollator* m_collator;
    // Scratch space kept between calls, so that sorting a long list does not allocate for each
    // text.
    std::vector<UChar> m_utf16;
    std::vector<uint8_t> m_klic = std::vector<uint8_t>(256);
};

// Built on first use, so the collator is fetched once, at the first sort or comparison.
KlicRadku& Klice() {
    static KlicRadku klice;
    return klice;
}

// An employee missing from the cache still adds two empty texts, so the parts that follow stay
// aligned with those of other rows.
void PodleZamestnance(std::string& k, const PolozkaSestavy& p, const JmenaSestavy& jmena, KlicRadku& klice) {
    const ZaznamZamestnance* z = NajdiZamestnance(jmena, p.nIdLide);
    klice.Text(k, z ? z->strPrijmeni : wxString());
    klice.Text(k, z ? z->strJmeno : wxString());
}

// The order inside a group of a grouped print, by the last column clicked.
void UvnitrSkupiny(std::string& k, const PolozkaSestavy& p, int nPosledniSloupec, const JmenaSestavy& jmena,
                   KlicRadku& klice) {
    // Columns 0 and 5 both sort by inventory number: inside one employee's group the employee
    // column is the same for every row. A column outside 0 to 7 adds nothing, so the rows tie and
    // keep their order.
    switch (nPosledniSloupec) {
        case 0:
        case 5:
            klice.Text(k, p.strInvc);
            break;
        case 1:
            klice.Text(k, p.strNazev);
            break;
        case 2:
            KlicRadku::Cena(k, p.dCena);
            break;
        case 3:
            klice.Text(k, NazevSkupiny(p, jmena));
            break;
        case 4:
            klice.Text(k, p.JeVyrazena() ? p.strInvc : NazevMistnosti(p, jmena));
            break;
        case 6:
            KlicRadku::Cislo(k, p.nPorizeno);
            break;
        case 7:
            // Valid rows have no discard date to add, so under this column those of one employee
            // keep the order they came in.
            if (p.JeVyrazena()) KlicRadku::Cislo(k, p.nVyrazeno);
            break;
    }
}

std::string Klic(const PolozkaSestavy& p, int nKlic, int nPosledniSloupec, const JmenaSestavy& jmena,
                 KlicRadku& klice) {
    std::string k;
    const bool bVyrazena = p.JeVyrazena();
    switch (nKlic) {
        case 0:
            klice.Text(k, p.strInvc);
            break;
        case 1:
            klice.Text(k, p.strNazev);
            break;
        case 2:
            KlicRadku::Cena(k, p.dCena);
            break;
        case 3:
            klice.Text(k, NazevSkupiny(p, jmena));
            break;
        case 4:  // valid rows first, by room; discarded ones by number
            // One leading byte, 0 or 1, separates the two classes before anything else is
            // compared, so a room name is never weighed against an inventory number.
            k.push_back(bVyrazena);
            klice.Text(k, bVyrazena ? p.strInvc : NazevMistnosti(p, jmena));
            break;
        case 5:  // valid rows first, by employee; discarded ones by number
            k.push_back(bVyrazena);
            if (bVyrazena)
                klice.Text(k, p.strInvc);
            else
                PodleZamestnance(k, p, jmena, klice);
            break;
        case 6:
            KlicRadku::Cislo(k, p.nPorizeno);
            break;
        case 7:  // discarded rows first, by discard date; valid ones by number
            // The byte is inverted here, which puts the discarded rows at 0 and so in front.
            k.push_back(!bVyrazena);
            if (bVyrazena)
                KlicRadku::Cislo(k, p.nVyrazeno);
            else
                klice.Text(k, p.strInvc);
            break;
        case -1:  // valid rows by employee, namesakes apart by key; then the discarded ones
            k.push_back(bVyrazena);
            if (!bVyrazena) {
                PodleZamestnance(k, p, jmena, klice);
                // Without the key, two employees called Jan Novak, with keys 4 and 9, would have
                // their assets mixed by the last column; with it, all of 4 come before all of 9.
                KlicRadku::Cislo(k, p.nIdLide);
            }
            UvnitrSkupiny(k, p, nPosledniSloupec, jmena, klice);
            break;
    }
    // An unknown sort key leaves the string empty, so all rows tie.
    return k;
}

}  // namespace

void TextRadkuSestavy(wxString& text, const PolozkaSestavy& p, long nSloupec, const JmenaSestavy& jmena,
                      bool bNaPapir) {
    // Assigned, not built anew, so that a caller's buffer keeps its room from cell to cell.
    switch (nSloupec) {
        case 0:
            text.assign(p.strInvc);
            return;
        case 1:
            text.assign(p.strNazev);
            return;
        case 2:
            TextCeny(text, p.dCena);
            return;
        case 3: {
            const ZaznamCiselniku* z = Najdi(jmena.skupiny, p.nIdSkupina);
            if (z)
                text.assign(z->strNazev);
            else
                text.clear();
            return;
        }
        case 4: {
            if (p.JeVyrazena()) {
                text.assign(kNic);
                return;
            }
            const ZaznamCiselniku* z = Najdi(jmena.mistnosti, p.nIdMisto);
            if (z)
                text.assign(z->strNazev);
            else
                text.clear();
            return;
        }
        case 5: {
            if (p.JeVyrazena()) {
                text.assign(kNic);
                return;
            }
            const ZaznamZamestnance* z = NajdiZamestnance(jmena, p.nIdLide);
            if (!z) {
                text.clear();
            } else if (bNaPapir) {
                text.assign(z->strKod);
            } else {
                text.assign(z->strPrijmeni).append(L' ').append(z->strJmeno);
            }
            return;
        }
        case 6:
            FormatDatum(text, p.nPorizeno);
            return;
        case 7:
            if (!p.JeVyrazena())
                text.assign(kNic);
            else
                FormatDatum(text, p.nVyrazeno);
            return;
    }
    text.clear();
}

wxString TextRadkuSestavy(const PolozkaSestavy& p, long nSloupec, const JmenaSestavy& jmena, bool bNaPapir) {
    wxString text;
    TextRadkuSestavy(text, p, nSloupec, jmena, bNaPapir);
    return text;
}

// Works out both keys at every call, which suits a single comparison; SeradRadkySestavy computes
// each row's key just once.
int CompareRadkySestavy(const PolozkaSestavy& a, const PolozkaSestavy& b, int nKlic, int nPosledniSloupec,
                        const JmenaSestavy& jmena) {
    KlicRadku& klice = Klice();
    const int c = Klic(a, nKlic, nPosledniSloupec, jmena, klice)
                      .compare(Klic(b, nKlic, nPosledniSloupec, jmena, klice));
    return (c > 0) - (c < 0);
}

void SeradRadkySestavy(std::vector<PolozkaSestavy>& radky, int nKlic, int nPosledniSloupec,
                       const JmenaSestavy& jmena, long& nVybrana) {
    KlicRadku& klice = Klice();
    std::vector<std::string> klic;
    klic.reserve(radky.size());
    for (const PolozkaSestavy& p : radky) klic.push_back(Klic(p, nKlic, nPosledniSloupec, jmena, klice));
    // Indices are sorted instead of rows, so the keys stay lined up with the rows they were made
    // from.
    std::vector<size_t> poradi(radky.size());
    std::iota(poradi.begin(), poradi.end(), size_t{0});
    std::stable_sort(poradi.begin(), poradi.end(), [&](size_t a, size_t b) { return klic[a] < klic[b]; });
    std::vector<PolozkaSestavy> serazene;
    serazene.reserve(radky.size());
    long nNova = -1;
    for (size_t i = 0; i < poradi.size(); ++i) {
        // poradi[i] is the old index of the row now at i. With row 2 selected and poradi {2, 0,
        // 1}, the selection comes back as 0. An index that matches no row comes back as -1.
        if (nVybrana >= 0 && poradi[i] == static_cast<size_t>(nVybrana)) nNova = static_cast<long>(i);
        // poradi holds each index once, so each row is moved from once.
        serazene.push_back(std::move(radky[poradi[i]]));
    }
    radky = std::move(serazene);
    nVybrana = nNova;
}

void RadkyTiskuSestavy(const std::vector<PolozkaSestavy>& radky, const JmenaSestavy& jmena,
                       ObsahTiskuSestavy& obsah) {
    obsah.radky.clear();
    obsah.zamestnanci.clear();
    obsah.radky.reserve(radky.size());
    for (const PolozkaSestavy& p : radky) {
        RadekTiskuSestavy r;
        for (int i = 0; i < kSloupcuSestavy; ++i) r.texty[i] = TextRadkuSestavy(p, i, jmena, true);
        r.nZamestnanec = p.JeVyrazena() ? -1 : p.nIdLide;
        r.dCena = p.dCena;
        // Each employee is entered once, at the first row that names them. One missing from the
        // cache is entered with empty names, so every key other than -1 in the printed rows can be
        // found.
        if (r.nZamestnanec != -1 && !obsah.zamestnanci.count(r.nZamestnanec)) {
            ZamestnanecTisku z;
            if (const ZaznamZamestnance* zz = NajdiZamestnance(jmena, r.nZamestnanec))
                z = {zz->strJmeno, zz->strPrijmeni, zz->strKod};
            obsah.zamestnanci.emplace(r.nZamestnanec, z);
        }
        obsah.radky.push_back(std::move(r));
    }
}

RozvrzeniSeznamu SpocitejRozvrzeniSeznamu(int cx, int cy, const int* anZaklad, int nSloupcu) {
    RozvrzeniSeznamu r;
    // anSirky has room for kMaxSloupcuSeznamu widths, so a larger count is cut before anything is
    // copied.
    nSloupcu = std::clamp(nSloupcu, 0, kMaxSloupcuSeznamu);
    const int m = kOkrajSestavy;
    r.x = m;
    r.y = m + kVyskaPasu;
    // A view smaller than the margins and bands gets a list of size zero, not a negative one. At
    // 1020 x 600 the list is 1000 x 548, placed at 10, 26.
    r.cx = std::max(0, cx - 2 * m);
    r.cy = std::max(0, cy - 2 * m - 2 * kVyskaPasu);
    // With no columns, anZaklad is not read at all.
    if (nSloupcu == 0) return r;
    int64_t nSoucet = 0;
    for (int i = 0; i < nSloupcu; ++i) nSoucet += anZaklad[i];
    std::copy(anZaklad, anZaklad + nSloupcu, r.anSirky);
    // The check on nSoucet also keeps the division below from dividing by zero.
    if (nSoucet <= 0 || cx - 2 * m <= nSoucet + 18) return r;
    const int64_t nVolna = cx - 2 * m - 18;
    int64_t nRozdano = 0;
    for (int i = 0; i < nSloupcu - 1; ++i) {
        // Doubling both sides and adding nSoucet rounds half up in whole numbers. With the
        // report's base widths (740 in total) and a view 1020 wide, 982 pixels are shared out: a
        // base of 80 becomes 106, 160 becomes 212 and 100 becomes 133.
        r.anSirky[i] = static_cast<int>((2 * anZaklad[i] * nVolna + nSoucet) / (2 * nSoucet));
        nRozdano += r.anSirky[i];
    }
    // Takes the rounding remainder so that the widths add up to nVolna: in that example the first
    // seven take 875 and the last gets 107, not 106.
    r.anSirky[nSloupcu - 1] = static_cast<int>(std::max<int64_t>(0, nVolna - nRozdano));
    return r;
}
