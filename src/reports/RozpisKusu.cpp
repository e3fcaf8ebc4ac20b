/*
 * Lists the single assets behind a summary row and gives that list its texts and order.
 * NaplnRozpis walks the asset query and looks up the room and employee of each valid asset by key,
 * one asset at a time. One missing room or employee fails the whole fill, and a failed fill leaves
 * the list empty.
 */
#include "reports/RozpisKusu.h"

#include <algorithm>
#include <new>

#include "codelists/PolozkaSeznamu.h"
#include "core/Datum.h"
#include "data/NazvyPodleKlice.h"
#include "data/SetLide.h"
#include "data/SetMisto.h"
#include "data/SetVeci.h"
#include "reports/NacteniZaznamu.h"

namespace {

const wxChar* const kNic = L"---";

// Opens `set` on the key's row; 78 when there is none.
template <class Set>
void OtevriRadek(Set& set, const char* szDotaz, int32_t nKlic) {
    // The throw ends the walk at once from any depth of the callback that NaplnRozpis runs in
    // Projdi.
    if (!OtevriPodleKlice(set, szDotaz, nKlic)) throw naplneni::Selhani{78};
}

}  // namespace

wxString PolozkaRozpisu::Text(long nSloupec) const {
    switch (nSloupec) {
        case 0:
            return strInvc;
        case 1:
            return strMisto;
        case 2:
            return strZamestnanec;
        case 3: {
            if (nVyrazeno == -1) return kNic;
            wxString text;
            FormatDatum(text, nVyrazeno);
            return text;
        }
    }
    return wxString();
}

VysledekAkce NaplnRozpis(Database* pDB, const wxString& strDotaz, std::vector<PolozkaRozpisu>& polozky) {
    polozky.clear();
    // Returning early from the callback is no error by itself, so this flag is what tells an empty
    // query from a successful fill.
    bool bPrazdny = false;
    const uint32_t nKod = naplneni::Projdi([&] {
        CSetVeci veci(pDB);
        CSetMisto misto(pDB);
        CSetLide lide(pDB);
        if (!naplneni::OtevriVeci(veci, strDotaz)) {
            bPrazdny = true;
            return;
        }
        for (; !veci.IsEOF(); veci.MoveNext()) {
            PolozkaRozpisu p;
            p.strInvc = veci.m_INVC;
            // A discarded asset gets no lookups: its room and employee show as "---".
            if (veci.m_VYRAZENO) {
                p.strMisto = kNic;
                p.strZamestnanec = kNic;
                p.nVyrazeno = veci.m_DATUM_VYRAZENI;
            } else {
                OtevriRadek(misto, kMistoPodleKlice, veci.m_ID_MISTO_VECI);
                p.strMisto = misto.m_NAZEV;
                // The same set serves every asset, so it is closed before the next one's key opens
                // it.
                misto.Close();
                OtevriRadek(lide, kLidePodleKlice, veci.m_ID_LIDE_VECI);
                p.strZamestnanec = lide.m_PRIJMENI + " " + lide.m_JMENO + " (" + lide.m_KOD + ")";
                lide.Close();
            }
            polozky.push_back(std::move(p));
        }
        veci.Close();
        // The list shows each row read above the ones read before it, so it runs backwards to the query.
        std::reverse(polozky.begin(), polozky.end());
    });
    // The row's records went away since the summary was filled.
    if (bPrazdny) return SelhaniDatabaze(78);
    if (!nKod) return {};
    // Drops the rows read before the failure, so the caller never sees part of a list.
    polozky.clear();
    return SelhaniDatabaze(nKod);
}

int PorovnejPolozkyRozpisu(const PolozkaRozpisu& a, const PolozkaRozpisu& b, int nSloupec) {
    // Dates compare as stored numbers, not as shown; a valid piece has -1 and so goes before every
    // discarded one.
    if (nSloupec == 3) return (a.nVyrazeno > b.nVyrazeno) - (a.nVyrazeno < b.nVyrazeno);
    return PorovnejTexty(a.Text(nSloupec), b.Text(nSloupec));
}

void SeradPolozky(std::vector<PolozkaRozpisu>& polozky, int nSloupec, long& nVybrana) {
    SeradPodleSloupce(polozky, nSloupec, nVybrana, PorovnejPolozkyRozpisu);
}
