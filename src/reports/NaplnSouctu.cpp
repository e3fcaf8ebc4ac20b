#include "reports/NaplnSouctu.h"

#include <algorithm>
#include <new>

#include "data/SetSkupina.h"
#include "data/SetVeci.h"
#include "reports/NacteniZaznamu.h"
#include "reports/NaplnSestavy.h"

using naplneni::NactiSkupinu;

namespace {

// The record belongs to the row: same group, same name to the byte, exactly the same price and the same
// acquisition date.
bool PatriDoRadku(const CSetVeci& veci, const RadekSouctu& r) {
    return veci.m_ID_SKUPINA_VECI == r.nIdSkupina && veci.m_DATUM_PORIZENI == r.nPorizeno &&
           veci.m_CENA == r.dCena && veci.m_NAZEV == r.strNazev;
}

}  // namespace

VysledekAkce NaplnSoucet(Database* pDB, const wxString& strDotaz, SkupinySouctu& skupiny,
                         NaplnenySoucet& soucet) {
    soucet = NaplnenySoucet();
    bool bPrazdny = false;
    const uint32_t nKod = naplneni::Projdi([&] {
        CSetVeci veci(pDB);
        CSetSkupina skupina(pDB);
        if (!naplneni::OtevriVeci(veci, strDotaz)) {
            bPrazdny = true;
            return;
        }
        while (!veci.IsEOF()) {
            RadekSouctu r;
            r.nIdSkupina = veci.m_ID_SKUPINA_VECI;
            r.strNazev = veci.m_NAZEV;
            r.dCena = veci.m_CENA;
            r.nPorizeno = veci.m_DATUM_PORIZENI;
            NactiSkupinu(skupina, skupiny, r.nIdSkupina);
            do {
                ++r.nPocet;
                r.dCelkem += veci.m_CENA;
                ++soucet.nPocet;
                soucet.dCelkem += veci.m_CENA;
                veci.MoveNext();
            } while (!veci.IsEOF() && PatriDoRadku(veci, r));
            soucet.radky.push_back(std::move(r));
        }
        veci.Close();
        // The list shows each row read above the ones read before it, so it runs backwards to the query.
        std::reverse(soucet.radky.begin(), soucet.radky.end());
    });
    if (bPrazdny) {
        soucet.strVysledek = kZadnyMajetek;
        return {};
    }
    if (!nKod) {
        soucet.strVysledek =
            wxString::Format(L"Nalezeno celkem %d kusů v hodnotě %.2f Kč", soucet.nPocet, soucet.dCelkem);
        return {};
    }
    soucet = NaplnenySoucet();
    skupiny.clear();
    return SelhaniDatabaze(nKod);
}
