#include "reports/NaplnSouctu.h"

#include <algorithm>
#include <new>

#include "data/SetSkupina.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "reports/NacteniZaznamu.h"
#include "reports/NaplnSestavy.h"

using naplneni::NactiSkupinu;

namespace {

// The columns of VECI the fill reads, in the order of the walk's SELECT. The texts it does not show
// (INVC, NABYTI, POZNAMKA) are left out: a text column reads as any value, so leaving them unread
// changes nothing a fill can meet, and converting three texts per record was most of what the fill cost
// beyond SQLite's own walk.
enum SloupecVeci {
    kIdVeci,
    kCena,
    kNazev,
    kPorizeno,
    kVyrazeniDne,
    kIdMisto,
    kIdLide,
    kIdSkupina,
    kVyrazeno
};
constexpr const char* kSloupceVeci =
    "[ID_VECI_VECI], [CENA], [NAZEV], [DATUM_PORIZENI], [DATUM_VYRAZENI], [ID_MISTO_VECI], [ID_LIDE_VECI], "
    "[ID_SKUPINA_VECI], [VYRAZENO]";

// One record of the walk as the fill uses it. Every integer and boolean column of the record is read
// through the layer's checks, as the assets' recordset reads them, so a record it would refuse (a NULL
// key, a date that is a text) fails the fill with the same database error.
struct Zaznam {
    int32_t nIdSkupina = 0;
    int32_t nPorizeno = 0;
    double dCena = 0;
    wxString strNazev;  // keeps its room from record to record

    void Precti(const Statement& st) {
        (void)st.ColumnLong(kIdVeci);
        dCena = st.ColumnDouble(kCena);
        st.ColumnText(kNazev, strNazev);
        nPorizeno = st.ColumnLong(kPorizeno);
        (void)st.ColumnLong(kVyrazeniDne);
        (void)st.ColumnLong(kIdMisto);
        (void)st.ColumnLong(kIdLide);
        nIdSkupina = st.ColumnLong(kIdSkupina);
        (void)st.ColumnBool(kVyrazeno);
    }
};

// The record belongs to the row: same group, same name to the byte, exactly the same price and the same
// acquisition date.
bool PatriDoRadku(const Zaznam& z, const RadekSouctu& r) {
    return z.nIdSkupina == r.nIdSkupina && z.nPorizeno == r.nPorizeno && z.dCena == r.dCena &&
           z.strNazev == r.strNazev;
}

}  // namespace

VysledekAkce NaplnSoucet(Database* pDB, const wxString& strDotaz, SkupinySouctu& skupiny,
                         NaplnenySoucet& soucet) {
    soucet = NaplnenySoucet();
    bool bPrazdny = false;
    const uint32_t nKod = naplneni::Projdi([&] {
        Statement veci = OpenColumnWalk(pDB, strDotaz, kSloupceVeci);
        CSetSkupina skupina(pDB);
        Zaznam z;
        bool bZaznam = veci.Step();
        if (!bZaznam) {
            bPrazdny = true;
            return;
        }
        z.Precti(veci);
        while (bZaznam) {
            RadekSouctu r;
            r.nIdSkupina = z.nIdSkupina;
            r.strNazev = z.strNazev;
            r.dCena = z.dCena;
            r.nPorizeno = z.nPorizeno;
            NactiSkupinu(skupina, skupiny, r.nIdSkupina);
            do {
                ++r.nPocet;
                r.dCelkem += z.dCena;
                ++soucet.nPocet;
                soucet.dCelkem += z.dCena;
                bZaznam = veci.Step();
                if (bZaznam) z.Precti(veci);
            } while (bZaznam && PatriDoRadku(z, r));
            soucet.radky.push_back(std::move(r));
        }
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
