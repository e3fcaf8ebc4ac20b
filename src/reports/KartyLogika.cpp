/*
 * Turns an asset query into card rows, column texts, page counts and drawing positions, and draws
 * nothing itself. NaplnKarty loads through the shared NaplnMajetek template, where SloupceKaret
 * says what is kept, and fills the name cache by key. TextKarty and PorovnejKarty read names only
 * from that cache, so they need the one the rows were loaded with. The page and geometry functions
 * depend on their arguments alone.
 */
#include "reports/KartyLogika.h"

#include <algorithm>

#include "codelists/PolozkaSeznamu.h"
#include "codelists/PridaniBezOpakovani.h"
#include "core/Datum.h"
#include "data/Cena.h"
#include "data/SetLide.h"
#include "data/SetMisto.h"
#include "data/SetSkupina.h"
#include "data/SetVeci.h"
#include "reports/NaplnMajetku.h"

namespace {

// The print list holds each asset once, by its ID_VECI_VECI.
int32_t KlicVeci(const PolozkaKarty& p) {
    return p.nIdVeci;
}

// What the card list keeps of an asset and of its names; a missing code-list row is 116, a database
// error 117.
struct SloupceKaret {
    static constexpr uint32_t kChybiRadek = 116;
    static constexpr uint32_t kChybaDatabaze = 117;
    static PolozkaKarty Radek(const CSetVeci& veci) {
        PolozkaKarty p;
        p.strInvc = veci.m_INVC;
        p.strNazev = veci.m_NAZEV;
        p.strPoznamka = veci.m_POZNAMKA;
        p.strNabyti = veci.m_NABYTI;
        p.dCena = veci.m_CENA;
        p.nDatumPorizeni = veci.m_DATUM_PORIZENI;
        p.nIdSkupina = veci.m_ID_SKUPINA_VECI;
        p.nIdMisto = veci.m_ID_MISTO_VECI;
        p.nIdLide = veci.m_ID_LIDE_VECI;
        p.nIdVeci = veci.m_ID_VECI_VECI;
        return p;
    }
    static wxString Skupina(const CSetSkupina& s, int32_t) { return s.m_NAZEV; }
    static wxString Mistnost(const CSetMisto& s, int32_t) { return s.m_NAZEV; }
    // Surname first, so comparing column 4 goes by surname before first name. The unused key is
    // there because NaplnMajetek passes it to each name function.
    static wxString Zamestnanec(const CSetLide& s, int32_t) { return s.m_PRIJMENI + " " + s.m_JMENO; }
};

}  // namespace

VysledekAkce NaplnKarty(Database* pDB, const wxString& strDotaz, NazvyKaret& nazvy,
                        std::vector<PolozkaKarty>& polozky, const std::function<void()>& prekresli) {
    // Names cached by earlier loads stay on success, but a failure empties them too, and TextKarty
    // then returns empty names for rows kept elsewhere.
    return NaplnMajetek<SloupceKaret>(pDB, strDotaz, nazvy, polozky, prekresli);
}

wxString TextKarty(const PolozkaKarty& p, long nSloupec, const NazvyKaret& nazvy) {
    switch (nSloupec) {
        case 0:
            return p.strInvc;
        case 1:
            return p.strNazev;
        case 2:
            return NazvyKaret::Nazev(nazvy.skupiny, p.nIdSkupina);
        case 3:
            return NazvyKaret::Nazev(nazvy.mistnosti, p.nIdMisto);
        case 4:
            return NazvyKaret::Nazev(nazvy.zamestnanci, p.nIdLide);
    }
    return wxString();
}

int PorovnejKarty(const PolozkaKarty& a, const PolozkaKarty& b, int nSloupec, const NazvyKaret& nazvy) {
    // Rows compare by the names shown, not by keys, so a key missing from the cache counts as an
    // empty text.
    if (nSloupec < 0 || nSloupec > 4) return 0;
    return PorovnejTexty(TextKarty(a, nSloupec, nazvy), TextKarty(b, nSloupec, nazvy));
}

std::unordered_set<int32_t> KliceKaret(const std::vector<PolozkaKarty>& tisk) {
    return KliceSeznamu(tisk, KlicVeci);
}

