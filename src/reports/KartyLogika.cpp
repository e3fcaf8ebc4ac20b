#include "reports/KartyLogika.h"

#include <algorithm>
#include <new>

#include "codelists/PolozkaSeznamu.h"
#include "codelists/PridaniBezOpakovani.h"
#include "core/Datum.h"
#include "data/Cena.h"
#include "data/NazvyPodleKlice.h"
#include "data/SetLide.h"
#include "data/SetMisto.h"
#include "data/SetSkupina.h"
#include "data/SetVeci.h"
#include "platform/db/SqlText.h"
#include "reports/NacteniZaznamu.h"

namespace {

// The print list holds each asset once, by its ID_VECI_VECI.
int32_t KlicVeci(const PolozkaKarty& p) {
    return p.nIdVeci;
}

// The fills' name reader with the card dialog's codes: a missing row is 116, a database error 117.
template <class Set, class Kopie>
void NactiNazev(Set& set, std::unordered_map<int32_t, wxString>& cache, const char* szDotaz, int32_t nKlic,
                Kopie kopie) {
    try {
        naplneni::Nacti(set, cache, szDotaz, nKlic, 117, kopie);
    } catch (const naplneni::Selhani& s) {
        throw naplneni::Selhani{s.nKod == 117 ? 117u : 116u};
    }
}

// Closes a recordset after a failure; what closing throws then is of no further use.
void Zavri(Recordset& rs) {
    try {
        if (rs.IsOpen()) rs.Close();
    } catch (const DbException&) {
    }
}

}  // namespace

wxString DotazKaret(int nRezim, int32_t nPrvni, int32_t nDruhy) {
    switch (nRezim) {
        case RezimKaret::Obdobi:
            return "SELECT * FROM VECI WHERE NOT VECI.VYRAZENO AND VECI.DATUM_PORIZENI >=" + SqlInt(nPrvni) +
                   " AND VECI.DATUM_PORIZENI <= " + SqlInt(nDruhy) + " ORDER BY VECI.INVC DESC";
        case RezimKaret::Skupina:
            return "SELECT * FROM VECI WHERE NOT VECI.VYRAZENO AND VECI.ID_SKUPINA_VECI=" + SqlInt(nPrvni) +
                   " ORDER BY VECI.INVC DESC";
        case RezimKaret::Mistnost:
            return "SELECT * FROM VECI WHERE NOT VECI.VYRAZENO AND VECI.ID_MISTO_VECI=" + SqlInt(nPrvni) +
                   " ORDER BY VECI.INVC DESC";
        case RezimKaret::Zamestnanec:
            return "SELECT * FROM VECI WHERE NOT VECI.VYRAZENO AND VECI.ID_LIDE_VECI=" + SqlInt(nPrvni) +
                   " ORDER BY VECI.INVC DESC";
    }
    return wxString();
}

VysledekAkce NaplnKarty(Database* pDB, const wxString& strDotaz, NazvyKaret& nazvy,
                        std::vector<PolozkaKarty>& polozky, const std::function<void()>& prekresli) {
    polozky.clear();
    uint32_t nKod = 0;
    try {
        CSetVeci veci(pDB);
        CSetSkupina skupiny(pDB);
        CSetMisto mistnosti(pDB);
        CSetLide lide(pDB);
        try {
            veci.Open(strDotaz);
            long nRadek = 0;
            while (!veci.IsEOF()) {
                if (++nRadek % 1000 == 0 && prekresli) prekresli();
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
                NactiNazev(skupiny, nazvy.skupiny, kSkupinaPodleKlice, p.nIdSkupina,
                           [](const CSetSkupina& s) { return s.m_NAZEV; });
                NactiNazev(mistnosti, nazvy.mistnosti, kMistoPodleKlice, p.nIdMisto,
                           [](const CSetMisto& s) { return s.m_NAZEV; });
                NactiNazev(lide, nazvy.zamestnanci, kLidePodleKlice, p.nIdLide,
                           [](const CSetLide& s) { return s.m_PRIJMENI + " " + s.m_JMENO; });
                polozky.push_back(std::move(p));
                veci.MoveNext();
            }
            veci.Close();
        } catch (const DbException&) {
            Zavri(veci);
            nKod = 117;
        } catch (const naplneni::Selhani& s) {
            Zavri(veci);
            nKod = s.nKod;
        }
        if (!nKod) {
            // Each row went to the top of the list, so the list shows the query backwards.
            std::reverse(polozky.begin(), polozky.end());
            return {};
        }
    } catch (const std::bad_alloc&) {
        nKod = 52;
    }
    polozky.clear();
    nazvy.Vymaz();
    return SelhaniDatabaze(nKod);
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
    return static_cast<unsigned>(std::min<size_t>((nKaret + 1) / 2, INT32_MAX));
}

KartyStrany KartyNaStrane(unsigned nStrana, size_t nKaret) {
    if (nStrana == 0) return {};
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
    for (int k = 0; k < 5; ++k) g.anRadky[k] = ZaokrouhliKartu(4.2 * m.hA) + k * 2 * m.hB;
    g.nHorniTabulky = 17 * m.hB;
    g.nHlavickaDole = ZaokrouhliKartu(18.4 * m.hB);
    g.nDolniTabulky = m.H - m.hB;

    // The cards are 2 m apart, centred on the page.
    const int nOkraj = 2 * m.wA;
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
