/*
 * Adds, loads, changes and hides code-list rows with one set of templates over a recordset type
 * and a field structure. What differs between the lists comes in through RodinaCiselniku: member
 * pointers to the key and the key text, functions that copy the fields, and optional hooks. The
 * writing functions make their checks before the transaction starts, and a DbException is turned
 * into the list's own error code. Removal takes two calls: NajdiKOdstraneni checks and returns the
 * key, then SkryjZaznam clears m_UKAZOVAT on that row, which stays in the table.
 */
#include "codelists/Ciselnik.h"

#include "codelists/Rodiny.h"
#include "data/NovyKlic.h"
#include "data/SetVeci.h"
#include "platform/db/Transaction.h"

namespace {

VysledekAkce SelhaniDatabaze(const InfoRodiny& info) {
    // The leading :: is needed, since an unqualified call would look only at the function being
    // defined here.
    return ::SelhaniDatabaze(info.chyby.nDatabaze);
}
VysledekAkce Hotovo(int32_t nId) {
    return {.nId = nId};
}

}  // namespace

// type_identity_t keeps pole out of template deduction, so Set and Pole are settled by rodina
// alone.
template <class Set, class Pole>
VysledekAkce VlozZaznam(Database* pDB, const RodinaCiselniku<Set, Pole>& rodina,
                        const std::type_identity_t<Pole>& pole) {
    try {
        Set set(pDB);
        // A duplicate is refused before a key is drawn, so a refusal uses up no number.
        if (Najdi(set, DotazZivy(rodina.info, pole.*rodina.pKlicText)))
            return Odmitnuto(rodina.info.chyby.nExistuje);
        CSetIDS ids(pDB);
        ids.Open();
        // Drawing the key and adding the row share this transaction, so a failure before Commit
        // undoes both.
        Transaction transakce(pDB);
        set.AddNew();
        const int32_t nKlic = NovyKlic(ids, rodina.pCitac);
        set.*rodina.pKlic = nKlic;
        rodina.pfnZapis(set, pole);
        set.m_UKAZOVAT = true;
        // The optional hook runs before Update, so what it sets is stored with the new row.
        if (rodina.pfnNovy) rodina.pfnNovy(set);
        set.Update();
        transakce.Commit();
        return Hotovo(nKlic);
    } catch (const DbException&) {
        return SelhaniDatabaze(rodina.info);
    }
}

template <class Set, class Pole>
VysledekAkce NactiZaznam(Database* pDB, const RodinaCiselniku<Set, Pole>& rodina, const wxString& strHledany,
                         std::type_identity_t<Pole>& pole) {
    try {
        Set set(pDB);
        // When no row is found, the function returns before pole is touched.
        if (!Najdi(set, DotazZivy(rodina.info, strHledany))) return Odmitnuto(rodina.info.chyby.nNenalezeno);
        rodina.pfnNacti(set, pole);
        return Hotovo(set.*rodina.pKlic);
    } catch (const DbException&) {
        return SelhaniDatabaze(rodina.info);
    }
}

template <class Set, class Pole>
VysledekAkce UlozZmenu(Database* pDB, const RodinaCiselniku<Set, Pole>& rodina, const wxString& strPuvodni,
                       const std::type_identity_t<Pole>& pole) {
    try {
        const wxString& strNovy = pole.*rodina.pKlicText;
        {
            // The inner block ends the life of the duplicate check's recordset before the row to
            // change is looked up.
            Set jiny(pDB);
            // The search can find the very row being edited. Loaded as "A1" and saved as "A1", the
            // row is found but the texts are equal, so the save goes on; changed to "B2", it is
            // refused if a live "B2" exists.
            if (Najdi(jiny, DotazZivy(rodina.info, strNovy)) && strNovy != strPuvodni)
                return Odmitnuto(rodina.info.chyby.nExistuje);
        }
        Set set(pDB);
        if (!Najdi(set, DotazZivy(rodina.info, strPuvodni))) return SelhaniDatabaze(rodina.info);
        Transaction transakce(pDB);
        set.Edit();
        rodina.pfnZapis(set, pole);
        set.Update();
        transakce.Commit();
        return Hotovo(set.*rodina.pKlic);
    } catch (const DbException&) {
        return SelhaniDatabaze(rodina.info);
    }
}

template <class Set, class Pole>
VysledekAkce NajdiKOdstraneni(Database* pDB, const RodinaCiselniku<Set, Pole>& rodina,
                              const wxString& strText) {
    try {
        Set set(pDB);
        if (!Najdi(set, DotazZivy(rodina.info, strText))) return Odmitnuto(rodina.info.chyby.nNenalezeno);
        const int32_t nKlic = set.*rodina.pKlic;
        CSetVeci veci(pDB);
        // One match is enough to refuse, so the assets are not counted.
        if (Najdi(veci, DotazNevyrazenych(rodina.info, nKlic)))
            return Odmitnuto(rodina.info.chyby.nOdmitnuto);
        return Hotovo(nKlic);
    } catch (const DbException&) {
        return SelhaniDatabaze(rodina.info);
    }
}

template <class Set, class Pole>
VysledekAkce SkryjZaznam(Database* pDB, const RodinaCiselniku<Set, Pole>& rodina, int32_t nKlic) {
    try {
        Set set(pDB);
        // The row is looked up again by key, as it may have changed since NajdiKOdstraneni; if it
        // is not found, the result is a database error.
        if (!Najdi(set, DotazPodleKlice(rodina.info, nKlic))) return SelhaniDatabaze(rodina.info);
        Transaction transakce(pDB);
        // This hook gets the database and the key rather than the row. It runs inside the
        // transaction, so its changes and the hiding are committed together or not at all.
        if (rodina.pfnSkrytiJinde) rodina.pfnSkrytiJinde(pDB, nKlic);
        set.Edit();
        set.m_UKAZOVAT = false;
        // This hook works on the row itself, so it must stay between Edit and Update.
        if (rodina.pfnPriSkryti) rodina.pfnPriSkryti(set);
        set.Update();
        transakce.Commit();
        return Hotovo(nKlic);
    } catch (const DbException&) {
        return SelhaniDatabaze(rodina.info);
    }
}

// The template bodies are visible only in this source file, so other files can link only to the
// pairs instantiated below. A further code list needs its own STV_RODINA line.
#define STV_RODINA(Set, Pole)                                                                               \
    template VysledekAkce VlozZaznam<Set, Pole>(Database*, const RodinaCiselniku<Set, Pole>&, const Pole&); \
    template VysledekAkce NactiZaznam<Set, Pole>(Database*, const RodinaCiselniku<Set, Pole>&,              \
                                                 const wxString&, Pole&);                                   \
    template VysledekAkce UlozZmenu<Set, Pole>(Database*, const RodinaCiselniku<Set, Pole>&,                \
                                               const wxString&, const Pole&);                               \
    template VysledekAkce NajdiKOdstraneni<Set, Pole>(Database*, const RodinaCiselniku<Set, Pole>&,         \
                                                      const wxString&);                                     \
    template VysledekAkce SkryjZaznam<Set, Pole>(Database*, const RodinaCiselniku<Set, Pole>&, int32_t);

STV_RODINA(CSetSkupina, PoleNazevPopis)
STV_RODINA(CSetMisto, PoleNazevPopis)
STV_RODINA(CSetLide, PoleZamestnance)
