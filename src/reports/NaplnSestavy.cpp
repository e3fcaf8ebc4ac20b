#include "reports/NaplnSestavy.h"

#include <algorithm>
#include <new>

#include "data/SetLide.h"
#include "data/SetMisto.h"
#include "data/SetSkupina.h"
#include "data/SetVeci.h"
#include "reports/NacteniZaznamu.h"

const wxChar* const kZadnyMajetek = L"Nebyl nalezen žádný odpovídající majetek";

using naplneni::Nacti;
using naplneni::NactiSkupinu;

wxString TextVysledku(const PopisSestavy& popis, int32_t nPlatnych, double dPlatne, int32_t nVyrazenych,
                      double dVyrazene) {
    if (popis.bPlatne && popis.bVyrazene)
        return wxString::Format(popis.szPaticka, nPlatnych, dPlatne, nVyrazenych, dVyrazene);
    if (popis.bPlatne) return wxString::Format(popis.szPaticka, nPlatnych, dPlatne);
    if (popis.bVyrazene) return wxString::Format(popis.szPaticka, nVyrazenych, dVyrazene);
    return popis.szPaticka;
}

VysledekAkce NaplnSestavu(Database* pDB, const wxString& strDotaz, const PopisSestavy& popis,
                          JmenaSestavy& jmena, NaplnenaSestava& sestava) {
    sestava = NaplnenaSestava();
    bool bPrazdny = false;
    const uint32_t nKod = naplneni::Projdi([&] {
        CSetVeci veci(pDB);
        CSetSkupina skupiny(pDB);
        CSetMisto mistnosti(pDB);
        CSetLide lide(pDB);
        if (!naplneni::OtevriVeci(veci, strDotaz)) {
            bPrazdny = true;
            return;
        }
        while (!veci.IsEOF()) {
            PolozkaSestavy p;
            p.nIdVeci = veci.m_ID_VECI_VECI;
            p.nIdSkupina = veci.m_ID_SKUPINA_VECI;
            p.strNazev = veci.m_NAZEV;
            p.strInvc = veci.m_INVC;
            p.dCena = veci.m_CENA;
            p.nPorizeno = veci.m_DATUM_PORIZENI;
            if (veci.m_VYRAZENO) {
                p.nVyrazeno = veci.m_DATUM_VYRAZENI;
            } else {
                p.nIdMisto = veci.m_ID_MISTO_VECI;
                p.nIdLide = veci.m_ID_LIDE_VECI;
                Nacti(lide, jmena.zamestnanci, kLidePodleKlice, p.nIdLide, 5, [](const CSetLide& s) {
                    return ZaznamZamestnance{s.m_ID_LIDE_LIDE, s.m_JMENO, s.m_PRIJMENI, s.m_KOD};
                });
                Nacti(mistnosti, jmena.mistnosti, kMistoPodleKlice, p.nIdMisto, 16, [](const CSetMisto& s) {
                    return ZaznamCiselniku{s.m_ID_MISTO_MISTO, s.m_NAZEV, s.m_POPIS};
                });
            }
            NactiSkupinu(skupiny, jmena.skupiny, p.nIdSkupina);
            if (veci.m_VYRAZENO) {
                ++sestava.nVyrazenych;
                sestava.dVyrazene += p.dCena;
            } else {
                ++sestava.nPlatnych;
                sestava.dPlatne += p.dCena;
            }
            sestava.polozky.push_back(std::move(p));
            veci.MoveNext();
        }
        veci.Close();
        // The list shows each row read above the ones read before it, so it runs backwards to the query.
        std::reverse(sestava.polozky.begin(), sestava.polozky.end());
    });
    if (bPrazdny) {
        sestava.strVysledek = kZadnyMajetek;
        return {};
    }
    if (!nKod) {
        sestava.strVysledek =
            TextVysledku(popis, sestava.nPlatnych, sestava.dPlatne, sestava.nVyrazenych, sestava.dVyrazene);
        return {};
    }
    sestava = NaplnenaSestava();
    jmena.Vymaz();
    return SelhaniDatabaze(nKod);
}
