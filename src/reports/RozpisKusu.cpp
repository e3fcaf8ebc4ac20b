#include "reports/RozpisKusu.h"

#include <algorithm>
#include <new>

#include "codelists/PolozkaSeznamu.h"
#include "core/Datum.h"
#include "data/SetLide.h"
#include "data/SetMisto.h"
#include "data/SetVeci.h"
#include "platform/db/DbException.h"
#include "platform/db/SqlText.h"

namespace {

const wxChar* const kNic = L"---";

// A row that must exist and does not.
struct ChybiRadek {};

// Opens `set` on the key's row; ChybiRadek when there is none.
template <class Set>
void OtevriPodleKlice(Set& set, const char* szDotaz, int32_t nKlic) {
    set.Open(szDotaz + SqlInt(nKlic));
    if (set.IsEOF()) {
        set.Close();
        throw ChybiRadek{};
    }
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
    uint32_t nKod = 0;
    try {
        CSetVeci veci(pDB);
        CSetMisto misto(pDB);
        CSetLide lide(pDB);
        try {
            veci.Open(strDotaz);
            if (veci.IsEOF() && veci.IsBOF()) {
                veci.Close();
                return SelhaniDatabaze(78);
            }
            for (; !veci.IsEOF(); veci.MoveNext()) {
                PolozkaRozpisu p;
                p.strInvc = veci.m_INVC;
                if (veci.m_VYRAZENO) {
                    p.strMisto = kNic;
                    p.strZamestnanec = kNic;
                    p.nVyrazeno = veci.m_DATUM_VYRAZENI;
                } else {
                    OtevriPodleKlice(misto,
                                     "SELECT * FROM MISTO WHERE MISTO.ID_MISTO_MISTO=", veci.m_ID_MISTO_VECI);
                    p.strMisto = misto.m_NAZEV;
                    misto.Close();
                    OtevriPodleKlice(lide,
                                     "SELECT * FROM LIDE WHERE LIDE.ID_LIDE_LIDE=", veci.m_ID_LIDE_VECI);
                    p.strZamestnanec = lide.m_PRIJMENI + " " + lide.m_JMENO + " (" + lide.m_KOD + ")";
                    lide.Close();
                }
                polozky.push_back(std::move(p));
            }
            veci.Close();
        } catch (const DbException&) {
            nKod = 79;
        } catch (const ChybiRadek&) {
            nKod = 78;
        }
        if (!nKod) {
            // Each row of the original list went to the top, so the list shows the query backwards.
            std::reverse(polozky.begin(), polozky.end());
            return {};
        }
    } catch (const std::bad_alloc&) {
        nKod = 52;
    }
    polozky.clear();
    return SelhaniDatabaze(nKod);
}

int PorovnejPolozkyRozpisu(const PolozkaRozpisu& a, const PolozkaRozpisu& b, int nSloupec) {
    if (nSloupec == 3) return (a.nVyrazeno > b.nVyrazeno) - (a.nVyrazeno < b.nVyrazeno);
    return PorovnejTexty(a.Text(nSloupec), b.Text(nSloupec));
}

void SeradPolozky(std::vector<PolozkaRozpisu>& polozky, int nSloupec, long& nVybrana) {
    SeradPodleSloupce(polozky, nSloupec, nVybrana, PorovnejPolozkyRozpisu);
}
