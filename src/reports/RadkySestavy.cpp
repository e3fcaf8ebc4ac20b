#include "reports/RadkySestavy.h"

#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>

#include "core/Datum.h"

int g_nPosledniSloupec = 0;

namespace {

const wxChar* const kNic = L"---";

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

struct ZavriCollator {
    void operator()(UCollator* c) const { ucol_close(c); }
};

// The Czech rules of the code lists' pickers (ICU's Czech at its default strength), turned into sort
// keys: comparing two keys bytewise orders the texts as comparing the texts would, so a sort works out
// each text's key once instead of at every comparison.
class CeskeKlice {
public:
    CeskeKlice() {
        UErrorCode err = U_ZERO_ERROR;
        UCollator* c = ucol_open("cs", &err);
        m_collator.reset(U_SUCCESS(err) ? c : nullptr);
    }

    std::string Klic(const wxString& text) {
        if (!m_collator) return std::string(text.utf8_str());
        const wxWCharBuffer w = text.wc_str();
        const int32_t nZnaku = static_cast<int32_t>(text.length());
        m_utf16.resize(static_cast<size_t>(nZnaku) * 2 + 1);
        int32_t nDelka = 0;
        UErrorCode err = U_ZERO_ERROR;
        u_strFromUTF32(m_utf16.data(), static_cast<int32_t>(m_utf16.size()), &nDelka,
                       reinterpret_cast<const UChar32*>(w.data()), nZnaku, &err);
        if (U_FAILURE(err)) return std::string(text.utf8_str());
        std::string klic(64, '\0');
        int32_t n =
            ucol_getSortKey(m_collator.get(), m_utf16.data(), nDelka, reinterpret_cast<uint8_t*>(klic.data()),
                            static_cast<int32_t>(klic.size()));
        if (n > static_cast<int32_t>(klic.size())) {
            klic.resize(static_cast<size_t>(n));
            n = ucol_getSortKey(m_collator.get(), m_utf16.data(), nDelka,
                                reinterpret_cast<uint8_t*>(klic.data()), n);
        }
        klic.resize(n > 0 ? static_cast<size_t>(n) - 1 : 0);  // without the closing zero
        return klic;
    }

private:
    std::unique_ptr<UCollator, ZavriCollator> m_collator;
    std::vector<UChar> m_utf16;
};

CeskeKlice& Klice() {
    static CeskeKlice klice;
    return klice;
}

// A row's place under one sort key, compared field by field; the fields a key does not use stay equal.
struct KlicRadku {
    int nTrida = 0;           // valid before discarded, or the other way round
    std::string strPrijmeni;  // the employee, by name
    std::string strJmeno;
    int32_t nZamestnanec = 0;  // then by key, so namesakes stay apart
    std::string strText;       // a text column
    double dCislo = 0;         // the price
    int64_t nCislo = 0;        // a date
};

int Porovnej(const KlicRadku& a, const KlicRadku& b) {
    if (a.nTrida != b.nTrida) return a.nTrida < b.nTrida ? -1 : 1;
    if (int c = a.strPrijmeni.compare(b.strPrijmeni)) return c;
    if (int c = a.strJmeno.compare(b.strJmeno)) return c;
    if (a.nZamestnanec != b.nZamestnanec) return a.nZamestnanec < b.nZamestnanec ? -1 : 1;
    if (int c = a.strText.compare(b.strText)) return c;
    if (a.dCislo != b.dCislo) return a.dCislo < b.dCislo ? -1 : 1;
    if (a.nCislo != b.nCislo) return a.nCislo < b.nCislo ? -1 : 1;
    return 0;
}

void PodleZamestnance(KlicRadku& k, const PolozkaSestavy& p, const JmenaSestavy& jmena, CeskeKlice& klice) {
    if (const ZaznamZamestnance* z = NajdiZamestnance(jmena, p.nIdLide)) {
        k.strPrijmeni = klice.Klic(z->strPrijmeni);
        k.strJmeno = klice.Klic(z->strJmeno);
    }
}

// The order inside a group of a grouped print, by the last column clicked.
void UvnitrSkupiny(KlicRadku& k, const PolozkaSestavy& p, const JmenaSestavy& jmena, CeskeKlice& klice) {
    switch (g_nPosledniSloupec) {
        case 0:
        case 5:
            k.strText = klice.Klic(p.strInvc);
            break;
        case 1:
            k.strText = klice.Klic(p.strNazev);
            break;
        case 2:
            k.dCislo = p.dCena;
            break;
        case 3:
            k.strText = klice.Klic(NazevSkupiny(p, jmena));
            break;
        case 4:
            k.strText = klice.Klic(p.JeVyrazena() ? p.strInvc : NazevMistnosti(p, jmena));
            break;
        case 6:
            k.nCislo = p.nPorizeno;
            break;
        case 7:
            if (p.JeVyrazena()) k.nCislo = p.nVyrazeno;
            break;
    }
}

KlicRadku Klic(const PolozkaSestavy& p, int nKlic, const JmenaSestavy& jmena, CeskeKlice& klice) {
    KlicRadku k;
    const bool bVyrazena = p.JeVyrazena();
    switch (nKlic) {
        case 0:
            k.strText = klice.Klic(p.strInvc);
            break;
        case 1:
            k.strText = klice.Klic(p.strNazev);
            break;
        case 2:
            k.dCislo = p.dCena;
            break;
        case 3:
            k.strText = klice.Klic(NazevSkupiny(p, jmena));
            break;
        case 4:
            k.nTrida = bVyrazena;
            k.strText = klice.Klic(bVyrazena ? p.strInvc : NazevMistnosti(p, jmena));
            break;
        case 5:
            k.nTrida = bVyrazena;
            if (bVyrazena)
                k.strText = klice.Klic(p.strInvc);
            else
                PodleZamestnance(k, p, jmena, klice);
            break;
        case 6:
            k.nCislo = p.nPorizeno;
            break;
        case 7:
            k.nTrida = !bVyrazena;
            if (bVyrazena)
                k.nCislo = p.nVyrazeno;
            else
                k.strText = klice.Klic(p.strInvc);
            break;
        case -1:
            k.nTrida = bVyrazena;
            if (!bVyrazena) {
                PodleZamestnance(k, p, jmena, klice);
                k.nZamestnanec = p.nIdLide;
            }
            UvnitrSkupiny(k, p, jmena, klice);
            break;
    }
    return k;
}

}  // namespace

