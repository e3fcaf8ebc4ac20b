#pragma once

#include <wx/string.h>

#include <cstdint>
#include <new>

#include "core/VysledekAkce.h"
#include "data/NovyKlic.h"
#include "data/StitkyKalibraceSet.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

// What the label-type and label-style logic do alike with a row of STITKY or VZHLED.

// The live (UKAZOVAT) label type or style of the key.
inline wxString DotazZivehoTypu(int32_t nKlic) {
    return wxString::Format("SELECT * FROM STITKY WHERE STITKY.ID_STITKY_STITKY=%d AND STITKY.UKAZOVAT",
                            nKlic);
}
inline wxString DotazZivehoStylu(int32_t nKlic) {
    return wxString::Format("SELECT * FROM VZHLED WHERE VZHLED.ID_VZHLED_VZHLED=%d AND VZHLED.UKAZOVAT",
                            nKlic);
}

// Stores a checked row in one transaction: a new row (key -1) takes its key `klic` from the calibration
// row's counter `volny`, which grows by one; an edited row must still be found by `strDotazZiveho` (89).
// `vypln` writes the values into the recordset. A database failure rolls everything back (90); both
// failures end the dialog (bKonec). nId is the key stored.
template <class Set, class Vypln>
VysledekAkce UlozRadekStitku(Database* pDB, int32_t nKlic, const wxString& strDotazZiveho, int32_t Set::*klic,
                             int32_t CStitkyKalibraceSet::*volny, Vypln vypln) {
    try {
        // Leaving the scope without the commit rolls back; the recordsets go first with their pending
        // additions and edits.
        Transaction transakce(pDB);
        if (nKlic == -1) {
            Set rs(pDB);
            CStitkyKalibraceSet kalibrace(pDB);
            rs.Open();
            kalibrace.Open();
            rs.AddNew();
            vypln(rs);
            rs.*klic = NovyKlic(kalibrace, volny);
            nKlic = rs.*klic;
            rs.Update();
            rs.Close();
            kalibrace.Close();
        } else {
            Set rs(pDB);
            rs.Open(strDotazZiveho);
            if (rs.IsEmpty()) return SelhaniDatabaze(89);
            rs.Edit();
            vypln(rs);
            rs.Update();
            rs.Close();
        }
        transakce.Commit();
    } catch (const DbException&) {
        return SelhaniDatabaze(90);
    } catch (const std::bad_alloc&) {
        return SelhaniDatabaze(90);
    }
    return {.nId = nKlic};
}