VysledekAkce PridejKarty(const std::vector<PolozkaKarty>& zdroj, const std::vector<long>& vybrane,
                         std::vector<PolozkaKarty>& tisk, std::unordered_set<int32_t>& klice) {
    return PridejBezOpakovani(zdroj, vybrane, tisk, klice, KlicVeci);
}

unsigned PocetStranKaret(size_t nKaret) {
    // Rounds up: 5 cards give (5 + 1) / 2 = 3 pages, and no cards give 0.
    return static_cast<unsigned>(std::min<size_t>((nKaret + 1) / 2, INT32_MAX));
}

KartyStrany KartyNaStrane(unsigned nStrana, size_t nKaret) {
    if (nStrana == 0) return {};
    // Page 3 of 5 cards starts at index 4 and holds min(2, 5 - 4) = 1 card. The check below also
    // keeps nKaret - nPrvni from wrapping below zero.
    const size_t nPrvni = 2 * (size_t(nStrana) - 1);
    if (nPrvni >= nKaret) return {};
    return {nPrvni, std::min<size_t>(2, nKaret - nPrvni)};
}

wxString CenaKarty(double dCena) {
    return TextCeny(dCena);
}

wxString DatumKarty(int32_t nDatum) {
    wxString text;
    FormatDatum(text, nDatum);
    return text;
}

bool GeometrieKarty::Vejde() const {
    // SpocitejKartu fills in positions even when the page is too small, so this is what tells
    // whether they can be used. The last clause fails when the title font is much taller than the
    // heading font.
    return nPrava > nLeva && nDolni > nHorni && nVnitrniPrava > nVnitrniLeva &&
           nHlavickaDole > nHorniTabulky && nDolniTabulky > nHlavickaDole && nHorniTabulky > anRadky[4];
}

GeometrieKarty SpocitejKartu(const MiryKaret& m, bool bPrava) {
    GeometrieKarty g;
    g.nPulMmX = ZaokrouhliKartu(m.nPpiX * 0.5 / 25.4);
    g.nPulMmY = ZaokrouhliKartu(m.nPpiY * 0.5 / 25.4);
    g.nCtvrtMmX = ZaokrouhliKartu(m.nPpiX * 0.25 / 25.4);
    g.nCtvrtMmY = ZaokrouhliKartu(m.nPpiY * 0.25 / 25.4);

    g.nHorni = 0;
    g.nDolni = m.H;
    g.nCaraTitulku = ZaokrouhliKartu(2.8 * m.hA);
    // With hA 100 and hB 50 the rows run from 420 in steps of 100 to 820, above the table's top at
    // 850.
    for (int k = 0; k < 5; ++k) g.anRadky[k] = ZaokrouhliKartu(4.2 * m.hA) + k * 2 * m.hB;
    g.nHorniTabulky = 17 * m.hB;
    g.nHlavickaDole = ZaokrouhliKartu(18.4 * m.hB);
    g.nDolniTabulky = m.H - m.hB;

    // The cards are 2 m apart, centred on the page.
    const int nOkraj = 2 * m.wA;
    // With W 4000 and wA 50 the left card spans 0 to 1900 and the right one 2100 to 4000.
    g.nLeva = bPrava ? m.W / 2 + nOkraj : 0;
    g.nPrava = bPrava ? m.W : m.W / 2 - nOkraj;
    g.nVnitrniLeva = g.nLeva + nOkraj;
    g.nVnitrniPrava = g.nPrava - nOkraj;
    const int nSirka = g.nVnitrniPrava - g.nVnitrniLeva;
    g.xPopisek = g.nVnitrniLeva;
    g.xStred = g.nLeva + (g.nPrava - g.nLeva) / 2;
    g.xDvojtecka = g.xPopisek + 17 * m.wC;
    g.xDruhaDvojtecka = g.xStred + 17 * m.wC;
    g.xHodnota = g.xDvojtecka + 2 * m.wB;
    const double af[5] = {0.15, 0.4, 0.55, 0.7, 0.85};
    for (int i = 0; i < 5; ++i) g.anSloupce[i] = g.nVnitrniLeva + ZaokrouhliKartu(af[i] * nSirka);
    // A page too short for its table still gets rows one pixel apart, never a row of no height.
    g.nVyskaRadku = std::max(1, ZaokrouhliKartu(double(g.nDolniTabulky - g.nHlavickaDole) / kRadkuTabulky));
    return g;
}