wxString TextRadkuSestavy(const PolozkaSestavy& p, long nSloupec, const JmenaSestavy& jmena, bool bNaPapir) {
    switch (nSloupec) {
        case 0:
            return p.strInvc;
        case 1:
            return p.strNazev;
        case 2:
            return wxString::Format("%.2f", p.dCena);
        case 3:
            return NazevSkupiny(p, jmena);
        case 4:
            return p.JeVyrazena() ? wxString(kNic) : NazevMistnosti(p, jmena);
        case 5: {
            if (p.JeVyrazena()) return kNic;
            const ZaznamZamestnance* z = NajdiZamestnance(jmena, p.nIdLide);
            if (!z) return wxString();
            return bNaPapir ? z->strKod : z->strPrijmeni + " " + z->strJmeno;
        }
        case 6: {
            wxString text;
            FormatDatum(text, p.nPorizeno);
            return text;
        }
        case 7: {
            if (!p.JeVyrazena()) return kNic;
            wxString text;
            FormatDatum(text, p.nVyrazeno);
            return text;
        }
    }
    return wxString();
}

int CompareRadkySestavy(const PolozkaSestavy& a, const PolozkaSestavy& b, int nKlic,
                        const JmenaSestavy& jmena) {
    CeskeKlice& klice = Klice();
    return Porovnej(Klic(a, nKlic, jmena, klice), Klic(b, nKlic, jmena, klice));
}

void SeradRadkySestavy(std::vector<PolozkaSestavy>& radky, int nKlic, const JmenaSestavy& jmena,
                       long& nVybrana) {
    CeskeKlice& klice = Klice();
    std::vector<KlicRadku> klic;
    klic.reserve(radky.size());
    for (const PolozkaSestavy& p : radky) klic.push_back(Klic(p, nKlic, jmena, klice));
    std::vector<size_t> poradi(radky.size());
    std::iota(poradi.begin(), poradi.end(), size_t{0});
    std::stable_sort(poradi.begin(), poradi.end(),
                     [&](size_t a, size_t b) { return Porovnej(klic[a], klic[b]) < 0; });
    std::vector<PolozkaSestavy> serazene;
    serazene.reserve(radky.size());
    long nNova = -1;
    for (size_t i = 0; i < poradi.size(); ++i) {
        if (nVybrana >= 0 && poradi[i] == static_cast<size_t>(nVybrana)) nNova = static_cast<long>(i);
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
        if (r.nZamestnanec != -1 && !obsah.zamestnanci.count(r.nZamestnanec)) {
            ZamestnanecTisku z;
            if (const ZaznamZamestnance* zz = NajdiZamestnance(jmena, r.nZamestnanec))
                z = {zz->strJmeno, zz->strPrijmeni, zz->strKod};
            obsah.zamestnanci.emplace(r.nZamestnanec, z);
        }
        obsah.radky.push_back(std::move(r));
    }
}

RozvrzeniSestavy RozvrzeniSeznamuSestavy(int cx, int cy, const int (&anZaklad)[kSloupcuSestavy]) {
    RozvrzeniSestavy r;
    const int m = kOkrajSestavy;
    r.x = m;
    r.y = m + kVyskaPasu;
    r.cx = std::max(0, cx - 2 * m);
    r.cy = std::max(0, cy - 2 * m - 2 * kVyskaPasu);
    int64_t nSoucet = 0;
    for (int w : anZaklad) nSoucet += w;
    std::copy(std::begin(anZaklad), std::end(anZaklad), r.anSirky);
    if (nSoucet <= 0 || cx - 2 * m <= nSoucet + 18) return r;
    const int64_t nVolna = cx - 2 * m - 18;
    int64_t nRozdano = 0;
    for (int i = 0; i < kSloupcuSestavy - 1; ++i) {
        r.anSirky[i] = static_cast<int>((2 * anZaklad[i] * nVolna + nSoucet) / (2 * nSoucet));
        nRozdano += r.anSirky[i];
    }
    r.anSirky[kSloupcuSestavy - 1] = static_cast<int>(std::max<int64_t>(0, nVolna - nRozdano));
    return r;
}
